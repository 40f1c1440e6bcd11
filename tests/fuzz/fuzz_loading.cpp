// Loading arbitrary bytes through the file-system seam.
//
// Input: a header of 11 bytes, then the file's bytes.
//   [0]     what the file system does: low 3 bits 7 = no file, 6 = cannot
//           open; bit 3 = the read fails part way; bit 4 = an earlier load
//           left data in the state
//   [1..2]  where the read fails, as a fraction of the file (little endian)
//   [3..4]  how often the repeated segment stands in the file (14 bits)
//   [5]     length of the prefix, [6] length of the repeated segment
//   [7..10] sizes of the pieces the device hands out, used in turn
// The file is prefix + segment × repeat + the rest, made as it is read, so a
// few bytes stand for lines of megabytes.

#include "analysisstate.h"
#include "datafile.h"
#include "datafileloader.h"
#include "fuzzcheck.h"
#include "fuzzplatform.h"
#include "numberconversions.h"
#include "numbertextmodel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define DOSUBUNPU_FUZZ_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DOSUBUNPU_FUZZ_ASAN 1
#endif
#endif
#ifdef DOSUBUNPU_FUZZ_ASAN
// The sanitizer runtime's own count; gcc ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Files up to this size keep a run at a fraction of a millisecond on average.
constexpr std::size_t kMaxFileSize = 2 * 1024 * 1024;
// At most this much of a line is stored.
constexpr qsizetype kStoredLineCap = 16 * 1024;
// However large the file, loading raises the heap by no more than this.
constexpr std::size_t kHeapGrowthBound = 32 * 1024 * 1024;
constexpr int kMaxLines = AnalysisState::kMaxStoredLines;
// Lines up to this length are compared character by character.
constexpr std::size_t kComparedLength = 4096;

