#include "detailtablelayout.h"

#include "fittedtext.h"
#include "surfacelook.h"
#include "textmeasure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <span>

using namespace Qt::StringLiterals;

namespace {

const QColor kTextColor(0x00, 0x00, 0x00);
const QColor kRuleColor(0x40, 0x40, 0x40);

// From the picture's edge, and between the table and the values.
constexpr double kEdge = 6;
constexpr double kLeastEdge = 2;
constexpr double kBlockGap = 16;
// Between a text's ink and a rule: the least gap, and the rule's own pixel.
constexpr double kRuleGap = 3;
constexpr double kCellPad = 6;
constexpr double kSizeStep = 0.5;
constexpr double kMessagePoints = 14;
constexpr double kValuesSmaller = 2;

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

double Width(const QRectF& ink) {
    return ink.isEmpty() ? 0 : ink.right() - std::min(0.0, ink.left());
}

// A list of values (several 最頻値) breaks after its 「、」.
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

bool Blank(const std::vector<bool>& blanks, std::size_t index) {
    return index < blanks.size() && blanks[index];
}

std::vector<QString> Cells(const DetailTableContent::Row& row) {
    std::vector<QString> cells{row.lower, row.upper};
    cells.insert(cells.end(), row.cells.begin(), row.cells.end());
    return cells;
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

// Widths and heights of the blocks at one size.
struct Plan {
    double points = 0;
    // The values and the notes may be smaller than the table.
    double valuesPoints = 0;
    std::vector<double> columns;
    // Whether a line of group names stands over the headings.
    bool groupLine = false;
    // Inside the 階級 column: the lower bounds end here, from its left.
    double lowerEnd = 0;
    double upperStart = 0;
    // From one class row to the next, and from one other line to the next.
    double pitch = 0;
    double totalPitch = 0;
    double linePitch = 0;
    double headingPitch = 0;
    double tableWidth = 0;
    double tableHeight = 0;
    // The widest name and the widest value, and how many values.
    double nameWidth = 0;
    double valueWidth = 0;
    std::vector<double> valueWidths;
    std::vector<std::vector<double>> valuePieces;
    // The widest value that does not break.
    double wholeValueWidth = 0;
    double valueIndent = 0;
    int valueCount = 0;
    int valueColumns = 1;
    double notesHeight = 0;
};

// How a representative value stands to its name: after it on one line,
// under it, or after it where it is short and under it where it is long.
enum class ValueForm { OneLine, Mixed, Stacked };

// Where the representative values go and how: beside the table or under
// it, in one column or two.
struct ValuesPlacement {
    bool beside = true;
    ValueForm form = ValueForm::OneLine;
    int columns = 1;
};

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

// In the mixed form the values as wide as a short name stay on their name's line.
double ShortValueWidth(const Plan& plan) {
    double shortest = 0;
    for (const double width : plan.valueWidths)
        if (width <= plan.nameWidth / 2)
            shortest = std::max(shortest, width);
    return shortest;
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

// Every size of the table from the largest down, and for each the values
// at the same size or up to 2 points smaller; the first that fits. Sizes
// scale nearly in proportion: each is judged from the largest first and
// measured only when it may fit, since small sizes are hinted a little
// wider than they scale.
template <typename Accept>
void TrySizes(const DetailTableContent& content, TextMeasure& measure, Accept accept) {
    std::map<double, Measured> measured;
    const auto at = [&](double points) -> const Measured& {
        auto found = measured.find(points);
        if (found == measured.end())
            found = measured.emplace(points, Measure(content, points, measure)).first;
        return found->second;
    };
    const Measured& largest = at(kDetailTablePoints);
    const Plan judgedFrom = PlanAt(largest, largest, content, true);
    // The last size of each run is measured even when judged too large.
    const auto fitsAt = [&](double points, double values, bool last) {
        if (!accept(Scaled(judgedFrom, points, values), true) && !last)
            return false;
        for (const bool tight : {false, true})
            if (accept(PlanAt(at(points), at(values), content, tight), false))
                return true;
        return false;
    };
    for (double points = kDetailTablePoints; points >= kDetailSmallestPoints; points -= kSizeStep) {
        const double smallestValues = std::max(kDetailSmallestPoints, points - kValuesSmaller);
        for (double values = points; values >= smallestValues; values -= kSizeStep)
            if (fitsAt(points, values, points <= kDetailSmallestPoints && values <= smallestValues))
                return;
    }
    // Smaller than is meant for reading rather than a table without some of
    // its classes: the same steps on down, the values still at most 2 points
    // smaller than the table.
    for (double points = kDetailSmallestPoints; points >= kDetailLeastPoints; points -= kSizeStep) {
        const double smallestValues = std::max(kDetailLeastPoints, points - kValuesSmaller);
        for (double values = std::min(points, kDetailSmallestPoints - kSizeStep);
             values >= smallestValues; values -= kSizeStep)
            if (fitsAt(points, values, points <= kDetailLeastPoints && values <= smallestValues))
                return;
    }
}

class TableWriter {
public:
    // Everything it writes ends at bottom at the lowest.
    TableWriter(DetailPicture& picture, TextMeasure& measure, double points, double bottom)
        : picture_(picture)
        , measure_(measure)
        , points_(points)
        , right_(picture.size.width() - kLeastEdge)
        , bottom_(bottom) {}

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
    // Condensed or cut to end within right; false when cut.
    bool leftWithin(const QString& text, double x, double y, double right) {
        const FittedWidth fitted = FitToWidth(measure_, text, points_, right - x);
        if (fitted.text.isEmpty())
            return text.isEmpty();
        const QPointF position(x - std::min(0.0, fitted.ink.left()), y);
        add({fitted.text, position, points_, fitted.stretch, kTextColor,
             fitted.ink.translated(position)});
        return fitted.text == text;
    }
    void groupColumns(const QRectF& columns) { picture_.groupColumns.push_back(columns); }
    // A rule across or down, from its top or left end: one reaching past the
    // edges stops there.
    void line(double x0, double y0, double x1, double y1) {
        if (x0 > right_ || y0 > bottom_) {
            leftOut_ = true;
            return;
        }
        if (x1 > right_ || y1 > bottom_)
            leftOut_ = true;
        picture_.shapes.push_back(
            PictureLine{{x0, y0}, {std::min(x1, right_), std::min(y1, bottom_)}, kRuleColor});
    }
    // Whether a text or a rule did not fit.
    bool leftOut() const { return leftOut_; }

private:
    void place(const QString& text, const QRectF& ink, double x, double y) {
        if (text.isEmpty())
            return;
        const QPointF position(x, y);
        add({text, position, points_, 100, kTextColor,
             ink.isEmpty() ? ink : ink.translated(position)});
    }
    // A line that would reach past the bottom is left out whole rather than
    // cut through, and so is a cell past the right edge.
    void add(const PictureText& text) {
        if (!text.ink.isEmpty() && (text.ink.bottom() > bottom_ || text.ink.right() > right_)) {
            leftOut_ = true;
            return;
        }
        picture_.texts.push_back(text);
    }

    DetailPicture& picture_;
    TextMeasure& measure_;
    double points_;
    double right_;
    double bottom_;
    bool leftOut_ = false;
};

void WriteTable(const DetailTableContent& content, const Measured& m, const Plan& plan,
                QPointF origin, TableWriter& out) {
    const double left = origin.x();
    const double top = origin.y();
    const std::size_t columnCount = plan.columns.size();
    std::vector<double> edges(columnCount + 1);
    edges[0] = left;
    for (std::size_t c = 0; c < columnCount; ++c)
        edges[c + 1] = edges[c] + plan.columns[c] + 1;
    const double right = edges[columnCount];
    const double bottom = top + plan.tableHeight - 1;

    // The groups' names over their columns, then the headings, each centred
    // in its columns by its ink.
    double headingsTop = top;
    std::vector<double> edgeTops(edges.size(), top);
    if (plan.groupLine) {
        const double y = top + 1 + kRuleGap - m.headingInkTop;
        const double groupRule = top + 1 + kRuleGap + plan.headingPitch + kRuleGap;
        for (std::size_t g = 0; g < content.groupHeadings.size(); ++g) {
            const auto& group = content.groupHeadings[g];
            if (group.columnCount == 0 || group.firstColumn + group.columnCount > columnCount)
                continue;
            const double from = edges[group.firstColumn];
            const double to = edges[group.firstColumn + group.columnCount];
            out.centred(group.name, m.groupNames[g], (from + 1 + to) / 2, y);
            out.groupColumns(QRectF(from, top, to - from + 1, bottom - top + 1));
            out.line(from, groupRule, to, groupRule);
            for (std::size_t c = group.firstColumn + 1; c < group.firstColumn + group.columnCount;
                 ++c)
                edgeTops[c] = groupRule;
        }
        headingsTop = groupRule;
    }
    const double heading1 = headingsTop + 1 + kRuleGap - m.headingInkTop;
    const double heading2 = heading1 + plan.headingPitch;
    for (std::size_t c = 0; c < content.headings.size() && c < columnCount; ++c) {
        const double centre = (edges[c] + 1 + edges[c + 1]) / 2;
        out.centred(content.headings[c].top, m.headingTop[c], centre, heading1);
        out.centred(content.headings[c].bottom, m.headingBottom[c], centre, heading2);
    }
    const double headingRule = headingsTop + 1 + kRuleGap + 2 * plan.headingPitch + kRuleGap;

    const auto writeRow = [&](const DetailTableContent::Row& row, const std::vector<QRectF>& ink,
                              double y, bool total) {
        const auto texts = Cells(row);
        if (total) {
            out.centred(texts[0], ink[0], (edges[0] + 1 + edges[1]) / 2, y);
        } else {
            out.right(texts[0], ink[0], edges[0] + 1 + plan.lowerEnd, y);
            const double tildeCentre =
                (edges[0] + 1 + plan.lowerEnd + edges[0] + 1 + plan.upperStart) / 2;
            if (content.tilde && (!texts[0].isEmpty() || !texts[1].isEmpty()))
                out.centred(u"～"_s, m.tilde, tildeCentre, y);
            out.right(texts[1], ink[1], edges[1] - kCellPad, y);
        }
        for (std::size_t c = 2; c < texts.size() && c <= columnCount; ++c)
            if (!Blank(content.blankColumns, c - 2))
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
             totalRule + 1 + kRuleGap - m.lineInkTop +
                 (plan.linePitch - (m.lineInkBottom - m.lineInkTop)) / 2,
             true);

    for (double y : {top, headingRule, totalRule, bottom})
        out.line(left, y, right, y);
    for (std::size_t c = 0; c < edges.size(); ++c)
        out.line(edges[c], edgeTops[c], edges[c], bottom);
}

DetailPicture MessagePicture(const QString& message, QSizeF size, TextMeasure& measure) {
    DetailPicture picture{size, kSurfaceBackground, {}, {}, {}};
    TableWriter out(picture, measure, kMessagePoints, size.height() - kLeastEdge);
    out.leftWithin(message, kEdge, kEdge, size.width() - kEdge);
    return picture;
}

// The table, its notes and the values at the plan's sizes, each text and
// rule ending at bottom at the lowest; whether one did not fit.
std::pair<DetailPicture, bool> WritePicture(const DetailTableContent& content, const Plan& plan,
                                            const ValuesPlacement& values, QSizeF size,
                                            double bottom, TextMeasure& measure) {
    const Measured chosen = Measure(content, plan.points, measure);
    const Measured chosenValues = Measure(content, plan.valuesPoints, measure);

    DetailPicture picture{size, kSurfaceBackground, {}, {}, {}};
    TableWriter out(picture, measure, plan.points, bottom);
    const QPointF origin(kEdge, kEdge);
    WriteTable(content, chosen, plan, origin, out);

    const double right = size.width() - kEdge;
    const double tableBottom = kEdge + plan.tableHeight;
    double valuesLeft = kEdge;
    double valuesTop = 0;
    double notesTop = tableBottom + kBlockGap / 2;
    if (values.beside) {
        valuesLeft = kEdge + plan.tableWidth + kBlockGap;
        valuesTop = kEdge;
        notesTop = std::max(tableBottom, kEdge + ValuesHeight(plan, values)) + kBlockGap / 2;
    }
    TableWriter valuesOut(picture, measure, plan.valuesPoints, bottom);
    const double lineInk = chosenValues.lineInkBottom - chosenValues.lineInkTop;
    const double lead = (plan.linePitch - lineInk) / 2 - chosenValues.lineInkTop;
    for (std::size_t i = 0; i < chosenValues.notes.size(); ++i)
        valuesOut.leftWithin(content.notes[i], kEdge, notesTop + lead + i * plan.linePitch, right);
    if (!values.beside)
        valuesTop = notesTop + plan.notesHeight + kBlockGap / 2;
    const std::size_t perColumn = PerColumn(plan, values);
    const double entryWidth = EntryWidth(plan, values.form);
    bool valueCut = false;
    double y = valuesTop + lead;
    for (std::size_t i = 0; i < content.values.size(); ++i) {
        if (i % perColumn == 0)
            y = valuesTop + lead;
        const double x = valuesLeft + static_cast<double>(i / perColumn) * (entryWidth + kBlockGap);
        const double columnRight = std::min(right, x + entryWidth);
        valuesOut.left(content.values[i].first, chosenValues.names[i], x, y);
        const bool written = !Blank(content.blankValues, i);
        if (!Stacked(plan, values.form, i)) {
            if (written)
                valueCut |=
                    !valuesOut.leftWithin(content.values[i].second,
                                          x + plan.nameWidth + plan.valueIndent, y, columnRight);
            y += plan.linePitch;
            continue;
        }
        const QStringList pieces = ValuePieces(content.values[i].second);
        qsizetype next = 0;
        for (const int count : ValueLines(plan, i, entryWidth - plan.valueIndent)) {
            y += plan.linePitch;
            if (written)
                valueCut |= !valuesOut.leftWithin(pieces.mid(next, count).join(QString()),
                                                  x + plan.valueIndent, y, columnRight);
            next += count;
        }
        y += plan.linePitch;
    }
    const bool leftOut = out.leftOut() || valuesOut.leftOut() || valueCut;
    return {std::move(picture), leftOut};
}

} // namespace

DetailPicture LayOutDetailTable(const DetailTableContent& content, QSizeF size,
                                TextMeasure& measure) {
    if (!content.message.isEmpty())
        return MessagePicture(content.message, size, measure);
    const QSizeF area(size.width() - 2 * kEdge, size.height() - 2 * kEdge);

    std::optional<Plan> chosenPlan;
    std::optional<ValuesPlacement> placement;
    Plan smallest;
    TrySizes(content, measure, [&](const Plan& plan, bool judged) {
        smallest = plan;
        const auto fits = Placement(plan, area);
        if (fits && !judged) {
            chosenPlan = plan;
            placement = fits;
        }
        return fits.has_value();
    });
    // Nothing fits at the least size: the values beside the table when they
    // fit there across, under it otherwise, each group's in its column.
    const Plan plan = chosenPlan ? *chosenPlan : smallest;
    const int columns = plan.valueColumns;
    const ValuesPlacement values =
        placement
            ? *placement
            : ValuesPlacement{PictureSize(plan, {true, ValueForm::Stacked, columns}).width() <=
                                  area.width(),
                              ValueForm::Stacked, columns};
    auto [picture, leftOut] =
        WritePicture(content, plan, values, size, size.height() - kLeastEdge, measure);
    if (!leftOut)
        return picture;
    // Never a table short of some classes without a word: what fits whole
    // above a line at the foot that says there is more.
    const QRectF cutInk = measure.ink(kDetailTableCut.toString(), kDetailSmallestPoints);
    const double cutInkTop = size.height() - kEdge - cutInk.height();
    picture = WritePicture(content, plan, values, size, cutInkTop - kBlockGap / 2, measure).first;
    TableWriter cutOut(picture, measure, kDetailSmallestPoints, size.height() - kLeastEdge);
    cutOut.leftWithin(kDetailTableCut.toString(), kEdge, cutInkTop - cutInk.top(),
                      size.width() - kEdge);
    return picture;
}

double PreferredDetailTableWidth(const DetailTableContent& content, QSizeF largest,
                                 TextMeasure& measure) {
    if (!content.message.isEmpty())
        return largest.width();
    const QSizeF area(largest.width() - 2 * kEdge, largest.height() - 2 * kEdge);
    std::optional<double> width;
    TrySizes(content, measure, [&](const Plan& plan, bool judged) {
        const auto narrowest = NarrowestWidth(plan, area);
        if (narrowest && !judged)
            width = narrowest;
        return narrowest.has_value();
    });
    if (!width)
        return largest.width();
    return std::min(largest.width(), std::ceil(*width + 2 * kEdge + 1));
}
