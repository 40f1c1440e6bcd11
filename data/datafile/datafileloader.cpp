#include "datafileloader.h"

#include "analysisstate.h"
#include "datafile.h"
#include "filesystem.h"
#include "numberconversions.h"
#include "platformservices.h"
#include "textdecoding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <QByteArray>
#include <QFileInfo>
#include <QStringList>
#include <QStringView>
#include <span>

namespace {

constexpr qint64 kChunkSize = 64 * 1024;
// A pupil's file is a few kilobytes; reading no further than this keeps any
// load short, a sparse file of terabytes or a device's endless bytes alike.
constexpr qint64 kMaxReadBytes = 64 * 1024 * 1024;
// Far longer than any header a pupil writes; the cap keeps the memory a load
// needs small, whatever the size or shape of the file.
constexpr qsizetype kMaxLineBytes = 16 * 1024;

// Splits the file's bytes into lines as they arrive and stores them as the
// load action stores them: every line read goes to entry `count`, and only a
// non-empty one moves on to the next entry. CR, CR LF and LF end a line; none
// of them can occur inside a CP932 or UTF-8 character, so bytes are split
// before they are decoded.
class LineStore {
public:
    // Returns false once nothing more of the file can change the outcome.
    bool feed(const char* data, qsizetype size) {
        noteFileStart(data, size);
        const char* position = data;
        const char* const end = data + size;
        if (full_)
            return lookAhead(position, end);
        if (afterCr_ && position < end && *position == '\n')
            ++position;
        afterCr_ = false;

        const char* nextCr = find('\r', position, end);
        const char* nextLf = find('\n', position, end);
        while (position < end) {
            if (current_.isEmpty() && IsLineEnd(*position)) {
                position = passEmptyLines(position, end);
                continue;
            }
            if (nextCr < position)
                nextCr = find('\r', position, end);
            if (nextLf < position)
                nextLf = find('\n', position, end);
            const char* const stop = std::min(nextCr, nextLf);
            append(position, stop);
            if (stop == end)
                return true;
            position = stop + 1;
            if (*stop == '\r' && position < end && *position == '\n')
                ++position;
            else if (*stop == '\r' && position == end)
                afterCr_ = true;
            endLine();
            if (full_)
                return lookAhead(position, end);
        }
        return true;
    }

    // At the end of the file: a last line without a terminator still counts,
    // but nothing after a final terminator is a line.
    void finish() {
        if (!full_ && !current_.isEmpty())
            endLine();
    }

    bool startsWithBom() const { return bomBytesSeen_ == 3 && !bomMismatch_; }
    int count() const { return count_; }
    // The line of the file, as an editor numbers it, that entry `index` came from.
    int lineNumber(int index) const { return lineNumbers_[index]; }
    bool emptyLineAtCount() const { return emptyLineAtCount_; }
    bool moreLinesUnread() const { return moreLinesUnread_; }
    const QByteArray& line(int index) const { return lines_[index]; }
    bool wasCut(int index) const { return cut_[index]; }

private:
    // The mark may arrive split over several reads.
    void noteFileStart(const char* data, qsizetype size) {
        static constexpr char kBom[] = "\xEF\xBB\xBF";
        for (qsizetype i = 0; i < size && bomBytesSeen_ < 3 && !bomMismatch_; ++i) {
            if (data[i] == kBom[bomBytesSeen_])
                ++bomBytesSeen_;
            else
                bomMismatch_ = true;
        }
    }

    static bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

    // The high bit of every byte of the word that is zero.
    static std::uint64_t ZeroBytes(std::uint64_t word) {
        constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
        return ~(((word & kLow7) + kLow7) | word | kLow7);
    }

    // How many bytes ZeroBytes marked, without the popcount instruction that
    // the baseline x86-64 lacks: the sum of eight ones lands in the top byte.
    static int MarkedBytes(std::uint64_t marks) {
        return static_cast<int>(((marks >> 7) * 0x0101010101010101u) >> 56);
    }

