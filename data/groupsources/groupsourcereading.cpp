/*
 * Turns a file or pasted cells into groups to compare, or into one message saying why not.
 * ReadGroupSource goes by the extension: a .txt goes to the data file loader, while others are
 * read into memory first and then decoded as delimited text or opened as a workbook. Both of
 * those, and pasted cells, fill a ColumnCollector and end in Collected, which adds the notices.
 * Nothing is kept between calls, and a refusal leaves the group list empty.
 */
#include "groupsourcereading.h"

#include "columncollector.h"
#include "datafile.h"
#include "datafileloader.h"
#include "delimitedtext.h"
#include "filesystem.h"
#include "groupsourcemessages.h"
#include "odsworkbook.h"
#include "textdecoding.h"
#include "xlsxworkbook.h"
#include "zipcontainer.h"

#include <cmath>
#include <QFileInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The same limit as the data file's: a teacher's sheet is a few megabytes.
constexpr qint64 kMaxFileBytes = qint64(64) * 1024 * 1024;

constexpr QByteArrayView kZipStart = "PK\x03\x04";
constexpr QByteArrayView kEmptyZipStart = "PK\x05\x06";
// An OLE compound file: an old .xls, or an Office file saved with a password.
constexpr QByteArrayView kCompoundFileStart = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
// The stream an encrypted Office file keeps its key's description in, as
// its directory names it in UTF-16.
constexpr QByteArrayView kEncryptionInfoName = "E\0n\0c\0r\0y\0p\0t\0i\0o\0n\0I\0n\0f\0o\0";

struct FileBytes {
    enum class Outcome { Missing, Unreadable, Read } outcome = Outcome::Read;
    QByteArray bytes;
    bool cut = false;
};

FileBytes ReadFileBytes(const QString& path, const FileSystem& fileSystem) {
    if (!fileSystem.FileExists(path))
        return {FileBytes::Outcome::Missing, {}, false};
    const std::unique_ptr<QIODevice> device = fileSystem.openForReading(path);
    if (!device)
        return {FileBytes::Outcome::Unreadable, {}, false};
    FileBytes file;
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    // One byte beyond the limit tells whether there is more.
    while (file.bytes.size() <= kMaxFileBytes) {
        // The last request shrinks to fit: with exactly 64 MiB held it asks for a single byte.
        // Getting none means the file ends there and is whole; getting one takes the size past the
        // limit, which ends the loop and marks the file cut.
        const qint64 got = device->read(
            chunk.data(), std::min<qint64>(chunk.size(), kMaxFileBytes + 1 - file.bytes.size()));
        if (got < 0)
            return {FileBytes::Outcome::Unreadable, {}, false};
        if (got == 0)
            break;
        file.bytes.append(chunk.constData(), got);
    }
    if (file.bytes.size() > kMaxFileBytes) {
        file.bytes.truncate(kMaxFileBytes);
        file.cut = true;
    }
    return file;
}

GroupSourceRead Refused(QString message) {
    GroupSourceRead read;
    read.message = std::move(message);
    return read;
}

// LeftOutCells gives an empty text when nothing was left out; joining that too would put a stray
// CR at the end of the message.
QString JoinedSentences(const QStringList& sentences) {
    QStringList present;
    for (const QString& sentence : sentences) {
        if (!sentence.isEmpty())
            present.append(sentence);
    }
    return present.join(u'\r');
}

// The groups a collector gathered, with the notice for them; or the refusal
// when no column holds a number.
GroupSourceRead Collected(const ColumnCollector& collector, const QString& name,
                          QStringList sentences) {
    GroupSourceRead read;
    read.groups = collector.groups();
    // Sentences passed in are dropped here: a file that was cut and has no numbers gets the
    // refusal alone.
    if (read.groups.isEmpty())
        return Refused(GroupSourceMessages::NoNumericColumn(name));
    bool cut = false;
    for (const CandidateGroup& group : read.groups)
        cut = cut || group.cut;
    if (cut)
        sentences.append(GroupSourceMessages::TooManyValues(name));
    // Only columns that became groups are counted, so the texts in a column of names do not show
    // up in the notice.
    sentences.append(GroupSourceMessages::LeftOutCells(name, read.groups));
    read.message = JoinedSentences(sentences);
    return read;
}

GroupSourceRead ReadDataFileGroup(const QString& path, const FileSystem& fileSystem) {
    ChosenDataFileRead file = ReadChosenDataFile(path, fileSystem);
    GroupSourceRead read;
    read.message = file.message;
    if (!file.record)
        return read;
    const AnalysisState& state = *file.record;
    CandidateGroup group;
    group.name = GroupNameOfDataFile(path);
    group.heading = state.DataLines[0];
    // As the loader read them: a line without a number is 0, and a value
    // too large to count is left out (its notice has said so).
    for (const double value : LoadedValues(state))
        if (std::isfinite(value))
            group.values.append(value);
    // Added even when no finite value was found, so values may be empty here, unlike in the groups
    // of a collector.
    read.groups.append(std::move(group));
    return read;
}

// A NUL byte counts as binary too, so text saved as UTF-16 is refused: its ASCII characters,
// separators among them, each carry a zero byte.
bool LooksBinary(QByteArrayView bytes) {
    return bytes.startsWith(kZipStart) || bytes.startsWith(kEmptyZipStart) ||
           bytes.startsWith(kCompoundFileStart) || bytes.contains('\0');
}

