/*
 * Turns measured inks into a plan of the table and finds an arrangement of values and notes around
 * it that fits an area. PlanAt builds the plan in steps that rest on one another: bounds, columns,
 * group names, heights, values. Placement and NarrowestWidth then go through the candidate
 * arrangements and ask PictureSize for the size of each, which adds up the table, the values'
 * columns and the notes as PlaceNotes wraps them. Scaled estimates a plan at other sizes without
 * measuring, so that a size can be judged before it is laid out.
 */
#include "detailtableplan.h"

#include "detailtablespacing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace detailtable {

namespace {

// In the mixed form the values as wide as a short name stay on their name's line.
double ShortValueWidth(const Plan& plan, double nameWidth) {
    // Short means at most half the name's width: with names 60 wide, values of 20, 28 and 45 give
    // 28. Without a short value the result is 0.
    double shortest = 0;
    for (const double width : plan.valueWidths)
        if (width <= nameWidth / 2)
            shortest = std::max(shortest, width);
    return shortest;
}

// The bounds' decimal points in line, as in the other columns.
std::pair<double, double> PointReach(const Measured& m, std::size_t cell) {
    double before = 0, after = 0;
    // The loop stops before the last row, which is the total and not a class.
    for (std::size_t r = 0; r + 1 < m.cells.size(); ++r) {
        const double point = m.cellPoints[r][cell];
        // A single bound without a point gives up the alignment of its whole side; PlanBounds then
        // goes by the plain widths.
        if (std::isnan(point))
            return {0, 0};
        before = std::max(before, point - m.cells[r][cell].left());
        after = std::max(after, m.cells[r][cell].right() - point);
    }
    return {before, after};
}

// Where the lower bound ends and the upper starts; the bounds' whole width.
double PlanBounds(const Measured& m, const DetailTableContent& content, Plan& plan) {
    const double space = m.zeroWidth / 2 + 2;
    double lower = 0, upper = 0;
    for (std::size_t r = 0; r + 1 < m.cells.size(); ++r) {
        lower = std::max(lower, m.cells[r][0].width());
        upper = std::max(upper, m.cells[r][1].width());
    }
    const auto [lowerBefore, lowerAfter] = PointReach(m, 0);
    const auto [upperBefore, upperAfter] = PointReach(m, 1);
    // Lined up on their points, bounds can need more room than the widest of them. If 100.5
    // reaches 20 before its point and 6 after, and 1.125 reaches 8 and 18, each is 26 wide but
    // together they need 20 + 18 = 38.
    lower = std::max(lower, lowerBefore + lowerAfter);
    upper = std::max(upper, upperBefore + upperAfter);
    // How far the points stand from the end of their bounds, the upper inset with the padding at
    // its right included. 0 means that the side is not lined up.
    plan.lowerPointInset = lowerAfter;
    plan.upperPointInset = upperAfter > 0 ? kCellPad + upperAfter : 0;
    plan.lowerEnd = kCellPad + lower;
    plan.upperStart =
        content.tilde ? plan.lowerEnd + space + m.tilde.width() + space : plan.lowerEnd + space;
    const double boundsWidth = plan.upperStart + upper + kCellPad;
    // The total's text stands in the place of the lower bound with nothing beside it, so it may
    // take the whole width and widen it. Measure adds the total even without classes, so back()
    // has a row to return.
    return std::max(boundsWidth, m.cells.back()[0].width() + 2 * kCellPad);
}

void PlanColumns(const Measured& m, std::size_t columnCount, double boundsWidth, Plan& plan) {
    plan.columns.assign(columnCount, 0);
    plan.pointInsets.assign(columnCount, 0);
    // Column 0 holds both bounds and takes its width from PlanBounds; the other columns are
    // measured here, the total row included.
    for (std::size_t c = 0; c < columnCount; ++c) {
        double widest = 0;
        if (c < m.headingTop.size())
            widest = std::max({widest, m.headingTop[c].width(), m.headingBottom[c].width()});
        // A column whose every number has a decimal point lines the points
        // up: the digits are as wide as the face makes each, not alike.
        bool aligned = c > 0;
        double beforePoint = 0, afterPoint = 0;
        if (c > 0)
            for (std::size_t r = 0; r < m.cells.size(); ++r) {
                // Cells start with two bounds but columns with one heading for both, hence c + 1:
                // column 1 reads cell 2. A row with fewer cells adds nothing.
                if (c + 1 >= m.cells[r].size())
                    continue;
                const QRectF& ink = m.cells[r][c + 1];
                widest = std::max(widest, ink.width());
                // A blank cell does not end the alignment; a written one without a decimal point
                // does.
                if (ink.isEmpty())
                    continue;
                const double point = m.cellPoints[r][c + 1];
                aligned = aligned && !std::isnan(point);
                if (!std::isnan(point)) {
                    beforePoint = std::max(beforePoint, point - ink.left());
                    afterPoint = std::max(afterPoint, ink.right() - point);
                }
            }
        // A column without any ink still counts as aligned at this point, and the test of
        // afterPoint keeps it out. Its inset stays 0, as in columns that are not lined up.
        if (aligned && afterPoint > 0) {
            widest = std::max(widest, beforePoint + afterPoint);
            plan.pointInsets[c] = kCellPad + afterPoint;
        }
        plan.columns[c] = c == 0 ? std::max(boundsWidth, widest + 2 * kCellPad)
                                 : std::ceil(widest + 2 * kCellPad);
    }
    plan.columns[0] = std::ceil(plan.columns[0]);
    // Centre the bounds when the heading is the wider.
    const double spare = plan.columns[0] - boundsWidth;
    // Both move by the same half, which keeps the gap between them: in a column of 90 with bounds
    // of 70, each moves 10 to the right.
    plan.lowerEnd += spare / 2;
    plan.upperStart += spare / 2;
}

// A group's name as wide as its columns at least: the last one widens.
void WidenForGroupNames(const Measured& m, const DetailTableContent& content,
                        std::size_t columnCount, Plan& plan) {
    // Has to run after PlanColumns, whose widths it changes, and before the table's width is added
    // up.
    for (std::size_t g = 0; g < content.groupHeadings.size(); ++g) {
        const auto& group = content.groupHeadings[g];
        // A group without columns, or one reaching past the last column, is passed over and does
        // not ask for the line of names.
        if (group.columnCount == 0 || group.firstColumn + group.columnCount > columnCount)
            continue;
        // The one-pixel rules between the group's columns count as room for the name: three
        // columns of 40 span 122, so a name that needs 130 widens the last one to 48.
        double spanned = group.columnCount - 1;
        for (std::size_t c = group.firstColumn; c < group.firstColumn + group.columnCount; ++c)
            spanned += plan.columns[c];
        const double needed = std::ceil(m.groupNames[g].width() + 2 * kCellPad);
        if (needed > spanned)
            plan.columns[group.firstColumn + group.columnCount - 1] += needed - spanned;
        plan.groupLine = true;
    }
}

void PlanHeights(const Measured& m, const Measured& v, const DetailTableContent& content,
                 bool tight, Plan& plan) {
    // At 12 points the gap between rows is 4, or 2 when tight: an ink height of 11.4 gives a pitch
    // of 16 or 14. Rounding up keeps the rows on whole pixels.
    plan.pitch =
        std::ceil(m.rowInkBottom - m.rowInkTop + (tight ? 2 : std::max(2.0, m.points / 3)));
    plan.totalPitch = std::ceil(m.lineInkBottom - m.lineInkTop + std::max(2.0, m.points / 4));
    // Taken from v, because the values and notes may be planned at another size than the table.
    plan.linePitch = std::ceil(v.lineInkBottom - v.lineInkTop + std::max(2.0, v.points / 4));
    plan.headingPitch = std::ceil(m.headingInkBottom - m.headingInkTop + 2);
    const int rows = static_cast<int>(content.rows.size());
    // From the top: rule, two heading lines, rule, classes, rule, total, rule, with a kRuleGap on
    // both sides of whatever stands between two rules.
    plan.tableHeight = 1 + kRuleGap + 2 * plan.headingPitch + kRuleGap + 1 + kRuleGap +
                       rows * plan.pitch + kRuleGap + 1 + kRuleGap + plan.totalPitch + kRuleGap + 1;
    // WidenForGroupNames sets groupLine, so it must have run before the heights are planned.
    if (plan.groupLine)
        plan.tableHeight += plan.headingPitch + kRuleGap + 1 + kRuleGap;
}

void PlanValues(const Measured& v, const DetailTableContent& content, Plan& plan) {
    for (std::size_t i = 0; i < v.names.size(); ++i) {
        plan.nameWidth = std::max(plan.nameWidth, Width(v.names[i]));
        plan.nameWidths.push_back(std::ceil(Width(v.names[i])));
        plan.brokenNameWidth = std::max(plan.brokenNameWidth, v.brokenNames[i]);
        plan.valueWidth = std::max(plan.valueWidth, Width(v.values[i]));
        plan.valueWidths.push_back(std::ceil(Width(v.values[i])));
        // A value with several pieces can wrap, so it is left out. The widest of the others is
        // what an entry must have room for under a name.
        if (v.valuePieces[i].size() <= 1)
            plan.wholeValueWidth = std::max(plan.wholeValueWidth, plan.valueWidths.back());
    }
    plan.nameWidth = std::ceil(plan.nameWidth);
    plan.valueWidth = std::ceil(plan.valueWidth);
    plan.valuePieces = v.valuePieces;
    // Two digits wide, and used twice: as the space between a name and a value on one line, and as
    // the indent of a value under its name.
    plan.valueIndent = std::ceil(2 * v.zeroWidth);
    plan.valueCount = static_cast<int>(v.names.size());
    plan.valueColumns = content.valueColumns;
}

} // namespace

