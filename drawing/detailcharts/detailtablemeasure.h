#pragma once

#include "detailtablelayout.h"

#include <optional>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <utility>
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
    // The same, where the ink up to and with each cell's decimal point ends;
    // NaN for a cell without one.
    std::vector<std::vector<double>> cellPoints;
    QRectF tilde;
    double zeroWidth = 0;
    std::vector<QRectF> names, values, notes;
    // Each name's width when it breaks before its last 「（」: the wider part;
    // its whole width when it cannot.
    std::vector<double> brokenNames;
    // Each value's pieces at 「、」, the 「、」 kept with the piece before it.
    std::vector<std::vector<double>> valuePieces;
    // Each note's pieces, where it may wrap, by their advances.
    std::vector<std::vector<double>> notePieces;
    // The class rows' inks, and those of the other lines: the 合計 row, the
    // notes and the values.
    double rowInkTop = 0, rowInkBottom = 0;
    double lineInkTop = 0, lineInkBottom = 0;
    double headingInkTop = 0, headingInkBottom = 0;
};

double Width(const QRectF& ink);

// Value i's name in two, where the content lets it break: 「中央値のある階級」
// over 「（度数分布表の26個から）」; nothing for a name that stays whole.
std::optional<std::pair<QString, QString>> NameParts(const DetailTableContent& content,
                                                     std::size_t i);

// A list of values (several 最頻値) breaks after its 「、」.
QStringList ValuePieces(const QString& value);
// Where a note may wrap: between any two characters but inside a number or
// a word, before a closing mark or after an opening one.
QStringList NotePieces(const QString& note);

// A row's texts: the lower and upper bound, then each cell.
std::vector<QString> Cells(const DetailTableContent::Row& row);

// The notes' pieces and the cells' decimal points are many and only decide
// where a note wraps and how wide a column is: measured, scaled from another
// size's, or (the notes' pieces) left out for writing, which wraps as the
// plan says.
enum class NotePieceWidths { Measured, Scaled, None };
Measured Measure(const DetailTableContent& content, double points, TextInkQuery& measure,
                 NotePieceWidths notePieces = NotePieceWidths::Measured,
                 const Measured* scaledFrom = nullptr);

} // namespace detailtable
