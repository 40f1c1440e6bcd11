#pragma once

#include "chartelements.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

class TextInkQuery;

// One row of the frequency table: a text in the class column and one in the
// frequency column, and the band of background they are centred in, from the
// first free pixel row below what lies above to the first pixel row of what
// lies below.
struct TableRow {
    QString left;
    double leftX = 0;
    QString right;
    double rightX = 0;
    double bandTop = 0;
    double bandBottom = 0;
};

// The two columns: the class column from the edge to the divider's pixels,
// the frequency column from after them to the surface's width.
struct TableColumns {
    double dividerX = 170;
    double areaWidth = 325;
};

// How a set of rows is drawn: all at one size and the left texts all at one
// stretch, so the column reads evenly. The rows are condensed first, then
// drawn smaller, the largest size that keeps every text kInkGap (and the
// replay margin) clear of its band's edges and of the columns' edges.
struct TableRowFit {
    double points = 18;
    int leftStretch = 100;
    // Each row's text y, its ink centred in its band.
    QList<double> ys;
    // False when not even the smallest size fits: the rows then stand at
    // the tops of their bands.
    bool fits = true;
};

inline constexpr double kRowPoints = 18;
inline constexpr double kBoundsX = 30;
inline constexpr double kCountX = 230;

TableRowFit FitTableRows(TextInkQuery& query, const QList<TableRow>& rows,
                         const TableColumns& columns, double largestPoints = kRowPoints);

// The pixels a level or upright line of the drawing covers, both ends
// included, as the surface draws it.
QRectF LinePixels(const ChartLine& line);

// Whether a text's ink, as any pixel ratio may draw it, keeps kInkGap from
// the pixels of a line.
bool InkClearOfLine(const QRectF& ink, const ChartLine& line);

// Whether a text's ink, as any pixel ratio may draw it, stays kInkGap inside
// an area of this size.
bool InkInsideArea(const QRectF& ink, QSizeF area);
