#include "samplecopytext.h"
#include "samplerun.h"
#include "samplespread.h"
#include "samplingfields.h"
#include "samplingpopulation.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

// 100,000 heights with one decimal, 140.0 to 179.9.
SamplingPopulation Heights() {
    std::vector<double> values;
    for (int i = 0; i < 100000; ++i)
        values.push_back(140 + (i * 7919 % 400) / 10.0);
    return SamplingPopulation(QStringLiteral("1組"), values);
}

// What the tab needs after 「くり返し取り出す」: every sample's exact mean,
// their spread and the classes of their histogram. Argument: threads.
void BM_ManySamples(benchmark::State& state) {
    const SamplingPopulation population = Heights();
    const auto threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const SampleRun run = DrawSamples(population, {50, 10000, 12345, std::nullopt}, threads);
        const SampleFigures means = MeansOf(population, run);
        benchmark::DoNotOptimize(SpreadOf(means).interquartileRange);
        benchmark::DoNotOptimize(ClassesOf(means).frequencies.size());
    }
}
BENCHMARK(BM_ManySamples)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// 「標本の大きさを変えて比べる」: 5, 10, 20 and 40, 10,000 samples each, with
// the spread that the box plots are drawn from.
void BM_CompareSizes(benchmark::State& state) {
    const SamplingPopulation population = Heights();
    const auto threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (const int size : kComparedSizes) {
            const SampleRun run =
                DrawSamples(population, {size, 10000, 12345, std::nullopt}, threads);
            benchmark::DoNotOptimize(SpreadOf(MeansOf(population, run)).interquartileRange);
        }
    }
}
BENCHMARK(BM_CompareSizes)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every one of the 10,000 means written as the window writes means.
void BM_MeanTexts(benchmark::State& state) {
    const SamplingPopulation population = Heights();
    const SampleRun run = DrawSamples(population, {50, 10000, 12345, std::nullopt}, 1);
    for (auto _ : state) {
        const SampleFigures means = MeansOf(population, run);
        for (int i = 1; i <= 10000; ++i)
            benchmark::DoNotOptimize(ShownText(SampleMean(population, run, i), means));
    }
}
BENCHMARK(BM_MeanTexts)->Unit(benchmark::kMillisecond);

// 図をコピー after 10,000 samples of 50: the samples are drawn again.
void BM_CopyText(benchmark::State& state) {
    const SamplingPopulation population = Heights();
    const SampleRun run = DrawSamples(population, {50, 10000, 12345, std::nullopt}, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(SampleCopyText(population, run).size());
}
BENCHMARK(BM_CopyText)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