// The table from m, the values and notes from v. Tight: many classes keep
// only the least gap between their rows.
Plan PlanAt(const Measured& m, const Measured& v, const DetailTableContent& content, bool tight) {
    // The steps keep this order: the columns need the bounds' width, the group names widen
    // finished columns and set groupLine, and the table's width and height read what those steps
    // left.
    Plan plan;
    plan.points = m.points;
    plan.valuesPoints = v.points;
    const double boundsWidth = PlanBounds(m, content, plan);
    // At least one column, because PlanColumns writes to column 0 even when there are no headings.
    const std::size_t columnCount = std::max<std::size_t>(1, content.headings.size());
    PlanColumns(m, columnCount, boundsWidth, plan);
    WidenForGroupNames(m, content, columnCount, plan);
    // One pixel for the rule at the left and one after each column: columns of 50 and 40 make a
    // table 93 wide.
    plan.tableWidth = 1;
    for (double column : plan.columns)
        plan.tableWidth += column + 1;
    PlanHeights(m, v, content, tight, plan);
    PlanValues(v, content, plan);
    plan.notePieces = v.notePieces;
    return plan;
}

double NameWidth(const Plan& plan, const ValuesPlacement& values) {
    return values.breakNames ? plan.brokenNameWidth : plan.nameWidth;
}

