#include "showndecimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

// True when |value| lies exactly halfway between mantissa × 10^exponent and
// the next 15-digit decimal above it. to_chars breaks such a tie to the even
// neighbour; the program's rounding goes away from zero, as it does for the
// decimals of the fixed patterns.
bool IsHalfwayAbove(double magnitude, std::int64_t mantissa, int exponent) {
    // The midpoint is n × 10^f with n odd: n × 5^f × 2^f.
    const std::int64_t n = mantissa * 10 + 5;
    const int f = exponent - 1;
    // magnitude = odd × 2^twos, exactly.
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);
    std::int64_t odd = static_cast<std::int64_t>(std::ldexp(fraction, 53));
    int twos = binaryExponent - 53;
    while (odd % 2 == 0) {
        odd /= 2;
        ++twos;
    }
    if (twos != f)
        return false;
    std::int64_t power = 1;
    for (int i = 0; i < (f < 0 ? -f : f); ++i) {
        if (power > std::numeric_limits<std::int64_t>::max() / 5)
            return false;
        power *= 5;
    }
    if (f < 0)
        return n % power == 0 && odd == n / power;
    return n <= std::numeric_limits<std::int64_t>::max() / power && odd == n * power;
}

} // namespace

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
    if (decimal.mantissa % 2 == 0 &&
        IsHalfwayAbove(std::fabs(finiteValue), decimal.mantissa, decimal.exponent))
        ++decimal.mantissa;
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

// 38 decimal digits: room for two 37-digit mantissas and their sum.
__extension__ typedef __int128 WideInteger;

// The operands are aligned at most this many digits below the larger one's
// leading digit; digits further down only matter through being non-zero.
constexpr int kAlignedDigits = 36;

constexpr int kWideDigits = 38;

