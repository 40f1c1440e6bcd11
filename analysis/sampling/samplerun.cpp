/*
 * Draws many samples on several threads and keeps whole-number sums and counts, which the
 * functions at the end turn into exact fractions. DrawSamples gives the result vectors their full
 * size before a thread starts, so the threads write separate elements without a lock. Among
 * themselves they share only the stop flag for writing.
 */
#include "samplerun.h"

#include "positiondrawing.h"
#include "samplingpopulation.h"
#include "showndecimal.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

// Samples first .. last - 1 (from 0) on the calling thread.
void DrawRange(const SamplingPopulation& population, const std::vector<char>& atOrAbove,
               const RunControl& control, int first, int last, SampleRun& run,
               std::atomic<bool>& stopped) {
    const SampleRequest& request = run.request;
    // One per thread, as draw changes the drawer's list while it works.
    PositionDrawer drawer(population.size());
    std::vector<int> positions;
    // Progress in steps of about a hundredth of the range, not per sample.
    const int step = std::max(1, (last - first) / 100);
    int unreported = 0;
    for (int i = first; i < last; ++i) {
        // The first thread to see the request sets the flag, and the others stop before their next
        // sample. Relaxed order is enough, since no other data is passed through the flag.
        if (stopped.load(std::memory_order_relaxed) ||
            (control.stopRequested && control.stopRequested())) {
            stopped.store(true, std::memory_order_relaxed);
            return;
        }
        // Depends on the sample's number alone, not on the thread or the range, so the split
        // cannot change a sample.
        boost::random::mt19937 engine = SampleEngine(static_cast<std::uint32_t>(request.seed),
                                                     static_cast<std::uint32_t>(i + 1));
        drawer.draw(engine, request.sampleSize, positions);
        run.scaledSums[i] = population.scaledSum(positions);
        // Empty marks mean no threshold: DrawSamples has already turned away an empty population.
        if (!atOrAbove.empty()) {
            int count = 0;
            for (const int position : positions)
                count += atOrAbove[position];
            run.countsAtOrAbove[i] = count;
        }
        // A range of 255 samples has step 2: 127 reports of 2 here, and the last 1 after the loop.
        if (++unreported == step) {
            if (control.samplesDone)
                control.samplesDone(unreported);
            unreported = 0;
        }
    }
    if (unreported > 0 && control.samplesDone)
        control.samplesDone(unreported);
}

} // namespace

SampleRun DrawSamples(const SamplingPopulation& population, const SampleRequest& request,
                      int threadCount, const RunControl& control) {
    SampleRun run;
    run.request = request;
    const int repetitions = std::max(0, request.repetitions);
    if (request.sampleSize < 1 || request.sampleSize > population.size())
        return run;
    run.scaledSums.resize(static_cast<std::size_t>(repetitions));
    // Marked once per member, so that counting a sample only adds up ones and zeros.
    std::vector<char> atOrAbove;
    if (request.threshold) {
        run.countsAtOrAbove.resize(static_cast<std::size_t>(repetitions));
        const double shown = RoundToShownPrecision(*request.threshold);
        for (const double value : population.values())
            atOrAbove.push_back(value >= shown ? 1 : 0);
    }

    // Contiguous ranges of samples, one per thread, each writing only its own
    // entries; the calling thread takes the first.
    const int threads = std::clamp(threadCount, 1, std::max(1, repetitions));
    std::atomic<bool> stopped = false;
    std::vector<std::jthread> helpers;
    const auto rangeStart = [&](int t) {
        // Ten samples on four threads start at 0, 2, 5 and 7 and end at 10. The product is taken
        // in long long because it can pass the range of int.
        return static_cast<int>(static_cast<long long>(repetitions) * t / threads);
    };
    for (int t = 1; t < threads; ++t) {
        helpers.emplace_back([&, t] {
            DrawRange(population, atOrAbove, control, rangeStart(t), rangeStart(t + 1), run,
                      stopped);
        });
    }
    DrawRange(population, atOrAbove, control, 0, rangeStart(1), run, stopped);
    // Destroying a jthread joins it. This must come before the flag is read and the run returned,
    // as the helpers hold references to both.
    helpers.clear();
    run.complete = !stopped.load();
    return run;
}

// Values 152.3 and 151.2 at scale 10 are stored as 3035; divided by 10 × 2 that is 151.75.
Exact SampleMean(const SamplingPopulation& population, const SampleRun& run, int sampleNumber) {
    return Exact(run.scaledSums[sampleNumber - 1], population.scale() * run.request.sampleSize);
}

Exact SampleProportion(const SampleRun& run, int sampleNumber) {
    return Fraction(run.countsAtOrAbove[sampleNumber - 1], run.request.sampleSize);
}

Exact PopulationProportion(const SamplingPopulation& population, double threshold) {
    // An empty population gives 0 rather than a division by zero.
    if (population.size() == 0)
        return 0;
    return Fraction(population.countAtOrAbove(threshold), population.size());
}
