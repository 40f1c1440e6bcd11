/*
 * Times the making of a frequency table and histogram at the largest load, once whole and once for
 * the counting alone. Both benchmarks start from the same hand-filled AnalysisState, so no file is
 * read. The first passes the first value and class width as text to MakeHistogram, while the
 * second sets them as numbers and calls the counting directly. Each checks its result after the
 * timed loop and reports an error in place of a time if the counts are off.
 */
#include "analysisstate.h"
#include "classcounting.h"
#include "countingmessagebox.h"
#include "frequencyactions.h"
#include "guibenchmarkmain.h"
#include "localfilesystem.h"
#include "platformservices.h"
#include "refusingchoosers.h"
#include "surfaceimage.h"
#include "surfacelook.h"
#include "xdgopener.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// A full file: the header and 199 values spread over 0 to 39.9, so that the
// first value 0 and the width 1 give 40 classes, all of them filled.
AnalysisState FullLoad() {
    AnalysisState state;
    state.DataLines[0] = u"１２月の気温(℃) 年数(回)"_s;
    // Index 0 is the header, so line i and DataValues[i] belong together from 1 on. As 37 and 400
    // share no factor, the 199 values all differ: i = 1 gives 3.7 and i = 54 gives 39.8.
    for (int i = 1; i < AnalysisState::kMaxStoredLines; ++i)
        state.DataLines[i] = QString::number((i * 37 % 400) / 10.0, 'f', 1);
    state.LineCount = AnalysisState::kMaxStoredLines;
    state.DataLoaded = 1;
    state.MaxValue = 39.9;
    for (int i = 1; i < AnalysisState::kMaxStoredLines; ++i)
        state.DataValues[i] = (i * 37 % 400) / 10.0;
    return state;
}

// Counting and both drawings on the window's real image-backed surfaces,
// down to finished images.
void BM_MakeHistogram40Classes(benchmark::State& benchmarkState) {
    SurfaceImage table = BlankSurfaceImage(kTableSurfaceLook);
    SurfaceImage histogram = BlankSurfaceImage(kHistogramSurfaceLook);
    CountingMessageBox messageBox;
    LocalFileSystem fileSystem;
    XdgOpener opener;
    RefusingSavePathChooser savePathChooser;
    RefusingPrinterChooser printerChooser;
    RefusingDataFileChooser dataFileChooser;
    const PlatformServices services{QString(),       fileSystem,     messageBox,     opener,
                                    savePathChooser, printerChooser, dataFileChooser};
    AnalysisState state = FullLoad();
    const QString firstValue = u"0"_s;
    const QString classWidth = u"1"_s;

    for (auto _ : benchmarkState) {
        MakeHistogram(state, firstValue, classWidth, services, table, histogram);
        benchmark::DoNotOptimize(table.image().constBits());
        benchmark::DoNotOptimize(histogram.image().constBits());
    }

    // shown adds up over all passes, so one message in any of them fails the run; the counts are
    // those of the last pass.
    if (messageBox.shown != 0 || state.ClassCount != AnalysisState::kMaxClassCount ||
        state.TotalCount != AnalysisState::kMaxStoredLines - 1)
        benchmarkState.SkipWithError("the run did not count 199 values into 40 classes");
}
BENCHMARK(BM_MakeHistogram40Classes)->Unit(benchmark::kMicrosecond)->Repetitions(10);

// The counting alone, to tell its share from the drawings'.
void BM_CountValues40Classes(benchmark::State& benchmarkState) {
    AnalysisState state = FullLoad();
    state.FirstValue = 0;
    state.ClassWidth = 1;
    // Worked out before the loop and so not timed: 39.9 from 0 in steps of 1 needs 40 classes.
    state.ClassCount = ClassCountFor(state.MaxValue, state.FirstValue, state.ClassWidth);
    ClassCounts counts;
    for (auto _ : benchmarkState) {
        // LoadedValues is called within the loop, so its cost is part of the counting's time.
        counts = CountValuesIntoClasses(LoadedValues(state), state.FirstValue, state.ClassWidth,
                                        state.ClassCount);
        benchmark::DoNotOptimize(counts);
    }
    if (counts.total != AnalysisState::kMaxStoredLines - 1)
        benchmarkState.SkipWithError("the run did not count 199 values");
}
BENCHMARK(BM_CountValues40Classes)->Unit(benchmark::kMicrosecond)->Repetitions(10);

} // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv);
}
