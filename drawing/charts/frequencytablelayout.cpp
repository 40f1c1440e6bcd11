#include "frequencytablelayout.h"

#include "analysisstate.h"
#include "boundformat.h"
#include "classcounting.h"
#include "inkgap.h"
#include "largestfitting.h"
#include "numberconversions.h"
#include "tablerows.h"
#include "textfitting.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kBoundHeadingPoints = 10;
constexpr double kHeadingPoints = 12;
const QPointF kLowerHeadingPosition(50, 63);
const QPointF kUpperHeadingPosition(120, 63);
// Smaller than this the bound headings are never drawn: the rows stop
// shrinking long before.
constexpr double kSmallestBoundHeadingPoints = 4;

double RowHeight(const AnalysisState& state) {
    return std::floor(505 / state.ClassCount);
}

QList<TableRow> ClassRows(const AnalysisState& state) {
    QList<TableRow> rows;
    const int classCount = UsableClassCount(state.ClassCount);
    if (classCount == 0)
        return rows;
    const double rowHeight = RowHeight(state);
    // Rows taller than the 18-pixel text get it centred in them.
    const double firstTextY = rowHeight > 18 ? 72 + (rowHeight - 18) / 2 : 72;
    const BoundFormat bounds(state.FirstValue, state.ClassWidth);
    for (int i = 0; i < classCount; ++i) {
        // The very bounds the values were counted against.
        const double lower = ClassLowerBound(state.FirstValue, state.ClassWidth, i);
        const double upper = ClassLowerBound(state.FirstValue, state.ClassWidth, i + 1);
        rows.append({bounds.text(lower) + u" ～ "_s + bounds.text(upper),
                     FormatNumber(state.Frequencies[i], NumberPattern::Width3),
                     firstTextY + i * rowHeight});
    }
    return rows;
}

QList<ChartLine> FrameLines() {
    QList<ChartLine> lines;
    for (const double y : {11, 10, 61, 60, 580, 581, 610, 611})
        lines.append({10, y, 310, 0});
    lines.append({170, 10, 0, 600});
    return lines;
}

// "以上" and "未満" sit just above the first row. When a low first row
// reaches up to them, they are drawn smaller, as large as keeps them clear.
void PlaceBoundHeadings(FrequencyTableLayout& layout, const QList<QRectF>& firstRowInks,
                        TextInkQuery& query) {
    const auto heading = [&](const QString& text, QPointF position, double points) {
        return ChartText{text, position, points, kFullStretch,
                         InkAt(query, text, position, points)};
    };
    const auto clear = [&](double points) {
        for (const QRectF& row : firstRowInks) {
            if (InksTooClose(heading(u"以上"_s, kLowerHeadingPosition, points).ink, row) ||
                InksTooClose(heading(u"未満"_s, kUpperHeadingPosition, points).ink, row))
                return false;
        }
        return true;
    };
    const double points =
        LargestFitting(kSmallestBoundHeadingPoints, kBoundHeadingPoints, 0.5, clear)
            .value_or(kSmallestBoundHeadingPoints);
    layout.lowerHeading = heading(u"以上"_s, kLowerHeadingPosition, points);
    layout.upperHeading = heading(u"未満"_s, kUpperHeadingPosition, points);
}

// Each heading ends before the ones to its right whose ink shares its rows, or
// at the surface's edge, so the right ones are placed first. A unit under a
// heading shares no rows with it unless a glyph rises above its line (U+FFFD
// does), so that only then the heading yields to it.
void PlaceHeadings(FrequencyTableLayout& layout, const AnalysisState& state, TextInkQuery& query) {
    const auto fit = [&](const QString& text, QPointF position,
                         std::initializer_list<const ChartText*> right) {
        double limit = kTableAreaWidth;
        const QRectF ink = InkAt(query, MeasuredPart(text), position, kHeadingPoints);
        for (const ChartText* neighbour : right)
            if (InksShareRows(ink, neighbour->ink))
                limit = std::min(limit, neighbour->ink.left() - kInkGap);
        return *FitText(query, text, position, kHeadingPoints, limit, Overflow::CondenseThenCut);
    };
    auto& [variableName, variableUnit, frequencyLabel, frequencyUnit] = layout.headings;
    frequencyUnit = fit(state.FrequencyUnit, {275, 40}, {});
    frequencyLabel = fit(state.FrequencyLabel, {180, 20}, {&frequencyUnit});
    variableUnit = fit(state.VariableUnit, {105, 40}, {&frequencyUnit, &frequencyLabel});
    variableName = fit(state.VariableName, {15, 20}, {&frequencyLabel, &variableUnit});
}

} // namespace

FrequencyTableLayout LayOutFrequencyTable(const AnalysisState& state, TextInkQuery& query) {
    FrequencyTableLayout layout;
    layout.frame = FrameLines();
    const auto fixed = [&](const QString& text, QPointF position) {
        return ChartText{text, position, kRowPoints, kFullStretch,
                         InkAt(query, text, position, kRowPoints)};
    };
    layout.totalHeading = fixed(u"合 計"_s, {50, 583});

    const QList<TableRow> rows = state.ClassCount == 0 ? QList<TableRow>() : ClassRows(state);
    const TableRowFit fit = FitTableRows(query, rows, kTableAreaWidth);
    PlaceBoundHeadings(layout, fit.firstRowInks, query);
    layout.classes = state.ClassCount != 0;
    if (!layout.classes)
        return layout;

    PlaceHeadings(layout, state, query);
    layout.rowPoints = fit.points;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QPointF boundsAt(kBoundsX, rows[i].y);
        const QPointF countAt(kCountX, rows[i].y);
        TableRowLayout row{{rows[i].bounds, boundsAt, fit.points, fit.boundsStretch,
                            InkAt(query, rows[i].bounds, boundsAt, fit.points, fit.boundsStretch)},
                           {rows[i].count, countAt, fit.points, kFullStretch,
                            InkAt(query, rows[i].count, countAt, fit.points)},
                           std::nullopt};
        if (i != 0)
            row.separator = ChartLine{10, 75 + i * RowHeight(state), 310, 0};
        layout.rows.append(row);
    }
    layout.total = fixed(FormatNumber(state.TotalCount, NumberPattern::Width3), {230, 582});
    return layout;
}

QString TableBoundText(double bound, double firstValue, double classWidth) {
    return BoundFormat(firstValue, classWidth).text(bound);
}
