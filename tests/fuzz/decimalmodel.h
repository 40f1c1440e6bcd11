#pragma once

#include <string>
#include <string_view>

// Decimal arithmetic for the fuzz targets' checks, sharing no code with the
// program's number writing: digits in a string, every step done by hand, the C
// library only for the exact digits of a double and for the nearest double of
// a decimal.

// ±d0.d1d2... × 10^exponent; no leading or trailing zeros, no digits for zero.
struct ModelDecimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool isZero() const { return digits.empty(); }
    friend bool operator==(const ModelDecimal&, const ModelDecimal&) = default;
};

// Every digit of a finite double, exactly.
ModelDecimal ExactDecimal(double finiteValue);

// Rounded to 15 significant digits, halves away from zero.
ModelDecimal RoundedTo15Digits(const ModelDecimal& decimal);

// RoundedTo15Digits(ExactDecimal(value)), mostly without printing every digit.
ModelDecimal ShownDecimalOf(double finiteValue);

// The double nearest to the decimal, read by strtod in the C locale.
double NearestDoubleOf(const ModelDecimal& decimal);

// The decimal written with exactly `decimals` decimals, halves away from zero,
// a minus sign only when something non-zero is left: "0.13", "-2.5", "0.00".
std::string FixedText(const ModelDecimal& decimal, int decimals);

// The shortest text of the decimal: plain for exponents -4 to 14 ("0.0001",
// "12.5"), otherwise one digit before the full stop and an exponent of at
// least two digits ("1.5E-05", "1E+15"); right-aligned in `width` characters.
std::string GeneralText(const ModelDecimal& decimal, int width);

// Exact a + factor × b, for decimals of 15 digits and small factors.
ModelDecimal Sum(const ModelDecimal& a, const ModelDecimal& b, int factor);

// -1, 0 or 1 as a is below, equal to or above b, exactly.
int Compare(const ModelDecimal& a, const ModelDecimal& b);
