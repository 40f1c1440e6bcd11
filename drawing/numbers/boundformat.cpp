/*
 * Turns class bounds into text in one of two ways, settled in the constructor: by the class
 * width's own pattern through FormatNumber, or with a fixed count of decimals when the first value
 * needs more than the width. The fixed way works on the 15-digit decimal, rounds it and only then
 * spells it out.
 */
#include "boundformat.h"

#include "showndecimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// A width of 0.25 gives 2.5 and so two decimals; 0.5 gives a whole 5 and falls to the second test.
NumberPattern WidthsPattern(double classWidth) {
    if (10 * classWidth - std::floor(10 * classWidth) > 0)
        return NumberPattern::TwoDecimals;
    if (classWidth - std::floor(classWidth) > 0)
        return NumberPattern::OneDecimal;
    return NumberPattern::Width3;
}

int PatternDecimals(NumberPattern pattern) {
    switch (pattern) {
    case NumberPattern::TwoDecimals:
        return 2;
    case NumberPattern::OneDecimal:
        return 1;
    case NumberPattern::Width3:
    case NumberPattern::Width2:
        break;
    }
    return 0;
}

int DecimalsOfValue(double value) {
    return std::isfinite(value) ? DecimalsOf(ToShownDecimal(value)) : 0;
}

// No more decimals than keep the number within 15 significant digits.
int DecimalsWithinShownDigits(ShownDecimal decimal, int decimals) {
    // 123.45 leads at exponent 2, which leaves room for 12 decimals; from 10^15 up the room is
    // negative and becomes 0.
    return std::clamp(kShownDigits - 1 - LeadingExponent(decimal), 0, decimals);
}

// The decimal with exactly `decimals` digits after the full stop, zeros
// added; it must have no more than that. Zero has no sign.
QString FixedText(ShownDecimal decimal, int decimals) {
    std::array<char, 24> digitText{};
    const std::int64_t magnitude = std::llabs(decimal.mantissa);
    const char* const digitsEnd =
        std::to_chars(digitText.data(), digitText.data() + digitText.size(), magnitude).ptr;
    QString digits = QString::fromLatin1(digitText.data(), digitsEnd - digitText.data());
    if (decimal.exponent > 0)
        digits += QString(decimal.exponent, u'0');
    // The fraction digits the mantissa brings, then zeros up to `decimals`.
    const int fraction = decimal.exponent < 0 ? -decimal.exponent : 0;
    // At least one integer digit must remain: 5 x 10^-2 becomes "005", then "0.05".
    if (digits.size() <= fraction)
        digits.prepend(QString(fraction - digits.size() + 1, u'0'));
    QString text = decimal.mantissa < 0 ? QStringLiteral("-") : QString();
    text += digits.left(digits.size() - fraction);
    if (decimals > 0)
        text += u'.' + digits.right(fraction) + QString(decimals - fraction, u'0');
    return text;
}

} // namespace

BoundFormat::BoundFormat(double firstValue, double classWidth)
    : pattern_(WidthsPattern(classWidth)) {
    const int firstDecimals = DecimalsOfValue(firstValue);
    // The pattern can have more decimals than the width's 15-digit form: a width stored a hair
    // above 3 gets two, so a first value of 0.5 takes 2, not 1.
    if (firstDecimals > DecimalsOfValue(classWidth))
        decimals_ = std::max(firstDecimals, PatternDecimals(pattern_));
}

QString BoundFormat::text(double bound) const {
    // Infinities and NaN must leave here, since ToShownDecimal takes finite values only.
    if (decimals_ == kWidthsPattern || !std::isfinite(bound))
        return FormatNumber(bound, pattern_);
    const ShownDecimal shown = ToShownDecimal(bound);
    const int decimals = DecimalsWithinShownDigits(shown, decimals_);
    return FixedText(RoundedToDecimals(shown, decimals, DecimalRounding::HalfAwayFromZero),
                     decimals);
}

QString BoundFormat::textAtOrBelow(double finiteValue) const {
    const ShownDecimal shown = ToShownDecimal(finiteValue);
    if (decimals_ == kWidthsPattern && pattern_ == NumberPattern::Width3) {
        // The general form rounds nothing off the 15 digits.
        return FormatNumber(finiteValue, pattern_).trimmed();
    }
    const int decimals = decimals_ == kWidthsPattern ? PatternDecimals(pattern_)
                                                     : DecimalsWithinShownDigits(shown, decimals_);
    // Down goes towards minus infinity: with one decimal 2.37 gives 2.3 and -2.37 gives -2.4.
    // Rounding first also meets FixedText's limit on decimals.
    return FixedText(RoundedToDecimals(shown, decimals, DecimalRounding::Down), decimals);
}
