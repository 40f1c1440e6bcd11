#include "numberconversions.h"

#include "showndecimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Large enough for the largest double written with two decimals (309 integer
// digits) and for every general form.
using TextBuffer = std::array<char, 340>;

class TextBuilder {
public:
    void append(char c) { buffer_[size_++] = c; }
    void append(const char* first, const char* last) {
        while (first != last)
            append(*first++);
    }
    void appendRepeated(char c, int count) {
        for (int i = 0; i < count; ++i)
            append(c);
    }

    QString toPaddedString(int width) const {
        const int padding = width > size_ ? width - size_ : 0;
        QString result(padding + size_, u' ');
        QChar* out = result.data() + padding;
        for (int i = 0; i < size_; ++i)
            out[i] = QLatin1Char(buffer_[i]);
        return result;
    }

private:
    TextBuffer buffer_{};
    int size_ = 0;
};

QString FormatFixed(double value, int decimals) {
    // Written at 15 significant digits, which hides binary noise such as
    // 0.1 + 0.2 = 0.30000000000000004.
    std::array<char, kShownDigits> digits;
    const int exponent = WriteShownDigits(std::fabs(value), digits);

    // scaled holds |value| x 10^decimals as a whole number, rounded with
    // halves away from zero on the 15-digit decimal, not on the binary value:
    // 2.345 is stored just below 2.345 but is written 2.35.
    TextBuffer scaled{};
    int scaledSize = 0;
    const int keptDigits = exponent + decimals + 1;
    if (keptDigits <= 0) {
        const bool roundsUp = keptDigits == 0 && digits[0] >= '5';
        scaled[scaledSize++] = roundsUp ? '1' : '0';
    } else if (keptDigits >= kShownDigits) {
        for (char digit : digits)
            scaled[scaledSize++] = digit;
        while (scaledSize < keptDigits)
            scaled[scaledSize++] = '0';
    } else {
        // One spare place in front for a carry out of the leading digit.
        scaled[scaledSize++] = '0';
        for (int i = 0; i < keptDigits; ++i)
            scaled[scaledSize++] = digits[i];
        if (digits[keptDigits] >= '5') {
            int i = scaledSize - 1;
            while (scaled[i] == '9')
                scaled[i--] = '0';
            ++scaled[i];
        }
    }

    // Skip leading zeros but keep at least one integer digit.
    int first = 0;
    while (first < scaledSize - decimals - 1 && scaled[first] == '0')
        ++first;
    bool isZero = true;
    for (int i = first; i < scaledSize; ++i)
        isZero = isZero && scaled[i] == '0';

    TextBuilder text;
    // A value that rounds to zero is shown as a plain zero, never as -0.00.
    if (std::signbit(value) && !isZero)
        text.append('-');
    const int integerDigits = scaledSize - first - decimals;
    if (integerDigits <= 0) {
        text.append('0');
        text.append('.');
        text.appendRepeated('0', -integerDigits);
        text.append(scaled.data() + first, scaled.data() + scaledSize);
    } else {
        text.append(scaled.data() + first, scaled.data() + first + integerDigits);
        text.append('.');
        text.append(scaled.data() + first + integerDigits, scaled.data() + scaledSize);
    }
    return text.toPaddedString(0);
}

// The shortest form of 15 significant digits (zeros after the last
// significant one) whose first has the given decimal exponent, as C's %.15G
// writes it: fixed for decimal exponents kGeneralLowestFixed to 14, otherwise
// 1.5E-05 or 1E+15.
void WriteGeneral(TextBuilder& text, bool negative, const std::array<char, kShownDigits>& digitText,
                  int exponent) {
    const char* digits = digitText.data();
    int digitCount = kShownDigits;
    while (digitCount > 1 && digits[digitCount - 1] == '0')
        --digitCount;

    if (negative)
        text.append('-');
    if (exponent >= kGeneralLowestFixed && exponent < kShownDigits) {
        if (exponent >= 0) {
            text.append(digits, digits + exponent + 1);
            if (digitCount > exponent + 1) {
                text.append('.');
                text.append(digits + exponent + 1, digits + digitCount);
            }
        } else {
            text.append('0');
            text.append('.');
            text.appendRepeated('0', -exponent - 1);
            text.append(digits, digits + digitCount);
        }
    } else {
        text.append(digits[0]);
        if (digitCount > 1) {
            text.append('.');
            text.append(digits + 1, digits + digitCount);
        }
        text.append('E');
        text.append(exponent < 0 ? '-' : '+');
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10)
            text.append('0');
        std::array<char, 8> exponentText{};
        const auto written = std::to_chars(exponentText.data(),
                                           exponentText.data() + exponentText.size(), magnitude);
        text.append(exponentText.data(), written.ptr);
    }
}

