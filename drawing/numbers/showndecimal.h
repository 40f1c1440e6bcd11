#pragma once

#include <array>
#include <cstdint>

// All the decimal arithmetic of the program, on one type.
//
// A number as the pupil sees it is its decimal form rounded to 15 significant
// digits, the precision every number is written with. Class bounds are
// compared at this precision too, so a value shown on a bound is counted in
// the class that starts there.
inline constexpr int kShownDigits = 15;

// mantissa × 10^exponent, exactly; the sign is the mantissa's.
struct ShownDecimal {
    std::int64_t mantissa = 0;
    int exponent = 0;
};

// The 15-digit decimal of a finite value, trailing zeros dropped, so that
// short decimals such as 335.02 keep short mantissas.
ShownDecimal ToShownDecimal(double finiteValue);

// The double nearest to the decimal; beyond the double range, an infinity or a
// zero of the decimal's sign.
double NearestDouble(ShownDecimal decimal);

// The value rounded to 15 significant digits; infinities and NaN pass through.
double RoundToShownPrecision(double value);

// a + factor × b, worked out exactly and rounded once to 15 significant
// digits, halves away from zero, as the drawings' fixed patterns round. Exact
// for every pair of decimals, however far apart their magnitudes lie.
ShownDecimal RoundedSum(ShownDecimal a, ShownDecimal b, int factor);

// How RoundedToDecimals treats the digits it drops.
enum class DecimalRounding {
    HalfAwayFromZero, // as the drawings' fixed patterns round: 0.125 to 0.13
    Down,             // toward minus infinity: 0.129 to 0.12, -0.121 to -0.13
};

// The decimal with at most `decimals` digits after the full stop (0 or more),
// trailing zeros dropped.
ShownDecimal RoundedToDecimals(ShownDecimal decimal, int decimals, DecimalRounding rounding);

// The digits after the full stop of the decimal, trailing zeros not counted:
// 2.25 has 2, 150 has 0.
int DecimalsOf(ShownDecimal decimal);

// The decimal exponent of the decimal's first digit: 0.25 gives -1, 150 gives
// 2; 0 for zero.
int LeadingExponent(ShownDecimal decimal);

// Writes the 15 significant digits of a non-negative finite value as
// characters, zeros after the last significant one, and returns the decimal
// exponent of the first: 0.25 gives "250000000000000" and -1.
int WriteShownDigits(double finiteMagnitude, std::array<char, kShownDigits>& digits);
