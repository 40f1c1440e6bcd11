#include "classcounting.h"

#include "analysisstate.h"
#include "numberconversions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

namespace {

constexpr int kShownDigits = 15;

// mantissa × 10^exponent, exactly.
struct Decimal {
    std::int64_t mantissa = 0;
    int exponent = 0;
};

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

// The 15-significant-digit decimal of a finite number, trailing zeros dropped
// so that short decimals such as 335.02 keep short mantissas.
Decimal ShownDecimal(double value) {
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value,
                                       std::chars_format::scientific, kShownDigits - 1);
    const char* position = text.data();
    const bool negative = *position == '-';
    if (negative)
        ++position;
    Decimal decimal;
    for (; position != written.ptr && *position != 'e'; ++position) {
        if (*position != '.')
            decimal.mantissa = decimal.mantissa * 10 + (*position - '0');
    }
    if (position != written.ptr) {
        ++position;
        if (*position == '+')
            ++position;
        std::from_chars(position, written.ptr, decimal.exponent);
    }
    decimal.exponent -= kShownDigits - 1;
    if (decimal.mantissa == 0)
        return {};
    while (decimal.mantissa % 10 == 0) {
        decimal.mantissa /= 10;
        ++decimal.exponent;
    }
    if (negative)
        decimal.mantissa = -decimal.mantissa;
    return decimal;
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

// The double nearest to the decimal; beyond the double range, an infinity or
// a zero of the decimal's sign.
double NearestDouble(Decimal decimal) {
    // An int64 mantissa takes at most 20 characters, an int exponent 11.
    std::array<char, 40> text{};
    char* const mantissaEnd = std::to_chars(text.data(), text.data() + 21, decimal.mantissa).ptr;
    std::array<char, 16> exponent{'e'};
    char* const exponentEnd =
        std::to_chars(exponent.data() + 1, exponent.data() + exponent.size(), decimal.exponent).ptr;
    char* const end = std::copy(exponent.data(), exponentEnd, mantissaEnd);
    double value = 0;
    const auto read = std::from_chars(text.data(), end, value);
    if (read.ec == std::errc::result_out_of_range) {
        const std::int64_t magnitude = decimal.mantissa < 0 ? -decimal.mantissa : decimal.mantissa;
        const bool large = DigitCount(magnitude) + decimal.exponent > 0;
        value = std::copysign(large ? std::numeric_limits<double>::infinity() : 0.0,
                              static_cast<double>(decimal.mantissa));
    }
    return value;
}

} // namespace

double RoundToShownPrecision(double value) {
    if (!std::isfinite(value))
        return value;
    // Zero keeps its sign: -0 < 0 is false, so it compares as 0 anyway.
    if (value == 0)
        return value;
    return NearestDouble(ShownDecimal(value));
}

double ClassLowerBound(double firstValue, double classWidth, int classIndex) {
    if (classIndex == 0)
        return RoundToShownPrecision(firstValue);
    if (std::isfinite(firstValue) && std::isfinite(classWidth)) {
        if (const auto sum =
                ExactSum(ShownDecimal(firstValue), ShownDecimal(classWidth), classIndex))
            return NearestDouble(RoundedToShownDigits(*sum));
    }
    return RoundToShownPrecision(firstValue + classIndex * classWidth);
}

double ClassCountFor(double maxValue, double firstValue, double classWidth) {
    double difference = maxValue - firstValue;
    if (std::isfinite(maxValue) && std::isfinite(firstValue)) {
        // Not rounded to 15 digits: the quotient is, and rounding twice could
        // move a quotient that should be whole off its whole number.
        if (const auto exact = ExactSum(ShownDecimal(maxValue), ShownDecimal(firstValue), -1))
            difference = NearestDouble(*exact);
    }
    return std::floor(RoundToShownPrecision(difference / classWidth)) + 1;
}

void CountValuesIntoClasses(AnalysisState& state) {
    // Written as a negated test so that a NaN count, which fails every
    // comparison, counts nothing.
    if (!(state.ClassCount >= 1 && state.ClassCount <= AnalysisState::kMaxClassCount))
        return;
    const int classCount = static_cast<int>(state.ClassCount);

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