// A name that cannot break counts in brokenNameWidth at its full width, so it is never wider than
// that and stays whole. One that could break stays whole too where it fits, such as 48 within 50.
bool NameBreaks(const Plan& plan, const ValuesPlacement& values, std::size_t i) {
    return values.breakNames && plan.nameWidths[i] > plan.brokenNameWidth;
}

double EntryWidth(const Plan& plan, const ValuesPlacement& values) {
    const double names = NameWidth(plan, values);
    switch (values.form) {
    case ValueForm::OneLine:
        return names + plan.valueIndent + plan.valueWidth;
    case ValueForm::Mixed:
        // The entry has room for a short value beside the name and for a whole value under it.
        // With names of 60, an indent of 14, short values up to 28 and whole ones up to 80, that
        // is the larger of 102 and 94.
        return std::max(names + plan.valueIndent + ShortValueWidth(plan, names),
                        plan.valueIndent + plan.wholeValueWidth);
    case ValueForm::Stacked:
        break;
    }
    // Values that can break do not count here; ValueLines wraps them into the width that the names
    // and the other values need.
    return std::max(names, plan.valueIndent + plan.wholeValueWidth);
}

namespace {

// With the entry's width worked out once: each costs a pass over the values.
bool StackedWithin(const Plan& plan, const ValuesPlacement& values, std::size_t i,
                   double entryWidth) {
    // What decides is the room in the entry, not the limit for short values: 60 + 14 + 45 goes
    // under the name in an entry of 102 but stays beside it in one of 120.
    if (values.form == ValueForm::Mixed)
        return NameWidth(plan, values) + plan.valueIndent + plan.valueWidths[i] > entryWidth;
    return values.form == ValueForm::Stacked;
}

} // namespace

