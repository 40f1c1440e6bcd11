#pragma once

#include "showndecimal.h"

#include <cstdint>
#include <QString>

class TextInkQuery;

// The 箱ひげ図 tab's number line: ticks every 1, 2 or 5 × 10^k, each
// labelled. Values of every size a double holds, from subnormal ones such as
// 2.5E-323 to 1.7E+308, are measured in units of 10^shift, so that neither
// the span nor a step overflows or loses its digits: for every value from
// about 1E-200 to 1E+200 the unit is 1, and the ticks are those the line
// has always had.
struct NumberLineTicks {
    // The line's values are value × 10^-shift.
    int shift = 0;
    // In units.
    double first = 0;
    double step = 1;
    int count = 2;
    // Tick i is (firstIndex + i) × factor × 10^exponent, exactly.
    std::int64_t firstIndex = 0;
    int factor = 1;
    int exponent = 0;
    // Labels in the general form (「1E+300」), where fixed digits would
    // reach past what it writes so: otherwise with the step's decimals.
    bool general = false;

    // Tick i's place in units.
    double at(int i) const { return first + i * step; }
    double last() const { return at(count - 1); }
    // A value's place in units.
    double unitsOf(double value) const;
    // Tick i's value, exactly.
    ShownDecimal decimalAt(int i) const;
    // 「150」, 「0.5」, 「-2E-323」: never 「-0」.
    QString text(int i) const;
};

// value × 10^exponent, in steps that stay within the double range where the
// result does.
double ScaledByPowerOfTen(double value, int exponent);

// Steps of 1, 2 or 5 × 10^k from the smallest that gives at most ten steps
// over low .. high; the first whose labels keep a number's gap at this width.
// Equal ends are widened by 1 where the general form writes the value in
// fixed digits (0, or 0.0001 up to below 1E+15), otherwise by the power of ten
// of its first digit.
NumberLineTicks NumberLineTicksFor(double low, double high, double width, double points,
                                   TextInkQuery& measure);
