/*
 * Measures the texts of the detail table at one size and gathers the results in a Measured, from
 * which the plan works out columns, pitches and wrapped lines. Measure goes through the headings,
 * the class rows, the 合計 row, the values and the notes in that order; each step appends its inks
 * and stretches the vertical extent of its band. While sizes are being tried, the decimal points
 * and the notes' pieces can be scaled from an earlier Measured, which must come from the same
 * content.
 */
#include "detailtablemeasure.h"

#include "textinkquery.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace detailtable {

// Counted from the text's origin, or from the ink's left edge where that lies before the origin:
// ink from 2 to 30 counts 30, ink from -1 to 30 counts 31.
double Width(const QRectF& ink) {
    return ink.isEmpty() ? 0 : ink.right() - std::min(0.0, ink.left());
}

namespace {

// Cuts after each break character: 「3、5、7」 gives 「3、」, 「5、」 and 「7」. A text ending in a break gets
// no empty last piece, and an empty text gives no pieces.
QStringList PiecesAfter(const QString& text, QStringView breaks) {
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (breaks.contains(text.at(i))) {
            pieces.append(text.sliced(start, i + 1 - start));
            start = i + 1;
        }
    if (start < text.size())
        pieces.append(text.sliced(start));
    return pieces;
}

} // namespace

// Gives nothing unless the break lies strictly inside the name, so neither part is ever empty.
// nameBreaks may be shorter than values: a name past its end has no break.
std::optional<std::pair<QString, QString>> NameParts(const DetailTableContent& content,
                                                     std::size_t i) {
    const qsizetype at = i < content.nameBreaks.size() ? content.nameBreaks[i] : 0;
    const QString& name = content.values[i].first;
    if (at <= 0 || at >= name.size())
        return std::nullopt;
    return std::pair{name.left(at), name.sliced(at)};
}

QStringList ValuePieces(const QString& value) {
    return PiecesAfter(value, u"、");
}

QStringList NotePieces(const QString& note) {
    // Japanese wraps between any two characters, but not inside a number or
    // a word, nor before a closing mark or after an opening one.
    static constexpr QStringView kClosing = u"、。）」";
    static constexpr QStringView kOpening = u"（「";
    // ASCII letters, digits, points and signs hold together as a word; the space does not, so a
    // line may break beside it.
    const auto inWord = [](QChar c) {
        return c.unicode() < 0x80 && c != u' ';
    };
    QStringList pieces;
    for (qsizetype i = 0; i < note.size(); ++i) {
        const QChar c = note.at(i);
        // The first character never joins, so pieces is not empty when last() is called. 「約
        // 153.5（人）」 becomes 「約」, the space, 「153.5」 and 「（人）」.
        const bool joins = i > 0 && (kOpening.contains(note.at(i - 1)) || kClosing.contains(c) ||
                                     (inWord(c) && inWord(note.at(i - 1))));
        if (joins)
            pieces.last() += c;
        else
            pieces.append(QString(c));
    }
    return pieces;
}

// With the two bounds in front, the cell under heading c (from 1 on) stands at c + 1, here and in
// Measured::cells.
std::vector<QString> Cells(const DetailTableContent::Row& row) {
    std::vector<QString> cells{row.lower, row.upper};
    cells.insert(cells.end(), row.cells.begin(), row.cells.end());
    return cells;
}