// Whether value i goes under its name.
bool Stacked(const Plan& plan, const ValuesPlacement& values, std::size_t i) {
    return StackedWithin(plan, values, i, EntryWidth(plan, values));
}

// Value i under its name, broken after its 「、」 into lines of the width:
// how many pieces each line takes.
std::vector<int> ValueLines(const Plan& plan, std::size_t i, double width) {
    std::vector<int> lines;
    double used = 0;
    for (const double piece : plan.valuePieces[i]) {
        // The first piece opens a line whatever its width, so a piece that is too wide gets a line
        // of its own. Pieces of 30, 30 and 20 in a width of 65 give lines of 2 and 1.
        if (lines.empty() || used + piece > width) {
            lines.push_back(0);
            used = 0;
        }
        ++lines.back();
        used += piece;
    }
    // A value without pieces still takes one line, with no piece on it.
    if (lines.empty())
        lines.push_back(0);
    return lines;
}

// The lines value i takes with its name.
int EntryLines(const Plan& plan, const ValuesPlacement& values, std::size_t i, double entryWidth) {
    // entryWidth must be EntryWidth of this same plan and placement. A value beside its name adds
    // no line; one under it wraps in what the indent leaves.
    const int nameLines = NameBreaks(plan, values, i) ? 2 : 1;
    if (!StackedWithin(plan, values, i, entryWidth))
        return nameLines;
    return nameLines + static_cast<int>(ValueLines(plan, i, entryWidth - plan.valueIndent).size());
}

// Rounded up, so that the last column is the one that may be shorter: 7 values in 2 columns stand
// as 4 and 3. values.columns must be at least 1.
std::size_t PerColumn(const Plan& plan, const ValuesPlacement& values) {
    return (static_cast<std::size_t>(plan.valueCount) + values.columns - 1) / values.columns;
}

double ValuesWidth(const Plan& plan, const ValuesPlacement& values) {
    if (plan.valueCount == 0)
        return 0;
    return values.columns * EntryWidth(plan, values) + (values.columns - 1) * kBlockGap;
}

// The tallest column.
double ValuesHeight(const Plan& plan, const ValuesPlacement& values) {
    const std::size_t perColumn = PerColumn(plan, values);
    const double entryWidth = EntryWidth(plan, values);
    double tallest = 0;
    double column = 0;
    // perColumn is 0 only without values, and then the loop does not run, so the remainder is
    // never taken by 0.
    for (std::size_t i = 0; i < plan.valueWidths.size(); ++i) {
        if (i % perColumn == 0)
            column = 0;
        column += EntryLines(plan, values, i, entryWidth) * plan.linePitch;
        tallest = std::max(tallest, column);
    }
    return tallest;
}

namespace {

// The notes wrapped into width: how many lines they take, and into lines
// per note how many pieces each line takes; nothing when a piece is wider.
std::optional<int> NoteLinesCounted(const Plan& plan, double width,
                                    std::vector<std::vector<int>>* lines) {
    int count = 0;
    for (const std::vector<double>& pieces : plan.notePieces) {
        // One entry for each note, an empty note included, so that lines keeps the index of the
        // notes.
        if (lines)
            lines->emplace_back();
        double used = 0;
        bool started = false;
        for (const double piece : pieces) {
            // Gives up at once and may leave lines filled only in part; whoever passed it has to
            // clear it.
            if (piece > width)
                return std::nullopt;
            // A new note starts a new line even if the last one has room left.
            if (!started || used + piece > width) {
                ++count;
                used = 0;
                started = true;
                if (lines)
                    lines->back().push_back(0);
            }
            if (lines)
                ++lines->back().back();
            used += piece;
        }
    }
    return count;
}

std::optional<int> NoteLines(const Plan& plan, double width,
                             std::vector<std::vector<int>>* lines = nullptr) {
    // Several placements can ask for the same width, so counts are kept in the plan, -1 for a
    // piece that was too wide. Only counts are kept: a call that wants the lines themselves works
    // them out again.
    if (!lines)
        for (const auto& [at, count] : plan.noteLinesAt)
            if (at == width)
                return count < 0 ? std::nullopt : std::optional<int>(count);
    const std::optional<int> count = NoteLinesCounted(plan, width, lines);
    if (!lines)
        plan.noteLinesAt.emplace_back(width, count.value_or(-1));
    return count;
}

} // namespace

