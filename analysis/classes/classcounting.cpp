#include "classcounting.h"

#include "analysisstate.h"
#include "showndecimal.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Estimates of the class count up to this size are checked against the
// bounds themselves; beyond it, one class more or less makes no difference.
constexpr double kCorrectedEstimates = 1'000'000;
constexpr int kCorrectionSteps = 4;

} // namespace

double ClassLowerBound(double firstValue, double classWidth, int classIndex) {
    if (classIndex == 0)
        return RoundToShownPrecision(firstValue);
    if (std::isfinite(firstValue) && std::isfinite(classWidth))
        return NearestDouble(
            RoundedSum(ToShownDecimal(firstValue), ToShownDecimal(classWidth), classIndex));
    return RoundToShownPrecision(firstValue + classIndex * classWidth);
}

double ClassCountFor(double maxValue, double firstValue, double classWidth) {
    const double maximum = RoundToShownPrecision(maxValue);
    const double first = RoundToShownPrecision(firstValue);
    const double width = RoundToShownPrecision(classWidth);
    // Off by a class at most where the quotient lies next to a whole number,
    // or by more where the width is too small for 15 digits to tell the bounds
    // apart; such a run is refused anyway.
    const double estimate = std::floor((maximum - first) / width);
    if (!std::isfinite(maximum) || !std::isfinite(first) || !std::isfinite(width) ||
        !(std::fabs(estimate) < kCorrectedEstimates))
        return estimate + 1;

    // The last class is the last one whose lower bound the maximum reaches,
    // compared as the table shows them; a negative width runs the other way.
    const auto reaches = [&](int classIndex) {
        const double bound = ClassLowerBound(firstValue, classWidth, classIndex);
        return width > 0 ? bound <= maximum : bound >= maximum;
    };
    int last = static_cast<int>(estimate);
    for (int step = 0; step < kCorrectionSteps && !reaches(last); ++step)
        --last;
    for (int step = 0; step < kCorrectionSteps && reaches(last + 1); ++step)
        ++last;
    return last + 1.0;
}

bool NeighbouringBoundsMeet(double firstValue, double classWidth, double classCount) {
    const int classes = UsableClassCount(classCount);
    double lower = ClassLowerBound(firstValue, classWidth, 0);
    for (int k = 0; k < classes; ++k) {
        const double upper = ClassLowerBound(firstValue, classWidth, k + 1);
        if (lower == upper)
            return true;
        lower = upper;
    }
    return false;
}

int UsableClassCount(double classCount) {
    // Written as a negated test so that a NaN count, which fails every
    // comparison, has no classes.
    if (!(classCount >= 1 && classCount <= AnalysisState::kMaxClassCount))
        return 0;
    return static_cast<int>(classCount);
}

namespace {

using Bounds = std::array<double, AnalysisState::kMaxClassCount + 1>;

// The class whose bounds hold the value, or -1. With a negative width every
// class is empty: its upper bound lies below its lower bound. An infinite or
// NaN value passes no test.
int ClassHolding(double value, const Bounds& bounds, int classCount) {
    for (int k = 0; k < classCount; ++k) {
        if (bounds[k] <= value && value < bounds[k + 1])
            return k;
    }
    return -1;
}

// Whether rounding the value to 15 digits could lift it onto the bound above
// it: rounding moves a value by at most half a unit of its 15th digit.
bool JustBelow(double value, double bound) {
    return value < bound && bound - std::fabs(bound) * 1e-14 <= value;
}

} // namespace

ClassCounts CountValuesIntoClasses(std::span<const double> values, double firstValue,
                                   double classWidth, double classCount) {
    ClassCounts counts;
    const int classes = UsableClassCount(classCount);
    if (classes == 0)
        return counts;

    Bounds lowerBounds{};
    for (int k = 0; k <= classes; ++k)
        lowerBounds[k] = ClassLowerBound(firstValue, classWidth, k);

    for (const double value : values) {
        // Too large to count (1e400 reads as infinity): loading has told the
        // pupil so, and no class can hold it.
        if (!std::isfinite(value))
            continue;
        // Compared as shown, like the bounds: 1.9999999999999998 shows as 2
        // and belongs to the class that starts at 2. A value at or above a
        // bound shows at or above it too, so only a value just below the
        // next bound up needs its 15-digit form, which spares the rounding of
        // nearly every value.
        int k = ClassHolding(value, lowerBounds, classes);
        if (JustBelow(value, lowerBounds[k + 1]))
            k = ClassHolding(RoundToShownPrecision(value), lowerBounds, classes);
        if (k >= 0) {
            ++counts.frequencies[k];
            ++counts.total;
        }
    }
    return counts;
}
