#pragma once

#include "detailpicture.h"
#include "horizontalscale.h"

#include <optional>
#include <QRectF>
#include <vector>

class TextInkQuery;

// Values from low up to, not including, high: a class's.
struct ValueSpan {
    double low = 0;
    double high = 0;
};

// The ドットプロット over the histogram: sortedValues (at 15 digits, smallest
// first) dotted on the graph's horizontal scale, each stack from the band's
// bottom up; when a dot has to stand for several values, the key
// 「● 1 個 = 2 個の資料」 at the band's top right, clear of the dots, written
// at points (the graph's own size, so that it grows with the graph's other
// texts). The marked class's dots stand out. Appends the dots to the
// picture's shapes and to its pointed dots.
// How high a band, at most largest, the dots need, and how much of it the
// key takes at its top.
struct DotPlotHeight {
    double band = 0;
    double key = 0;
};
DotPlotHeight DotPlotHeightFor(const std::vector<double>& sortedValues,
                               const HorizontalScale& scale, double largest, double points,
                               TextInkQuery& measure);

// chosenValues (smallest first, each one of sortedValues) stand out too: a
// sample among its population, one dot per value from the bottom of its
// stack, and a dot that stands for several values when any of them is chosen.
void LayOutDotPlot(const std::vector<double>& sortedValues, const HorizontalScale& scale,
                   const QRectF& band, std::optional<ValueSpan> marked, double points,
                   DetailPicture& picture, TextInkQuery& measure,
                   const std::vector<double>& chosenValues = {});
