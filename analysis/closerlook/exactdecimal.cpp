/*
 * Carries numbers as exact fractions and turns them into decimal text, working in big integers so
 * that rounding happens only where digits are cut off. ScaledMagnitude does that rounding for the
 * fixed text, for the reach test and for the cut to kShownDigits digits. The writers ask
 * TerminatesWithin whether a value ends in time and FixedWithinReach whether its fixed digits stay
 * short enough, then hand it to FixedText or GeneralText. No state is kept between calls.
 */
#include "exactdecimal.h"

#include "numberconversions.h"

#include <algorithm>
#include <string>

namespace {

// The exponent must not be negative: the cast would make it a huge power. Callers holding a signed
// exponent branch on it and move the power to the other side of the fraction.
ExactInteger TenToPower(int exponent) {
    return boost::multiprecision::pow(ExactInteger(10), static_cast<unsigned>(exponent));
}

// floor(|value| × 10^decimals + 1/2): the magnitude in units of the last
// decimal, halves away from zero.
ExactInteger ScaledMagnitude(const Exact& value, int decimals) {
    // Adding half a divisor before the integer division rounds; doubling both sides keeps that
    // half whole. 0.25 to one decimal is (2·1·10 + 4) / (2·4) = 3, so 0.3.
    const ExactInteger magnitude = abs(numerator(value));
    const ExactInteger& divisor = denominator(value);
    if (decimals >= 0)
        return (2 * magnitude * TenToPower(decimals) + divisor) / (2 * divisor);
    // Negative decimals round to tens, hundreds and so on: 150 with -2 gives (300 + 100) / 200 = 2
    // hundreds.
    const ExactInteger scaledDivisor = divisor * TenToPower(-decimals);
    return (2 * magnitude + scaledDivisor) / (2 * scaledDivisor);
}

// A minus sign would be counted as a digit, so this takes magnitudes only.
int DigitCount(const ExactInteger& whole) {
    return static_cast<int>(whole.str().size());
}

// The decimal exponent of the first digit of a value that is not zero:
// 0.25 gives -1, 150 gives 2.
int LeadingExponentOf(const Exact& value) {
    const ExactInteger magnitude = abs(numerator(value));
    const ExactInteger& divisor = denominator(value);
    // The digit counts give it or one more; 10^exponent decides.
    const int guess = DigitCount(magnitude) - DigitCount(divisor);
    // The power goes on whichever side keeps both integers. For 1/4 the guess is 1 - 1 = 0, 1 >= 4
    // fails, and the result is -1.
    const bool reaches = guess >= 0 ? magnitude >= divisor * TenToPower(guess)
                                    : magnitude * TenToPower(-guess) >= divisor;
    return reaches ? guess : guess - 1;
}

} // namespace

Exact ToExact(ShownDecimal decimal) {
    if (decimal.exponent >= 0)
        return Exact(ExactInteger(decimal.mantissa) * TenToPower(decimal.exponent));
    return Exact(ExactInteger(decimal.mantissa), TenToPower(-decimal.exponent));
}

Exact Fraction(int numerator, int denominator) {
    // Through cpp_int: GCC's -O2 misreads Boost's int-pair constructor as
    // reading uninitialised limbs.
    return Exact(ExactInteger(numerator), ExactInteger(denominator));
}

// Goes through the shown decimal, not the binary fraction, so 0.1 becomes exactly 1/10.
Exact ExactShown(double finiteValue) {
    return ToExact(ToShownDecimal(finiteValue));
}

Exact PowerOfTen(int exponent) {
    if (exponent >= 0)
        return Exact(TenToPower(exponent));
    return Exact(ExactInteger(1), TenToPower(-exponent));
}

bool TerminatesWithin(const Exact& value, int decimals) {
    return (numerator(value) * TenToPower(decimals)) % denominator(value) == 0;
}

QString FixedText(const Exact& value, int decimals) {
    const ExactInteger scaled = ScaledMagnitude(value, decimals);
    std::string digits = scaled.str();
    // Zeros are padded first so that a digit stands before the full stop: 5 with two decimals
    // becomes 「005」, then 「0.05」.
    if (static_cast<int>(digits.size()) <= decimals)
        digits.insert(0, decimals + 1 - digits.size(), '0');
    if (decimals > 0)
        digits.insert(digits.size() - decimals, 1, '.');
    if (value < 0 && scaled != 0)
        digits.insert(0, 1, '-');
    return QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size()));
}

QString ShortestText(const Exact& value, int maxDecimals) {
    return FixedText(value, DecimalsNeeded(value, maxDecimals));
}

QString ShortestText(ShownDecimal decimal) {
    // A zero sum can come with any exponent.
    return ShortestText(ToExact(decimal), DecimalsOf(decimal));
}

// A rounded value keeps its trailing zeros, which an exact one drops: 299/300 with two decimals is
// 「約 1.00」, 1/2 is 「0.5」.
QString ApproximateText(const Exact& value, int decimals) {
    if (TerminatesWithin(value, decimals))
        return ShortestText(value, decimals);
    return QStringLiteral("約 ") + FixedText(value, decimals);
}

