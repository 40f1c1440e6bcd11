#include "histogramlayout.h"

#include "analysisstate.h"
#include "classcounting.h"
#include "inkgap.h"
#include "numberconversions.h"
#include "tallbargrid.h"
#include "textfitting.h"
#include "textinkquery.h"
#include "valuelabelrow.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kGridLabelPoints = 16;
constexpr double kTitlePoints = 18;
constexpr double kUnitPoints = 12;
const QPointF kTitlePosition(180, 10);
const QPointF kVariableUnitPosition(450, 605);
const QPointF kFrequencyUnitPosition(0, 0);

// One grid line more than there are bar edges: the left edge of every bar,
// the right edge of the last one and one bar width beyond it. A ClassCount of
// -1 still gets its one line; -2 and below, or NaN, get none.
int VerticalGridLineCount(const AnalysisState& state) {
    if (!(state.ClassCount >= -1 && state.ClassCount <= AnalysisState::kMaxClassCount))
        return 0;
    return std::max(0, static_cast<int>(state.ClassCount) + 2);
}

struct VerticalScale {
    double unitHeight = 0;
    int gridLines = 0;
    TallBarGrid thinning;

    bool lineDrawn(int j) const { return j % thinning.lineEvery == 0; }
    bool labelled(int j) const {
        if (!lineDrawn(j))
            return false;
        if (thinning.labelEvery > 0)
            return j % thinning.labelEvery == 0;
        if (unitHeight <= 10)
            return j % 5 == 0;
        if (unitHeight <= 15)
            return j % 2 == 0;
        return true;
    }
    QPointF labelPosition(int j) const { return {22, 568 - j * unitHeight}; }
};

// The frequency axis reaches two thirds of the values in one class. When a
// class holds more than that, its bar would run off the top, so the axis is
// scaled to the tallest bar instead, and its grid thinned where the counts
// lie too close together.
VerticalScale ChooseVerticalScale(const AnalysisState& state, TextInkQuery& query) {
    const int bars = UsableClassCount(state.ClassCount);
    const int largestCount =
        bars == 0 ? 0
                  : *std::max_element(state.Frequencies.begin(), state.Frequencies.begin() + bars);
    const int writtenGridLines = static_cast<int>(std::floor(state.LineCount / 1.5));
    if (largestCount > writtenGridLines) {
        const double unitHeight = std::floor(570.0 / largestCount);
        return {unitHeight, largestCount,
                TallBarGridFor(unitHeight, query.lineHeight(kGridLabelPoints))};
    }
    if (state.LineCount <= 0)
        return {0, 0, {}};
    return {std::floor(570 / (state.LineCount / 1.5)), writtenGridLines, {}};
}

QString FrequencyLabelText(int j) {
    return FormatNumber(j, NumberPattern::Width2);
}

// The title and the unit under the axis end at the surface's right edge.
ChartText FitToTheEdge(TextInkQuery& query, const QString& text, QPointF position, double points) {
    return *FitText(query, text, position, points, kHistogramAreaWidth, Overflow::CondenseThenCut);
}

// The frequency unit in the corner ends before the frequency labels whose
// ink shares its rows. Only labels whose line comes within a line of the
// unit can, so only those are measured.
double RoomForTheFrequencyUnit(const AnalysisState& state, const VerticalScale& scale,
                               TextInkQuery& query) {
    double right = kHistogramAreaWidth;
    const QRectF unit =
        InkAt(query, MeasuredPart(state.FrequencyUnit), kFrequencyUnitPosition, kUnitPoints);
    if (unit.isEmpty())
        return right;
    const double line = query.lineHeight(kGridLabelPoints);
    for (int j = 1; j <= scale.gridLines; ++j) {
        const QPointF at = scale.labelPosition(j);
        if (!scale.labelled(j) || at.y() - line > unit.bottom() || at.y() + 2 * line < unit.top())
            continue;
        const QRectF label = InkAt(query, FrequencyLabelText(j), at, kGridLabelPoints);
        if (InksShareRows(unit, label))
            right = std::min(right, label.left() - kInkGap);
    }
    return right;
}

// The value labels share one size and one stretch, so they read evenly.
void PlaceVerticalGrid(HistogramLayout& layout, const AnalysisState& state, TextInkQuery& query) {
    const int lines = VerticalGridLineCount(state);
    // Label i is the lower bound of class i - 1, exactly as counted.
    QList<ValueLabel> labels;
    for (int i = 1; i <= lines; ++i) {
        const double value = ClassLowerBound(state.FirstValue, state.ClassWidth, i - 1);
        labels.append({FormatNumber(value, NumberPattern::Width3), {34 + i * state.BarWidth, 580}});
    }
    const ValueLabelRow row =
        ChooseValueLabelRow(query, labels, kGridLabelPoints, state.BarWidth, kHistogramAreaWidth);
    layout.gridLabelPoints = kGridLabelPoints;
    layout.valueLabelStretch = row.stretch;
    for (int i = 1; i <= lines; ++i) {
        const ValueLabel& label = labels[i - 1];
        layout.verticalGrid.append(
            {{50 + i * state.BarWidth, 580, 0, -570},
             {label.text, label.position, kGridLabelPoints, row.stretch,
              row.shows(i) ? InkAt(query, label.text, label.position, kGridLabelPoints, row.stretch)
                           : QRectF(),
              row.shows(i)}});
    }
}

QList<GridLineLayout> HorizontalGrid(const VerticalScale& scale, TextInkQuery& query) {
    QList<GridLineLayout> grid;
    for (int j = 1; j <= scale.gridLines; ++j) {
        if (!scale.lineDrawn(j))
            continue;
        const QPointF at = scale.labelPosition(j);
        const bool labelled = scale.labelled(j);
        const QString text = FrequencyLabelText(j);
        grid.append({{50, 580 - j * scale.unitHeight, kHistogramAxisLength, 0},
                     {text, at, kGridLabelPoints, kFullStretch,
                      labelled ? InkAt(query, text, at, kGridLabelPoints) : QRectF(), labelled}});
    }
    return grid;
}

} // namespace

HistogramLayout LayOutHistogram(const AnalysisState& state, TextInkQuery& query) {
    HistogramLayout layout;
    layout.axes = {{50, 580, kHistogramAxisLength, 0},
                   {50, 581, kHistogramAxisLength, 0},
                   {50, 580, 0, -570},
                   {49, 580, 0, -570}};
    layout.closingLine = layout.axes.front();
    layout.plotted = state.ClassCount != 0;
    if (!layout.plotted)
        return layout;

    const VerticalScale scale = ChooseVerticalScale(state, query);
    layout.unitHeight = scale.unitHeight;
    const int bars = UsableClassCount(state.ClassCount);
    for (int i = 1; i <= bars; ++i)
        layout.bars.append({50 + i * state.BarWidth, 580, state.BarWidth,
                            -(scale.unitHeight * state.Frequencies[i - 1])});

    layout.title = FitToTheEdge(query, state.FrequencyLabel, kTitlePosition, kTitlePoints);
    layout.variableUnit =
        FitToTheEdge(query, state.VariableUnit, kVariableUnitPosition, kUnitPoints);
    layout.frequencyUnit =
        *FitText(query, state.FrequencyUnit, kFrequencyUnitPosition, kUnitPoints,
                 RoomForTheFrequencyUnit(state, scale, query), Overflow::CondenseThenCut);

    PlaceVerticalGrid(layout, state, query);
    layout.horizontalGrid = HorizontalGrid(scale, query);
    return layout;
}