QString FormatGeneral(double value, int width) {
    TextBuilder text;
    if (value == 0) {
        // Also for -0.0: a zero has no sign worth showing.
        text.append('0');
        return text.toPaddedString(width);
    }
    std::array<char, kShownDigits> digits;
    const int exponent = WriteShownDigits(std::fabs(value), digits);
    WriteGeneral(text, std::signbit(value), digits, exponent);
    return text.toPaddedString(width);
}

QString FormatNonFinite(double value, int width) {
    // Infinities come from texts such as 1e400; they are named, never
    // converted to a whole number.
    QString form = std::isnan(value) ? u"NaN"_s : value > 0 ? u"∞"_s : u"-∞"_s;
    if (form.size() < width)
        form.prepend(QString(width - form.size(), u' '));
    return form;
}

// The half-width character that a full-width one typed with the Japanese input
// method stands for: digits, full stop, signs and the exponent's E. 「。」, which
// the period key gives in kana mode, is a full stop, and the minus sign U+2212
// a minus. Every other character is itself.
char16_t Folded(char16_t c) {
    if (c < 0x80)
        return c;
    if (c >= u'０' && c <= u'９')
        return char16_t(c - u'０' + u'0');
    switch (c) {
    case u'．':
    case u'。':
        return u'.';
    case u'＋':
        return u'+';
    case u'－':
    case u'−':
        return u'-';
    case u'Ｅ':
        return u'E';
    case u'ｅ':
        return u'e';
    default:
        return c;
    }
}

// Walks a text while passing over the blanks that are read as absent: spaces,
// full-width spaces, tabs and line feeds. No copy of the text is made, so a
// line of megabytes costs only the characters that belong to its number.
class BlankSkippingReader {
public:
    explicit BlankSkippingReader(QStringView text)
        : position_(text.data())
        , end_(text.data() + text.size()) {}

    // The next character that is not a blank, folded, or 0 at the end.
    char16_t peek() {
        while (position_ != end_ && isBlank(position_->unicode()))
            ++position_;
        return position_ == end_ ? u'\0' : Folded(position_->unicode());
    }
    void advance() { ++position_; }

private:
    static bool isBlank(char16_t c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\u3000';
    }

    const QChar* position_;
    const QChar* end_;
};

// Only the digits 0 to 9 are numerals, after folding; other scripts' digits end
// the number like any letter.
bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// 「ー」 is what the minus key gives in kana mode; it is a minus only here, as
// the number's own sign.
bool IsSign(char16_t c) {
    return c == u'+' || c == u'-' || c == u'ー';
}

// 767 significant digits always decide the nearest double; digits beyond the
// kept ones only matter through whether any of them is non-zero.
constexpr int kKeptDigits = 780;
// A written exponent saturates here, far beyond the double range and beyond
// any text length, so no digit string can overflow it.
constexpr std::int64_t kExponentLimit = 1'000'000'000'000'000;
// Any number 0.d x 10^e with e beyond these is infinite or zero in a double.
constexpr std::int64_t kOverflowExponent = 310;
constexpr std::int64_t kUnderflowExponent = -330;

// The exponent after an E, or 0 where there is none; digits tells whether an
// E has digits after it.
std::int64_t ReadExponent(BlankSkippingReader& reader, bool& digits) {
    digits = true;
    if (const char16_t c = reader.peek(); c != u'e' && c != u'E')
        return 0;
    digits = false;
    reader.advance();
    bool exponentNegative = false;
    if (const char16_t s = reader.peek(); s == u'+' || s == u'-') {
        exponentNegative = s == u'-';
        reader.advance();
    }
    // Without a digit the E is not part of the number: 1e+ reads as 1.
    std::int64_t exponent = 0;
    for (char16_t d = reader.peek(); IsDigit(d); d = reader.peek()) {
        if (exponent < kExponentLimit)
            exponent = exponent * 10 + (d - u'0');
        digits = true;
        reader.advance();
    }
    return exponentNegative ? -exponent : exponent;
}

