#include "detailtablelayout.h"

#include "fittedtext.h"
#include "textmeasure.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QColor kTextColor(0x00, 0x00, 0x00);
const QColor kRuleColor(0x40, 0x40, 0x40);
const QColor kBackground(0xFF, 0xFF, 0x80);

// From the picture's edge, and between the table and the values.
constexpr double kEdge = 6;
constexpr double kBlockGap = 16;
// Between a text's ink and a rule: the least gap, and the rule's own pixel.
constexpr double kRuleGap = 3;
constexpr double kCellPad = 6;
constexpr double kSizeStep = 0.5;
constexpr double kMessagePoints = 14;

// The ink of every text at one size, relative to its line box.
struct Measured {
    double points = 0;
    std::vector<QRectF> headingTop, headingBottom;
    // Per row (the total last), per column.
    std::vector<std::array<QRectF, 7>> cells;
    QRectF tilde;
    double zeroWidth = 0;
    std::vector<QRectF> names, values, notes;
    double rowInkTop = 0, rowInkBottom = 0;
    double headingInkTop = 0, headingInkBottom = 0;
};

std::array<QString, 7> Cells(const DetailTableContent::Row& row) {
    return {row.lower,    row.upper,      row.midpoint,          row.count,
            row.relative, row.cumulative, row.cumulativeRelative};
}

Measured Measure(const DetailTableContent& content, double points, TextMeasure& measure) {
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
    m.headingInkTop = top;
    m.headingInkBottom = bottom;
    top = 1e9;
    bottom = -1e9;
    m.tilde = measure.ink(u"～"_s, points);
    extend(m.tilde);
    m.zeroWidth = measure.ink(u"0"_s, points).width();
    const auto measureRow = [&](const DetailTableContent::Row& row) {
        std::array<QRectF, 7> inks;
        const auto texts = Cells(row);
        for (std::size_t c = 0; c < texts.size(); ++c) {
            inks[c] = measure.ink(texts[c], points);
            extend(inks[c]);
        }
        m.cells.push_back(inks);
    };
    for (const auto& row : content.rows)
        measureRow(row);
    measureRow(content.total);
    for (const auto& [name, value] : content.values) {
        m.names.push_back(measure.ink(name, points));
        m.values.push_back(measure.ink(value, points));
        extend(m.names.back());
        extend(m.values.back());
    }
    for (const QString& note : content.notes) {
        m.notes.push_back(measure.ink(note, points));
        extend(m.notes.back());
    }
    m.rowInkTop = top;
    m.rowInkBottom = bottom;
    if (m.headingInkTop > m.headingInkBottom) {
        m.headingInkTop = top;
        m.headingInkBottom = bottom;
    }
    return m;
}

// Widths and heights of the blocks at one size.
struct Plan {
    double points = 0;
    std::array<double, 6> columns{};
    // Inside the 階級 column: the lower bounds end here, from its left.
    double lowerEnd = 0;
    double upperStart = 0;
    double pitch = 0;
    double headingPitch = 0;
    double tableWidth = 0;
    double tableHeight = 0;
    double nameWidth = 0;
    double valuesWidth = 0;
    double valuesHeight = 0;
    double notesWidth = 0;
    double notesHeight = 0;
    bool valuesBeside = true;
    int valuesColumns = 1;
};

double Width(const QRectF& ink) {
    return ink.isEmpty() ? 0 : ink.right() - std::min(0.0, ink.left());
}

