#include "showndecimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

ShownDecimal ToShownDecimal(double finiteValue) {
    // to_chars never consults the locale, unlike printf and QString::number.
    // The text reads "-d.dddddddddddddde+XX".
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), finiteValue,
                                       std::chars_format::scientific, kShownDigits - 1);
    const char* position = text.data();
    const bool negative = *position == '-';
    if (negative)
        ++position;
    ShownDecimal decimal;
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

double NearestDouble(ShownDecimal decimal) {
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
        // Only the decimal exponent of the leading digit decides which end.
        std::int64_t magnitude = decimal.mantissa < 0 ? -decimal.mantissa : decimal.mantissa;
        int leadingExponent = decimal.exponent;
        for (; magnitude >= 10; magnitude /= 10)
            ++leadingExponent;
        value = std::copysign(leadingExponent >= 0 ? std::numeric_limits<double>::infinity() : 0.0,
                              static_cast<double>(decimal.mantissa));
    }
    return value;
}

double RoundToShownPrecision(double value) {
    // Zero keeps its sign: -0 < 0 is false, so it compares as 0 anyway.
    if (!std::isfinite(value) || value == 0)
        return value;
    return NearestDouble(ToShownDecimal(value));
}

namespace {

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

} // namespace

std::optional<ShownDecimal> ExactSum(ShownDecimal a, ShownDecimal b, int factor) {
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
    return ShownDecimal{a.mantissa + b.mantissa, exponent};
}

ShownDecimal RoundedToShownDigits(ShownDecimal decimal) {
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

int WriteShownDigits(double finiteMagnitude, std::array<char, kShownDigits>& digits) {
    const ShownDecimal shown = ToShownDecimal(finiteMagnitude);
    digits.fill('0');
    // At most 15 digits, written straight into place; the rest stay zeros.
    char* const first = digits.data();
    const char* const end = std::to_chars(first, first + digits.size(), shown.mantissa).ptr;
    return shown.exponent + int(end - first) - 1;
}