// Reads as TextToNumber does; `whole` tells whether the number took up all of
// the text but its blanks.
double ReadNumber(QStringView text, bool& whole) {
    whole = false;
    BlankSkippingReader reader(text);

    bool negative = false;
    if (const char16_t c = reader.peek(); IsSign(c)) {
        negative = c != u'+';
        reader.advance();
    }

    // The digits are kept from the first non-zero one, and the number is read
    // as 0.<digits> x 10^decimalExponent.
    std::array<char, kKeptDigits + 1 + 16> buffer{};
    int keptCount = 0;
    bool droppedNonZero = false;
    bool anyDigit = false;
    bool seenPoint = false;
    std::int64_t decimalExponent = 0;
    for (;;) {
        const char16_t c = reader.peek();
        if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else if (IsDigit(c)) {
            anyDigit = true;
            if (keptCount > 0 || c != u'0') {
                if (keptCount < kKeptDigits)
                    buffer[keptCount++] = char(c);
                else
                    droppedNonZero = droppedNonZero || c != u'0';
                if (!seenPoint)
                    ++decimalExponent;
            } else if (seenPoint) {
                --decimalExponent;
            }
        } else {
            break;
        }
        reader.advance();
    }
    if (!anyDigit)
        return 0;

    bool exponentDigits = true;
    decimalExponent += ReadExponent(reader, exponentDigits);
    whole = exponentDigits && reader.peek() == u'\0';

    const double zero = negative ? -0.0 : 0.0;
    const double infinity = (negative ? -1 : 1) * std::numeric_limits<double>::infinity();
    if (keptCount == 0 || decimalExponent < kUnderflowExponent)
        return zero;
    if (decimalExponent > kOverflowExponent)
        return infinity;

    // A 1 after the kept digits stands for the non-zero digits dropped after
    // them: it moves the number off a halfway point just as they did.
    int digitCount = keptCount;
    if (droppedNonZero)
        buffer[digitCount++] = '1';
    buffer[digitCount] = 'e';
    const auto exponentWritten =
        std::to_chars(buffer.data() + digitCount + 1, buffer.data() + buffer.size(),
                      decimalExponent - digitCount);
    // from_chars is locale-independent and gives the nearest double.
    double magnitude = 0;
    const auto parsed = std::from_chars(buffer.data(), exponentWritten.ptr, magnitude);
    if (parsed.ec == std::errc::result_out_of_range)
        return decimalExponent > 0 ? infinity : zero;
    return negative ? -magnitude : magnitude;
}

} // namespace

double TextToNumber(QStringView text) {
    bool whole = false;
    return ReadNumber(text, whole);
}

std::optional<double> WholeTextNumber(QStringView text) {
    bool whole = false;
    const double value = ReadNumber(text, whole);
    if (!whole)
        return std::nullopt;
    return value;
}

bool ReadsNumber(QStringView text) {
    BlankSkippingReader reader(text);
    if (IsSign(reader.peek()))
        reader.advance();
    if (reader.peek() == u'.')
        reader.advance();
    return IsDigit(reader.peek());
}

QString FormatNumber(double value, NumberPattern pattern) {
    const int width = pattern == NumberPattern::Width3   ? 3
                      : pattern == NumberPattern::Width2 ? 2
                                                         : 0;
    if (!std::isfinite(value))
        return FormatNonFinite(value, width);
    switch (pattern) {
    case NumberPattern::TwoDecimals:
        return FormatFixed(value, 2);
    case NumberPattern::OneDecimal:
        return FormatFixed(value, 1);
    case NumberPattern::Width3:
    case NumberPattern::Width2:
        break;
    }
    return FormatGeneral(value, width);
}

QString GeneralText(ShownDecimal decimal) {
    TextBuilder text;
    if (decimal.mantissa == 0) {
        text.append('0');
        return text.toPaddedString(0);
    }
    const std::int64_t magnitude = decimal.mantissa < 0 ? -decimal.mantissa : decimal.mantissa;
    std::array<char, 20> written{};
    const char* end = std::to_chars(written.data(), written.data() + written.size(), magnitude).ptr;
    const int count = int(end - written.data());
    // A 15-digit decimal has at most 15 digits in its mantissa.
    std::array<char, kShownDigits> digits;
    digits.fill('0');
    std::copy(written.data(), written.data() + std::min(count, kShownDigits), digits.data());
    WriteGeneral(text, decimal.mantissa < 0, digits, decimal.exponent + count - 1);
    return text.toPaddedString(0);
}
