/*
 * Turns raw bytes into UTF-16 text from UTF-8 or CP932, and tests whether bytes are well-formed
 * UTF-8. DecodeText goes by the encoding it is handed and runs no test itself, so the choice rests
 * with its caller. The CP932 decoder walks the bytes once and looks double bytes up in a table
 * with one row per lead byte. Nothing is remembered between calls, so a character split over two
 * calls is not joined.
 */
#include "textdecoding.h"

#include <cstdint>
#include <iterator>
#include <QStringDecoder>

namespace {

constexpr char16_t kReplacement = u'\uFFFD';

// The lead ranges hold 31 + 29 bytes, the trail ranges 63 + 125.
constexpr int kLeadCount = 60;
constexpr int kTrailCount = 188;

constexpr std::uint16_t kCp932DoubleBytes[] = {
#include "cp932table.inc"
};
static_assert(std::size(kCp932DoubleBytes) == kLeadCount * kTrailCount);

bool IsCp932Lead(std::uint8_t byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Closes the gap between the two lead ranges: 0x9F gives 30 and 0xE0 gives 31. Call it only for
// bytes IsCp932Lead accepts, or the table index may fall outside.
int LeadIndex(std::uint8_t lead) {
    return lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + (0x9F - 0x81 + 1);
}

// -1 when the byte cannot follow a lead byte.
int TrailIndex(std::uint8_t trail) {
    if (trail >= 0x40 && trail <= 0x7E)
        return trail - 0x40;
    if (trail >= 0x80 && trail <= 0xFC)
        return trail - 0x80 + (0x7E - 0x40 + 1);
    return -1;
}

bool IsContinuation(std::uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

bool IsValidUtf8(QByteArrayView bytes, bool allowCutEnd) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const std::uint8_t first = data[i];
        if (first < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        // The bounds of the second byte rule out overlong forms, surrogates
        // and code points above U+10FFFF.
        std::uint8_t secondLow = 0x80;
        std::uint8_t secondHigh = 0xBF;
        if (first >= 0xC2 && first <= 0xDF) {
            length = 2;
        } else if (first >= 0xE0 && first <= 0xEF) {
            length = 3;
            if (first == 0xE0)
                secondLow = 0xA0;
            else if (first == 0xED)
                secondHigh = 0x9F;
        } else if (first >= 0xF0 && first <= 0xF4) {
            length = 4;
            if (first == 0xF0)
                secondLow = 0x90;
            else if (first == 0xF4)
                secondHigh = 0x8F;
        } else {
            return false;
        }
        for (int k = 1; k < length; ++k) {
            // Bytes before the cut have already passed: E3 81 at the end is a cut character, while
            // ED A0 fails at its second byte whatever allowCutEnd says.
            if (i + k == size)
                return allowCutEnd;
            const std::uint8_t next = data[i + k];
            if (k == 1 ? (next < secondLow || next > secondHigh) : !IsContinuation(next))
                return false;
        }
        i += length;
    }
    return true;
}

QString DecodeUtf8(QByteArrayView bytes) {
    // QString::fromUtf8 drops a leading BOM; the header line keeps it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QString DecodeCp932(QByteArrayView bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const qsizetype size = bytes.size();
    // Each turn of the loop writes one unit and consumes one or two bytes, so size units are
    // enough.
    QString text(size, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    qsizetype written = 0;
    qsizetype i = 0;
    while (i < size) {
        const std::uint8_t byte = data[i];
        if (byte < 0x80) {
            out[written++] = byte;
            ++i;
        } else if (byte >= 0xA1 && byte <= 0xDF) {
            out[written++] = static_cast<char16_t>(0xFF61 + (byte - 0xA1));
            ++i;
        } else if (!IsCp932Lead(byte) || i + 1 == size) {
            out[written++] = kReplacement;
            ++i;
        } else {
            const std::uint8_t trail = data[i + 1];
            const int trailIndex = TrailIndex(trail);
            // A zero entry means the pair has no character. For 82 A0 the lead index is 1 and the
            // trail index 95, so entry 188 + 95 = 283 is read.
            const std::uint16_t mapped =
                trailIndex < 0 ? 0 : kCp932DoubleBytes[LeadIndex(byte) * kTrailCount + trailIndex];
            if (mapped != 0) {
                out[written++] = mapped;
                i += 2;
            } else if (trailIndex < 0 || trail < 0x80) {
                // An ASCII byte or a byte that cannot be a trail stands on its own.
                out[written++] = kReplacement;
                // Only the lead is consumed, so in 81 0A the line feed survives as the next
                // character.
                ++i;
            } else {
                // A high trail byte goes with its lead: one U+FFFD stands for both.
                out[written++] = kReplacement;
                i += 2;
            }
        }
    }
    text.truncate(written);
    return text;
}

QString DecodeText(QByteArrayView bytes, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? DecodeUtf8(bytes) : DecodeCp932(bytes);
}
