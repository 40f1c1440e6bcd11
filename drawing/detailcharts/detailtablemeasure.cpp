#include "detailtablemeasure.h"

#include "textinkquery.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace detailtable {

double Width(const QRectF& ink) {
    return ink.isEmpty() ? 0 : ink.right() - std::min(0.0, ink.left());
}

QStringList ValuePieces(const QString& value) {
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < value.size(); ++i)
        if (value.at(i) == u'、') {
            pieces.append(value.sliced(start, i + 1 - start));
            start = i + 1;
        }
    if (start < value.size())
        pieces.append(value.sliced(start));
    return pieces;
}

std::vector<QString> Cells(const DetailTableContent::Row& row) {
    std::vector<QString> cells{row.lower, row.upper};
    cells.insert(cells.end(), row.cells.begin(), row.cells.end());
    return cells;
}

Measured Measure(const DetailTableContent& content, double points, TextInkQuery& measure) {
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
    const auto measureRow = [&](const DetailTableContent::Row& row) {
        const auto texts = Cells(row);
        std::vector<QRectF> inks(texts.size());
        for (std::size_t c = 0; c < texts.size(); ++c) {
            inks[c] = measure.ink(texts[c], points);
            extend(inks[c]);
        }
        m.cells.push_back(inks);
    };
    for (const auto& row : content.rows)
        measureRow(row);
    m.rowInkTop = top;
    m.rowInkBottom = bottom;
    top = 1e9;
    bottom = -1e9;
    measureRow(content.total);
    for (const auto& [name, value] : content.values) {
        m.names.push_back(measure.ink(name, points));
        m.values.push_back(measure.ink(value, points));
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
