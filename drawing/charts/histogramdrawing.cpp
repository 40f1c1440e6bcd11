#include "histogramdrawing.h"

#include "analysisstate.h"
#include "classcounting.h"
#include "inkgap.h"
#include "measuringsurface.h"
#include "numberconversions.h"
#include "tallbarscale.h"
#include "textfitting.h"
#include "valuelabelrow.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor kLineColor(0x03, 0x00, 0x00);
const QColor kBarColor(0xFF, 0x80, 0x00);
const QColor kTextColor(0x00, 0x00, 0x00);

constexpr double kGridLabelPoints = 16;
constexpr double kUnitPoints = 12;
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
    GridThinning thinning;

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
VerticalScale ChooseVerticalScale(const AnalysisState& state) {
    const int bars = UsableClassCount(state.ClassCount);
    const int largestCount =
        bars == 0 ? 0
                  : *std::max_element(state.Frequencies.begin(), state.Frequencies.begin() + bars);
    const int writtenGridLines = static_cast<int>(std::floor(state.LineCount / 1.5));
    if (largestCount > writtenGridLines) {
        const double unitHeight = std::floor(570.0 / largestCount);
        return {unitHeight, largestCount, ThinTallBarGrid(unitHeight)};
    }
    if (state.LineCount <= 0)
        return {0, 0, {}};
    return {std::floor(570 / (state.LineCount / 1.5)), writtenGridLines, {}};
}

QString FrequencyLabelText(int j) {
    return FormatNumber(j, NumberPattern::Width2);
}

void DrawFitted(MeasuringSurface& surface, const FittedText& fitted) {
    if (fitted.stretch == kFullStretch)
        surface.DrawText(fitted.text);
    else
        surface.drawCondensed(fitted.text, fitted.stretch);
}

// The title and the unit under the axis end at the surface's right edge.
FittedText FitToTheEdge(MeasuringSurface& surface, const QString& text, QPointF position) {
    return *FitText(surface, text, position, kHistogramAreaWidth, Overflow::CondenseThenCut);
}

// The frequency unit in the corner yields to the frequency labels, which are
// drawn later at their own size. Their ink is first judged from the unit's
// size, scaled, with room to spare; only a label that may come near is
// measured at its own size.
double RoomForTheFrequencyUnit(const AnalysisState& state, const VerticalScale& scale,
                               MeasuringSurface& surface) {
    double right = kHistogramAreaWidth;
    const QRectF unit = surface.inkAt(MeasuredPart(state.FrequencyUnit), kFrequencyUnitPosition);
    int top = scale.gridLines;
    while (top > 0 && !scale.labelled(top))
        --top;
    if (unit.isEmpty() || top == 0)
        return right;

    constexpr double kScale = kGridLabelPoints / kUnitPoints;
    constexpr double kSpare = 3;
    const auto judged = [&](const QRectF& small, QPointF at) {
        return QRectF(at + (small.topLeft() - at) * kScale, small.size() * kScale)
            .adjusted(-kSpare, -kSpare, kSpare, kSpare);
    };
    // Every label is digits, so one of them tells how far down they reach.
    const QPointF topAt = scale.labelPosition(top);
    const QRectF sample = surface.inkAt(FrequencyLabelText(top), topAt);
    if (sample.isEmpty())
        return right;
    const QRectF reach = judged(sample, topAt).translated(-topAt);
    QList<int> near;
    for (int j = top; j > 0; --j) {
        const QPointF at = scale.labelPosition(j);
        if (!scale.labelled(j) || !InksShareRows(unit, reach.translated(at)))
            continue;
        if (InksTooClose(unit, judged(surface.inkAt(FrequencyLabelText(j), at), at)))
            near.append(j);
    }
    if (near.isEmpty())
        return right;

    surface.SetFontSize(kGridLabelPoints);
    for (const int j : near) {
        const QRectF label = surface.inkAt(FrequencyLabelText(j), scale.labelPosition(j));
        if (InksShareRows(unit, label))
            right = std::min(right, label.left() - kInkGap);
    }
    surface.SetFontSize(kUnitPoints);
    return right;
}

