#include "classcounting.h"

#include "analysisstate.h"
#include "numberconversions.h"
#include "showndecimal.h"

#include <array>
#include <cmath>

double ClassLowerBound(double firstValue, double classWidth, int classIndex) {
    if (classIndex == 0)
        return RoundToShownPrecision(firstValue);
    if (std::isfinite(firstValue) && std::isfinite(classWidth)) {
        if (const auto sum =
                ExactSum(ToShownDecimal(firstValue), ToShownDecimal(classWidth), classIndex))
            return NearestDouble(RoundedToShownDigits(*sum));
    }
    return RoundToShownPrecision(firstValue + classIndex * classWidth);
}

double ClassCountFor(double maxValue, double firstValue, double classWidth) {
    double difference = maxValue - firstValue;
    if (std::isfinite(maxValue) && std::isfinite(firstValue)) {
        // Not rounded to 15 digits: the quotient is, and rounding twice could
        // move a quotient that should be whole off its whole number.
        if (const auto exact = ExactSum(ToShownDecimal(maxValue), ToShownDecimal(firstValue), -1))
            difference = NearestDouble(*exact);
    }
    return std::floor(RoundToShownPrecision(difference / classWidth)) + 1;
}

int UsableClassCount(double classCount) {
    // Written as a negated test so that a NaN count, which fails every
    // comparison, has no classes.
    if (!(classCount >= 1 && classCount <= AnalysisState::kMaxClassCount))
        return 0;
    return static_cast<int>(classCount);
}

void CountValuesIntoClasses(AnalysisState& state) {
    const int classCount = UsableClassCount(state.ClassCount);
    if (classCount == 0)
        return;

    std::array<double, AnalysisState::kMaxClassCount + 1> lowerBounds{};
    for (int k = 0; k <= classCount; ++k)
        lowerBounds[k] = ClassLowerBound(state.FirstValue, state.ClassWidth, k);

    const int lineCount = std::min(state.LineCount, AnalysisState::kDataLineSlots);
    for (int line = 1; line < lineCount; ++line) {
        const double value = TextToNumber(state.DataLines[line]);
        // With a negative width every class is empty: its upper bound lies
        // below its lower bound. An infinite or NaN value passes no test.
        for (int k = 0; k < classCount; ++k) {
            if (lowerBounds[k] <= value && value < lowerBounds[k + 1]) {
                ++state.Frequencies[k];
                ++state.TotalCount;
            }
        }
    }
}
