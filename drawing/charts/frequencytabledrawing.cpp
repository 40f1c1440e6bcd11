#include "frequencytabledrawing.h"

#include "analysisstate.h"
#include "classcounting.h"
#include "headerlabels.h"
#include "numberconversions.h"
#include "surfaceoperations.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QColor kLineColor(0x03, 0x00, 0x00);

// Bounds show two decimals when the width has a second decimal, one when it
// has a first, and none for a whole width.
NumberPattern BoundPattern(double classWidth) {
    if (10 * classWidth - std::floor(10 * classWidth) > 0)
        return NumberPattern::TwoDecimals;
    if (classWidth - std::floor(classWidth) > 0)
        return NumberPattern::OneDecimal;
    return NumberPattern::Width3;
}

void DrawFrame(SurfaceOperations& surface) {
    for (const double y : {11, 10, 61, 60, 580, 581, 610, 611})
        surface.DrawLine(10, y, 310, 0, kLineColor);
    surface.DrawLine(170, 10, 0, 600, kLineColor);

    surface.SetFontSize(18);
    surface.SetTextPosition(50, 583);
    surface.DrawText(u"合 計"_s);

    surface.SetFontSize(10);
    surface.SetTextPosition(50, 63);
    surface.DrawText(u"以上"_s);
    surface.SetTextPosition(120, 63);
    surface.DrawText(u"未満"_s);
}

void DrawHeadings(const AnalysisState& state, SurfaceOperations& surface) {
    surface.SetFontSize(12);
    surface.SetTextPosition(15, 20);
    surface.DrawText(state.VariableName);
    surface.SetTextPosition(105, 40);
    surface.DrawText(state.VariableUnit);
    surface.SetTextPosition(180, 20);
    surface.DrawText(state.FrequencyLabel);
    surface.SetTextPosition(275, 40);
    surface.DrawText(state.FrequencyUnit);
}

void DrawClassRows(const AnalysisState& state, SurfaceOperations& surface) {
    const int classCount = UsableClassCount(state.ClassCount);
    if (classCount == 0)
        return;
    const double rowHeight = std::floor(505 / state.ClassCount);
    // Rows taller than the 18-pixel text get it centred in them.
    const double firstTextY = rowHeight > 18 ? 72 + (rowHeight - 18) / 2 : 72;
    const NumberPattern pattern = BoundPattern(state.ClassWidth);

    for (int i = 0; i < classCount; ++i) {
        const double y = firstTextY + i * rowHeight;
        // The very bounds the values were counted against.
        const double lower = ClassLowerBound(state.FirstValue, state.ClassWidth, i);
        const double upper = ClassLowerBound(state.FirstValue, state.ClassWidth, i + 1);
        surface.SetTextPosition(30, y);
        surface.DrawText(FormatNumber(lower, pattern) + u" ～ "_s + FormatNumber(upper, pattern));
        surface.SetTextPosition(230, y);
        surface.DrawText(FormatNumber(state.Frequencies[i], NumberPattern::Width3));
        if (i != 0)
            surface.DrawLine(10, 75 + i * rowHeight, 310, 0, kLineColor);
    }
}

} // namespace

void DrawFrequencyTable(AnalysisState& state, SurfaceOperations& surface) {
    surface.Clear();
    DrawFrame(surface);
    if (state.ClassCount == 0)
        return;

    SplitHeaderLabels(state);
    DrawHeadings(state, surface);
    surface.SetFontSize(18);
    DrawClassRows(state, surface);
    surface.SetTextPosition(230, 582);
    surface.DrawText(FormatNumber(state.TotalCount, NumberPattern::Width3));
}

QString TableBoundText(double bound, double classWidth) {
    return FormatNumber(bound, BoundPattern(classWidth));
}