void DrawAxes(SurfaceOperations& surface) {
    surface.DrawLine(50, 580, 435, 0, kLineColor);
    surface.DrawLine(50, 581, 435, 0, kLineColor);
    surface.DrawLine(50, 580, 0, -570, kLineColor);
    surface.DrawLine(49, 580, 0, -570, kLineColor);
}

void DrawTitles(const AnalysisState& state, const VerticalScale& scale, MeasuringSurface& surface) {
    surface.SetFontSize(18);
    surface.SetTextPosition(180, 10);
    DrawFitted(surface, FitToTheEdge(surface, state.FrequencyLabel, {180, 10}));

    surface.SetForeColor(kTextColor);
    surface.SetFontSize(kUnitPoints);
    surface.SetTextPosition(450, 605);
    DrawFitted(surface, FitToTheEdge(surface, state.VariableUnit, {450, 605}));

    const double room = RoomForTheFrequencyUnit(state, scale, surface);
    const FittedText unit = *FitText(surface, state.FrequencyUnit, kFrequencyUnitPosition, room,
                                     Overflow::CondenseThenCut);
    surface.SetTextPosition(kFrequencyUnitPosition.x(), kFrequencyUnitPosition.y());
    DrawFitted(surface, unit);
}

void DrawVerticalGrid(const AnalysisState& state, MeasuringSurface& surface) {
    const int lines = VerticalGridLineCount(state);
    // Label i is the lower bound of class i - 1, exactly as counted.
    QList<ValueLabel> labels;
    for (int i = 1; i <= lines; ++i) {
        const double value = ClassLowerBound(state.FirstValue, state.ClassWidth, i - 1);
        labels.append({FormatNumber(value, NumberPattern::Width3), {34 + i * state.BarWidth, 580}});
    }
    const ValueLabelRow row =
        ChooseValueLabelRow(surface, labels, state.BarWidth, kHistogramAreaWidth);

    surface.setDrawingStretch(row.stretch);
    for (int i = 1; i <= lines; ++i) {
        surface.DrawLine(50 + i * state.BarWidth, 580, 0, -570, kLineColor);
        surface.SetTextPosition(34 + i * state.BarWidth, 580);
        if (row.shows(i))
            surface.DrawText(labels[i - 1].text);
    }
    surface.finishCondensing();
}

void DrawHorizontalGrid(const VerticalScale& scale, SurfaceOperations& surface) {
    for (int j = 1; j <= scale.gridLines; ++j) {
        if (!scale.lineDrawn(j))
            continue;
        surface.DrawLine(50, 580 - j * scale.unitHeight, 435, 0, kLineColor);
        const QPointF at = scale.labelPosition(j);
        surface.SetTextPosition(at.x(), at.y());
        if (scale.labelled(j))
            surface.DrawText(FrequencyLabelText(j));
    }
}

} // namespace

void DrawHistogram(AnalysisState& state, SurfaceOperations& target) {
    MeasuringSurface surface(target);
    surface.Clear();
    DrawAxes(surface);
    if (state.ClassCount == 0)
        return;

    const VerticalScale scale = ChooseVerticalScale(state);
    state.UnitHeight = scale.unitHeight;

    surface.SetForeColor(kBarColor);
    const int bars = UsableClassCount(state.ClassCount);
    for (int i = 1; i <= bars; ++i)
        surface.FillBox(50 + i * state.BarWidth, 580, state.BarWidth,
                        -(state.UnitHeight * state.Frequencies[i - 1]));

    DrawTitles(state, scale, surface);
    surface.SetFontSize(kGridLabelPoints);
    DrawVerticalGrid(state, surface);
    DrawHorizontalGrid(scale, surface);
    // Every bar includes its bottom edge, which lies on the axis' upper row.
    surface.DrawLine(50, 580, 435, 0, kLineColor);
}
