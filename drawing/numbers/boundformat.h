#pragma once

#include "numberconversions.h"

#include <QString>

// How a table writes its class bounds, decided once for its first value and
// class width and used wherever a bound is shown in its terms.
//
// The width chooses a pattern: "0.00" when it has a second decimal, "0.0"
// when it has a first, "@@@" for a whole width (tested on the width's binary
// value, so that 0.1 + 0.2 gets two). A first value with more decimals than
// the width, both taken at their 15 significant digits, would be shown
// rounded by that pattern (2.25 by 0.5 as 「2.3 ～ 2.8」); its bounds are then
// written with as many decimals as the first value has, or the pattern has if
// that is more, and never past the 15th significant digit, so that each is
// shown exactly.
class BoundFormat {
public:
    BoundFormat(double firstValue, double classWidth);

    // The bound as the table writes it; the pattern "@@@" right-aligns it in
    // three characters.
    QString text(double bound) const;

    // The largest number this format writes without rounding that is not
    // above the value's 15-digit form, unpadded: a first value that the
    // value is not below.
    QString textAtOrBelow(double finiteValue) const;

private:
    // The number of decimals, or kWidthsPattern where the width's own
    // pattern is kept.
    static constexpr int kWidthsPattern = -1;

    NumberPattern pattern_;
    int decimals_ = kWidthsPattern;
};
