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

// Writes the 15 significant digits of a non-negative finite value as
// characters, zeros after the last significant one, and returns the decimal
// exponent of the first: 0.25 gives "250000000000000" and -1.
int WriteShownDigits(double finiteMagnitude, std::array<char, kShownDigits>& digits);