std::size_t HeapInUse() {
#ifdef DOSUBUNPU_FUZZ_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

struct Input {
    std::uint8_t behaviour = 0;
    std::uint16_t failFraction = 0;
    std::size_t repeat = 0;
    std::string_view prefix, segment, rest;
    std::array<std::uint8_t, 4> pieceCodes{};

    bool fileMissing() const { return (behaviour & 7) == 7; }
    bool cannotOpen() const { return (behaviour & 7) == 6; }
    bool failsPartWay() const { return behaviour & 8; }
    bool earlierLoad() const { return behaviour & 16; }
    std::size_t size() const { return prefix.size() + segment.size() * repeat + rest.size(); }
};

Input Parse(const std::uint8_t* data, std::size_t size) {
    std::array<std::uint8_t, 11> header{};
    std::memcpy(header.data(), data, std::min(size, header.size()));
    const std::size_t skipped = std::min(size, header.size());
    const std::string_view bytes(reinterpret_cast<const char*>(data) + skipped, size - skipped);
    Input input;
    input.behaviour = header[0];
    input.failFraction = std::uint16_t(header[1] | header[2] << 8);
    const std::size_t prefixLength = std::min<std::size_t>(header[5], bytes.size());
    const std::size_t segmentLength = std::min<std::size_t>(header[6], bytes.size() - prefixLength);
    input.prefix = bytes.substr(0, prefixLength);
    input.segment = bytes.substr(prefixLength, segmentLength);
    input.rest = bytes.substr(prefixLength + segmentLength);
    input.repeat = segmentLength == 0 ? 0 : (header[3] | header[4] << 8) & 0x3FFF;
    const std::size_t fixed = input.prefix.size() + input.rest.size();
    if (segmentLength > 0)
        input.repeat = std::min(input.repeat, (kMaxFileSize - fixed) / segmentLength);
    std::copy(header.begin() + 7, header.end(), input.pieceCodes.begin());
    return input;
}

// What the device did, kept after the loader has dropped it.
struct ReadRecord {
    bool failed = false;
    std::size_t heapBaseline = 0;
    std::size_t heapPeak = 0;
    void sampleHeap() { heapPeak = std::max(heapPeak, HeapInUse()); }
};

// The file's bytes, made on the fly in pieces of the input's sizes.
class GeneratedDevice final : public QIODevice {
public:
    GeneratedDevice(const Input& input, ReadRecord& record)
        : input_(input)
        , record_(record)
        , size_(input.size())
        , failAt_(input.failsPartWay() ? size_ * input.failFraction / 65536 : size_) {
        // Never more than about a thousand reads, however small the pieces.
        minimumPiece_ = std::max<std::size_t>(1, size_ / 1024);
        // The segment laid end to end, so a short one is copied in long spans.
        if (input.repeat > 0) {
            const std::size_t times = std::min(input.repeat, 65536 / input.segment.size() + 1);
            tile_.assign(input.segment);
            while (tile_.size() < times * input.segment.size())
                tile_.append(tile_);
            tile_.resize(times * input.segment.size());
        }
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        record_.sampleHeap();
        const std::uint8_t code = input_.pieceCodes[reads_++ % input_.pieceCodes.size()];
        std::size_t piece = code < 128 ? code + 1u : (code - 127u) * 8192u;
        piece = std::min({std::max(piece, minimumPiece_), std::size_t(maxSize), size_ - offset_});
        if (piece > 0 && offset_ + piece > failAt_) {
            record_.failed = true;
            return -1;
        }
        copy(data, offset_, piece);
        offset_ += piece;
        return qint64(piece);
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // Bytes [offset, offset + count) of the file, a span of a part at a time.
    void copy(char* out, std::size_t offset, std::size_t count) const {
        const std::size_t repeated = input_.segment.size() * input_.repeat;
        while (count > 0) {
            std::string_view part;
            if (offset < input_.prefix.size())
                part = input_.prefix.substr(offset);
            else if (const std::size_t within = offset - input_.prefix.size(); within < repeated)
                part = std::string_view(tile_).substr(
                    within % input_.segment.size(),
                    std::min(tile_.size() - within % input_.segment.size(), repeated - within));
            else
                part = input_.rest.substr(offset - input_.prefix.size() - repeated);
            const std::size_t taken = std::min(count, part.size());
            std::memcpy(out, part.data(), taken);
            out += taken;
            offset += taken;
            count -= taken;
        }
    }

    const Input& input_;
    ReadRecord& record_;
    std::size_t size_;
    std::size_t failAt_;
    std::size_t minimumPiece_ = 1;
    std::string tile_;
    std::size_t offset_ = 0;
    std::size_t reads_ = 0;
};

// The lines of the file as the line rules cut them: CR, CR LF and LF end a
// line, empty lines are skipped, reading stops at the 200th stored line.
struct LineModel {
    struct Line {
        std::size_t length = 0;
        bool ascii = true;
        std::string start;
        // As an editor numbers it: from 1, each CR, LF or CR LF ending one.
        int number = 0;
    };
    std::vector<Line> lines;
    // Non-empty lines, counting one beyond the last stored.
    int nonEmpty = 0;
    bool lastReadEmpty = false;

    bool done() const { return nonEmpty > kMaxLines; }

    void feed(std::string_view bytes) {
        while (!bytes.empty() && !done()) {
            if (afterCr_ && bytes[0] == '\n') {
                afterCr_ = false;
                bytes.remove_prefix(1);
                continue;
            }
            afterCr_ = false;
            const std::size_t end = std::min(find(bytes, '\r'), find(bytes, '\n'));
            append(bytes.substr(0, end));
            if (end == bytes.size() || done())
                return;
            afterCr_ = bytes[end] == '\r';
            endLine();
            bytes.remove_prefix(end + 1);
        }
    }

    // The segment again and again. A segment without line ends only lengthens
    // the line; one of line ends alone, once it has shown what it does after
    // itself, adds only empty lines; any other adds a stored line each time.
    void feedRepeated(std::string_view segment, std::size_t times) {
        const bool noLineEnd = segment.find_first_of("\r\n") == std::string_view::npos;
        const bool lineEndsOnly = segment.find_first_not_of("\r\n") == std::string_view::npos;
        for (std::size_t k = 0; k < times && !done(); ++k) {
            if (lineEndsOnly && k >= 2) {
                // Each further time ends as many lines as the second did.
                lineNumber_ += int(times - 2) * (lineNumber_ - numberAfterFirst_);
                break;
            }
            if (k == 1)
                numberAfterFirst_ = lineNumber_;
            if (noLineEnd && k >= 1) {
                afterCr_ = false;
                append(segment, times - k);
                break;
            }
            feed(segment);
        }
    }

    void finish() {
        if (!done() && current_.length > 0)
            endLine();
    }

private:
    static std::size_t find(std::string_view bytes, char c) {
        const void* found = std::memchr(bytes.data(), c, bytes.size());
        return found ? std::size_t(static_cast<const char*>(found) - bytes.data()) : bytes.size();
    }

    static bool isAscii(std::string_view bytes) {
        // Eight bytes at a time: lines run to megabytes.
        std::uint64_t any = 0;
        std::size_t i = 0;
        for (; i + 8 <= bytes.size(); i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + i, 8);
            any |= word;
        }
        for (; i < bytes.size(); ++i)
            any |= std::uint8_t(bytes[i]);
        return (any & 0x8080808080808080u) == 0;
    }

    // The bytes, `times` times over, to the line being read.
    void append(std::string_view bytes, std::size_t times = 1) {
        if (bytes.empty() || times == 0)
            return;
        if (nonEmpty == kMaxLines) {
            // Any byte but a line end begins a line beyond the 200th.
            ++nonEmpty;
            return;
        }
        current_.length += bytes.size() * times;
        current_.ascii = current_.ascii && isAscii(bytes);
        for (std::size_t k = 0; k < times && current_.start.size() < kComparedLength; ++k)
            current_.start.append(bytes.substr(0, kComparedLength - current_.start.size()));
    }

    void endLine() {
        // Once 200 lines are stored, nothing more is read.
        if (nonEmpty >= kMaxLines)
            return;
        lastReadEmpty = current_.length == 0;
        current_.number = lineNumber_++;
        if (!lastReadEmpty) {
            lines.push_back(std::move(current_));
            ++nonEmpty;
        }
        current_ = Line{};
    }

    Line current_;
    bool afterCr_ = false;
    int lineNumber_ = 1;
    int numberAfterFirst_ = 0;
};

AnalysisState StateBefore(bool earlierLoad) {
    AnalysisState state;
    if (!earlierLoad)
        return state;
    for (int i = 0; i < AnalysisState::kDataLineSlots; ++i) {
        state.DataLines[i] = u"old %1"_s.arg(i);
        // Not what 「old 1」 reads as, so that a value left from the earlier
        // load is told from one read again.
        state.DataValues[i] = 1000 + i;
    }
    state.LineCount = AnalysisState::kMaxStoredLines;
    state.DataLoaded = 1;
    state.MaxValue = 12345;
    state.FirstValue = 1.5;
    state.ClassWidth = 0.5;
    state.ClassCount = 7;
    state.Frequencies[3] = 9;
    state.TotalCount = 9;
    state.BarWidth = 40;
    state.UnitHeight = 20;
    state.VariableName = u"気温"_s;
    state.VariableUnit = u"(℃)"_s;
    state.FrequencyLabel = u"年"_s;
    state.FrequencyUnit = u"(回)"_s;
    return state;
}

bool SameOutsideLoading(const AnalysisState& a, const AnalysisState& b) {
    return a.FirstValue == b.FirstValue && a.ClassWidth == b.ClassWidth &&
           a.ClassCount == b.ClassCount && a.Frequencies == b.Frequencies &&
           a.TotalCount == b.TotalCount && a.BarWidth == b.BarWidth &&
           a.UnitHeight == b.UnitHeight && a.VariableName == b.VariableName &&
           a.VariableUnit == b.VariableUnit && a.FrequencyLabel == b.FrequencyLabel &&
           a.FrequencyUnit == b.FrequencyUnit;
}

bool Same(const AnalysisState& a, const AnalysisState& b) {
    return SameOutsideLoading(a, b) && a.DataLines == b.DataLines &&
           std::memcmp(a.DataValues.data(), b.DataValues.data(), sizeof a.DataValues) == 0 &&
           a.LineCount == b.LineCount && a.DataLoaded == b.DataLoaded &&
           std::memcmp(&a.MaxValue, &b.MaxValue, sizeof a.MaxValue) == 0;
}

QString Describe(const Input& input) {
    return u"file of %1 bytes (prefix %2, segment %3 × %4, rest %5), behaviour %6"_s
        .arg(input.size())
        .arg(input.prefix.size())
        .arg(input.segment.size())
        .arg(input.repeat)
        .arg(input.rest.size())
        .arg(input.behaviour);
}

void CheckStoredLines(const AnalysisState& before, const AnalysisState& after,
                      const LineModel& model, const Input& input) {
    const int expectedCount = std::min(model.nonEmpty, kMaxLines);
    Require(after.LineCount == expectedCount, "LineCount counts the non-empty lines, at most 200",
            [&] {
                return Describe(input) +
                       u": %1 stored, %2 expected"_s.arg(after.LineCount).arg(expectedCount);
            });
    for (int i = 0; i < after.LineCount; ++i) {
        const QString& stored = after.DataLines[i];
        const LineModel::Line& line = model.lines[std::size_t(i)];
        const auto detail = [&] {
            return Describe(input) +
                   u": line %1 of %2 bytes stored as %3 characters: "_s.arg(i)
                       .arg(line.length)
                       .arg(stored.size()) +
                   Visible(stored.left(80));
        };
        Require(!stored.isEmpty(), "a stored line is not empty", detail);
        Require(stored.isValidUtf16(), "a stored line is valid UTF-16", detail);
        Require(!stored.contains(u'\r') && !stored.contains(u'\n'),
                "a stored line holds no line end", detail);
        Require(stored.size() <= std::min<qsizetype>(qsizetype(line.length), kStoredLineCap),
                "a stored line is no longer than its bytes, nor than the cap", detail);
        if (line.ascii) {
            const qsizetype kept = std::min<qsizetype>(qsizetype(line.length), kStoredLineCap);
            const std::size_t compared = std::min(line.start.size(), std::size_t(kept));
            Require(stored.size() == kept &&
                        stored.left(qsizetype(compared)) ==
                            QLatin1String(line.start.data(), qsizetype(compared)),
                    "an ASCII line is stored as it is, up to the cap", detail);
        }
    }
    for (int i = after.LineCount; i < AnalysisState::kDataLineSlots; ++i) {
        const bool overwritten = i == after.LineCount && model.lastReadEmpty;
        Require(after.DataLines[i] == (overwritten ? QString() : before.DataLines[i]),
                "entries beyond the stored lines keep an earlier load's text, except for an "
                "empty last line",
                [&] { return Describe(input) + u": entry %1"_s.arg(i); });
    }
    Require(after.DataLoaded == (after.LineCount >= 1 ? 1 : before.DataLoaded),
            "DataLoaded is set by a load that stores a line and never cleared");
    double largest = 0;
    bool anyFinite = false;
    for (int i = 1; i < after.LineCount; ++i) {
        const double value = TextToNumber(after.DataLines[i]);
        if (std::isfinite(value)) {
            largest = anyFinite ? std::max(largest, value) : value;
            anyFinite = true;
        }
    }
    Require(after.MaxValue == largest, "MaxValue is the largest finite stored value, 0 for none",
            [&] { return Describe(input); });
    for (int i = 1; i < AnalysisState::kDataLineSlots; ++i) {
        double expected = before.DataValues[i];
        if (i < after.LineCount)
            expected = TextToNumber(after.DataLines[i]);
        else if (i == after.LineCount && model.lastReadEmpty)
            expected = 0;
        Require(std::memcmp(&after.DataValues[i], &expected, sizeof expected) == 0,
                "each stored value line keeps its number beside it, and entries beyond keep an "
                "earlier load's",
                [&] { return Describe(input) + u": entry %1"_s.arg(i); });
    }
}

std::u16string_view Utf16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())};
}