Plan PlanAt(const Measured& m, const DetailTableContent& content) {
    Plan plan;
    plan.points = m.points;
    const double space = m.zeroWidth / 2 + 2;
    double lower = 0, upper = 0;
    for (std::size_t r = 0; r + 1 < m.cells.size(); ++r) {
        lower = std::max(lower, m.cells[r][0].width());
        upper = std::max(upper, m.cells[r][1].width());
    }
    plan.lowerEnd = kCellPad + lower;
    plan.upperStart = plan.lowerEnd + space + m.tilde.width() + space;
    double boundsWidth = plan.upperStart + upper + kCellPad;
    boundsWidth = std::max(boundsWidth, m.cells.back()[0].width() + 2 * kCellPad);
    for (std::size_t c = 0; c < 6; ++c) {
        double widest = 0;
        if (c < m.headingTop.size())
            widest = std::max({widest, m.headingTop[c].width(), m.headingBottom[c].width()});
        if (c > 0)
            for (const auto& row : m.cells)
                widest = std::max(widest, row[c + 1].width());
        plan.columns[c] = c == 0 ? std::max(boundsWidth, widest + 2 * kCellPad)
                                 : std::ceil(widest + 2 * kCellPad);
    }
    plan.columns[0] = std::ceil(plan.columns[0]);
    // Centre the bounds when the heading is the wider.
    const double spare = plan.columns[0] - boundsWidth;
    plan.lowerEnd += spare / 2;
    plan.upperStart += spare / 2;
    plan.tableWidth = 1;
    for (double column : plan.columns)
        plan.tableWidth += column + 1;

    const double rowInk = m.rowInkBottom - m.rowInkTop;
    plan.pitch = std::ceil(rowInk + std::max(2.0, m.points / 3));
    plan.headingPitch = std::ceil(m.headingInkBottom - m.headingInkTop + 2);
    const int rows = static_cast<int>(content.rows.size());
    plan.tableHeight = 1 + kRuleGap + 2 * plan.headingPitch + kRuleGap + 1 + kRuleGap +
                       rows * plan.pitch + kRuleGap + 1 + kRuleGap + plan.pitch + kRuleGap + 1;

    // Each value under its name, indented; beside the table in one column,
    // under it in two.
    double entry = 0;
    for (std::size_t i = 0; i < m.names.size(); ++i)
        entry = std::max({entry, Width(m.names[i]), 2 * m.zeroWidth + Width(m.values[i])});
    plan.nameWidth = std::ceil(entry);
    plan.valuesWidth = plan.nameWidth;
    plan.valuesHeight = static_cast<double>(2 * m.names.size()) * plan.pitch;
    for (const QRectF& note : m.notes)
        plan.notesWidth = std::max(plan.notesWidth, Width(note));
    plan.notesHeight = static_cast<double>(m.notes.size()) * plan.pitch;
    return plan;
}

// The values' block in one column beside the table, or in two under it.
double ValuesWidth(const Plan& plan, int columns) {
    return columns * plan.valuesWidth + (columns - 1) * kBlockGap;
}
double ValuesHeight(const Plan& plan, int columns) {
    const double entries = plan.valuesHeight / (2 * plan.pitch);
    return std::ceil(entries / columns) * 2 * plan.pitch;
}

// Whether the plan fits the area; chooses where the values go.
bool Fits(Plan& plan, QSizeF area, bool besideFirst = true) {
    const double notesGap = plan.notesHeight > 0 ? kBlockGap / 2 : 0;
    const double valuesGap = plan.valuesHeight > 0 ? kBlockGap : 0;
    const bool beside =
        plan.tableWidth + valuesGap + ValuesWidth(plan, 1) <= area.width() &&
        std::max(plan.tableHeight, ValuesHeight(plan, 1)) + notesGap + plan.notesHeight <=
            area.height();
    plan.valuesColumns = std::max(plan.tableWidth, ValuesWidth(plan, 2)) <= area.width() ? 2 : 1;
    const bool under =
        std::max(plan.tableWidth, ValuesWidth(plan, plan.valuesColumns)) <= area.width() &&
        plan.tableHeight + notesGap + plan.notesHeight + valuesGap +
                ValuesHeight(plan, plan.valuesColumns) <=
            area.height();
    if (beside && (besideFirst || !under)) {
        plan.valuesBeside = true;
        return true;
    }
    plan.valuesBeside = false;
    return under;
}

Plan Scaled(const Plan& plan, double points) {
    Plan judged = plan;
    const double scale = points / plan.points;
    judged.points = points;
    judged.tableWidth *= scale;
    judged.tableHeight *= scale;
    judged.valuesWidth *= scale;
    judged.valuesHeight *= scale;
    judged.notesHeight *= scale;
    judged.pitch *= scale;
    return judged;
}

class TableWriter {
public:
    TableWriter(ChartPicture& picture, TextMeasure& measure, double points)
        : picture_(picture)
        , measure_(measure)
        , points_(points) {}

