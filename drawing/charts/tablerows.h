#pragma once

#include <QList>
#include <QRectF>
#include <QString>

class TextInkQuery;

// One class row of the frequency table: its bounds at x 30 and its count at
// x 230, both at the row's text y.
struct TableRow {
    QString bounds;
    QString count;
    double y = 0;
};

// How the class rows are drawn. Rows too low for their text get a smaller
// size, the largest that keeps neighbouring rows' ink apart; the bounds are
// then condensed, all by one stretch so the column reads evenly, as little
// as keeps every one clear of its count.
struct TableRowFit {
    double points = 18;
    int boundsStretch = 100;
    // Where the first row's two texts leave their ink, as drawn.
    QList<QRectF> firstRowInks;
};

inline constexpr double kRowPoints = 18;
inline constexpr double kBoundsX = 30;
inline constexpr double kCountX = 230;

TableRowFit FitTableRows(TextInkQuery& query, const QList<TableRow>& rows, double surfaceWidth);