// The lines of one kind, as the message names them: the first three by their
// number in the file and their text (20 characters at most, then 「…」).
QString Named(const QList<int>& indexes, const AnalysisState& after, const LineModel& model) {
    QStringList named;
    for (qsizetype k = 0; k < indexes.size() && k < 3; ++k) {
        const QString& text = after.DataLines[indexes[k]];
        named.append(u"%1行目「%2」"_s.arg(model.lines[std::size_t(indexes[k])].number)
                         .arg(text.size() > 20 ? text.left(20) + u"…"_s : text));
    }
    return named.join(u"、"_s) + (indexes.size() > 3 ? u"など"_s : QString());
}

// The one box of a load that read the file: the unread rest first, then what
// will not count as the pupil wrote it.
QStringList ExpectedMessages(const AnalysisState& after, const LineModel& model) {
    QStringList sentences;
    if (model.nonEmpty > kMaxLines)
        sentences.append(DataFileMessages::kTooManyValues);
    if (after.LineCount < 2)
        sentences.append(
            u"資料【 1.txt 】に値がありません。2行目から、1行に1つずつ値を書きましょう。"_s);
    QList<int> notNumbers;
    QList<int> tooLarge;
    for (int i = 1; i < after.LineCount; ++i) {
        if (ReadableNumber(Utf16(after.DataLines[i])).empty())
            notNumbers.append(i);
        else if (!std::isfinite(ExpectedNumber(Utf16(after.DataLines[i]))))
            tooLarge.append(i);
    }
    if (!notNumbers.isEmpty())
        sentences.append(u"数として読めない行があります（"_s + Named(notNumbers, after, model) +
                         u"）。0 として数えます。"_s);
    if (!tooLarge.isEmpty())
        sentences.append(u"大きすぎて数えられない値があります（"_s + Named(tooLarge, after, model) +
                         u"）。"_s);
    if (sentences.isEmpty())
        return {};
    return {sentences.join(u'\r')};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Input input = Parse(data, size);
    const AnalysisState before = StateBefore(input.earlierLoad());
    AnalysisState state = before;

    ReadRecord record;
    FuzzPlatform platform;
    if (!input.fileMissing())
        platform.files.files.insert(u"/fuzz/1.txt"_s, QByteArray());
    // The file's bytes are made as they are read, never held whole.
    platform.files.device = [&](const QByteArray&) -> std::unique_ptr<QIODevice> {
        if (input.cannotOpen())
            return nullptr;
        return std::make_unique<GeneratedDevice>(input, record);
    };
    record.heapBaseline = HeapInUse();
    record.heapPeak = record.heapBaseline;
    LoadDataFile(state, platform.services);
    record.sampleHeap();
    const QStringList messages = platform.texts();
    Require(record.heapPeak - record.heapBaseline <= kHeapGrowthBound,
            "loading raises the heap by at most 32 MiB", [&] {
                return Describe(input) +
                       u": %1 bytes more at the peak"_s.arg(record.heapPeak - record.heapBaseline);
            });

    if (input.fileMissing() || input.cannotOpen() || record.failed) {
        // The missing file's message names the folder it was looked for in.
        Require(messages.size() == 1 && platform.titles().first() == u"お知らせ"_s &&
                    (input.fileMissing() ? messages.first().contains(u"1.txt"_s)
                                         : messages.first() == DataFileMessages::kUnreadable),
                "a missing or unreadable file is answered with its one message",
                [&] { return Describe(input); });
        Require(Same(state, before),
                "a load that could not read the file leaves the state as it was",
                [&] { return Describe(input); });
        return 0;
    }

    LineModel model;
    model.feed(input.prefix);
    model.feedRepeated(input.segment, input.repeat);
    model.feed(input.rest);
    model.finish();

    Require(SameOutsideLoading(state, before), "loading writes only the fields it loads");
    CheckStoredLines(before, state, model, input);
    const QStringList expectedMessages = ExpectedMessages(state, model);
    Require(messages == expectedMessages,
            "a load says once what it left unread and what will not count as written",
            [&] { return Describe(input) + u": "_s + messages.join(u" / "_s); });
    return 0;
}
