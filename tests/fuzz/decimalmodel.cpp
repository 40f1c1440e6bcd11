#include "decimalmodel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

// The strings here grow by characters and whole strings, never by a short
// literal assigned or put in front: at -O3, GCC 12 reports a false overlap
// (-Wrestrict) inside libstdc++ for those.

namespace {

void Normalise(ModelDecimal& decimal) {
    const std::size_t first = decimal.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        decimal = ModelDecimal{};
        return;
    }
    decimal.digits.erase(0, first);
    decimal.exponent -= static_cast<int>(first);
    decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
}

// Adds one at digit index `last`, carrying to the left; returns true when the
// carry runs out of the leftmost digit.
bool IncrementAt(std::string& digits, std::size_t last) {
    for (std::size_t i = last + 1; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}

} // namespace

ModelDecimal ExactDecimal(double finiteValue) {
    // 800 digits are more than any double's exact decimal expansion has.
    char text[900];
    std::snprintf(text, sizeof text, "%.800e", std::fabs(finiteValue));
    const char* const e = std::strchr(text, 'e');
    ModelDecimal decimal;
    decimal.digits.push_back(text[0]);
    decimal.digits.append(text + 2, std::size_t(e - (text + 2)));
    decimal.exponent = std::atoi(e + 1);
    Normalise(decimal);
    decimal.negative = std::signbit(finiteValue) && !decimal.isZero();
    return decimal;
}

ModelDecimal RoundedTo15Digits(const ModelDecimal& decimal) {
    if (decimal.digits.size() <= 15)
        return decimal;
    ModelDecimal rounded = decimal;
    const bool up = rounded.digits[15] >= '5';
    rounded.digits.resize(15);
    if (up && IncrementAt(rounded.digits, 14)) {
        rounded.digits.insert(rounded.digits.begin(), '1');
        ++rounded.exponent;
    }
    Normalise(rounded);
    rounded.negative = decimal.negative;
    return rounded;
}

ModelDecimal ShownDecimalOf(double finiteValue) {
    // A whole number of up to 15 digits is its own 15-digit form.
    if (std::fabs(finiteValue) < 1e15 && std::floor(finiteValue) == finiteValue) {
        char whole[32];
        std::snprintf(whole, sizeof whole, "%.0f", std::fabs(finiteValue));
        ModelDecimal decimal;
        decimal.digits = whole;
        decimal.exponent = int(decimal.digits.size()) - 1;
        Normalise(decimal);
        decimal.negative = std::signbit(finiteValue) && !decimal.isZero();
        return decimal;
    }
    // 41 digits rounded by printf agree with the exact ones in their first 16
    // unless the rounding carried into them, which leaves zeros behind.
    char text[64];
    std::snprintf(text, sizeof text, "%.40e", std::fabs(finiteValue));
    const char* const e = std::strchr(text, 'e');
    // d.ddd...: digit 16 is text[17], digit 41 the last before the e.
    if (std::all_of(static_cast<const char*>(text) + 17, e, [](char c) { return c == '0'; }))
        return RoundedTo15Digits(ExactDecimal(finiteValue));
    ModelDecimal decimal;
    decimal.negative = std::signbit(finiteValue);
    decimal.digits.assign(text, 1);
    decimal.digits.append(text + 2, 15);
    decimal.exponent = std::atoi(e + 1);
    // Digit 16 stays and only decides the rounding; trailing zeros go there.
    return RoundedTo15Digits(decimal);
}

double NearestDoubleOf(const ModelDecimal& decimal) {
    if (decimal.isZero())
        return decimal.negative ? -0.0 : 0.0;
    std::string text = decimal.negative ? "-" : "";
    text += decimal.digits.substr(0, 1) + "." + decimal.digits.substr(1) + "e" +
            std::to_string(decimal.exponent);
    return strtod_l(text.c_str(), nullptr, CLocale());
}

std::string FixedText(const ModelDecimal& decimal, int decimals) {
    // The whole number |value| × 10^decimals, rounded, as digits.
    const long keep = long(decimal.exponent) + decimals + 1;
    std::string scaled;
    if (keep > 0) {
        for (long i = 0; i < keep; ++i)
            scaled += i < long(decimal.digits.size()) ? decimal.digits[std::size_t(i)] : '0';
        if (keep < long(decimal.digits.size()) && decimal.digits[std::size_t(keep)] >= '5' &&
            IncrementAt(scaled, scaled.size() - 1))
            scaled.insert(scaled.begin(), '1');
    } else {
        scaled.push_back(keep == 0 && !decimal.isZero() && decimal.digits[0] >= '5' ? '1' : '0');
    }
    if (scaled.size() < std::size_t(decimals) + 1)
        scaled.insert(0, std::size_t(decimals) + 1 - scaled.size(), '0');
    // Leading zeros beyond the one integer digit go.
    while (scaled.size() > std::size_t(decimals) + 1 && scaled[0] == '0')
        scaled.erase(0, 1);
    const bool nonZero = scaled.find_first_not_of('0') != std::string::npos;
    std::string text = decimal.negative && nonZero ? "-" : "";
    text += scaled.substr(0, scaled.size() - std::size_t(decimals));
    text += '.';
    text += scaled.substr(scaled.size() - std::size_t(decimals));
    return text;
}

