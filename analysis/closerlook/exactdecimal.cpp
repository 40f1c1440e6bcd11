#include "exactdecimal.h"

#include <algorithm>
#include <string>

namespace {

ExactInteger TenToPower(int exponent) {
    return boost::multiprecision::pow(ExactInteger(10), static_cast<unsigned>(exponent));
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
    const ExactInteger magnitude = abs(numerator(value));
    const ExactInteger& divisor = denominator(value);
    // floor(|value| × 10^decimals + 1/2): halves away from zero.
    const ExactInteger scaled = (2 * magnitude * TenToPower(decimals) + divisor) / (2 * divisor);
    std::string digits = scaled.str();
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

QString ApproximateText(const Exact& value, int decimals) {
    if (TerminatesWithin(value, decimals))
        return ShortestText(value, decimals);
    return QStringLiteral("約 ") + FixedText(value, decimals);
}

QString RepresentativeText(const Exact& value, int valueDecimals) {
    const int decimals = valueDecimals + 1;
    if (!TerminatesWithin(value, decimals))
        return ApproximateText(value, decimals);
    return FixedText(value, std::max(valueDecimals, DecimalsNeeded(value, decimals)));
}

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
    if (n < 0 && quotient * d != n)
        --quotient;
    return quotient;
}

double ToDouble(const Exact& value) {
    return value.convert_to<double>();
}