QString ApproximateOrGeneralText(const Exact& value, int decimals) {
    // Past kGeneralMostDecimals no decimals are within reach: the count
    // needs no search beyond them.
    const int written = TerminatesWithin(value, decimals)
                            ? DecimalsNeeded(value, std::min(decimals, kGeneralMostDecimals + 1))
                            : decimals;
    // Reach is tested with the decimals really written, so a short value is not refused because
    // many were allowed.
    if (!FixedWithinReach(value, written))
        return GeneralText(value, true);
    return ApproximateText(value, decimals);
}

// With valueDecimals 1, 12 is written 「12.0」, 12.25 stays 「12.25」, and 12.125 becomes 「約 12.13」.
QString RepresentativeText(const Exact& value, int valueDecimals) {
    const int decimals = valueDecimals + 1;
    const int written = RepresentativeDecimals(value, valueDecimals);
    if (!FixedWithinReach(value, written))
        return GeneralText(value, true);
    if (!TerminatesWithin(value, decimals))
        return ApproximateText(value, decimals);
    return FixedText(value, written);
}

int RepresentativeDecimals(const Exact& value, int valueDecimals) {
    const int decimals = valueDecimals + 1;
    if (!TerminatesWithin(value, decimals))
        return decimals;
    return std::max(valueDecimals, DecimalsNeeded(value, decimals));
}

// Compares the rounded magnitude, so a value that rounding carries into one digit too many counts
// as out of reach. Testing the decimals first spares building large powers for nothing.
bool FixedWithinReach(const Exact& value, int decimals) {
    return decimals <= kGeneralMostDecimals &&
           ScaledMagnitude(value, decimals) < TenToPower(kShownDigits + decimals);
}

ShownRounding RoundedToShownDigits(const Exact& value) {
    if (value == 0)
        return {};
    // The last kept digit's exponent.
    int exponent = LeadingExponentOf(value) - (kShownDigits - 1);
    // In units of 10^exponent the value has kShownDigits digits before the point, and the rest is
    // rounded away.
    ExactInteger scaled = ScaledMagnitude(value, -exponent);
    // 9.999…95 rounds up to a digit more, whose last is a zero.
    if (scaled == TenToPower(kShownDigits)) {
        scaled /= 10;
        ++exponent;
    }
    const Exact kept =
        exponent >= 0 ? Exact(scaled * TenToPower(exponent)) : Exact(scaled, TenToPower(-exponent));
    ShownRounding rounding;
    rounding.exact = kept == abs(value);
    // Drops trailing zeros, so 150 ends as mantissa 15 with exponent 1. The loop ends because the
    // leading digit keeps scaled above zero.
    while (scaled % 10 == 0) {
        scaled /= 10;
        ++exponent;
    }
    const auto mantissa = scaled.convert_to<std::int64_t>();
    rounding.decimal = {value < 0 ? -mantissa : mantissa, exponent};
    return rounding;
}

QString GeneralText(const Exact& value, bool markRounding) {
    const ShownRounding rounding = RoundedToShownDigits(value);
    const QString text = ::GeneralText(rounding.decimal);
    return markRounding && !rounding.exact ? QStringLiteral("約 ") + text : text;
}

// A rounding in fixed digits stays unmarked here; only the general form can carry 「約 」.
QString FixedOrGeneralText(const Exact& value, int decimals) {
    if (!FixedWithinReach(value, decimals))
        return GeneralText(value, true);
    return FixedText(value, decimals);
}

QString ShortestOrGeneralText(ShownDecimal decimal) {
    // FixedWithinReach of the decimal's own digits, read off them without an
    // exact fraction: a copied list writes every one of 100,000 values.
    const bool withinReach =
        decimal.mantissa == 0 ||
        (DecimalsOf(decimal) <= kGeneralMostDecimals && LeadingExponent(decimal) < kShownDigits);
    return withinReach ? ShortestText(decimal) : ::GeneralText(decimal);
}

// Tries each count in turn: 1/4 fails at 0 and 1 and stops at 2. A value that does not terminate
// in time gives maxDecimals without any sign of it, so callers that care ask TerminatesWithin
// themselves.
int DecimalsNeeded(const Exact& value, int maxDecimals) {
    int decimals = 0;
    while (decimals < maxDecimals && !TerminatesWithin(value, decimals))
        ++decimals;
    return decimals;
}

ExactInteger FloorOf(const Exact& value) {
    const ExactInteger& n = numerator(value);
    const ExactInteger& d = denominator(value);
    ExactInteger quotient = n / d;
    // Integer division cuts toward zero, so a negative value with a remainder needs one less: -7/2
    // gives -3, then -4.
    if (n < 0 && quotient * d != n)
        --quotient;
    return quotient;
}

double ToDouble(const Exact& value) {
    return value.convert_to<double>();
}