NotesPlacement PlaceNotes(const Plan& plan, const ValuesPlacement& values) {
    return PlaceNotes(plan, values, ValuesHeight(plan, values), true);
}

// valuesHeight must be ValuesHeight of the same placement; PictureSize has it at hand and passes
// it on. Without withLines the place and height are found but lines stays empty, which is enough
// to judge a size.
NotesPlacement PlaceNotes(const Plan& plan, const ValuesPlacement& values, double valuesHeight,
                          bool withLines) {
    NotesPlacement notes;
    if (plan.notePieces.empty())
        return notes;
    std::vector<std::vector<int>>* lines = withLines ? &notes.lines : nullptr;
    const double valuesWidth = ValuesWidth(plan, values);
    // Under the values beside a tall table, where the table leaves room: the
    // table keeps its classes at the smallest sizes.
    if (values.beside && valuesWidth > 0) {
        // Counted first, without lines, so that notes.lines is still empty for the wrapping
        // further down if the notes do not fit here.
        if (const auto count = NoteLines(plan, valuesWidth)) {
            const double height = *count * plan.linePitch;
            // The notes go under the values only where the table is tall enough for both, so they
            // never make the picture taller there.
            if (valuesHeight + kBlockGap / 2 + height <= plan.tableHeight) {
                if (lines)
                    NoteLines(plan, valuesWidth, lines);
                return {true, valuesWidth, std::move(notes.lines), height};
            }
        }
    }
    const double valuesGap = plan.valueCount > 0 ? kBlockGap : 0;
    // Under everything else, the notes may run the full width: table, gap and values when these
    // stand side by side, the wider of the two when they are stacked.
    notes.width = values.beside ? plan.tableWidth + valuesGap + valuesWidth
                                : std::max(plan.tableWidth, valuesWidth);
    int count = NoteLines(plan, notes.width, lines).value_or(0);
    // A piece wider than the picture keeps a line of its own, cut there.
    if (count == 0) {
        // The wrapping may have stopped partway, so its lines are dropped first. Then every piece
        // takes a line: notes of 12 and 8 pieces count as 20 lines, a height that makes such a
        // placement unlikely to fit.
        notes.lines.clear();
        for (const std::vector<double>& pieces : plan.notePieces) {
            count += static_cast<int>(pieces.size());
            if (lines)
                notes.lines.push_back(std::vector<int>(pieces.size(), 1));
        }
    }
    notes.height = count * plan.linePitch;
    return notes;
}

QSizeF PictureSize(const Plan& plan, const ValuesPlacement& values) {
    const double height = ValuesHeight(plan, values);
    const NotesPlacement notes = PlaceNotes(plan, values, height, false);
    // Notes under the values add neither gap nor height, because PlaceNotes has already found room
    // for them within the table's height.
    const double notesGap = notes.height > 0 && !notes.underValues ? kBlockGap / 2 : 0;
    const double notesHeight = notes.underValues ? 0 : notes.height;
    const double valuesGap = plan.valueCount > 0 ? kBlockGap : 0;
    const double width = ValuesWidth(plan, values);
    if (values.beside)
        return {plan.tableWidth + valuesGap + width,
                std::max(plan.tableHeight, height) + notesGap + notesHeight};
    // One below the other, the parts add up: the table, its notes, then the values.
    return {std::max(plan.tableWidth, width),
            plan.tableHeight + notesGap + notesHeight + valuesGap + height};
}

// Every placement, the values beside the table first, each value after its
// name before under it.
constexpr ValuesPlacement kPlacements[] = {
    {true, ValueForm::OneLine, 1},
    {true, ValueForm::Mixed, 1},
    {true, ValueForm::Stacked, 1},
    {false, ValueForm::OneLine, 2},
    {false, ValueForm::Mixed, 2},
    {false, ValueForm::OneLine, 1},
    {false, ValueForm::Mixed, 1},
    {false, ValueForm::Stacked, 2},
    {false, ValueForm::Stacked, 1},
    // Then the same with long names in two lines, rather than a smaller size.
    {true, ValueForm::OneLine, 1, true},
    {true, ValueForm::Mixed, 1, true},
    {true, ValueForm::Stacked, 1, true},
    {false, ValueForm::OneLine, 2, true},
    {false, ValueForm::Mixed, 2, true},
    {false, ValueForm::Stacked, 2, true},
    {false, ValueForm::Stacked, 1, true},
};

