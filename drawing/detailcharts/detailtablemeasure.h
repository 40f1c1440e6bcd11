#pragma once

#include "detailtablelayout.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class TextInkQuery;

// Measuring the detail table: the ink of every text it writes at one size.
namespace detailtable {

// The ink of every text at one size, relative to its line box.
struct Measured {
    double points = 0;
    std::vector<QRectF> headingTop, headingBottom, groupNames;
    // Per row (the total last): the lower and upper bound, then each cell.
    std::vector<std::vector<QRectF>> cells;
    QRectF tilde;
    double zeroWidth = 0;
    std::vector<QRectF> names, values, notes;
    // Each value's pieces at 「、」, the 「、」 kept with the piece before it.
    std::vector<std::vector<double>> valuePieces;
    // The class rows' inks, and those of the other lines: the 合計 row, the
    // notes and the values.
    double rowInkTop = 0, rowInkBottom = 0;
    double lineInkTop = 0, lineInkBottom = 0;
    double headingInkTop = 0, headingInkBottom = 0;
};

double Width(const QRectF& ink);

// A list of values (several 最頻値) breaks after its 「、」.
QStringList ValuePieces(const QString& value);

// A row's texts: the lower and upper bound, then each cell.
std::vector<QString> Cells(const DetailTableContent::Row& row);

Measured Measure(const DetailTableContent& content, double points, TextInkQuery& measure);

} // namespace detailtable
