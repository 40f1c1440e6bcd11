#include "detailtablemeasure.h"

#include "textinkquery.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace detailtable {

double Width(const QRectF& ink) {
    return ink.isEmpty() ? 0 : ink.right() - std::min(0.0, ink.left());
}

namespace {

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
    const auto inWord = [](QChar c) {
        return c.unicode() < 0x80 && c != u' ';
    };
    QStringList pieces;
    for (qsizetype i = 0; i < note.size(); ++i) {
        const QChar c = note.at(i);
        const bool joins = i > 0 && (kOpening.contains(note.at(i - 1)) || kClosing.contains(c) ||
                                     (inWord(c) && inWord(note.at(i - 1))));
        if (joins)
            pieces.last() += c;
        else
            pieces.append(QString(c));
    }
    return pieces;
}

std::vector<QString> Cells(const DetailTableContent::Row& row) {
    std::vector<QString> cells{row.lower, row.upper};
    cells.insert(cells.end(), row.cells.begin(), row.cells.end());
    return cells;
}

Measured Measure(const DetailTableContent& content, double points, TextInkQuery& measure,
                 NotePieceWidths notePieces, const Measured* scaledFrom) {
    Measured m;
    m.points = points;
    double top = 1e9, bottom = -1e9;
    const auto extend = [&](const QRectF& ink) {
        if (ink.isEmpty())
            return;
        top = std::min(top, ink.top());
        bottom = std::max(bottom, ink.bottom());
    };
    for (const auto& heading : content.headings) {
        m.headingTop.push_back(measure.ink(heading.top, points));
        m.headingBottom.push_back(measure.ink(heading.bottom, points));
        extend(m.headingTop.back());
        extend(m.headingBottom.back());
    }
    for (const auto& group : content.groupHeadings) {
        m.groupNames.push_back(measure.ink(group.name, points));
        extend(m.groupNames.back());
    }
    m.headingInkTop = top;
    m.headingInkBottom = bottom;
    top = 1e9;
    bottom = -1e9;
    m.tilde = measure.ink(u"～"_s, points);
    extend(m.tilde);
    m.zeroWidth = measure.ink(u"0"_s, points).width();
    // Where each decimal point ends only sizes the columns while sizes are
    // tried: scaled from the largest there, measured where the table is
    // written, so that the points line up there.
    const bool scalePoints = notePieces == NotePieceWidths::Scaled && scaledFrom;
    const auto measureRow = [&](const DetailTableContent::Row& row) {
        const auto texts = Cells(row);
        std::vector<QRectF> inks(texts.size());
        std::vector<double> dots(texts.size(), std::numeric_limits<double>::quiet_NaN());
        const std::size_t r = m.cells.size();
        for (std::size_t c = 0; c < texts.size(); ++c) {
            inks[c] = measure.ink(texts[c], points);
            extend(inks[c]);
            if (scalePoints) {
                if (r < scaledFrom->cellPoints.size() && c < scaledFrom->cellPoints[r].size())
                    dots[c] = scaledFrom->cellPoints[r][c] * points / scaledFrom->points;
                continue;
            }
            const qsizetype dot = texts[c].indexOf(u'.');
            if (dot >= 0)
                dots[c] = measure.ink(texts[c].left(dot + 1), points).right();
        }
        m.cells.push_back(inks);
        m.cellPoints.push_back(dots);
    };
    for (const auto& row : content.rows)
        measureRow(row);
    m.rowInkTop = top;
    m.rowInkBottom = bottom;
    top = 1e9;
    bottom = -1e9;
    measureRow(content.total);
    for (std::size_t i = 0; i < content.values.size(); ++i) {
        const auto& [name, value] = content.values[i];
        m.names.push_back(measure.ink(name, points));
        m.values.push_back(measure.ink(value, points));
        if (const auto parts = NameParts(content, i))
            m.brokenNames.push_back(std::ceil(std::max(Width(measure.ink(parts->first, points)),
                                                       Width(measure.ink(parts->second, points)))));
        else
            m.brokenNames.push_back(std::ceil(Width(m.names.back())));
        std::vector<double> pieces;
        for (const QString& piece : ValuePieces(value))
            pieces.push_back(std::ceil(Width(measure.ink(piece, points))));
        m.valuePieces.push_back(pieces);
        extend(m.names.back());
        extend(m.values.back());
    }
    for (const QString& note : content.notes) {
        m.notes.push_back(measure.ink(note, points));
        extend(m.notes.back());
    }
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
    m.lineInkTop = top;
    m.lineInkBottom = bottom;
    if (m.rowInkTop > m.rowInkBottom) {
        m.rowInkTop = top;
        m.rowInkBottom = bottom;
    }
    if (m.headingInkTop > m.headingInkBottom) {
        m.headingInkTop = top;
        m.headingInkBottom = bottom;
    }
    return m;
}

} // namespace detailtable
