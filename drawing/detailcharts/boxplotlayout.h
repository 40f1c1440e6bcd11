#pragma once

#include "detailpicture.h"
#include "horizontalscale.h"

#include <QString>
#include <span>

class TextInkQuery;

// The box plots under the detail window's graph, one per group, on the
// graph's own horizontal scale: whiskers from the smallest to the largest
// value, the box from the first to the third quartile and a line at the
// median, as the textbook draws them (no mean, no outliers), each group in
// its GroupInk and named at its left.

struct BoxPlotGroup {
    QString name;
    double minimum = 0;
    double firstQuartile = 0;
    double median = 0;
    double thirdQuartile = 0;
    double maximum = 0;
};

// The range widened where a whisker would pass one of its ends, by whole
// steps (a class width) so that the axis' bounds stay where they were; by
// the whisker's end exactly when step is not positive.
AxisRange CoverWhiskers(AxisRange range, std::span<const BoxPlotGroup> groups, double step);

// The leftmost whisker's column at which every name fits whole: the graph
// may leave that much room at its left while the names are short.
double BoxPlotsLeftNeeded(std::span<const BoxPlotGroup> groups, TextInkQuery& measure);

// How tall the box plots of this many groups are, from the top given to
// LayOutBoxPlots down to the last pixel they use, gaps included.
double BoxPlotsHeight(std::size_t groupCount, TextInkQuery& measure);

// Appends the box plots to the picture, the first from top down. The names
// stand in a column from the picture's left edge to just before the leftmost
// whisker, condensed then cut with 「…」 where they do not fit. Every whisker
// must lie within the scale's range (see CoverWhiskers).
void LayOutBoxPlots(std::span<const BoxPlotGroup> groups, const HorizontalScale& scale, double top,
                    DetailPicture& picture, TextInkQuery& measure);