    // Counts the lines of the file that a run of line ends makes, so that
    // later lines keep their numbers, and returns where the run stops. A file
    // of blank lines is this run throughout, so it is passed eight bytes at a
    // time: each CR ends a line, and each LF that does not follow a CR.
    static const char* EndOfLineEnds(const char* position, const char* end, bool& afterCr,
                                     int& lines) {
        constexpr std::uint64_t kEveryByte = 0x0101010101010101u;
        constexpr std::uint64_t kHighBits = kEveryByte * 0x80;
        if constexpr (std::endian::native == std::endian::little) {
            while (end - position >= 8) {
                std::uint64_t word = 0;
                std::memcpy(&word, position, 8);
                const std::uint64_t crs = ZeroBytes(word ^ (kEveryByte * '\r'));
                const std::uint64_t lfs = ZeroBytes(word ^ (kEveryByte * '\n'));
                if ((crs | lfs) != kHighBits)
                    break;
                // Byte i + 1 follows a CR when byte i is one.
                const std::uint64_t followCr = crs << 8 | (afterCr ? 0x80 : 0);
                lines += MarkedBytes(crs) + MarkedBytes(lfs & ~followCr);
                afterCr = (crs >> 63) != 0;
                position += 8;
            }
        }
        for (; position < end; ++position) {
            if (*position == '\r') {
                ++lines;
                afterCr = true;
            } else if (*position == '\n') {
                if (!afterCr)
                    ++lines;
                afterCr = false;
            } else {
                break;
            }
        }
        return position;
    }

    // The line being read is empty and a run of line ends begins: each of
    // them ends an empty line, which the next line read replaces.
    const char* passEmptyLines(const char* position, const char* end) {
        bool afterCr = false;
        int lines = 0;
        position = EndOfLineEnds(position, end, afterCr, lines);
        afterCr_ = afterCr && position == end;
        lines_[count_] = QByteArray();
        cut_[count_] = false;
        emptyLineAtCount_ = true;
        lineNumber_ += lines;
        return position;
    }

    static const char* find(char wanted, const char* from, const char* end) {
        const void* found = std::memchr(from, wanted, static_cast<std::size_t>(end - from));
        return found ? static_cast<const char*>(found) : end;
    }

    void append(const char* begin, const char* end) {
        const qsizetype length = end - begin;
        const qsizetype room = kMaxLineBytes - current_.size();
        if (length > room)
            currentCut_ = true;
        if (room > 0 && length > 0)
            current_.append(begin, std::min(length, room));
    }

    void endLine() {
        lines_[count_] = std::move(current_);
        cut_[count_] = currentCut_;
        lineNumbers_[count_] = lineNumber_++;
        current_ = QByteArray();
        currentCut_ = false;
        emptyLineAtCount_ = lines_[count_].isEmpty();
        if (!emptyLineAtCount_)
            ++count_;
        full_ = count_ == AnalysisState::kMaxStoredLines;
    }

    // Reads on only as far as it takes to know whether a further non-empty
    // line exists: any byte but a line end begins one.
    bool lookAhead(const char* position, const char* end) {
        bool afterCr = false;
        int lines = 0;
        if (EndOfLineEnds(position, end, afterCr, lines) == end)
            return true;
        moreLinesUnread_ = true;
        return false;
    }

