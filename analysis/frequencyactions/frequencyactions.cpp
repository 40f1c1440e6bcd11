#include "frequencyactions.h"

#include "analysisstate.h"
#include "boundformat.h"
#include "classcounting.h"
#include "frequencytabledrawing.h"
#include "histogramdrawing.h"
#include "numberconversions.h"
#include "platformservices.h"
#include "showndecimal.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

using namespace Qt::StringLiterals;

namespace {

// The box is modal: the pupil closes it before the table and the histogram
// are emptied.
void RefuseRun(AnalysisState& state, const QString& text, const PlatformServices& services,
               SurfaceOperations& tableSurface, SurfaceOperations& histogramSurface) {
    services.messageBox.show(text, u"お願い"_s);
    state.ClassCount = 0;
    DrawFrequencyTable(state, tableSurface);
    DrawHistogram(state, histogramSurface);
}

// What the pupil is told of values that the table leaves out; empty when
// every value is in a class. Values too large to count are told of at
// loading and are not named again.
//
// A value is left out only below the first value: the last class is the one
// the maximum reaches, and the classes meet without gaps, both at the 15
// digits the table shows and counts with. A negative width makes classes no
// value falls in, and no first value mends that.
QString LeftOutNotice(const AnalysisState& state) {
    const std::span<const double> loaded = LoadedValues(state);
    // Every value counted, as nearly always: nothing to look through.
    if (state.TotalCount >= std::ssize(loaded))
        return {};
    const double first = RoundToShownPrecision(state.FirstValue);
    int values = 0;
    int below = 0;
    double smallest = 0;
    for (const double loadedValue : loaded) {
        const double value = RoundToShownPrecision(loadedValue);
        if (!std::isfinite(value))
            continue;
        smallest = values == 0 ? value : std::min(smallest, value);
        ++values;
        if (value < first)
            ++below;
    }
    if (state.TotalCount == values)
        return {};
    if (state.ClassWidth < 0)
        return u"どの資料も階級に入りません。階級の幅を大きくしましょう。"_s;
    const QString lowest = BoundFormat(state.FirstValue, state.ClassWidth).textAtOrBelow(smallest);
    if (state.TotalCount == 0)
        return u"どの資料も階級に入りません。最初の値を %1 以下にしましょう。"_s.arg(lowest);
    return u"最初の値より小さい資料が %1 個あります。最初の値を %2 以下にしましょう。"_s.arg(
        QString::number(below), lowest);
}

// The notice comes after the drawings, so that the pupil sees the table it
// speaks of.
void TellOfLeftOutValues(const QString& notice, const PlatformServices& services) {
    if (!notice.isEmpty())
        services.messageBox.show(notice, MessageBox::kNoticeTitle);
}

enum class TableRun { Refused, Drawn };

TableRun CountAndDrawTable(AnalysisState& state, const QString& firstValueText,
                           const QString& classWidthText, const PlatformServices& services,
                           SurfaceOperations& tableSurface, SurfaceOperations& histogramSurface) {
    // Reset before anything is tested, so that a refused run leaves no counts.
    std::fill_n(state.Frequencies.begin(), AnalysisState::kResetFrequencies, 0);
    state.TotalCount = 0;

    if (state.DataLoaded != 1) {
        RefuseRun(state, u"資料を読み込みましょう。"_s, services, tableSurface, histogramSurface);
        return TableRun::Refused;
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
        return TableRun::Refused;
    }

    const ClassCounts counts = CountValuesIntoClasses(LoadedValues(state), state.FirstValue,
                                                      state.ClassWidth, state.ClassCount);
    std::copy(counts.frequencies.begin(), counts.frequencies.end(), state.Frequencies.begin());
    state.TotalCount = counts.total;
    DrawFrequencyTable(state, tableSurface);
    return TableRun::Drawn;
}

} // namespace

void MakeFrequencyTable(AnalysisState& state, const QString& firstValueText,
                        const QString& classWidthText, const PlatformServices& services,
                        SurfaceOperations& tableSurface, SurfaceOperations& histogramSurface) {
    if (CountAndDrawTable(state, firstValueText, classWidthText, services, tableSurface,
                          histogramSurface) == TableRun::Drawn)
        TellOfLeftOutValues(LeftOutNotice(state), services);
}

void MakeHistogram(AnalysisState& state, const QString& firstValueText,
                   const QString& classWidthText, const PlatformServices& services,
                   SurfaceOperations& tableSurface, SurfaceOperations& histogramSurface) {
    if (CountAndDrawTable(state, firstValueText, classWidthText, services, tableSurface,
                          histogramSurface) == TableRun::Refused)
        return;
    if (UsableClassCount(state.ClassCount) == 0) {
        // No class to draw a bar for: the bars of an earlier run must not
        // stand beside this table. The empty axes need nothing of the record,
        // which keeps its count as counted.
        PaintHistogram(HistogramContent{}, histogramSurface);
    } else {
        state.BarWidth = std::floor(kHistogramAxisLength / (state.ClassCount + 2));
        DrawHistogram(state, histogramSurface);
    }
    TellOfLeftOutValues(LeftOutNotice(state), services);
}