// Binary content is refused before decoding, since DecodeText puts U+FFFD for what it cannot read
// rather than failing. The byte-order mark comes off before decoding too, since DecodeUtf8 would
// keep it as U+FEFF at the front of the first cell.
GroupSourceRead ReadDelimitedFile(const FileBytes& file, const QString& name, bool tabs) {
    QByteArrayView bytes = file.bytes;
    if (LooksBinary(bytes))
        return Refused(GroupSourceMessages::UnreadableFormat(name));
    static constexpr QByteArrayView kBom = "\xEF\xBB\xBF";
    const bool bom = bytes.startsWith(kBom);
    if (bom)
        bytes = bytes.sliced(kBom.size());
    // Excel on Japanese Windows writes CP932 unless told 「CSV UTF-8」; a file
    // that is all valid UTF-8 was written so (a cut at 64 MiB may split its
    // last character).
    const TextEncoding encoding =
        bom || IsValidUtf8(bytes, file.cut) ? TextEncoding::Utf8 : TextEncoding::Cp932;
    const QString text = DecodeText(bytes, encoding);
    ColumnCollector collector;
    ReadDelimitedCells(text, tabs ? u'\t' : DetectSeparator(text), collector);
    QStringList sentences;
    if (file.cut)
        sentences.append(DataFileMessages::TooLong(name));
    return Collected(collector, name, sentences);
}

GroupSourceRead ReadWorkbook(FileBytes file, const QString& name, bool openDocument, int sheet) {
    if (file.bytes.startsWith(kCompoundFileStart)) {
        if (!openDocument && file.bytes.contains(kEncryptionInfoName))
            return Refused(GroupSourceMessages::Encrypted(name));
        return Refused(GroupSourceMessages::UnreadableFormat(name));
    }
    if (!file.bytes.startsWith(kZipStart))
        return Refused(GroupSourceMessages::UnreadableFormat(name));
    // A ZIP archive's directory stands at its end, so the first 64 MiB are of no use alone,
    // whereas a cut text file can still be read up to the cut. With the signature tested first, a
    // large file of another kind is refused for its format, not its size.
    if (file.cut)
        return Refused(GroupSourceMessages::FileTooLarge(name));

    const std::unique_ptr<ZipContainer> opened = ZipContainer::Open(std::move(file.bytes));
    if (!opened)
        return Refused(DataFileMessages::Unreadable(name));
    ZipContainer& container = *opened;
    switch (container.state()) {
    case ZipContainer::State::Open:
        break;
    case ZipContainer::State::NotAZip:
        return Refused(GroupSourceMessages::UnreadableFormat(name));
    case ZipContainer::State::Encrypted:
        return Refused(GroupSourceMessages::Encrypted(name));
    case ZipContainer::State::TooLarge:
        return Refused(GroupSourceMessages::ContentTooLarge(name));
    }
    ColumnCollector collector;
    const WorkbookRead workbook = openDocument ? ReadOdsSheet(container, sheet, collector)
                                               : ReadXlsxSheet(container, sheet, collector);
    switch (workbook.outcome) {
    case WorkbookRead::Outcome::Read:
        break;
    case WorkbookRead::Outcome::NotThisFormat:
        return Refused(GroupSourceMessages::UnreadableFormat(name));
    case WorkbookRead::Outcome::Encrypted:
        return Refused(GroupSourceMessages::Encrypted(name));
    case WorkbookRead::Outcome::TooLarge:
        return Refused(GroupSourceMessages::ContentTooLarge(name));
    }
    GroupSourceRead read = Collected(collector, name, {});
    read.sheetNames = workbook.sheetNames;
    // A sheet number outside the list is reported as 0: with three names, 3 and -1 both give 0.
    // This has to agree with the sheet the reader really took.
    read.sheet = sheet >= 0 && sheet < workbook.sheetNames.size() ? sheet : 0;
    return read;
}

} // namespace

// The sheet matters to workbooks alone. The extension is compared in lower case, so 「記録.XLSX」 is a
// workbook too.
GroupSourceRead ReadGroupSource(const QString& path, const FileSystem& fileSystem, int sheet) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    const QString extension = info.suffix().toLower();
    if (extension == u"txt")
        return ReadDataFileGroup(path, fileSystem);

    // Read before the extension is judged further, so a missing file is reported as missing
    // whatever its ending, and an unknown ending is refused for its format only once the file
    // could be read.
    const FileBytes file = ReadFileBytes(path, fileSystem);
    switch (file.outcome) {
    case FileBytes::Outcome::Missing:
        return Refused(DataFileMessages::FileMissing(name));
    case FileBytes::Outcome::Unreadable:
        return Refused(DataFileMessages::Unreadable(name));
    case FileBytes::Outcome::Read:
        break;
    }
    if (extension == u"csv" || extension == u"tsv")
        return ReadDelimitedFile(file, name, extension == u"tsv");
    if (extension == u"xlsx" || extension == u"ods")
        return ReadWorkbook(file, name, extension == u"ods", sheet);
    return Refused(GroupSourceMessages::UnreadableFormat(name));
}

// Tab is fixed here, not detected, so a cell such as 「1,5」 stays one cell and its comma is not
// taken for a separator.
GroupSourceRead ReadPastedCells(QStringView text) {
    ColumnCollector collector;
    ReadDelimitedCells(text, u'\t', collector);
    return Collected(collector, GroupSourceMessages::kPastedCellsName, {});
}
