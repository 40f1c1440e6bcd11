#include "showndecimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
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
