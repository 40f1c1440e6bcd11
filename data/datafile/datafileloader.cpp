#include "datafileloader.h"

#include "analysisstate.h"
#include "datafile.h"
#include "filesystem.h"
#include "numberconversions.h"
#include "platformservices.h"
#include "textdecoding.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <QByteArray>
#include <QFileInfo>
#include <QStringView>

namespace {

constexpr qint64 kChunkSize = 64 * 1024;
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
        for (; position < end; ++position) {
            if (*position != '\r' && *position != '\n') {
                moreLinesUnread_ = true;
                return false;
            }
        }
        return true;
    }

    int bomBytesSeen_ = 0;
    bool bomMismatch_ = false;
    std::array<QByteArray, AnalysisState::kMaxStoredLines> lines_;
    std::array<bool, AnalysisState::kMaxStoredLines> cut_{};
    int count_ = 0;
    bool emptyLineAtCount_ = false;
    bool full_ = false;
    bool moreLinesUnread_ = false;
    QByteArray current_;
    bool currentCut_ = false;
    bool afterCr_ = false;
};

// False when the device fails before its end.
bool ReadLines(QIODevice& device, LineStore& store) {
    QByteArray buffer(kChunkSize, Qt::Uninitialized);
    for (;;) {
        const qint64 got = device.read(buffer.data(), kChunkSize);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        if (!store.feed(buffer.constData(), got))
            return true;
    }
    store.finish();
    return true;
}

// Each line on its own: a value typed or pasted in another editor must not
// turn a UTF-8 header into mojibake. A line that is not UTF-8 was most likely
// saved on Japanese Windows. A byte-order mark speaks for the whole file.
TextEncoding LineEncoding(const LineStore& store, int index) {
    if (store.startsWithBom() || IsValidUtf8(store.line(index), store.wasCut(index)))
        return TextEncoding::Utf8;
    return TextEncoding::Cp932;
}

// The header never takes part, and with no value line there is no maximum to
// inherit from an earlier file's lines.
double LargestValue(const std::array<QString, AnalysisState::kDataLineSlots>& lines,
                    int lineCount) {
    if (lineCount < 2)
        return 0;
    double largest = TextToNumber(lines[1]);
    for (int i = 2; i < lineCount; ++i) {
        const double value = TextToNumber(lines[i]);
        if (largest < value)
            largest = value;
    }
    return largest;
}

enum class ReadOutcome { Missing, Unreadable, Read, ReadFirst199 };

// Reads the file into the state's lines as the load action does; the state
// changes only when the whole read succeeded.
ReadOutcome ReadDataFile(const QString& path, AnalysisState& state, const FileSystem& fileSystem) {
    if (!fileSystem.FileExists(path))
        return ReadOutcome::Missing;

    LineStore store;
    {
        const std::unique_ptr<QIODevice> device = fileSystem.openForReading(path);
        if (!device || !ReadLines(*device, store))
            return ReadOutcome::Unreadable;
    }

    // Entries beyond those read keep what an earlier load left in them.
    std::array<QString, AnalysisState::kDataLineSlots> lines = state.DataLines;
    for (int i = 0; i < store.count(); ++i)
        lines[i] = DecodeText(store.line(i), LineEncoding(store, i));
    if (store.emptyLineAtCount())
        lines[store.count()] = QString();

    const int lineCount = store.count();
    state.MaxValue = LargestValue(lines, lineCount);
    state.DataLines = std::move(lines);
    state.LineCount = lineCount;
    if (lineCount >= 1)
        state.DataLoaded = 1;
    return store.moreLinesUnread() ? ReadOutcome::ReadFirst199 : ReadOutcome::Read;
}

} // namespace

void LoadDataFile(AnalysisState& state, const PlatformServices& services) {
    const DataFolder folder = DataFolderForAction(services);
    switch (ReadDataFile(DataFilePath(folder.path), state, services.fileSystem)) {
    case ReadOutcome::Missing:
        services.messageBox.show(
            DataFileMessages::Missing(folder, services.fileSystem.homeFolder()),
            MessageBox::kNoticeTitle);
        break;
    case ReadOutcome::Unreadable:
        services.messageBox.show(DataFileMessages::kUnreadable, MessageBox::kNoticeTitle);
        break;
    case ReadOutcome::ReadFirst199:
        services.messageBox.show(DataFileMessages::kTooManyValues, MessageBox::kNoticeTitle);
        break;
    case ReadOutcome::Read:
        break;
    }
}

std::optional<AnalysisState> LoadChosenDataFile(const QString& path,
                                                const PlatformServices& services) {
    const QString fileName = QFileInfo(path).fileName();
    const auto refuse = [&](const QString& message) {
        services.messageBox.show(message, MessageBox::kNoticeTitle);
        return std::nullopt;
    };
    std::optional<AnalysisState> record(std::in_place);
    switch (ReadDataFile(path, *record, services.fileSystem)) {
    case ReadOutcome::Missing:
        return refuse(DataFileMessages::FileMissing(fileName));
    case ReadOutcome::Unreadable:
        return refuse(DataFileMessages::Unreadable(fileName));
    case ReadOutcome::ReadFirst199:
        services.messageBox.show(DataFileMessages::kTooManyValues, MessageBox::kNoticeTitle);
        break;
    case ReadOutcome::Read:
        break;
    }
    // Nothing to compare with.
    if (record->LineCount < 2)
        return refuse(DataFileMessages::NoValues(fileName));
    return record;
}

QString GroupNameOfDataFile(const QString& path) {
    const QString fileName = QFileInfo(path).fileName();
    static constexpr QStringView kSuffix = u".txt";
    if (fileName.size() > kSuffix.size() && fileName.endsWith(kSuffix, Qt::CaseInsensitive))
        return fileName.chopped(kSuffix.size());
    return fileName;
}