    int bomBytesSeen_ = 0;
    bool bomMismatch_ = false;
    std::array<QByteArray, AnalysisState::kMaxStoredLines> lines_;
    std::array<bool, AnalysisState::kMaxStoredLines> cut_{};
    std::array<int, AnalysisState::kMaxStoredLines> lineNumbers_{};
    // The file's line that the bytes being read belong to.
    int lineNumber_ = 1;
    int count_ = 0;
    bool emptyLineAtCount_ = false;
    bool full_ = false;
    bool moreLinesUnread_ = false;
    QByteArray current_;
    bool currentCut_ = false;
    bool afterCr_ = false;
};

enum class ReadOutcome { Failed, Whole, OnlyTheStart };

// Failed when the device fails before its end or before the read limit.
ReadOutcome ReadLines(QIODevice& device, LineStore& store) {
    QByteArray buffer(kChunkSize, Qt::Uninitialized);
    qint64 total = 0;
    while (total < kMaxReadBytes) {
        const qint64 got = device.read(buffer.data(), std::min(kChunkSize, kMaxReadBytes - total));
        if (got < 0)
            return ReadOutcome::Failed;
        if (got == 0)
            break;
        total += got;
        if (!store.feed(buffer.constData(), got))
            return ReadOutcome::Whole;
    }
    // A line cut at the limit is kept as far as it was read.
    store.finish();
    if (total < kMaxReadBytes)
        return ReadOutcome::Whole;
    char next = 0;
    const qint64 got = device.read(&next, 1);
    if (got < 0)
        return ReadOutcome::Failed;
    return got == 0 ? ReadOutcome::Whole : ReadOutcome::OnlyTheStart;
}

// Each line on its own: a value typed or pasted in another editor must not
// turn a UTF-8 header into mojibake. A line that is not UTF-8 was most likely
// saved on Japanese Windows. A byte-order mark speaks for the whole file.
TextEncoding LineEncoding(const LineStore& store, int index) {
    if (store.startsWithBom() || IsValidUtf8(store.line(index), store.wasCut(index)))
        return TextEncoding::Utf8;
    return TextEncoding::Cp932;
}

// With no value line there is no maximum to inherit from an earlier file's
// lines. A value too large to count (1e400 reads as infinity) is left out, or
// no class width could be wide enough.
double LargestValue(std::span<const double> values) {
    double largest = 0;
    bool any = false;
    for (const double value : values) {
        if (std::isfinite(value) && (!any || largest < value))
            largest = value;
        any = any || std::isfinite(value);
    }
    return largest;
}

// How the value lines of one load read: the numbers the record keeps, and
// which lines held no number at all (they count as 0).
struct ReadValues {
    std::array<double, AnalysisState::kDataLineSlots> values{};
    std::array<bool, AnalysisState::kDataLineSlots> notNumbers{};
};

// The one place a stored line is read as a number.
ReadValues ReadValueLines(const std::array<QString, AnalysisState::kDataLineSlots>& lines,
                          int lineCount) {
    ReadValues read;
    for (int i = 1; i < lineCount; ++i) {
        read.values[i] = TextToNumber(lines[i]);
        read.notNumbers[i] = !ReadsNumber(lines[i]);
    }
    return read;
}

// Whose notice it is: 1.txt's own, or a chosen file's, which the pupil hears
// of beside 1.txt's and which therefore names the file in every sentence.
enum class Naming { OwnFile, EverySentence };

// What the pupil should hear of the lines that will not count as written.
QString LoadNotice(const QString& fileName, Naming naming, ReadOutcome outcome,
                   const LineStore& store,
                   const std::array<QString, AnalysisState::kDataLineSlots>& lines, int lineCount,
                   const ReadValues& read) {
    const bool named = naming == Naming::EverySentence;
    QStringList sentences;
    if (outcome == ReadOutcome::OnlyTheStart)
        sentences.append(DataFileMessages::TooLong(fileName));
    else if (store.moreLinesUnread())
        sentences.append(named ? DataFileMessages::TooManyValuesIn(fileName)
                               : DataFileMessages::kTooManyValues);
    if (lineCount < 2)
        sentences.append(DataFileMessages::NoValues(fileName));

    // One more than is named, to know whether the list goes on.
    QList<DataFileMessages::FileLine> notNumbers;
    QList<DataFileMessages::FileLine> tooLarge;
    for (int i = 1; i < lineCount; ++i) {
        QList<DataFileMessages::FileLine>* list = nullptr;
        if (read.notNumbers[i])
            list = &notNumbers;
        else if (!std::isfinite(read.values[i]))
            list = &tooLarge;
        if (list && list->size() <= DataFileMessages::kNamedLines)
            list->append({store.lineNumber(i), lines[i]});
    }
    if (!notNumbers.isEmpty())
        sentences.append(named ? DataFileMessages::NotNumbersIn(fileName, notNumbers)
                               : DataFileMessages::NotNumbers(notNumbers));
    if (!tooLarge.isEmpty())
        sentences.append(named ? DataFileMessages::TooLargeToCountIn(fileName, tooLarge)
                               : DataFileMessages::TooLargeToCount(tooLarge));
    return sentences.join(u'\r');
}

// What reading a data file came to: the notice is what the pupil should hear
// of a file that was read (empty when all is well).
struct FileRead {
    enum class Outcome { Missing, Unreadable, Read } outcome = Outcome::Read;
    QString notice;
};

// Reads the file into the state's lines as the load action does; the state
// changes only when the file could be read. Messages name the file by fileName.
FileRead ReadDataFile(const QString& path, const QString& fileName, Naming naming,
                      AnalysisState& state, const FileSystem& fileSystem) {
    if (!fileSystem.FileExists(path))
        return {FileRead::Outcome::Missing, {}};

    LineStore store;
    ReadOutcome outcome = ReadOutcome::Failed;
    {
        const std::unique_ptr<QIODevice> device = fileSystem.openForReading(path);
        if (device)
            outcome = ReadLines(*device, store);
    }
    if (outcome == ReadOutcome::Failed)
        return {FileRead::Outcome::Unreadable, {}};

    // Entries beyond those read keep what an earlier load left in them.
    std::array<QString, AnalysisState::kDataLineSlots> lines = state.DataLines;
    for (int i = 0; i < store.count(); ++i)
        lines[i] = DecodeText(store.line(i), LineEncoding(store, i));
    if (store.emptyLineAtCount())
        lines[store.count()] = QString();

    const int lineCount = store.count();
    const ReadValues read = ReadValueLines(lines, lineCount);
    // Beside each line written, its number; the others keep theirs with
    // their text, and the emptied entry reads as 0 like its empty text.
    std::copy_n(read.values.begin() + 1, std::max(lineCount - 1, 0), state.DataValues.begin() + 1);
    if (store.emptyLineAtCount() && lineCount >= 1)
        state.DataValues[lineCount] = 0;
    state.DataLines = std::move(lines);
    state.LineCount = lineCount;
    state.MaxValue = LargestValue(LoadedValues(state));
    if (lineCount >= 1)
        state.DataLoaded = 1;
    return {FileRead::Outcome::Read,
            LoadNotice(fileName, naming, outcome, store, state.DataLines, lineCount, read)};
}

} // namespace