namespace {

// The ink's highest top and lowest bottom over what one band of the table holds.
struct InkExtent {
    // Starts inside out, so that the first ink sets both ends. A top still greater than the bottom
    // tells Measure that the band holds no ink.
    double top = 1e9;
    double bottom = -1e9;
    void extend(const QRectF& ink) {
        if (ink.isEmpty())
            return;
        top = std::min(top, ink.top());
        bottom = std::max(bottom, ink.bottom());
    }
};

// Headings and group names share one extent, because their lines are later given the same pitch.
InkExtent MeasureHeadings(const DetailTableContent& content, double points, TextInkQuery& measure,
                          Measured& m) {
    InkExtent extent;
    for (const auto& heading : content.headings) {
        m.headingTop.push_back(measure.ink(heading.top, points));
        m.headingBottom.push_back(measure.ink(heading.bottom, points));
        extent.extend(m.headingTop.back());
        extent.extend(m.headingBottom.back());
    }
    for (const auto& group : content.groupHeadings) {
        m.groupNames.push_back(measure.ink(group.name, points));
        extent.extend(m.groupNames.back());
    }
    return extent;
}

void MeasureRow(const DetailTableContent::Row& row, double points, TextInkQuery& measure,
                const Measured* scaledFrom, Measured& m, InkExtent& extent) {
    const auto texts = Cells(row);
    std::vector<QRectF> inks(texts.size());
    std::vector<double> dots(texts.size(), std::numeric_limits<double>::quiet_NaN());
    // The index this row gets once it is pushed. The same index is looked up in scaledFrom, so the
    // rows must be measured in the same order both times.
    const std::size_t r = m.cells.size();
    for (std::size_t c = 0; c < texts.size(); ++c) {
        inks[c] = measure.ink(texts[c], points);
        extent.extend(inks[c]);
        // A point ending at 18 at 12 points is taken to end at 15 at 10 points. A text without a
        // point stays NaN through the scaling.
        if (scaledFrom) {
            if (r < scaledFrom->cellPoints.size() && c < scaledFrom->cellPoints[r].size())
                dots[c] = scaledFrom->cellPoints[r][c] * points / scaledFrom->points;
            continue;
        }
        // The point's place is the right edge of the text up to and including it, of 「153.」 in
        // 「153.5」. Texts without a point keep NaN, which the plan tests for.
        const qsizetype dot = texts[c].indexOf(u'.');
        if (dot >= 0)
            dots[c] = measure.ink(texts[c].left(dot + 1), points).right();
    }
    m.cells.push_back(inks);
    m.cellPoints.push_back(dots);
}

void MeasureValues(const DetailTableContent& content, double points, TextInkQuery& measure,
                   Measured& m, InkExtent& extent) {
    for (std::size_t i = 0; i < content.values.size(); ++i) {
        const auto& [name, value] = content.values[i];
        m.names.push_back(measure.ink(name, points));
        m.values.push_back(measure.ink(value, points));
        // The wider part counts for a name that can break, the whole name for one that cannot:
        // parts of 40 and 32 give 40. The widest of these is the room that all names need once the
        // long ones take two lines.
        if (const auto parts = NameParts(content, i))
            m.brokenNames.push_back(std::ceil(std::max(Width(measure.ink(parts->first, points)),
                                                       Width(measure.ink(parts->second, points)))));
        else
            m.brokenNames.push_back(std::ceil(Width(m.names.back())));
        std::vector<double> pieces;
        for (const QString& piece : ValuePieces(value))
            pieces.push_back(std::ceil(Width(measure.ink(piece, points))));
        m.valuePieces.push_back(pieces);
        extent.extend(m.names.back());
        extent.extend(m.values.back());
    }
}

void MeasureNotes(const DetailTableContent& content, double points, TextInkQuery& measure,
                  NotePieceWidths notePieces, const Measured* scaledFrom, Measured& m,
                  InkExtent& extent) {
    for (const QString& note : content.notes) {
        m.notes.push_back(measure.ink(note, points));
        extent.extend(m.notes.back());
    }
    // Asked to scale without a source, this leaves notePieces empty, and PlaceNotes then finds no
    // notes to place.
    if (notePieces == NotePieceWidths::Scaled && scaledFrom) {
        m.notePieces = scaledFrom->notePieces;
        for (auto& pieces : m.notePieces)
            for (double& width : pieces)
                width *= points / scaledFrom->points;
    } else if (notePieces == NotePieceWidths::Measured) {
        for (const QString& note : content.notes) {
            std::vector<double> pieces;
            // By their advances: the pieces' inks leave out the space between.
            for (const QString& piece : NotePieces(note))
                pieces.push_back(measure.advance(piece, points));
            m.notePieces.push_back(pieces);
        }
    }
}

} // namespace

Measured Measure(const DetailTableContent& content, double points, TextInkQuery& measure,
                 NotePieceWidths notePieces, const Measured* scaledFrom) {
    Measured m;
    m.points = points;
    const InkExtent headings = MeasureHeadings(content, points, measure, m);
    m.headingInkTop = headings.top;
    m.headingInkBottom = headings.bottom;
    InkExtent rows;
    m.tilde = measure.ink(u"～"_s, points);
    rows.extend(m.tilde);
    m.zeroWidth = measure.ink(u"0"_s, points).width();
    // Where each decimal point ends only sizes the columns while sizes are
    // tried: scaled from the largest there, measured where the table is
    // written, so that the points line up there.
    const Measured* pointsFrom =
        notePieces == NotePieceWidths::Scaled && scaledFrom ? scaledFrom : nullptr;
    for (const auto& row : content.rows)
        MeasureRow(row, points, measure, pointsFrom, m, rows);
    m.rowInkTop = rows.top;
    m.rowInkBottom = rows.bottom;
    InkExtent lines;
    // The total must follow the classes, since the plan takes the last entry of cells for it. Its
    // ink counts with the values and notes, so it does not change the class rows' pitch.
    MeasureRow(content.total, points, measure, pointsFrom, m, lines);
    MeasureValues(content, points, measure, m, lines);
    MeasureNotes(content, points, measure, notePieces, scaledFrom, m, lines);
    m.lineInkTop = lines.top;
    m.lineInkBottom = lines.bottom;
    // A band without ink borrows the lines' extent; otherwise the starting values would give it a
    // height of about -2e9.
    if (m.rowInkTop > m.rowInkBottom) {
        m.rowInkTop = lines.top;
        m.rowInkBottom = lines.bottom;
    }
    if (m.headingInkTop > m.headingInkBottom) {
        m.headingInkTop = lines.top;
        m.headingInkBottom = lines.bottom;
    }
    return m;
}

} // namespace detailtable
