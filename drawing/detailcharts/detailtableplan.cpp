#include "detailtableplan.h"

#include "detailtablespacing.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace detailtable {

namespace {

// In the mixed form the values as wide as a short name stay on their name's line.
double ShortValueWidth(const Plan& plan) {
    double shortest = 0;
    for (const double width : plan.valueWidths)
        if (width <= plan.nameWidth / 2)
            shortest = std::max(shortest, width);
    return shortest;
}

} // namespace

// The table from m, the values and notes from v. Tight: many classes keep
// only the least gap between their rows.
Plan PlanAt(const Measured& m, const Measured& v, const DetailTableContent& content, bool tight) {
    Plan plan;
    plan.points = m.points;
    plan.valuesPoints = v.points;
    const double space = m.zeroWidth / 2 + 2;
    double lower = 0, upper = 0;
    for (std::size_t r = 0; r + 1 < m.cells.size(); ++r) {
        lower = std::max(lower, m.cells[r][0].width());
        upper = std::max(upper, m.cells[r][1].width());
    }
    plan.lowerEnd = kCellPad + lower;
    plan.upperStart =
        content.tilde ? plan.lowerEnd + space + m.tilde.width() + space : plan.lowerEnd + space;
    double boundsWidth = plan.upperStart + upper + kCellPad;
    boundsWidth = std::max(boundsWidth, m.cells.back()[0].width() + 2 * kCellPad);
    const std::size_t columnCount = std::max<std::size_t>(1, content.headings.size());
    plan.columns.assign(columnCount, 0);
    for (std::size_t c = 0; c < columnCount; ++c) {
        double widest = 0;
        if (c < m.headingTop.size())
            widest = std::max({widest, m.headingTop[c].width(), m.headingBottom[c].width()});
        if (c > 0)
            for (const auto& row : m.cells)
                if (c + 1 < row.size())
                    widest = std::max(widest, row[c + 1].width());
        plan.columns[c] = c == 0 ? std::max(boundsWidth, widest + 2 * kCellPad)
                                 : std::ceil(widest + 2 * kCellPad);
    }
    plan.columns[0] = std::ceil(plan.columns[0]);
    // Centre the bounds when the heading is the wider.
    const double spare = plan.columns[0] - boundsWidth;
    plan.lowerEnd += spare / 2;
    plan.upperStart += spare / 2;
    // A group's name as wide as its columns at least: the last one widens.
    for (std::size_t g = 0; g < content.groupHeadings.size(); ++g) {
        const auto& group = content.groupHeadings[g];
        if (group.columnCount == 0 || group.firstColumn + group.columnCount > columnCount)
            continue;
        double spanned = group.columnCount - 1;
        for (std::size_t c = group.firstColumn; c < group.firstColumn + group.columnCount; ++c)
            spanned += plan.columns[c];
        const double needed = std::ceil(m.groupNames[g].width() + 2 * kCellPad);
        if (needed > spanned)
            plan.columns[group.firstColumn + group.columnCount - 1] += needed - spanned;
        plan.groupLine = true;
    }
    plan.tableWidth = 1;
    for (double column : plan.columns)
        plan.tableWidth += column + 1;

    plan.pitch =
        std::ceil(m.rowInkBottom - m.rowInkTop + (tight ? 2 : std::max(2.0, m.points / 3)));
    plan.totalPitch = std::ceil(m.lineInkBottom - m.lineInkTop + std::max(2.0, m.points / 4));
    plan.linePitch = std::ceil(v.lineInkBottom - v.lineInkTop + std::max(2.0, v.points / 4));
    plan.headingPitch = std::ceil(m.headingInkBottom - m.headingInkTop + 2);
    const int rows = static_cast<int>(content.rows.size());
    plan.tableHeight = 1 + kRuleGap + 2 * plan.headingPitch + kRuleGap + 1 + kRuleGap +
                       rows * plan.pitch + kRuleGap + 1 + kRuleGap + plan.totalPitch + kRuleGap + 1;
    if (plan.groupLine)
        plan.tableHeight += plan.headingPitch + kRuleGap + 1 + kRuleGap;

    for (std::size_t i = 0; i < v.names.size(); ++i) {
        plan.nameWidth = std::max(plan.nameWidth, Width(v.names[i]));
        plan.valueWidth = std::max(plan.valueWidth, Width(v.values[i]));
        plan.valueWidths.push_back(std::ceil(Width(v.values[i])));
        if (v.valuePieces[i].size() <= 1)
            plan.wholeValueWidth = std::max(plan.wholeValueWidth, plan.valueWidths.back());
    }
    plan.nameWidth = std::ceil(plan.nameWidth);
    plan.valueWidth = std::ceil(plan.valueWidth);
    plan.valuePieces = v.valuePieces;
    plan.valueIndent = std::ceil(2 * v.zeroWidth);
    plan.valueCount = static_cast<int>(v.names.size());
    plan.valueColumns = content.valueColumns;
    plan.notesHeight = static_cast<double>(v.notes.size()) * plan.linePitch;
    return plan;
}

double EntryWidth(const Plan& plan, ValueForm form) {
    switch (form) {
    case ValueForm::OneLine:
        return plan.nameWidth + plan.valueIndent + plan.valueWidth;
    case ValueForm::Mixed:
        return std::max(plan.nameWidth + plan.valueIndent + ShortValueWidth(plan),
                        plan.valueIndent + plan.wholeValueWidth);
    case ValueForm::Stacked:
        break;
    }
    return std::max(plan.nameWidth, plan.valueIndent + plan.wholeValueWidth);
}