void LoadDataFile(AnalysisState& state, const PlatformServices& services) {
    const DataFolder folder = DataFolderForAction(services);
    const FileRead read = ReadDataFile(DataFilePath(folder.path), QStringLiteral("1.txt"),
                                       Naming::OwnFile, state, services.fileSystem);
    switch (read.outcome) {
    case FileRead::Outcome::Missing:
        services.messageBox.show(
            DataFileMessages::Missing(folder, services.fileSystem.homeFolder()),
            MessageBox::kNoticeTitle);
        break;
    case FileRead::Outcome::Unreadable:
        services.messageBox.show(DataFileMessages::kUnreadable, MessageBox::kNoticeTitle);
        break;
    case FileRead::Outcome::Read:
        // One box at most, once the state is final.
        if (!read.notice.isEmpty())
            services.messageBox.show(read.notice, MessageBox::kNoticeTitle);
        break;
    }
}

ChosenDataFileRead ReadChosenDataFile(const QString& path, const FileSystem& fileSystem) {
    const QString fileName = QFileInfo(path).fileName();
    ChosenDataFileRead result;
    result.record.emplace();
    const FileRead read =
        ReadDataFile(path, fileName, Naming::EverySentence, *result.record, fileSystem);
    switch (read.outcome) {
    case FileRead::Outcome::Missing:
        return {std::nullopt, DataFileMessages::FileMissing(fileName)};
    case FileRead::Outcome::Unreadable:
        return {std::nullopt, DataFileMessages::Unreadable(fileName)};
    case FileRead::Outcome::Read:
        break;
    }
    result.message = read.notice;
    // Nothing to compare with; the notice has said so.
    if (result.record->LineCount < 2)
        result.record.reset();
    return result;
}

std::optional<AnalysisState> LoadChosenDataFile(const QString& path,
                                                const PlatformServices& services) {
    ChosenDataFileRead read = ReadChosenDataFile(path, services.fileSystem);
    if (!read.message.isEmpty())
        services.messageBox.show(read.message, MessageBox::kNoticeTitle);
    return std::move(read.record);
}

QString GroupNameOfDataFile(const QString& path) {
    const QString fileName = QFileInfo(path).fileName();
    static constexpr QStringView kSuffix = u".txt";
    if (fileName.size() > kSuffix.size() && fileName.endsWith(kSuffix, Qt::CaseInsensitive))
        return fileName.chopped(kSuffix.size());
    return fileName;
}
