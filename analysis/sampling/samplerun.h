#pragma once

#include "exactdecimal.h"

#include <functional>
#include <optional>
#include <vector>

class SamplingPopulation;

struct SampleRequest {
    int sampleSize = 1;
    int repetitions = 1;
    int seed = 1;
    // With 割合: the value at or above which members are counted.
    std::optional<double> threshold;
};

// What a run keeps of each sample: enough for every mean and proportion,
// exactly. The positions are not kept (a run may draw 10^9 of them); any
// sample is drawn again from the seed and its number by SamplePositions.
struct SampleRun {
    SampleRequest request;
    // Sample i (from 1) at index i - 1: Σ value × 10^decimals of its members.
    std::vector<ExactInteger> scaledSums;
    // With a threshold: its members at or above it; otherwise empty.
    std::vector<int> countsAtOrAbove;
    // False when the run was stopped before its last sample.
    bool complete = false;
};

// Called from the drawing threads: whether to stop before the next sample,
// and how many more samples are done.
struct RunControl {
    std::function<bool()> stopRequested;
    std::function<void(int)> samplesDone;
};

// Draws the request's samples on threadCount threads (at least one). The
// samples and so the results are the same for any number of threads. A size
// outside 1 .. the population's size draws nothing and leaves the run
// incomplete.
SampleRun DrawSamples(const SamplingPopulation& population, const SampleRequest& request,
                      int threadCount, const RunControl& control = {});

// 標本の平均値 of sample i (from 1); 割合 of the members at or above the threshold.
Exact SampleMean(const SamplingPopulation& population, const SampleRun& run, int sampleNumber);
Exact SampleProportion(const SampleRun& run, int sampleNumber);
// The population's 割合 at or above the threshold.
Exact PopulationProportion(const SamplingPopulation& population, double threshold);