    // The text with its ink's left edge at x, its line box top at y.
    void left(const QString& text, const QRectF& ink, double x, double y) {
        place(text, ink, x - (ink.isEmpty() ? 0 : ink.left()), y);
    }
    void right(const QString& text, const QRectF& ink, double x, double y) {
        place(text, ink, x - (ink.isEmpty() ? 0 : ink.right()), y);
    }
    void centred(const QString& text, const QRectF& ink, double x, double y) {
        place(text, ink, x - (ink.isEmpty() ? 0 : ink.center().x()), y);
    }
    // Condensed or cut to end within right.
    void leftWithin(const QString& text, double x, double y, double right) {
        const FittedWidth fitted = FitToWidth(measure_, text, points_, right - x);
        if (fitted.text.isEmpty())
            return;
        const QPointF position(x - std::min(0.0, fitted.ink.left()), y);
        picture_.texts.push_back({fitted.text, position, points_, fitted.stretch, kTextColor,
                                  fitted.ink.translated(position)});
    }
    void line(double x0, double y0, double x1, double y1) {
        picture_.shapes.push_back(ChartLine{{x0, y0}, {x1, y1}, kRuleColor});
    }

private:
    void place(const QString& text, const QRectF& ink, double x, double y) {
        if (text.isEmpty())
            return;
        const QPointF position(x, y);
        picture_.texts.push_back({text, position, points_, 100, kTextColor,
                                  ink.isEmpty() ? ink : ink.translated(position)});
    }

    ChartPicture& picture_;
    TextMeasure& measure_;
    double points_;
};

void WriteTable(const DetailTableContent& content, const Measured& m, const Plan& plan,
                QPointF origin, TableWriter& out) {
    const double left = origin.x();
    const double top = origin.y();
    std::array<double, 7> edges{};
    edges[0] = left;
    for (std::size_t c = 0; c < 6; ++c)
        edges[c + 1] = edges[c] + plan.columns[c] + 1;
    const double right = edges[6];
    const double bottom = top + plan.tableHeight - 1;

    // Headings, centred in their columns by their ink.
    const double heading1 = top + 1 + kRuleGap - m.headingInkTop;
    const double heading2 = heading1 + plan.headingPitch;
    for (std::size_t c = 0; c < content.headings.size() && c < 6; ++c) {
        const double centre = (edges[c] + 1 + edges[c + 1]) / 2;
        out.centred(content.headings[c].top, m.headingTop[c], centre, heading1);
        out.centred(content.headings[c].bottom, m.headingBottom[c], centre, heading2);
    }
    const double headingRule = top + 1 + kRuleGap + 2 * plan.headingPitch + kRuleGap;

    const auto writeRow = [&](const DetailTableContent::Row& row, const std::array<QRectF, 7>& ink,
                              double y, bool total) {
        const auto texts = Cells(row);
        if (total) {
            out.centred(texts[0], ink[0], (edges[0] + 1 + edges[1]) / 2, y);
        } else {
            out.right(texts[0], ink[0], edges[0] + 1 + plan.lowerEnd, y);
            const double tildeCentre =
                (edges[0] + 1 + plan.lowerEnd + edges[0] + 1 + plan.upperStart) / 2;
            if (!texts[0].isEmpty() || !texts[1].isEmpty())
                out.centred(u"～"_s, m.tilde, tildeCentre, y);
            out.right(texts[1], ink[1], edges[1] - kCellPad, y);
        }
        for (std::size_t c = 2; c < 7; ++c)
            out.right(texts[c], ink[c], edges[c] - kCellPad, y);
    };
    double rowTop = headingRule + 1 + kRuleGap;
    for (std::size_t r = 0; r < content.rows.size(); ++r) {
        writeRow(content.rows[r], m.cells[r],
                 rowTop - m.rowInkTop + (plan.pitch - (m.rowInkBottom - m.rowInkTop)) / 2, false);
        rowTop += plan.pitch;
    }
    const double totalRule = rowTop + kRuleGap;
    writeRow(content.total, m.cells.back(),
             totalRule + 1 + kRuleGap - m.rowInkTop +
                 (plan.pitch - (m.rowInkBottom - m.rowInkTop)) / 2,
             true);

    for (double y : {top, headingRule, totalRule, bottom})
        out.line(left, y, right, y);
    for (double x : edges)
        out.line(x, top, x, bottom);
}

ChartPicture MessagePicture(const QString& message, QSizeF size, TextMeasure& measure) {
    ChartPicture picture{size, kBackground, {}, {}};
    TableWriter out(picture, measure, kMessagePoints);
    out.leftWithin(message, kEdge, kEdge, size.width() - kEdge);
    return picture;
}

} // namespace