constexpr std::array<WideInteger, kWideDigits + 1> kPowersOfTen = [] {
    std::array<WideInteger, kWideDigits + 1> powers{};
    powers[0] = 1;
    for (int i = 1; i <= kWideDigits; ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

WideInteger PowerOfTen(int exponent) {
    return kPowersOfTen[exponent];
}

int DigitCount(WideInteger magnitude) {
    int digits = 1;
    while (digits < kWideDigits && magnitude >= kPowersOfTen[digits])
        ++digits;
    return digits;
}

struct WideDecimal {
    WideInteger mantissa = 0;
    int exponent = 0;
};

int LeadingExponent(WideDecimal decimal) {
    return decimal.exponent +
           DigitCount(decimal.mantissa < 0 ? -decimal.mantissa : decimal.mantissa) - 1;
}

// The decimal as a mantissa at 10^exponent. Digits below 10^(exponent + 1)
// are cut off, and a last digit 1 in their place stands for any non-zero ones
// among them: the result then lies strictly between the same two multiples of
// 10^(exponent + 1) as the decimal, which is all that rounding to fewer
// digits can see.
WideInteger AlignedAt(WideDecimal decimal, int exponent) {
    if (decimal.exponent >= exponent)
        return decimal.mantissa * PowerOfTen(decimal.exponent - exponent);
    const int dropped = exponent + 1 - decimal.exponent;
    const WideInteger sign = decimal.mantissa < 0 ? -1 : 1;
    const WideInteger magnitude = decimal.mantissa * sign;
    // 10^38 exceeds every mantissa, which is then cut off whole.
    const WideInteger divisor = dropped >= kWideDigits ? 0 : PowerOfTen(dropped);
    const WideInteger kept = divisor == 0 ? 0 : magnitude / divisor;
    const bool anyDropped = divisor == 0 ? magnitude != 0 : magnitude % divisor != 0;
    return sign * (kept * 10 + (anyDropped ? 1 : 0));
}

ShownDecimal RoundedToShownDigits(WideDecimal decimal) {
    const bool negative = decimal.mantissa < 0;
    WideInteger magnitude = negative ? -decimal.mantissa : decimal.mantissa;
    const int excess = DigitCount(magnitude) - kShownDigits;
    if (excess > 0) {
        const WideInteger divisor = PowerOfTen(excess);
        const WideInteger remainder = magnitude % divisor;
        magnitude = magnitude / divisor + (remainder * 2 >= divisor ? 1 : 0);
        decimal.exponent += excess;
    }
    ShownDecimal rounded{static_cast<std::int64_t>(magnitude), decimal.exponent};
    while (rounded.mantissa != 0 && rounded.mantissa % 10 == 0) {
        rounded.mantissa /= 10;
        ++rounded.exponent;
    }
    if (negative)
        rounded.mantissa = -rounded.mantissa;
    return rounded;
}

} // namespace

ShownDecimal RoundedSum(ShownDecimal a, ShownDecimal b, int factor) {
    const WideDecimal first{a.mantissa, a.exponent};
    const WideDecimal second{WideInteger(b.mantissa) * factor, b.exponent};
    if (second.mantissa == 0)
        return RoundedToShownDigits(first);
    if (first.mantissa == 0)
        return RoundedToShownDigits(second);
    // Only an operand far smaller than the other loses digits to the cut, and
    // then the sum keeps a leading digit within one place of the larger one's,
    // so its 15 digits end far above the cut.
    const int exponent = std::max(LeadingExponent(first), LeadingExponent(second)) - kAlignedDigits;
    return RoundedToShownDigits(
        WideDecimal{AlignedAt(first, exponent) + AlignedAt(second, exponent), exponent});
}

int WriteShownDigits(double finiteMagnitude, std::array<char, kShownDigits>& digits) {
    const ShownDecimal shown = ToShownDecimal(finiteMagnitude);
    digits.fill('0');
    // At most 15 digits, written straight into place; the rest stay zeros.
    char* const first = digits.data();
    const char* const end = std::to_chars(first, first + digits.size(), shown.mantissa).ptr;
    return shown.exponent + int(end - first) - 1;
}

ShownDecimal RoundedToDecimals(ShownDecimal decimal, int decimals, DecimalRounding rounding) {
    if (decimal.exponent >= -decimals)
        return decimal;
    // A mantissa of 15 digits or so lies far below half of 10^19: every digit
    // then drops, and only whether any of them is non-zero remains.
    const int dropped = -decimals - decimal.exponent;
    const std::int64_t divisor = dropped <= 18 ? static_cast<std::int64_t>(PowerOfTen(dropped)) : 0;
    std::int64_t kept = divisor == 0 ? 0 : decimal.mantissa / divisor;
    const std::int64_t rest = divisor == 0 ? decimal.mantissa : decimal.mantissa % divisor;
    const std::int64_t restMagnitude = rest < 0 ? -rest : rest;
    if (rounding == DecimalRounding::HalfAwayFromZero) {
        if (divisor != 0 && restMagnitude >= divisor - restMagnitude)
            kept += rest < 0 ? -1 : 1;
    } else if (rest < 0) {
        // Division cuts toward zero; below zero, down is one further.
        --kept;
    }
    ShownDecimal rounded{kept, -decimals};
    if (rounded.mantissa == 0)
        return {};
    while (rounded.mantissa % 10 == 0) {
        rounded.mantissa /= 10;
        ++rounded.exponent;
    }
    return rounded;
}

int DecimalsOf(ShownDecimal decimal) {
    // Trailing zeros of a mantissa that was not made by ToShownDecimal count
    // for nothing either.
    while (decimal.mantissa != 0 && decimal.mantissa % 10 == 0) {
        decimal.mantissa /= 10;
        ++decimal.exponent;
    }
    return decimal.mantissa == 0 || decimal.exponent >= 0 ? 0 : -decimal.exponent;
}

int LeadingExponent(ShownDecimal decimal) {
    if (decimal.mantissa == 0)
        return 0;
    return LeadingExponent(WideDecimal{decimal.mantissa, decimal.exponent});
}
