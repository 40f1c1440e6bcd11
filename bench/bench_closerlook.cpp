/*
 * Times the calculations behind the detail window without opening any window. Each benchmark
 * builds its heights before the timed loop, so the loop holds only the work being measured.
 * Results go through DoNotOptimize, which keeps the compiler from dropping work whose result is
 * otherwise unused.
 */
#include "analysisstate.h"
#include "closerlook.h"

#include <array>
#include <benchmark/benchmark.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// 199 heights with one or two decimals, spread over 40 classes of 0.5 from 140.
std::unique_ptr<AnalysisState> HeightsState() {
    // As 37 and 199 share no factor, i * 37 % 199 takes each value from 0 to 198 once, in mixed
    // order. The heights therefore run from 140 to at most 159.82, inside the 40 classes that end
    // at 160.
    auto state = std::make_unique<AnalysisState>();
    state->DataLines[0] = u"身長(cm) 人数(人)"_s;
    for (int i = 1; i <= 199; ++i)
        state->DataLines[i] =
            QString::number(140.0 + (i * 37 % 199) / 10.0 + (i % 3) / 100.0, 'f', 2);
    state->LineCount = 200;
    state->DataLoaded = 1;
    // Parsed from the text just written, so the numbers carry the same two decimals as the lines.
    for (int i = 1; i <= 199; ++i)
        state->DataValues[i] = state->DataLines[i].toDouble();
    return state;
}

// What the window works out again on every change of a field or a choice.
void BM_RedrawNumbers(benchmark::State& state) {
    const auto loaded = HeightsState();
    const std::array<ValueGroup, 1> groups{ValueGroup(*loaded, u"1組"_s)};
    for (auto _ : state) {
        // Reading the field texts is part of the timed work. They must give usable classes, since
        // the table is made from them directly.
        const FieldReading reading = ReadClassFields(u"140", u"0.5", groups);
        const DetailedTable table =
            MakeDetailedTable(*reading.classes, groups, RelativeDecimals::Two);
        const VerticalScale scale = CountScale(table);
        benchmark::DoNotOptimize(table.groups.front().representativeValues.size());
        benchmark::DoNotOptimize(scale.top);
    }
    // Worked out once after the loop, outside the timing, to show the class count beside the
    // result.
    state.counters["classes"] = ReadClassFields(u"140", u"0.5", groups).classes->classCount;
}
BENCHMARK(BM_RedrawNumbers)->Unit(benchmark::kMicrosecond);

// Two groups of 199 values on the same 40 classes, as when comparing.
void BM_RedrawNumbersTwoGroups(benchmark::State& state) {
    const auto loaded = HeightsState();
    // Both groups hold the same values under different names.
    const std::array<ValueGroup, 2> groups{ValueGroup(*loaded, u"1組"_s),
                                           ValueGroup(*loaded, u"2組"_s)};
    for (auto _ : state) {
        const FieldReading reading = ReadClassFields(u"140", u"0.5", groups);
        const DetailedTable table =
            MakeDetailedTable(*reading.classes, groups, RelativeDecimals::Two);
        benchmark::DoNotOptimize(RelativeScale(table).top);
    }
}
BENCHMARK(BM_RedrawNumbersTwoGroups)->Unit(benchmark::kMicrosecond);

// Once per load, not per redraw.
void BM_ReadGroup(benchmark::State& state) {
    const auto loaded = HeightsState();
    for (auto _ : state)
        benchmark::DoNotOptimize(ValueGroup(*loaded).sortedValues().size());
}
BENCHMARK(BM_ReadGroup)->Unit(benchmark::kMicrosecond);

// The group is made once, so only the suggestion is timed.
void BM_SuggestClasses(benchmark::State& state) {
    const auto loaded = HeightsState();
    const std::array<ValueGroup, 1> groups{ValueGroup(*loaded)};
    for (auto _ : state)
        benchmark::DoNotOptimize(SuggestClasses(groups).classWidth.size());
}
BENCHMARK(BM_SuggestClasses)->Unit(benchmark::kMicrosecond);

// The table is finished before the loop; only turning it into text is timed.
void BM_TableCopyText(benchmark::State& state) {
    const auto loaded = HeightsState();
    const std::array<ValueGroup, 1> groups{ValueGroup(*loaded)};
    const FieldReading reading = ReadClassFields(u"140", u"0.5", groups);
    const DetailedTable table = MakeDetailedTable(*reading.classes, groups, RelativeDecimals::Two);
    for (auto _ : state)
        benchmark::DoNotOptimize(TableCopyText(table).size());
}
BENCHMARK(BM_TableCopyText)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
