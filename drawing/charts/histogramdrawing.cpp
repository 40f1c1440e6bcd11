#include "histogramdrawing.h"

#include "analysisstate.h"
#include "classcounting.h"
#include "numberconversions.h"
#include "surfaceoperations.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor kLineColor(0x03, 0x00, 0x00);
const QColor kBarColor(0xFF, 0x80, 0x00);
const QColor kTextColor(0x00, 0x00, 0x00);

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
};

// The frequency axis reaches two thirds of the values in one class. When a
// class holds more than that, its bar would run off the top, so the axis is
// scaled to the tallest bar instead.
VerticalScale ChooseVerticalScale(const AnalysisState& state) {
    const int bars = UsableClassCount(state.ClassCount);
    const int largestCount =
        bars == 0 ? 0
                  : *std::max_element(state.Frequencies.begin(), state.Frequencies.begin() + bars);
    const int writtenGridLines = static_cast<int>(std::floor(state.LineCount / 1.5));
    if (largestCount > writtenGridLines)
        return {std::floor(570.0 / largestCount), largestCount};
    if (state.LineCount <= 0)
        return {0, 0};
    return {std::floor(570 / (state.LineCount / 1.5)), writtenGridLines};
}

bool ValueLabelShown(int i, double barWidth) {
    if (barWidth > 30)
        return true;
    if (barWidth > 20)
        return i % 2 == 1;
    if (barWidth > 8)
        return i % 4 == 1;
    return false;
}

bool FrequencyLabelShown(int j, double unitHeight) {
    if (unitHeight <= 10)
        return j % 5 == 0;
    if (unitHeight <= 15)
        return j % 2 == 0;
    return true;
}

void DrawAxes(SurfaceOperations& surface) {
    surface.DrawLine(50, 580, 435, 0, kLineColor);
    surface.DrawLine(50, 581, 435, 0, kLineColor);
    surface.DrawLine(50, 580, 0, -570, kLineColor);
    surface.DrawLine(49, 580, 0, -570, kLineColor);
}

void DrawTitles(const AnalysisState& state, SurfaceOperations& surface) {
    surface.SetFontSize(18);
    surface.SetTextPosition(180, 10);
    surface.DrawText(state.FrequencyLabel);

    surface.SetForeColor(kTextColor);
    surface.SetFontSize(12);
    surface.SetTextPosition(450, 605);
    surface.DrawText(state.VariableUnit);
    surface.SetTextPosition(0, 0);
    surface.DrawText(state.FrequencyUnit);
}

void DrawVerticalGrid(const AnalysisState& state, SurfaceOperations& surface) {
    const int lines = VerticalGridLineCount(state);
    for (int i = 1; i <= lines; ++i) {
        surface.DrawLine(50 + i * state.BarWidth, 580, 0, -570, kLineColor);
        surface.SetTextPosition(34 + i * state.BarWidth, 580);
        if (!ValueLabelShown(i, state.BarWidth))
            continue;
        // Label i is the lower bound of class i - 1, exactly as counted.
        const double value = ClassLowerBound(state.FirstValue, state.ClassWidth, i - 1);
        surface.DrawText(FormatNumber(value, NumberPattern::Width3));
    }
}

void DrawHorizontalGrid(const VerticalScale& scale, SurfaceOperations& surface) {
    for (int j = 1; j <= scale.gridLines; ++j) {
        surface.DrawLine(50, 580 - j * scale.unitHeight, 435, 0, kLineColor);
        surface.SetTextPosition(22, 568 - j * scale.unitHeight);
        if (FrequencyLabelShown(j, scale.unitHeight))
            surface.DrawText(FormatNumber(j, NumberPattern::Width2));
    }
}

} // namespace

void DrawHistogram(AnalysisState& state, SurfaceOperations& surface) {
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

    DrawTitles(state, surface);
    surface.SetFontSize(16);
    DrawVerticalGrid(state, surface);
    DrawHorizontalGrid(scale, surface);
    // Every bar includes its bottom edge, which lies on the axis' upper row.
    surface.DrawLine(50, 580, 435, 0, kLineColor);
}