ChartPicture LayOutDetailTable(const DetailTableContent& content, QSizeF size,
                               TextMeasure& measure) {
    if (!content.message.isEmpty())
        return MessagePicture(content.message, size, measure);
    const QSizeF area(size.width() - 2 * kEdge, size.height() - 2 * kEdge);

    // Sizes scale nearly in proportion: judge every size from the largest,
    // measure only the one chosen, and go smaller if it still does not fit.
    const Measured largest = Measure(content, kDetailTablePoints, measure);
    const Plan largestPlan = PlanAt(largest, content);
    Measured chosen = largest;
    Plan plan = largestPlan;
    bool found = false;
    for (double points = kDetailTablePoints; points >= kDetailSmallestPoints && !found;
         points -= kSizeStep) {
        Plan judged = Scaled(largestPlan, points);
        if (!Fits(judged, area) && points > kDetailSmallestPoints)
            continue;
        chosen = points == kDetailTablePoints ? largest : Measure(content, points, measure);
        plan = PlanAt(chosen, content);
        found = Fits(plan, area);
    }
    if (!found) {
        // Nothing fits at the smallest size: the values go beside the table
        // when they fit there across, and the rest is cut at the edge.
        plan.valuesBeside = plan.tableWidth + kBlockGap + ValuesWidth(plan, 1) <= area.width();
    }

    ChartPicture picture{size, kBackground, {}, {}};
    TableWriter out(picture, measure, plan.points);
    const QPointF origin(kEdge, kEdge);
    WriteTable(content, chosen, plan, origin, out);

    const double right = size.width() - kEdge;
    const double tableBottom = kEdge + plan.tableHeight;
    double valuesLeft = kEdge;
    double valuesTop = tableBottom + kBlockGap;
    double notesTop = tableBottom + kBlockGap / 2;
    if (plan.valuesBeside) {
        valuesLeft = kEdge + plan.tableWidth + kBlockGap;
        valuesTop = kEdge;
        notesTop = std::max(tableBottom, kEdge + ValuesHeight(plan, 1)) + kBlockGap / 2;
    }
    const double lineInk = chosen.rowInkBottom - chosen.rowInkTop;
    const double lead = (plan.pitch - lineInk) / 2 - chosen.rowInkTop;
    for (std::size_t i = 0; i < chosen.notes.size(); ++i)
        out.leftWithin(content.notes[i], kEdge, notesTop + lead + i * plan.pitch, right);
    if (!plan.valuesBeside)
        valuesTop = notesTop + plan.notesHeight + kBlockGap / 2;
    const int columns = plan.valuesBeside ? 1 : plan.valuesColumns;
    const std::size_t perColumn = (content.values.size() + columns - 1) / columns;
    for (std::size_t i = 0; i < content.values.size(); ++i) {
        const double x =
            valuesLeft + static_cast<double>(i / perColumn) * (plan.valuesWidth + kBlockGap);
        const double y = valuesTop + lead + static_cast<double>(2 * (i % perColumn)) * plan.pitch;
        out.left(content.values[i].first, chosen.names[i], x, y);
        out.leftWithin(content.values[i].second, x + 2 * chosen.zeroWidth, y + plan.pitch, right);
    }
    return picture;
}

double PreferredDetailTableWidth(const DetailTableContent& content, QSizeF largest,
                                 TextMeasure& measure) {
    if (!content.message.isEmpty())
        return largest.width();
    const QSizeF area(largest.width() - 2 * kEdge, largest.height() - 2 * kEdge);
    const Plan plan = PlanAt(Measure(content, kDetailTablePoints, measure), content);
    for (double points = kDetailTablePoints; points >= kDetailSmallestPoints; points -= kSizeStep) {
        Plan judged = Scaled(plan, points);
        if (!Fits(judged, area, false))
            continue;
        const double width =
            judged.valuesBeside
                ? judged.tableWidth + kBlockGap + ValuesWidth(judged, 1)
                : std::max(judged.tableWidth, ValuesWidth(judged, judged.valuesColumns));
        // A little room: the scaled widths are judged, not measured.
        return std::min(largest.width(), std::ceil(width + 2 * kEdge + 8));
    }
    return largest.width();
}
