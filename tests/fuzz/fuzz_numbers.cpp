// TextToNumber against strtod's reading of the same number, and FormatNumber
// of any finite double against an independent 15-digit rounding.
//
// Input: the bytes as UTF-8 text for TextToNumber; the number it reads, and
// the first 8 bytes taken as a double, for FormatNumber.

#include "decimalmodel.h"
#include "fuzzcheck.h"
#include "numberconversions.h"
#include "numbertextmodel.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Seventeen significant digits tell any two finite doubles apart. The bit pattern in hexadecimal
// adds what digits can't show, such as the payload of a NaN.
QString Described(double value) {
    return QString::number(value, 'g', 17) +
           QStringLiteral(" (0x%1)").arg(std::bit_cast<std::uint64_t>(value), 16, 16,
                                         QLatin1Char('0'));
}

// Compares bit patterns, since == would let a lost sign of zero pass (0.0 == -0.0) and would never
// match a NaN with itself.
bool SameDouble(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// A minus sign followed by nothing but zeros and a full stop.
bool IsNegativeZeroText(const QString& text) {
    // The width patterns pad on the left, so the blanks have to go before the sign can be looked
    // for.
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(u'-'))
        return false;
    for (const QChar c : trimmed.sliced(1))
        if (c != u'0' && c != u'.')
            return false;
    return true;
}

// The view borrows the string's own buffer, so the string must outlive it and stay unchanged while
// the view is in use.
std::u16string_view Utf16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())};
}

void CheckTextToNumber(const QString& text) {
    const double read = TextToNumber(text);
    const double expected = ExpectedNumber(Utf16(text));
    Require(SameDouble(read, expected), "TextToNumber reads what strtod reads", [&] {
        return Visible(text) + u" read "_s + Described(read) + u", strtod "_s +
               Described(expected) + u" of "_s +
               QString::fromStdString(ReadableNumber(Utf16(text)));
    });
}

void CheckFormatNumber(double value) {
    // Infinities and NaN have no 15-digit decimal to compare with. They do arrive here: a text
    // such as 1e400 reads as infinity, and raw bytes can hold either.
    if (!std::isfinite(value))
        return;
    const ModelDecimal shown = ShownDecimalOf(value);
    struct Case {
        NumberPattern pattern;
        const char* name;
        std::string expected;
        bool general;
    };
    // The four expectations come from the same 15-digit decimal, so each pattern rounds that
    // decimal and not the binary value.
    const Case cases[] = {
        {NumberPattern::TwoDecimals, "0.00", FixedText(shown, 2), false},
        {NumberPattern::OneDecimal, "0.0", FixedText(shown, 1), false},
        {NumberPattern::Width3, "@@@", GeneralText(shown, 3), true},
        {NumberPattern::Width2, "@@", GeneralText(shown, 2), true},
    };
    for (const Case& c : cases) {
        const QString text = FormatNumber(value, c.pattern);
        const auto detail = [&] {
            return Described(value) + u" with "_s + QLatin1String(c.name) + u" gave "_s +
                   Visible(text) + u", expected "_s + Visible(QString::fromStdString(c.expected));
        };
        // Checked before the comparison below, so that a stray sign on a zero is reported under
        // its own property.
        Require(!IsNegativeZeroText(text), "FormatNumber never writes a negative zero", detail);
        Require(text == QLatin1String(c.expected.data(), qsizetype(c.expected.size())),
                "FormatNumber rounds to 15 digits, then to its pattern, halves away from zero",
                detail);
        // Only the general forms keep all 15 digits. A fixed form loses some, as when 0.125
        // becomes 0.13, and could not be read back.
        if (c.general) {
            const double back = TextToNumber(text);
            Require(back == NearestDoubleOf(shown),
                    "a general form reads back as the value at 15 digits",
                    [&] { return detail() + u", read back "_s + Described(back); });
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CheckTextToNumber(text);
    CheckFormatNumber(TextToNumber(text));
    // A shorter input can't fill a double. The bytes are copied because the input need not be
    // aligned for one.
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        CheckFormatNumber(raw);
    }
    return 0;
}
