#include "frequencyactions.h"

#include "analysisstate.h"
#include "classcounting.h"
#include "frequencytabledrawing.h"
#include "histogramdrawing.h"
#include "numberconversions.h"
#include "platformservices.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The histogram's horizontal axis holds ClassCount + 2 bar widths.
constexpr double kHistogramAxisLength = 435;

// The box is modal: the pupil closes it before the table and the histogram
// are emptied.
void RefuseRun(AnalysisState& state, const QString& text, const PlatformServices& services,
               SurfaceOperations& tableSurface, SurfaceOperations& histogramSurface) {
    services.messageBox.show(text, u"お願い"_s);
    state.ClassCount = 0;
    DrawFrequencyTable(state, tableSurface);
    DrawHistogram(state, histogramSurface);
}

} // namespace

void MakeFrequencyTable(AnalysisState& state, const QString& firstValueText,
                        const QString& classWidthText, const PlatformServices& services,
                        SurfaceOperations& tableSurface, SurfaceOperations& histogramSurface) {
    // Reset before anything is tested, so that a refused run leaves no counts.
    std::fill_n(state.Frequencies.begin(), AnalysisState::kResetFrequencies, 0);
    state.TotalCount = 0;

    if (state.DataLoaded != 1) {
        RefuseRun(state, u"資料を読み込みましょう。"_s, services, tableSurface, histogramSurface);
        return;
    }

    state.FirstValue = TextToNumber(firstValueText);
    state.ClassWidth = TextToNumber(classWidthText);
    // A zero width leaves the old count; the refusal below resets it anyway.
    if (state.ClassWidth != 0)
        state.ClassCount = ClassCountFor(state.MaxValue, state.FirstValue, state.ClassWidth);

    // A NaN count is not refused (NaN > 40 is false); it counts nothing. Bounds
    // that meet are refused like a zero width: the class between them is empty.
    if (state.ClassCount > AnalysisState::kMaxClassCount || state.ClassWidth == 0 ||
        NeighbouringBoundsMeet(state.FirstValue, state.ClassWidth, state.ClassCount)) {
        RefuseRun(state, u"階級の幅を大きくしましょう。"_s, services, tableSurface,
                  histogramSurface);
        return;
    }

    CountValuesIntoClasses(state);
    DrawFrequencyTable(state, tableSurface);
}

void MakeHistogram(AnalysisState& state, const QString& firstValueText,
                   const QString& classWidthText, const PlatformServices& services,
                   SurfaceOperations& tableSurface, SurfaceOperations& histogramSurface) {
    MakeFrequencyTable(state, firstValueText, classWidthText, services, tableSurface,
                       histogramSurface);
    if (state.ClassCount == 0)
        return;
    // A count of -2 leaves no room for any bar: a width of 0 draws the axes,
    // the titles and the horizontal grid only, as a negative width does.
    const double barSlots = state.ClassCount + 2;
    state.BarWidth = barSlots == 0 ? 0 : std::floor(kHistogramAxisLength / barSlots);
    DrawHistogram(state, histogramSurface);
}