std::string GeneralText(const ModelDecimal& decimal, int width) {
    std::string text;
    if (decimal.isZero()) {
        text.push_back('0');
    } else {
        if (decimal.negative)
            text.push_back('-');
        const std::string& d = decimal.digits;
        const int e = decimal.exponent;
        if (e >= -4 && e <= 14) {
            if (e >= 0) {
                std::string integer = d.substr(0, std::size_t(std::min<int>(e + 1, int(d.size()))));
                integer.resize(std::size_t(e) + 1, '0');
                text += integer;
                if (int(d.size()) > e + 1) {
                    text += '.';
                    text += d.substr(std::size_t(e) + 1);
                }
            } else {
                text += '0';
                text += '.';
                text.append(std::size_t(-e - 1), '0');
                text += d;
            }
        } else {
            text += d.substr(0, 1);
            if (d.size() > 1) {
                text += '.';
                text += d.substr(1);
            }
            std::string power = std::to_string(std::abs(e));
            if (power.size() < 2)
                power.insert(power.begin(), '0');
            text += 'E';
            text += e < 0 ? '-' : '+';
            text += power;
        }
    }
    if (int(text.size()) < width)
        text.insert(0, std::size_t(width) - text.size(), ' ');
    return text;
}

namespace {

// The decimal's digits aligned so that the last one has place value 10^low,
// as a signed digit string of any length (most significant first).
std::string Aligned(const ModelDecimal& decimal, int high, int low) {
    std::string digits(std::size_t(high - low + 1), '0');
    for (std::size_t i = 0; i < decimal.digits.size(); ++i)
        digits[std::size_t(high - (decimal.exponent - int(i)))] = decimal.digits[i];
    return digits;
}

// a - b for digit strings of one length with a >= b.
std::string Subtract(const std::string& a, const std::string& b) {
    std::string result = a;
    int borrow = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        int d = (a[i] - '0') - (b[i] - '0') - borrow;
        borrow = d < 0;
        result[i] = char('0' + (d + 10) % 10);
    }
    return result;
}

std::string Add(const std::string& a, const std::string& b) {
    std::string result = a;
    int carry = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        int d = (a[i] - '0') + (b[i] - '0') + carry;
        carry = d / 10;
        result[i] = char('0' + d % 10);
    }
    if (carry)
        result.insert(result.begin(), '1');
    return result;
}

ModelDecimal Times(const ModelDecimal& decimal, int factor) {
    ModelDecimal product = decimal;
    if (factor < 0)
        product.negative = !product.negative;
    // Long multiplication by a small whole number.
    unsigned long long multiplier = std::abs(factor);
    std::string digits;
    unsigned long long carry = 0;
    for (std::size_t i = decimal.digits.size(); i-- > 0;) {
        unsigned long long d = (decimal.digits[i] - '0') * multiplier + carry;
        digits.insert(digits.begin(), char('0' + d % 10));
        carry = d / 10;
    }
    int grown = 0;
    while (carry) {
        digits.insert(digits.begin(), char('0' + carry % 10));
        carry /= 10;
        ++grown;
    }
    product.digits = digits;
    product.exponent += grown;
    const bool negative = product.negative;
    Normalise(product);
    product.negative = negative && !product.isZero();
    return product;
}

} // namespace

ModelDecimal Sum(const ModelDecimal& a, const ModelDecimal& bUnscaled, int factor) {
    const ModelDecimal b = Times(bUnscaled, factor);
    if (a.isZero())
        return b;
    if (b.isZero())
        return a;
    const int high = std::max(a.exponent, b.exponent);
    const int low =
        std::min(a.exponent - int(a.digits.size()) + 1, b.exponent - int(b.digits.size()) + 1);
    const std::string da = Aligned(a, high, low);
    const std::string db = Aligned(b, high, low);
    ModelDecimal sum;
    if (a.negative == b.negative) {
        sum.digits = Add(da, db);
        sum.exponent = high + int(sum.digits.size() - da.size());
        sum.negative = a.negative;
    } else if (da >= db) {
        sum.digits = Subtract(da, db);
        sum.exponent = high;
        sum.negative = a.negative;
    } else {
        sum.digits = Subtract(db, da);
        sum.exponent = high;
        sum.negative = b.negative;
    }
    const bool negative = sum.negative;
    Normalise(sum);
    sum.negative = negative && !sum.isZero();
    return sum;
}

int Compare(const ModelDecimal& a, const ModelDecimal& b) {
    if (a.isZero() && b.isZero())
        return 0;
    const int signA = a.isZero() ? 0 : a.negative ? -1 : 1;
    const int signB = b.isZero() ? 0 : b.negative ? -1 : 1;
    if (signA != signB)
        return signA < signB ? -1 : 1;
    // Same sign, both non-zero: compare magnitudes, then flip for negatives.
    int magnitude = 0;
    if (a.exponent != b.exponent) {
        magnitude = a.exponent < b.exponent ? -1 : 1;
    } else {
        const int c = a.digits.compare(b.digits);
        magnitude = c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    return signA < 0 ? -magnitude : magnitude;
}
