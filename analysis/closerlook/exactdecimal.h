#pragma once

#include "showndecimal.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <QString>

// Exact rationals for the window's numbers. Boost's cpp_rational is header-only,
// so the program links nothing new and start-up stays as it is.
using Exact = boost::multiprecision::cpp_rational;
using ExactInteger = boost::multiprecision::cpp_int;

Exact ToExact(ShownDecimal decimal);

// numerator ÷ denominator, for counts.
Exact Fraction(int numerator, int denominator);

// The value's 15-digit decimal form, exactly.
Exact ExactShown(double finiteValue);

// 10^exponent for any sign of the exponent.
Exact PowerOfTen(int exponent);

bool TerminatesWithin(const Exact& value, int decimals);

// Rounded half away from zero to exactly that many decimals; a value that
// rounds to zero has no minus sign.
QString FixedText(const Exact& value, int decimals);

// The shortest exact form of a value that terminates within maxDecimals
// decimals: no trailing zeros, no full stop without decimals.
QString ShortestText(const Exact& value, int maxDecimals);

// The shortest exact form of a 15-digit decimal.
QString ShortestText(ShownDecimal decimal);

// Exactly when the value terminates within that many decimals, otherwise
// rounded to that many and marked 「約 」: how the window writes its means.
QString ApproximateText(const Exact& value, int decimals);

// As ApproximateText writes it, or where those fixed digits reach past what
// FixedWithinReach allows (means of values such as 1e300 or 2.5e-323), as
// GeneralText writes it, marked 「約 」 where it rounds.
QString ApproximateOrGeneralText(const Exact& value, int decimals);

// How the window writes a representative value of values with that many
// decimals: exactly when one decimal more holds it, with as many decimals at
// least (「12.0」), otherwise as ApproximateText with one decimal more. Where
// those fixed digits reach past what FixedWithinReach allows (values such as
// 1e300 or 2.5e-323), as GeneralText writes it, marked 「約 」.
QString RepresentativeText(const Exact& value, int valueDecimals);

// The decimals RepresentativeText writes the value with in fixed digits.
int RepresentativeDecimals(const Exact& value, int valueDecimals);

// Whether the value in fixed digits with that many decimals stays within
// what the general form of the pictures' numbers (FormatNumber's Width
// patterns) ever writes in fixed digits: at most kShownDigits digits before
// the full stop and kGeneralMostDecimals after it.
bool FixedWithinReach(const Exact& value, int decimals);

// The value rounded half away from zero to kShownDigits significant digits,
// and whether that is the value itself.
struct ShownRounding {
    ShownDecimal decimal;
    bool exact = true;
};
ShownRounding RoundedToShownDigits(const Exact& value);

// The value rounded to kShownDigits significant digits in the general form
// of FormatNumber's Width patterns (「1E+300」), and with 「約 」 in front when
// marked and that rounding is not the value itself.
QString GeneralText(const Exact& value, bool markRounding);

// The value with that many decimals as FixedText writes it, or where those
// fixed digits reach past what FixedWithinReach allows, as GeneralText writes
// it, marked: how the table writes its bounds and 階級値.
QString FixedOrGeneralText(const Exact& value, int decimals);

// A 15-digit decimal as ShortestText writes it (「152」, 「0.25」), or where
// its fixed digits reach past what FixedWithinReach allows, in the general
// form (「1E+300」, 「2.47032822920623E-323」): exact either way, and read back
// by TextToNumber as the same decimal, so a field can hold it.
QString ShortestOrGeneralText(ShownDecimal decimal);

// The fewest decimals that write the value exactly, for a value that
// terminates within maxDecimals.
int DecimalsNeeded(const Exact& value, int maxDecimals);

// Toward minus infinity.
ExactInteger FloorOf(const Exact& value);

// Near enough for positions in a drawing.
double ToDouble(const Exact& value);
