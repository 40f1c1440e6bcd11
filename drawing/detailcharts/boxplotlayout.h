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
//
// The scale is the histogram's, and stays so: a whisker that reaches past
// one of its ends stops there with an arrowhead, and the value it reaches
// is written above that end, so that a value far from the rest never
// narrows the bars. Of a box or median past the end only what lies within
// is drawn.

struct BoxPlotGroup {
    QString name;
    double minimum = 0;
    double firstQuartile = 0;
    double median = 0;
    double thirdQuartile = 0;
    double maximum = 0;
    // How the smallest and the largest value are written where a whisker
    // is cut (「123456789012345.6」).
    QString minimumText = {};
    QString maximumText = {};
};

// Slanted lines a few columns apart across a box's inside (left .. right,
// top .. bottom, all included), rising to the right, each cut at the
// inside's edges; the box's edges are drawn over them.
void HatchBox(double left, double top, double right, double bottom, QColor color,
              DetailPicture& picture);

// The leftmost whisker's column at which every name fits whole, or cut to
// its share of a picture this wide: the graph leaves that much room at its
// left.
// The names are written at points, the graph's size.
double BoxPlotsLeftNeeded(std::span<const BoxPlotGroup> groups, double pictureWidth,
                          TextInkQuery& measure, double points = kDetailGraphPoints);

// How tall the box plots are on this range, from the top given to
// LayOutBoxPlots down to the last pixel they use, gaps included: a group
// whose whisker the range cuts has a line for the value over its plot.
double BoxPlotsHeight(std::span<const BoxPlotGroup> groups, const AxisRange& range,
                      TextInkQuery& measure, double points = kDetailGraphPoints);

// Appends the box plots to the picture, the first from top down. The names
// stand in a column from the picture's left edge to just before the leftmost
// whisker, at most their share of the picture's width, condensed then cut
// with 「…」 where they do not fit.
void LayOutBoxPlots(std::span<const BoxPlotGroup> groups, const HorizontalScale& scale, double top,
                    DetailPicture& picture, TextInkQuery& measure,
                    double points = kDetailGraphPoints);