// Whether value i goes under its name.
bool Stacked(const Plan& plan, ValueForm form, std::size_t i) {
    if (form == ValueForm::Mixed)
        return plan.nameWidth + plan.valueIndent + plan.valueWidths[i] > EntryWidth(plan, form);
    return form == ValueForm::Stacked;
}

// Value i under its name, broken after its 「、」 into lines of the width:
// how many pieces each line takes.
std::vector<int> ValueLines(const Plan& plan, std::size_t i, double width) {
    std::vector<int> lines;
    double used = 0;
    for (const double piece : plan.valuePieces[i]) {
        if (lines.empty() || used + piece > width) {
            lines.push_back(0);
            used = 0;
        }
        ++lines.back();
        used += piece;
    }
    if (lines.empty())
        lines.push_back(0);
    return lines;
}

// The lines value i takes with its name.
int EntryLines(const Plan& plan, const ValuesPlacement& values, std::size_t i) {
    if (!Stacked(plan, values.form, i))
        return 1;
    return 1 + static_cast<int>(
                   ValueLines(plan, i, EntryWidth(plan, values.form) - plan.valueIndent).size());
}

std::size_t PerColumn(const Plan& plan, const ValuesPlacement& values) {
    return (static_cast<std::size_t>(plan.valueCount) + values.columns - 1) / values.columns;
}

double ValuesWidth(const Plan& plan, const ValuesPlacement& values) {
    if (plan.valueCount == 0)
        return 0;
    return values.columns * EntryWidth(plan, values.form) + (values.columns - 1) * kBlockGap;
}

// The tallest column.
double ValuesHeight(const Plan& plan, const ValuesPlacement& values) {
    const std::size_t perColumn = PerColumn(plan, values);
    double tallest = 0;
    double column = 0;
    for (std::size_t i = 0; i < plan.valueWidths.size(); ++i) {
        if (i % perColumn == 0)
            column = 0;
        column += EntryLines(plan, values, i) * plan.linePitch;
        tallest = std::max(tallest, column);
    }
    return tallest;
}

QSizeF PictureSize(const Plan& plan, const ValuesPlacement& values) {
    const double notesGap = plan.notesHeight > 0 ? kBlockGap / 2 : 0;
    const double valuesGap = plan.valueCount > 0 ? kBlockGap : 0;
    const double width = ValuesWidth(plan, values);
    const double height = ValuesHeight(plan, values);
    if (values.beside)
        return {plan.tableWidth + valuesGap + width,
                std::max(plan.tableHeight, height) + notesGap + plan.notesHeight};
    return {std::max(plan.tableWidth, width),
            plan.tableHeight + notesGap + plan.notesHeight + valuesGap + height};
}

// Every placement, the values beside the table first, each value after its
// name before under it.
constexpr ValuesPlacement kPlacements[] = {
    {true, ValueForm::OneLine, 1},  {true, ValueForm::Mixed, 1},    {true, ValueForm::Stacked, 1},
    {false, ValueForm::OneLine, 2}, {false, ValueForm::Mixed, 2},   {false, ValueForm::OneLine, 1},
    {false, ValueForm::Mixed, 1},   {false, ValueForm::Stacked, 2}, {false, ValueForm::Stacked, 1},
};

bool Within(QSizeF size, QSizeF area) {
    return size.width() <= area.width() && size.height() <= area.height();
}

// Values of several groups side by side, one column each.
constexpr ValuesPlacement kSideBySide[] = {
    {true, ValueForm::OneLine, 2}, {true, ValueForm::Mixed, 2},   {false, ValueForm::OneLine, 2},
    {false, ValueForm::Mixed, 2},  {true, ValueForm::Stacked, 2}, {false, ValueForm::Stacked, 2},
};

std::span<const ValuesPlacement> Placements(const Plan& plan) {
    if (plan.valueColumns == 2)
        return kSideBySide;
    return kPlacements;
}

// The first placement that fits the area at this plan's size.
std::optional<ValuesPlacement> Placement(const Plan& plan, QSizeF area) {
    for (const ValuesPlacement& values : Placements(plan))
        if (Within(PictureSize(plan, values), area))
            return values;
    return std::nullopt;
}

// The narrowest placement that fits the area's height, and its width.
std::optional<double> NarrowestWidth(const Plan& plan, QSizeF area) {
    std::optional<double> narrowest;
    for (const ValuesPlacement& values : Placements(plan)) {
        const QSizeF size = PictureSize(plan, values);
        if (Within(size, area) && (!narrowest || size.width() < *narrowest))
            narrowest = size.width();
    }
    return narrowest;
}

// The plan judged for other sizes of the table and of the values.
Plan Scaled(const Plan& plan, double points, double valuesPoints) {
    Plan judged = plan;
    const double scale = points / plan.points;
    const double valuesScale = valuesPoints / plan.valuesPoints;
    judged.points = points;
    judged.valuesPoints = valuesPoints;
    judged.tableWidth *= scale;
    judged.tableHeight *= scale;
    judged.pitch *= scale;
    judged.totalPitch *= scale;
    judged.nameWidth *= valuesScale;
    judged.valueWidth *= valuesScale;
    for (double& width : judged.valueWidths)
        width *= valuesScale;
    for (auto& pieces : judged.valuePieces)
        for (double& width : pieces)
            width *= valuesScale;
    judged.wholeValueWidth *= valuesScale;
    judged.valueIndent *= valuesScale;
    judged.notesHeight *= valuesScale;
    judged.linePitch *= valuesScale;
    return judged;
}

} // namespace detailtable
