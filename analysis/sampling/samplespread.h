#pragma once

#include "closerlook.h"
#include "exactdecimal.h"

#include <QString>
#include <vector>

class SamplingPopulation;
struct SampleRun;

// 割合 are written exactly when two decimals hold them.
inline constexpr int kProportionDecimals = 2;

// The 標本の平均値 (or 割合) of a run's samples, exactly: numerators over
// one positive denominator.
struct SampleFigures {
    std::vector<ExactInteger> numerators;
    ExactInteger denominator = 1;
    // The decimals they are written with: one more than the population's
    // values have for means, as the window writes means.
    int shownDecimals = 1;
};

SampleFigures MeansOf(const SamplingPopulation& population, const SampleRun& run);
// Needs a run with a threshold.
SampleFigures ProportionsOf(const SampleRun& run);

// As the window writes means: exactly, or 「約 152.47」; past fixed digits'
// reach in the general form (「約 5.12813333333333E+300」).
QString ShownText(const Exact& value, const SampleFigures& figures);
// For the copy: 「約」 never, as a spreadsheet would read it as text.
QString CopiedText(const Exact& value, int shownDecimals);

struct SampleSpread {
    // The mean of the figures.
    Exact mean;
    Exact smallest;
    Exact largest;
    Exact range;
    // By the window's rule: the halves leave the middle one out when the
    // count is odd, and a single figure is all three.
    Exact firstQuartile;
    Exact median;
    Exact thirdQuartile;
    Exact interquartileRange;
};

// Needs at least one figure.
SampleSpread SpreadOf(const SampleFigures& figures);

// Classes for the histogram of the figures.
struct SampleClasses {
    // Doubles of the texts below, for the window's drawings.
    Classes classes;
    Exact firstValue;
    Exact classWidth;
    // The fields' forms: 「150.5」, 「0.5」.
    QString firstValueText;
    QString classWidthText;
    // One per class.
    std::vector<int> frequencies;
};

// The width of 1, 2 or 5 × 10^k nearest to 範囲 ÷ (1 + log₂ count), ties to
// the narrower; the first value the largest multiple of it not above the
// smallest figure; as many classes as reach the largest. When every figure is
// equal, the width is 10^-d for the d decimals that write them (1 for whole
// numbers). Needs at least one figure.
SampleClasses ClassesOf(const SampleFigures& figures);