bool Within(QSizeF size, QSizeF area) {
    return size.width() <= area.width() && size.height() <= area.height();
}

// Values of several groups side by side, one column each.
constexpr ValuesPlacement kSideBySide[] = {
    {true, ValueForm::OneLine, 2},        {true, ValueForm::Mixed, 2},
    {false, ValueForm::OneLine, 2},       {false, ValueForm::Mixed, 2},
    {true, ValueForm::Stacked, 2},        {false, ValueForm::Stacked, 2},
    {true, ValueForm::OneLine, 2, true},  {true, ValueForm::Mixed, 2, true},
    {false, ValueForm::OneLine, 2, true}, {false, ValueForm::Mixed, 2, true},
    {true, ValueForm::Stacked, 2, true},  {false, ValueForm::Stacked, 2, true},
};

std::span<const ValuesPlacement> Placements(const Plan& plan) {
    // Both arrays keep the placements that break names at their end. The shortened span relies on
    // that, as it stops at the first of them.
    const std::span<const ValuesPlacement> all =
        plan.valueColumns == 2 ? std::span<const ValuesPlacement>(kSideBySide)
                               : std::span<const ValuesPlacement>(kPlacements);
    // Without a name that breaks, the placements that break names are the
    // others again.
    if (plan.brokenNameWidth >= plan.nameWidth)
        return all.first(static_cast<std::size_t>(
            std::find_if(all.begin(), all.end(),
                         [](const ValuesPlacement& values) { return values.breakNames; }) -
            all.begin()));
    return all;
}

// The first placement that fits the area at this plan's size.
std::optional<ValuesPlacement> Placement(const Plan& plan, QSizeF area) {
    // The order of the array is the order of preference: the first that fits is taken, even if a
    // later one would be smaller.
    for (const ValuesPlacement& values : Placements(plan))
        if (Within(PictureSize(plan, values), area))
            return values;
    return std::nullopt;
}

// The narrowest placement that fits the area's height, and its width.
std::optional<double> NarrowestWidth(const Plan& plan, QSizeF area) {
    std::optional<double> narrowest;
    // Looks at all the placements, since a later one may be narrower than the first that fits. The
    // height limits them too: a narrow stack that is too tall does not count.
    for (const ValuesPlacement& values : Placements(plan)) {
        const QSizeF size = PictureSize(plan, values);
        if (Within(size, area) && (!narrowest || size.width() < *narrowest))
            narrowest = size.width();
    }
    return narrowest;
}

// The plan judged for other sizes of the table and of the values.
Plan Scaled(const Plan& plan, double points, double valuesPoints) {
    // Only an estimate, for asking whether a size would fit. The columns, insets and heading pitch
    // keep their old size, and widths once rounded up are scaled as they are, so the table itself
    // needs a plan made by PlanAt.
    Plan judged = plan;
    // Table and values scale apart: from 12 to 9 points the factor is 0.75, and a table 400 wide
    // is judged at 300.
    const double scale = points / plan.points;
    const double valuesScale = valuesPoints / plan.valuesPoints;
    judged.points = points;
    judged.valuesPoints = valuesPoints;
    judged.tableWidth *= scale;
    judged.tableHeight *= scale;
    judged.pitch *= scale;
    judged.totalPitch *= scale;
    judged.nameWidth *= valuesScale;
    judged.brokenNameWidth *= valuesScale;
    for (double& width : judged.nameWidths)
        width *= valuesScale;
    judged.valueWidth *= valuesScale;
    for (double& width : judged.valueWidths)
        width *= valuesScale;
    for (auto& pieces : judged.valuePieces)
        for (double& width : pieces)
            width *= valuesScale;
    judged.wholeValueWidth *= valuesScale;
    judged.valueIndent *= valuesScale;
    for (auto& pieces : judged.notePieces)
        for (double& width : pieces)
            width *= valuesScale;
    // The counts kept belong to the pieces' old widths; left in place, one could answer for a
    // width at which the scaled notes wrap differently.
    judged.noteLinesAt.clear();
    judged.linePitch *= valuesScale;
    return judged;
}

} // namespace detailtable
