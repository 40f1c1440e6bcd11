#pragma once

#include "closerlook.h"
#include "detailgraphlayout.h"
#include "headerlabels.h"
#include "samplerun.h"
#include "samplespread.h"
#include "samplingpopulation.h"

#include <optional>
#include <QString>
#include <span>
#include <vector>

// What the 「標本調査」 tab shows, from the sampler's numbers: the texts beside
// its pictures and the content of its three graphs. The one place the tab
// turns those numbers into drawings.

// What is estimated: 平均値, or with a threshold the 割合 at or above it.
struct SamplingEstimate {
    std::optional<double> threshold;
};

// 「資料の個数 40　母集団の平均値 152.47」, with a threshold
// 「資料の個数 40　160 以上の割合 0.35」.
QString PopulationLine(const SamplingPopulation& population, const SamplingEstimate& estimate);

// The threshold a population's field starts with: the whole number at or
// below its mean (「152」), at the 15 digits the field is read at, in the
// general form where fixed digits would not reach it (「5.12813333333333E+300」).
QString ThresholdSuggestion(const SamplingPopulation& population);

// 「標本の平均値 151.2　母集団の平均値 152.47」, or the sample's and the
// population's 「160 以上の割合」.
QString SampleLine(const SamplingPopulation& population, const SampleRun& sample);

// The sample's values in the order drawn, as the data writes them.
QString SampleValuesLine(const SamplingPopulation& population, std::span<const int> positions);

// 「標本の平均値の平均値 152.4　範囲 6.3　四分位範囲 1.8」 (or of 標本の割合).
QString SpreadLine(const SampleRun& run, const SampleFigures& figures, const SampleSpread& spread);

// The figures of a run: its means, or its proportions with a threshold.
SampleFigures FiguresOf(const SamplingPopulation& population, const SampleRun& run);

// The population's histogram on the window's classes, in 相対度数.
DetailGraphContent PopulationGraph(const SamplingPopulation& population, const Classes& classes,
                                   const HeaderLabels& labels);

// The sample's histogram in 相対度数 as open bars over the population's on the
// same classes, with 標本の平均値 and 母集団の平均値 marked (with a threshold,
// the threshold). With dotPlot, the population's ドットプロット over them with
// the sample's dots marked.
DetailGraphContent SampleGraph(const SamplingPopulation& population, const SampleRun& sample,
                               std::span<const int> positions, const Classes& classes,
                               const HeaderLabels& labels, bool dotPlot = false);

// The histogram of the runs' first figures on classes of their own, the
// population's mean (or 割合) marked, and under it a box plot of every
// further run's figures, named by its size.
DetailGraphContent FiguresGraph(const SamplingPopulation& population,
                                std::span<const SampleRun> runs, const HeaderLabels& labels);

// The text of a graph's accessible name and its saved file, by what it shows.
inline constexpr QStringView kPopulationPictureName = u"標本調査 母集団";
inline constexpr QStringView kSamplePictureName = u"標本調査 標本";
inline constexpr QStringView kFiguresPictureName = u"標本調査 標本の平均値";
inline constexpr QStringView kProportionsPictureName = u"標本調査 標本の割合";
