#include "classcounting.h"

#include "analysisstate.h"
#include "numberconversions.h"
#include "showndecimal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

// An exact decimal, which a shown decimal is; sums of them are made exactly.
using Decimal = ShownDecimal;

// Sums of two aligned mantissas must stay clear of the int64 range.
constexpr std::int64_t kMantissaLimit = 4'000'000'000'000'000'000;

int DigitCount(std::int64_t magnitude) {
    int digits = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++digits;
    }
    return digits;
}

std::int64_t PowerOfTen(int exponent) {
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

bool ScaleUp(std::int64_t& mantissa, int steps) {
    for (int i = 0; i < steps; ++i) {
        if (mantissa > kMantissaLimit / 10 || mantissa < -kMantissaLimit / 10)
            return false;
        mantissa *= 10;
    }
    return true;
}

// a + factor × b without rounding; nothing when the exact sum does not fit,
// which takes numbers whose magnitudes lie so far apart that the smaller one
// hardly matters to the sum.
std::optional<Decimal> ExactSum(Decimal a, Decimal b, int factor) {
    // A mantissa has at most 15 digits, so this keeps the product in range.
    constexpr int kFactorLimit = 4000;
    if (factor > kFactorLimit || factor < -kFactorLimit)
        return std::nullopt;
    b.mantissa *= factor;
    if (b.mantissa == 0)
        return a;
    if (a.mantissa == 0)
        return b;
    const int exponent = std::min(a.exponent, b.exponent);
    if (!ScaleUp(a.mantissa, a.exponent - exponent) || !ScaleUp(b.mantissa, b.exponent - exponent))
        return std::nullopt;
    return Decimal{a.mantissa + b.mantissa, exponent};
}

// Halves go away from zero, as in the drawings' fixed patterns.
Decimal RoundedToShownDigits(Decimal decimal) {
    const bool negative = decimal.mantissa < 0;
    std::int64_t magnitude = negative ? -decimal.mantissa : decimal.mantissa;
    const int excess = DigitCount(magnitude) - kShownDigits;
    if (excess > 0) {
        const std::int64_t divisor = PowerOfTen(excess);
        const std::int64_t remainder = magnitude % divisor;
        magnitude = magnitude / divisor + (remainder * 2 >= divisor ? 1 : 0);
        decimal.exponent += excess;
    }
    decimal.mantissa = negative ? -magnitude : magnitude;
    return decimal;
}

} // namespace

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
