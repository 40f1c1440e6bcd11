/*
 * Checks how a data file becomes an AnalysisState and which notice the pupil gets, for 1.txt in
 * the program's folder (LoadDataFile) and for a file chosen by path (LoadChosenDataFile). Most
 * tests write bytes to a temporary folder or a file system in memory, load them through a
 * FakePlatform and compare the state and the recorded message boxes with the row's expectations.
 * Loads of 1.txt write into a state that may hold earlier data, so what a load leaves alone is
 * checked as closely as what it writes. The last test loads from a real folder while another
 * thread keeps exchanging the file.
 */
#include "analysisstate.h"
#include "datafile.h"
#include "datafileloader.h"
#include "fakeplatform.h"
#include "localfilesystem.h"
#include "memoryfilesystem.h"
#include "piecedevice.h"
#include "tempprogramfolder.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <iterator>
#include <limits>
#include <mutex>
#include <optional>
#include <QDir>
#include <QTest>
#include <span>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Where the bytes of 1.txt come from in a row.
enum class Source {
    // For this source loads() runs twice, once from the real disk and once from memory in small
    // pieces; the other sources take one pass.
    Disk,
    NoFile,
    // Something does exist at the path, but it is a folder, so the notice expected is the one for
    // an unreadable file and not the one for a missing file.
    FolderNamed1txt,
    CannotOpen,
    FailsHalfWay,
    // The existence test still says yes and the file is gone at the next call, so the rows expect
    // the notice for an unreadable file.
    RemovedAfterExistenceTest,
};
// Lets a test table's column carry a Source. The macro specialises a Qt template and therefore has
// to stand outside any namespace.
Q_DECLARE_METATYPE(Source)

namespace {

constexpr qsizetype kMiB = 1024 * 1024;
// The longest part of a line that is stored.
constexpr qsizetype kStoredLineBytes = 16 * 1024;

// Every field holds a value of its own, so that a load that writes the wrong
// entry or field, or clears one, shows.
AnalysisState StateWithMarkers(std::int16_t dataLoaded) {
    // dataLoaded is left to the caller because rows start from both values. The markers 77 for
    // LineCount and 12345 for MaxValue are written out again in the rows of loads_data that expect
    // an untouched state, and 77 in the swapping test as well; change them together.
    AnalysisState state;
    for (int i = 0; i < AnalysisState::kDataLineSlots; ++i)
        state.DataLines[i] = u"old %1"_s.arg(i);
    state.LineCount = 77;
    state.DataLoaded = dataLoaded;
    state.MaxValue = 12345;
    state.FirstValue = 1.5;
    state.ClassWidth = 0.5;
    state.ClassCount = 7;
    state.Frequencies[3] = 9;
    state.TotalCount = 9;
    state.BarWidth = 40;
    state.UnitHeight = 20;
    state.VariableName = u"気温"_s;
    state.VariableUnit = u"℃"_s;
    state.FrequencyLabel = u"年"_s;
    state.FrequencyUnit = u"回"_s;
    return state;
}

// Leaves out DataLines, LineCount, DataLoaded and MaxValue, which a load may change and the caller
// checks itself; the 0 passed for DataLoaded therefore has no effect. A failed QCOMPARE returns
// from this helper only, so the caller has to ask whether the test has failed.
void VerifyOtherFieldsUntouched(const AnalysisState& state) {
    const AnalysisState markers = StateWithMarkers(0);
    QCOMPARE(state.FirstValue, markers.FirstValue);
    QCOMPARE(state.ClassWidth, markers.ClassWidth);
    QCOMPARE(state.ClassCount, markers.ClassCount);
    QVERIFY(state.Frequencies == markers.Frequencies);
    QCOMPARE(state.TotalCount, markers.TotalCount);
    QCOMPARE(state.BarWidth, markers.BarWidth);
    QCOMPARE(state.UnitHeight, markers.UnitHeight);
    QCOMPARE(state.VariableName, markers.VariableName);
    QCOMPARE(state.VariableUnit, markers.VariableUnit);
    QCOMPARE(state.FrequencyLabel, markers.FrequencyLabel);
    QCOMPARE(state.FrequencyUnit, markers.FrequencyUnit);
}

// The last line gets its terminator too, so text added to the result begins a new line.
QByteArray CrLfLines(const QList<QByteArray>& lines) {
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// A header "H" and the values 1, 2, ... valueCount.
QByteArray CountingFile(int valueCount) {
    // The header counts as a line: CountingFile(9) has ten lines and the maximum 9, and
    // CountingFile(199) fills the 200 lines that are stored. The header takes three bytes with its
    // CR LF, which is why mid(3) elsewhere leaves the values alone.
    QList<QByteArray> lines{"H"_ba};
    for (int value = 1; value <= valueCount; ++value)
        lines.append(QByteArray::number(value));
    return CrLfLines(lines);
}

// The texts CountingFile(valueCount) should give once loaded, the header at index 0; mid(1) drops
// that header where a row puts lines of its own before the values.
QStringList CountingLines(int valueCount) {
    QStringList lines{u"H"_s};
    for (int value = 1; value <= valueCount; ++value)
        lines.append(QString::number(value));
    return lines;
}

const QString kNoValues =
    u"資料【 1.txt 】に値がありません。2行目から、1行に1つずつ値を書きましょう。"_s;

// 年ごとの１２月の気温(℃) 1901年～1950年(回)
const QString kHeader = u"年ごとの１２月の気温(℃) 1901年～1950年(回)"_s;
// The same text as kHeader in the other encoding, as the row 「CP932 header」 requires. The bytes
// carry no line end; each row adds its own.
QByteArray HeaderInCp932() {
    return QByteArray::fromHex("944e82b282c682cc825082518c8e82cc8b4389b728818e292031393031944e81"
                               "6031393530944e2889f129");
}

} // namespace

class DataFileLoaderTest : public QObject {
    Q_OBJECT

private slots:
    // QTest fills the table from the slot ending in _data and then runs the slot of the same name
    // once for each row; a renamed slot has to take its partner along.
    void buildsThePath_data();
    void buildsThePath();
    void loads_data();
    void loads();
    void keepsEachValueBesideItsLine_data();
    void keepsEachValueBesideItsLine();
    void loadsTheExampleFile();
    void loadsAChosenFile_data();
    void loadsAChosenFile();
    void readsAChosenFileAs1txtIsRead_data();
    void readsAChosenFileAs1txtIsRead();
    void namesTheGroupByItsFile_data();
    void namesTheGroupByItsFile();
    void readsOnlyTheStartOfAnOverlongFile_data();
    void readsOnlyTheStartOfAnOverlongFile();
    void answersWhileTheFileIsSwapped();
};

// The path is the folder, one separator and 1.txt, with nothing cleaned up: 「/」 gives 「//1.txt」,
// and dots and doubled separators stay as they are.
void DataFileLoaderTest::buildsThePath_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");

    QTest::newRow("folder") << u"/home/pupil/dosubunpu"_s << u"/home/pupil/dosubunpu/1.txt"_s;
    QTest::newRow("root folder gives two separators") << u"/"_s << u"//1.txt"_s;
    QTest::newRow("trailing separator kept") << u"/media/usb/"_s << u"/media/usb//1.txt"_s;
    QTest::newRow("japanese folder name")
        << u"/home/生徒/度数 分布"_s << u"/home/生徒/度数 分布/1.txt"_s;
    QTest::newRow("dots are not resolved") << u"/opt/./app/.."_s << u"/opt/./app/../1.txt"_s;
}

void DataFileLoaderTest::buildsThePath() {
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QCOMPARE(DataFilePath(folder), path);
}

void DataFileLoaderTest::loads_data() {
    QTest::addColumn<QByteArray>("earlier"); // loaded first when not null
    QTest::addColumn<qint16>("dataLoadedBefore");
    QTest::addColumn<Source>("source");
    QTest::addColumn<QByteArray>("bytes");
    // The first entries of DataLines; the others must be as before the load.
    QTest::addColumn<QStringList>("lines");
    // Counts the header, so a file with one value has 2. After a failed load it is the earlier
    // count.
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<qint16>("dataLoaded");
    QTest::addColumn<double>("maxValue");
    QTest::addColumn<QString>("message");

    // A null array in the column earlier means that no load comes before; loads() asks isNull(),
    // so an empty literal there would instead load an empty file first.
    const QByteArray none;
    const QByteArray tenLines = CountingFile(9);
    const qint16 no = 0;
    const qint16 yes = 1;
    const Source disk = Source::Disk;

    // Line ends. A final terminator ends the last line; it does not start an
    // empty one, so entry LineCount keeps its old text.
    QTest::newRow("CR LF") << none << no << disk << "H(cm)\r\n3.9\r\n6.8\r\n3.2\r\n"_ba
                           << QStringList{u"H(cm)"_s, u"3.9"_s, u"6.8"_s, u"3.2"_s} << 4 << yes
                           << 6.8 << QString();
    QTest::newRow("CR alone, no final terminator")
        << none << no << disk << "H\r1\r2"_ba << QStringList{u"H"_s, u"1"_s, u"2"_s} << 3 << yes
        << 2.0 << QString();
    QTest::newRow("LF alone") << none << no << disk << "H\n1\n2\n"_ba
                              << QStringList{u"H"_s, u"1"_s, u"2"_s} << 3 << yes << 2.0
                              << QString();
    // The LF ends 「3」 and the CR after it ends an empty line, which is skipped; 「4」 follows 「3」
    // directly and the count is 5.
    QTest::newRow("mixed, LF CR is two line ends")
        << none << no << disk << "H\r\n1\r2\n3\n\r4"_ba
        << QStringList{u"H"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s} << 5 << yes << 4.0 << QString();

    // Empty and blank lines.
    QTest::newRow("empty lines before, between and after")
        << none << no << disk << "\r\n\r\nH\r\n\r\n5\n\r\r\n7\r\n\r\n"_ba
        << QStringList{u"H"_s, u"5"_s, u"7"_s, QString()} << 3 << yes << 7.0 << QString();
    // A line of blanks is not an empty line: it takes an entry and counts as 0. Between -3 and -5
    // that makes the maximum 0, and the notice names it as the third line.
    QTest::newRow("blank value line is stored and reads as 0")
        << none << no << disk << "H\r\n-3\r\n \t\r\n-5\r\n"_ba
        << QStringList{u"H"_s, u"-3"_s, u" \t"_s, u"-5"_s} << 4 << yes << 0.0
        << u"数として読めない行があります（3行目「 \t」）。0 として数えます。"_s;
    // Blanks are enough to make a header, and a header without a number draws no notice.
    QTest::newRow("blank header") << none << no << disk << "  \r\n4\r\n"_ba
                                  << QStringList{u"  "_s, u"4"_s} << 2 << yes << 4.0 << QString();
    QTest::newRow("nothing is trimmed")
        << none << no << disk << " H \r\n 2.5cm \r\n"_ba << QStringList{u" H "_s, u" 2.5cm "_s} << 2
        << yes << 2.5 << QString();

    // Roles of the lines.
    QTest::newRow("value first becomes the header")
        << none << no << disk << "9.9\r\n1\r\n2\r\n"_ba << QStringList{u"9.9"_s, u"1"_s, u"2"_s}
        << 3 << yes << 2.0 << QString();
    // Entry 1 keeps the earlier 「8.5」, but it lies beyond the new LineCount of 1 and must not
    // count: the maximum is 0 and the notice says that there are no values.
    QTest::newRow("header only, earlier value ignored")
        << "H\r\n8.5\r\n"_ba << no << disk << "G\r\n"_ba << QStringList{u"G"_s} << 1 << yes << 0.0
        << kNoValues;
    // A search for the maximum that started from 0 would give 0 here instead of -1.25.
    QTest::newRow("all values negative")
        << none << no << disk << "H\r\n-3.5\r\n-1.25\r\n-7\r\n"_ba
        << QStringList{u"H"_s, u"-3.5"_s, u"-1.25"_s, u"-7"_s} << 4 << yes << -1.25 << QString();
    QTest::newRow("equal largest values")
        << none << no << disk << "H\r\n2\r\n5\r\n5\r\n"_ba
        << QStringList{u"H"_s, u"2"_s, u"5"_s, u"5"_s} << 4 << yes << 5.0 << QString();

    // The 200-line limit.
    QTest::newRow("250 lines: 200 stored, the rest unread")
        << none << no << disk << CountingFile(249) << CountingLines(199) << 200 << yes << 199.0
        << DataFileMessages::kTooManyValues;
    // Line ends after the 200th line hold no further value, so no notice comes although the file
    // goes on.
    QTest::newRow("exactly 200 lines then empty lines")
        << none << no << disk << CountingFile(199) + "\r\n\n\r"_ba << CountingLines(199) << 200
        << yes << 199.0 << QString();
    QTest::newRow("201 lines") << none << no << disk << CountingFile(200) << CountingLines(199)
                               << 200 << yes << 199.0 << DataFileMessages::kTooManyValues;
    // The single space after the empty lines is a line with content, the 201st, and so brings the
    // notice although it holds no number.
    QTest::newRow("201st line after empty lines")
        << none << no << disk << CountingFile(199) + "\n\r\r\n "_ba << CountingLines(199) << 200
        << yes << 199.0 << DataFileMessages::kTooManyValues;

    // Encodings.
    QTest::newRow("CP932 header") << none << no << disk << HeaderInCp932() + "\r\n3.9\r\n"_ba
                                  << QStringList{kHeader, u"3.9"_s} << 2 << yes << 3.9 << QString();
    QTest::newRow("UTF-8 header") << none << no << disk << kHeader.toUtf8() + "\n3.9\n"_ba
                                  << QStringList{kHeader, u"3.9"_s} << 2 << yes << 3.9 << QString();
    QTest::newRow("CP932 wave dash and backslash")
        << none << no << disk << "C:\\\x81\x60\r\n1\r\n"_ba << QStringList{u"C:\\～"_s, u"1"_s} << 2
        << yes << 1.0 << QString();
    // Each line is UTF-8 when it is valid UTF-8, otherwise CP932; a BOM at the
    // file's start makes every line UTF-8.
    // A Latin-1 degree sign (B0) pasted into a value is not UTF-8; in CP932
    // it is the half-width long vowel mark.
    QTest::newRow("UTF-8 header survives a stray byte in a value line")
        << none << no << disk << kHeader.toUtf8() + "\n3.9\n4.5\xB0\n"_ba
        << QStringList{kHeader, u"3.9"_s, u"4.5\uFF70"_s} << 3 << yes << 4.5 << QString();
    // The encoding is chosen line by line: the header is not valid UTF-8 and is read as CP932,
    // while the last line is valid UTF-8 and keeps its ℃. A choice made once for the file would
    // spoil one of them.
    QTest::newRow("CP932 header with a UTF-8 value line")
        << none << no << disk << HeaderInCp932() + "\r\n3.9\r\n"_ba + u"5.5℃"_s.toUtf8() + "\r\n"_ba
        << QStringList{kHeader, u"3.9"_s, u"5.5℃"_s} << 3 << yes << 5.5 << QString();
    // あ in UTF-8 is E3 81 82: in CP932 a pair and a lead byte at the line's end.
    QTest::newRow("UTF-8 line and CP932 line side by side")
        << none << no << disk << "\xE3\x81\x82\r\n5\x88\x9F\r\n"_ba
        << QStringList{u"あ"_s, u"5亜"_s} << 2 << yes << 5.0 << QString();
    QTest::newRow("BOM kept in the header")
        << none << no << disk << "\xEF\xBB\xBFH\r\n1\r\n"_ba << QStringList{u"\uFEFFH"_s, u"1"_s}
        << 2 << yes << 1.0 << QString();
    // The bytes after the 5 would be 亜 in CP932, as a later row shows. Under a BOM they become two
    // U+FFFD, and the value still reads as 5.
    QTest::newRow("BOM: invalid bytes in a later line become U+FFFD")
        << none << no << disk << "\xEF\xBB\xBF気温\r\n2\xFF\r\n5\x88\x9F\r\n"_ba
        << QStringList{u"\uFEFF気温"_s, u"2\uFFFD"_s, u"5\uFFFD\uFFFD"_s} << 3 << yes << 5.0
        << QString();
    // Of the four header bytes the second is a plain N in UTF-8; the other three do not fit and
    // each becomes a U+FFFD.
    QTest::newRow("BOM: a CP932 header is not read as CP932")
        << none << no << disk << "\xEF\xBB\xBF"_ba + HeaderInCp932().left(4) + "\r\n1\r\n"_ba
        << QStringList{u"\uFEFF\uFFFDN\uFFFD\uFFFD"_s, u"1"_s} << 2 << yes << 1.0 << QString();
    // A line holding nothing but the mark is not empty: it becomes the header, and its mark still
    // makes the next line UTF-8.
    QTest::newRow("BOM alone on the first line")
        << none << no << disk << "\xEF\xBB\xBF\r\n5\x88\x9F\r\n"_ba
        << QStringList{u"\uFEFF"_s, u"5\uFFFD\uFFFD"_s} << 2 << yes << 5.0 << QString();
    // The mark must stand in the first bytes of the file. Here it is part of a header that is
    // valid UTF-8 by itself, and the value line is judged alone and read as CP932.
    QTest::newRow("BOM after an empty line is not the file's mark")
        << none << no << disk << "\r\n\xEF\xBB\xBFH\r\n5\x88\x9F\r\n"_ba
        << QStringList{u"\uFEFFH"_s, u"5亜"_s} << 2 << yes << 5.0 << QString();
    QTest::newRow("half a BOM is CP932")
        << none << no << disk << "\xEF\xBB\x88\x9F\r\n1\r\n"_ba
        << QStringList{u"\uFFFD亜"_s, u"1"_s} << 2 << yes << 1.0 << QString();
    // The literals are split because a hex escape takes every hex digit that follows: 「\x82」 and
    // 「1」 in one piece would be a single escape. A lead byte without a fitting second byte becomes
    // U+FFFD and the character after it is kept, so 「1」 survives. 「3」 with a bad character behind
    // it still reads as 3, but one before the 6 leaves no number, and that line is reported.
    QTest::newRow("invalid and truncated CP932, lead byte at the very end")
        << none << no << disk
        << "\x94\x4E\x82"
           "1\r\n4.5\x85\x40\r\n\xFF"
           "6\r\n3\x82"_ba
        << QStringList{u"年\uFFFD1"_s, u"4.5\uFFFD@"_s, u"\uFFFD6"_s, u"3\uFFFD"_s} << 4 << yes
        << 4.5 << u"数として読めない行があります（3行目「\uFFFD6」）。0 として数えます。"_s;

    // Lines that will not count as written, named by their line in the file,
    // empty lines included, as an editor numbers them.
    QTest::newRow("lines without a number, numbered as in the editor")
        << none << no << disk << "H\r\n1\r\n\r\n2\r\nl50\r\n3\r\n\r\n4\r\n約150\r\n"_ba
        << QStringList{u"H"_s, u"1"_s, u"2"_s, u"l50"_s, u"3"_s, u"4"_s, u"約150"_s} << 7 << yes
        << 4.0
        << u"数として読めない行があります（5行目「l50」、9行目「約150」）。0 として数えます。"_s;
    QTest::newRow("line numbers over CR, CR LF and LF and leading empty lines")
        << none << no << disk << "\n\nH\r1\r\n\n\rx\n\r\n\r\r\ny"_ba
        << QStringList{u"H"_s, u"1"_s, u"x"_s, u"y"_s} << 4 << yes << 1.0
        << u"数として読めない行があります（7行目「x」、11行目「y」）。0 として数えます。"_s;
    // Runs of line ends long enough to be passed a word at a time.
    QTest::newRow("line numbers over long runs of every kind of line end")
        << none << no << disk
        << "H\n"_ba + "\r\n\n\r\r\r\n\n"_ba.repeated(5) + QByteArray(9, '\r') +
               QByteArray(11, '\n') + "x\r\n"_ba + "\r\n"_ba.repeated(13) + "y"_ba
        << QStringList{u"H"_s, u"x"_s, u"y"_s} << 3 << yes << 0.0
        << u"数として読めない行があります（51行目「x」、65行目「y」）。0 として数えます。"_s;
    QTest::newRow("more than three: the first three and など")
        << none << no << disk << "H\nNaN\nx\n\ny\nz\n5\n"_ba
        << QStringList{u"H"_s, u"NaN"_s, u"x"_s, u"y"_s, u"z"_s, u"5"_s} << 6 << yes << 5.0
        << u"数として読めない行があります（2行目「NaN」、3行目「x」、5行目「y」など）。"
           u"0 として数えます。"_s;
    // None of these may be reported, not even 1e-400, which is too small for a double. The maximum
    // 1 comes from the line with blanks before its digit; ー3 must not read as 3, or the maximum
    // would be 3.
    QTest::newRow("zeros and signs are numbers")
        << none << no << disk << "H\n+0\n-0\n.5\nー3\n０\n 　1\n0e5\n1e-400\n＋．５\n"_ba
        << QStringList{u"H"_s,  u"+0"_s,   u"-0"_s,  u".5"_s,     u"ー3"_s,
                       u"０"_s, u" 　1"_s, u"0e5"_s, u"1e-400"_s, u"＋．５"_s}
        << 10 << yes << 1.0 << QString();
    QTest::newRow("a sign or a stop without digits is not a number")
        << none << no << disk << "H\n-\n.\n+-1\n..5\n2\n"_ba
        << QStringList{u"H"_s, u"-"_s, u"."_s, u"+-1"_s, u"..5"_s, u"2"_s} << 6 << yes << 2.0
        << u"数として読めない行があります（2行目「-」、3行目「.」、4行目「+-1」など）。"
           u"0 として数えます。"_s;
    // Both values are named, the negative one too, but neither takes part in the maximum, which
    // comes from 3 and 2.
    QTest::newRow("values too large to count are left out of the maximum")
        << none << no << disk << "H\n3\n\n1e400\n-1e400\n2\n"_ba
        << QStringList{u"H"_s, u"3"_s, u"1e400"_s, u"-1e400"_s, u"2"_s} << 5 << yes << 3.0
        << u"大きすぎて数えられない値があります（4行目「1e400」、5行目「-1e400」）。"_s;
    // With its one value left out, the maximum has to fall back to 0 rather than to an infinity.
    // No notice about missing values comes, since there is a value line.
    QTest::newRow("no value that counts: maximum 0")
        << none << no << disk << "H\n1e400\n"_ba << QStringList{u"H"_s, u"1e400"_s} << 2 << yes
        << 0.0 << u"大きすぎて数えられない値があります（2行目「1e400」）。"_s;
    QTest::newRow("both kinds, each in its sentence")
        << none << no << disk << "H\n1e999\nabc\n4\n"_ba
        << QStringList{u"H"_s, u"1e999"_s, u"abc"_s, u"4"_s} << 4 << yes << 4.0
        << u"数として読めない行があります（3行目「abc」）。0 として数えます。\r"
           u"大きすぎて数えられない値があります（2行目「1e999」）。"_s;
    // The header and l50 take two of the 200 stored lines, which leaves room for the values 1 to
    // 198; hence the maximum 198 and CountingLines(198) without its header.
    QTest::newRow("too many values, then the lines that do not count")
        << none << no << disk << "H\r\nl50\r\n"_ba + CountingFile(249).mid(3)
        << QStringList{u"H"_s, u"l50"_s} + CountingLines(198).mid(1) << 200 << yes << 198.0
        << DataFileMessages::kTooManyValues +
               u"\r数として読めない行があります（2行目「l50」）。0 として数えます。"_s;

    // Later loads over earlier ones.
    QTest::newRow("5 lines after 10")
        << tenLines << no << disk << "G\r\n5\r\n4\r\n3\r\n2\r\n"_ba
        << QStringList{u"G"_s, u"5"_s, u"4"_s, u"3"_s, u"2"_s} << 5 << yes << 5.0 << QString();
    // Entries 5 to 9 still hold the texts of the ten-line file; LineCount alone tells which
    // entries belong to the new one.
    QTest::newRow("empty file after a good load")
        << tenLines << no << disk << ""_ba << QStringList{} << 0 << yes << 0.0 << kNoValues;
    // Unlike the file without any bytes in the row before, empty lines do touch an entry: the one
    // after the last stored line, here entry 0, becomes empty.
    QTest::newRow("empty lines only after a good load")
        << tenLines << no << disk << "\r\n\r\n"_ba << QStringList{QString()} << 0 << yes << 0.0
        << kNoValues;
    // An empty file does not set DataLoaded, whereas a file with only a header does. The next row
    // starts with the flag set and shows that it is not cleared either.
    QTest::newRow("empty file on a fresh start")
        << none << no << disk << ""_ba << QStringList{} << 0 << no << 0.0 << kNoValues;
    QTest::newRow("empty file keeps the loaded flag")
        << none << yes << disk << ""_ba << QStringList{} << 0 << yes << 0.0 << kNoValues;

    // Files that are not there or cannot be read change nothing.
    QTest::newRow("missing file") << none << no << Source::NoFile << none << QStringList{} << 77
                                  << no << 12345.0 << DataFileMessages::kMissing;
    QTest::newRow("missing file after a good load")
        << tenLines << no << Source::NoFile << none << QStringList{} << 10 << yes << 9.0
        << DataFileMessages::kMissing;
    QTest::newRow("folder named 1.txt")
        << tenLines << no << Source::FolderNamed1txt << none << QStringList{} << 10 << yes << 9.0
        << DataFileMessages::kUnreadable;
    QTest::newRow("exists but cannot be opened")
        << tenLines << no << Source::CannotOpen << none << QStringList{} << 10 << yes << 9.0
        << DataFileMessages::kUnreadable;
    // The first half of the 30 values is readable, yet none of it may show: lines, count and
    // maximum stay those of the ten-line file.
    QTest::newRow("read fails half way")
        << tenLines << no << Source::FailsHalfWay << CountingFile(30) << QStringList{} << 10 << yes
        << 9.0 << DataFileMessages::kUnreadable;
    // Without an earlier load the untouched state is the markers themselves, 77 lines and 12345.
    QTest::newRow("read fails on a fresh start")
        << none << no << Source::FailsHalfWay << CountingFile(30) << QStringList{} << 77 << no
        << 12345.0 << DataFileMessages::kUnreadable;
    QTest::newRow("removed between the test and the opening")
        << tenLines << no << Source::RemovedAfterExistenceTest << "G\r\n5\r\n"_ba << QStringList{}
        << 10 << yes << 9.0 << DataFileMessages::kUnreadable;

    // Overlong lines are cut to 16 KiB and the rest of them skipped.
    QTest::newRow("20 MB without line ends")
        << none << no << disk << QByteArray(20 * kMiB, 'x')
        << QStringList{QString(kStoredLineBytes, u'x')} << 1 << yes << 0.0 << kNoValues;
    QTest::newRow("overlong header, then a value")
        << none << no << disk << QByteArray(3 * kMiB, 'y') + "\r\n7\r\n"_ba
        << QStringList{QString(kStoredLineBytes, u'y'), u"7"_s} << 2 << yes << 7.0 << QString();
    // The first line is one byte short of the cap and is the header, so it is not reported. The
    // second fits exactly, and the third loses its 「d」. The notice shortens long lines and marks
    // the cut with 「…」.
    QTest::newRow("lines one byte short of the cap, at it and past it")
        << none << no << disk
        << QByteArray(kStoredLineBytes - 1, 'a') + "\n"_ba + QByteArray(kStoredLineBytes, 'b') +
               "\n"_ba + QByteArray(kStoredLineBytes, 'c') + "d\n7"_ba
        << QStringList{QString(kStoredLineBytes - 1, u'a'), QString(kStoredLineBytes, u'b'),
                       QString(kStoredLineBytes, u'c'), u"7"_s}
        << 4 << yes << 7.0
        << u"数として読めない行があります（2行目「bbbbbbbbbbbbbbbbbbbb…」、"
           u"3行目「cccccccccccccccccccc…」）。0 として数えます。"_s;
    // 16 KiB is not a whole number of three-byte characters.
    QTest::newRow("overlong UTF-8 line cut inside a character stays UTF-8")
        << none << no << disk << u"気"_s.repeated(kMiB).toUtf8() + "\n7"_ba
        << QStringList{u"気"_s.repeated(kStoredLineBytes / 3) + u"\uFFFD"_s, u"7"_s} << 2 << yes
        << 7.0 << QString();
    // A cut CP932 line: its other lines' encodings are not affected.
    QTest::newRow("overlong CP932 line next to a UTF-8 line")
        << none << no << disk << "気温\n"_ba + QByteArray("\x88\x9F").repeated(kMiB) + "\n7"_ba
        << QStringList{u"気温"_s, u"亜"_s.repeated(kStoredLineBytes / 2), u"7"_s} << 3 << yes << 7.0
        << u"数として読めない行があります（2行目「亜亜亜亜亜亜亜亜亜亜亜亜亜亜亜亜亜亜亜亜…」）。"
           u"0 として数えます。"_s;
}

// Runs one row of loads_data: an optional earlier load from the disk, then the load under test
// from the row's source. Afterwards it compares every entry of DataLines, the count, the flag, the
// maximum, the other fields and the message box. What the row does not list is expected as it was
// just before the second load.
void DataFileLoaderTest::loads() {
    QFETCH(QByteArray, earlier);
    QFETCH(qint16, dataLoadedBefore);
    QFETCH(Source, source);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(int, lineCount);
    QFETCH(qint16, dataLoaded);
    QFETCH(double, maxValue);
    QFETCH(QString, message);

    // Bytes on disk are also read back in small pieces, so that line ends
    // fall across read boundaries.
    const bool fromDisk =
        source == Source::Disk || source == Source::NoFile || source == Source::FolderNamed1txt;
    const int passes = source == Source::Disk ? 2 : 1;

    for (int pass = 0; pass < passes; ++pass) {
        const TempProgramFolder folder;
        LocalFileSystem disk;
        AnalysisState state = StateWithMarkers(dataLoadedBefore);
        // The earlier load goes through the real disk even when the row's own source is in memory,
        // and it must bring no notice, so earlier data has to be free of faults.
        if (!earlier.isNull()) {
            QVERIFY(folder.writeDataFile(earlier));
            FakePlatform earlierPlatform(folder.path(), disk);
            LoadDataFile(state, earlierPlatform.services);
            QVERIFY(earlierPlatform.messageBox.messages.isEmpty());
        }

        // Clears away the earlier file; otherwise the row for a missing file would find it, and no
        // folder could be made under the same name.
        QFile::remove(folder.dataFilePath());
        if (source == Source::Disk)
            QVERIFY(folder.writeDataFile(bytes));
        if (source == Source::FolderNamed1txt)
            QVERIFY(QDir(folder.path()).mkdir(u"1.txt"_s));
        // What a disk does not do on demand, least of all for root.
        MemoryFileSystem memory;
        // The bytes are put into memory for every source, but they are read from there only when
        // fileSystem below refers to memory.
        memory.addFolder(folder.path(), true);
        memory.files.insert(folder.dataFilePath(), bytes);
        if (source == Source::CannotOpen)
            memory.device = [](const QByteArray&) {
                return nullptr;
            };
        // A second pass exists only for Source::Disk, so this device does not compete with those
        // set for the failing sources.
        if (pass == 1)
            memory.device = [](const QByteArray& served) {
                return std::make_unique<PieceDevice>(served);
            };
        if (source == Source::FailsHalfWay)
            memory.device = [](const QByteArray& served) {
                return std::make_unique<PieceDevice>(served, served.size() / 2);
            };
        // Gone at the next call once its existence has been answered.
        bool existenceAnswered = false;
        // The flag is tested before it is updated: the call that asks whether the file exists
        // still finds it, and the call after that removes it before answering. The other way round
        // the file would be gone at the first question, and the row would check a missing file
        // instead.
        if (source == Source::RemovedAfterExistenceTest)
            memory.beforeAnswering = [&, path = folder.dataFilePath()](const QString& call) {
                if (existenceAnswered)
                    memory.files.remove(path);
                existenceAnswered = existenceAnswered || call == u"FileExists "_s + path;
            };
        // Disk rows use the real disk in pass 0 and memory in pass 1. The rows for a missing file
        // and for a folder have one pass, on the disk, and the remaining sources always use
        // memory.
        FileSystem& fileSystem = fromDisk && pass == 0 ? static_cast<FileSystem&>(disk) : memory;
        FakePlatform platform(folder.path(), fileSystem);

        // Taken after the earlier load, so the texts expected beyond the row's lines are that
        // load's, or the markers if there was none.
        const AnalysisState before = state;
        // The message comes once the load is over: what the pupil's answer
        // returns to must be the final state.
        std::optional<AnalysisState> whileShown;
        // Copies the state while the box is open. The copy stays unset if no box opens, which the
        // check of whileShown below would report.
        platform.messageBox.whileOpen = [&] {
            whileShown = state;
        };

        LoadDataFile(state, platform.services);

        const char* const way = pass == 0 ? "read in chunks" : "read in pieces";
        for (int i = 0; i < AnalysisState::kDataLineSlots; ++i) {
            const QString& expected = i < lines.size() ? lines[i] : before.DataLines[i];
            // A plain QCOMPARE would not say which of the entries or passes failed. Texts are cut
            // to 40 characters for the report because an entry can be 16 KiB long; the sizes show
            // a difference beyond the cut.
            QVERIFY2(
                state.DataLines[i] == expected,
                qPrintable(u"%1: entry %2 is \"%3\" (%4 characters), not \"%5\" (%6)"_s.arg(way)
                               .arg(i)
                               .arg(state.DataLines[i].left(40))
                               .arg(state.DataLines[i].size())
                               .arg(expected.left(40))
                               .arg(expected.size())));
        }
        QCOMPARE(state.LineCount, lineCount);
        QCOMPARE(state.DataLoaded, dataLoaded);
        QCOMPARE(state.MaxValue, maxValue);
        VerifyOtherFieldsUntouched(state);
        // The QCOMPAREs in VerifyOtherFieldsUntouched leave that helper only; without this test
        // the remaining checks and the second pass would run on after a failure.
        if (QTest::currentTestFailed())
            return;

        if (message.isEmpty()) {
            QVERIFY(platform.messageBox.messages.isEmpty());
        } else {
            // The list has one element: however many sentences there are, they must arrive in a
            // single box.
            const QList<RecordingMessageBox::Message> expected{{message, MessageBox::kNoticeTitle}};
            QCOMPARE(platform.messageBox.messages, expected);
            QVERIFY(whileShown);
            QVERIFY(whileShown->DataLines == state.DataLines);
            QCOMPARE(whileShown->LineCount, state.LineCount);
            QCOMPARE(whileShown->MaxValue, state.MaxValue);
        }
    }
}

// Checks DataValues, the numbers kept in parallel with the texts in DataLines; values[0] belongs
// to entry 1, since entry 0 is the header.
void DataFileLoaderTest::keepsEachValueBesideItsLine_data() {
    QTest::addColumn<QByteArray>("earlier");
    QTest::addColumn<QByteArray>("bytes");
    // Entries 1 .. 5 of DataValues after the second load.
    QTest::addColumn<QList<double>>("values");

    const double inf = std::numeric_limits<double>::infinity();
    // Text without a number is kept as 0, and a number too large for a double as infinity, so the
    // two remain distinguishable.
    QTest::newRow("numbers, full-width, text, too large")
        << QByteArray() << "H\n1.5\n\xEF\xBC\x92\nabc\n1e400\n6\n"_ba
        << QList<double>{1.5, 2, 0, inf, 6};
    // Only entry 1 is written; entries 2 to 5 keep 8, 7, 6 and 5, just as the texts beside them
    // stay.
    QTest::newRow("a shorter file keeps the earlier numbers beyond its lines")
        << "H\n9\n8\n7\n6\n5\n"_ba
        << "H\n1\n"_ba << QList<double>{1, 8, 7, 6, 5};
    // The empty lines after 「1」 leave entry 2 with an empty text, and its number has to follow: 0,
    // not the earlier 8.
    QTest::newRow("the emptied entry after the last line reads as its empty text")
        << "H\n9\n8\n7\n6\n5\n"_ba
        << "H\n1\n\n\n"_ba << QList<double>{1, 0, 7, 6, 5};
}

void DataFileLoaderTest::keepsEachValueBesideItsLine() {
    QFETCH(QByteArray, earlier);
    QFETCH(QByteArray, bytes);
    QFETCH(QList<double>, values);

    const TempProgramFolder folder;
    LocalFileSystem disk;
    FakePlatform platform(folder.path(), disk);
    AnalysisState state;
    if (!earlier.isNull()) {
        QVERIFY(folder.writeDataFile(earlier));
        LoadDataFile(state, platform.services);
    }
    QVERIFY(folder.writeDataFile(bytes));
    LoadDataFile(state, platform.services);
    for (qsizetype i = 0; i < values.size(); ++i)
        QCOMPARE(state.DataValues[i + 1], values[i]);
    const std::span<const double> loaded = LoadedValues(state);
    // LoadedValues must stop at the last line of the latest file: after 「H」 and 「1」 it has one
    // value, although earlier numbers lie behind it in DataValues.
    QCOMPARE(std::ssize(loaded), state.LineCount - 1);
}

void DataFileLoaderTest::loadsTheExampleFile() {
    // The folder is a string literal supplied by the build, joined to 「/1.txt」 at compile time.
    QFile example(QStringLiteral(DOSUBUNPU_EXAMPLES_DIR "/1.txt"));
    QVERIFY(example.open(QIODevice::ReadOnly));
    const TempProgramFolder folder;
    QVERIFY(folder.writeDataFile(example.readAll()));

    LocalFileSystem disk;
    FakePlatform platform(folder.path(), disk);
    AnalysisState state;
    LoadDataFile(state, platform.services);

    QVERIFY(platform.messageBox.messages.isEmpty());
    QCOMPARE(state.DataLines[0], kHeader);
    // One header and 50 values.
    QCOMPARE(state.LineCount, 51);
    QCOMPARE(state.DataLoaded, 1);
    const QStringList firstValues{u"3.9"_s, u"6.8"_s, u"3.2"_s, u"4.4"_s, u"5.9"_s, u"4.8"_s,
                                  u"2.7"_s, u"3.5"_s, u"3.3"_s, u"3.1"_s, u"3.9"_s, u"3.8"_s,
                                  u"4.2"_s, u"4.6"_s, u"4.6"_s, u"5.9"_s};
    for (int i = 0; i < firstValues.size(); ++i)
        QCOMPARE(state.DataLines[i + 1], firstValues[i]);
    QVERIFY(state.MaxValue > 7.0 && state.MaxValue < 7.5);
    int atMaximum = 0;
    for (int i = 1; i < state.LineCount; ++i) {
        // Each value has to be one digit, a stop and one digit. That makes the text comparisons
        // below agree with the order of the numbers; 「10.0」 would sort before 「2.0」.
        QVERIFY(state.DataLines[i].size() == 3 && state.DataLines[i][1] == u'.');
        QVERIFY(state.DataLines[i] >= u"2.0"_s);
        if (state.DataLines[i] >= u"7.0"_s)
            ++atMaximum;
    }
    QCOMPARE(atMaximum, 1);
}

// Rows for LoadChosenDataFile, whose notices name the chosen file. An empty list of lines stands
// for a load that returns no record.
void DataFileLoaderTest::loadsAChosenFile_data() {
    QTest::addColumn<QString>("path");
    // Null: nothing at the path; empty: a folder there.
    QTest::addColumn<QByteArray>("bytes");
    // Empty: the file gives nothing.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("message");

    const QString second = u"/home/pupil/dosubunpu/2組.txt"_s;
    const QStringList heights = {u"身長(cm) 人数(人)"_s, u"152.3"_s, u"148"_s, u"160.5"_s};
    QTest::newRow("UTF-8 with LF")
        << second << "身長(cm) 人数(人)\n152.3\n148\n160.5\n"_ba << heights << QString();
    QTest::newRow("CP932 header with CR LF")
        << u"/media/usb/前の年.txt"_s
        << QByteArray::fromHex("906792b728636d2920906c909428906c29") +
               "\r\n152.3\r\n148\r\n160.5"_ba
        << heights << QString();
    QTest::newRow("a file not named .txt")
        << u"/home/pupil/2組のデータ"_s << "H\n7\n"_ba << QStringList{u"H"_s, u"7"_s} << QString();
    QTest::newRow("too many values: the first 199")
        << second << CountingFile(250) << CountingLines(199)
        << u"資料【 2組.txt 】の値が多すぎます。最初の199個の値だけを読み込みました。"_s;
    QTest::newRow("lines that are not numbers, the file named")
        << second << "身長(cm) 人数(人)\n152.3\n…\nああ…\n160.5\n"_ba
        << QStringList{heights[0], u"152.3"_s, u"…"_s, u"ああ…"_s, u"160.5"_s}
        << u"資料【 2組.txt 】に、数として読めない行があります（3行目「…」、4行目「ああ…」）。"
           u"0 として数えます。"_s;
    QTest::newRow("values too large to count, the file named")
        << second << "H\n1e400\n7\n"_ba << QStringList{u"H"_s, u"1e400"_s, u"7"_s}
        << u"資料【 2組.txt 】に、大きすぎて数えられない値があります（2行目「1e400」）。"_s;
    // The header, l50 and 1e999 take three of the 200 lines, so the values end at 197. All three
    // notices appear, each with the file's name, joined by CR.
    QTest::newRow("every sentence names the file")
        << second << "H\r\nl50\r\n1e999\r\n"_ba + CountingFile(248).mid(3)
        << QStringList{u"H"_s, u"l50"_s, u"1e999"_s} + CountingLines(197).mid(1)
        << u"資料【 2組.txt 】の値が多すぎます。最初の199個の値だけを読み込みました。\r"
           u"資料【 2組.txt 】に、数として読めない行があります（2行目「l50」）。0 "
           u"として数えます。\r"
           u"資料【 2組.txt 】に、大きすぎて数えられない値があります（3行目「1e999」）。"_s;
    // Compared with itself, 1.txt is still a compared file: the pupil hears of
    // it beside the main window's own load.
    QTest::newRow("1.txt chosen to compare")
        << u"/home/pupil/dosubunpu/1.txt"_s << "H\n1\nx\n"_ba << QStringList{u"H"_s, u"1"_s, u"x"_s}
        << u"資料【 1.txt 】に、数として読めない行があります（3行目「x」）。0 として数えます。"_s;
    // The first four bytes and the line ends alone pass the 64 MiB limit, so the 7 is not reached
    // and the first value stays the only one.
    QTest::newRow("beyond 64 MiB: the start, the file named")
        << second << "H\n5\n"_ba + QByteArray(64 * kMiB, '\n') + "7\n"_ba
        << QStringList{u"H"_s, u"5"_s}
        << u"資料【 2組.txt 】が大きすぎるので、はじめの部分だけを読み込みました。"_s;

    QTest::newRow("missing") << second << QByteArray() << QStringList()
                             << u"資料【 2組.txt 】がありません。"_s;
    QTest::newRow("a folder") << second << ""_ba << QStringList()
                              << u"資料【 2組.txt 】を読み込めませんでした。"_s;
    // Differs from 1.txt, where a lone header is still loaded: for a chosen file without values
    // there is no record, just the notice.
    QTest::newRow("only a header")
        << second << "身長(cm) 人数(人)\r\n\r\n"_ba << QStringList()
        << u"資料【 2組.txt 】に値がありません。2行目から、1行に1つずつ値を書きましょう。"_s;
    QTest::newRow("only line ends")
        << u"/home/pupil/空.txt"_s << "\n\r\n"_ba << QStringList()
        << u"資料【 空.txt 】に値がありません。2行目から、1行に1つずつ値を書きましょう。"_s;
}

void DataFileLoaderTest::loadsAChosenFile() {
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(QString, message);

    MemoryFileSystem files;
    const QString programFolder = u"/home/pupil/dosubunpu"_s;
    files.addFolder(programFolder, true);
    files.addFolder(u"/media/usb"_s, true);
    // A decoy with other values: a load that turned to 1.txt instead of the chosen path would show
    // them. The row that chooses 1.txt itself replaces this entry with its own bytes.
    files.files.insert(programFolder + u"/1.txt"_s, "H\n1\n2\n"_ba);
    // Both tests are needed, since a null array is empty too: null leaves the path without an
    // entry, and an empty array that is not null makes a folder there.
    if (!bytes.isNull() && bytes.isEmpty())
        files.addFolder(path, true);
    else if (!bytes.isNull())
        files.files.insert(path, bytes);
    FakePlatform platform(programFolder, files);

    const std::optional<AnalysisState> record = LoadChosenDataFile(path, platform.services);

    if (lines.isEmpty()) {
        QVERIFY(!record);
    } else {
        QVERIFY(record);
        QCOMPARE(record->LineCount, lines.size());
        QCOMPARE(record->DataLoaded, 1);
        for (qsizetype i = 0; i < lines.size(); ++i)
            QCOMPARE(record->DataLines[i], lines[i]);
    }
    QList<RecordingMessageBox::Message> expected;
    if (!message.isEmpty())
        expected.append({message, MessageBox::kNoticeTitle});
    QCOMPARE(platform.messageBox.messages, expected);
    // Only the chosen file is looked at: never 1.txt, nor the data folder.
    QVERIFY(!files.calls.isEmpty());
    // A recorded call ends with a space and its path. Including the space in the comparison
    // demands the whole path, so another path that merely ends alike does not pass.
    for (const QString& call : files.calls)
        QVERIFY2(call.endsWith(u' ' + path), qPrintable(call));
}

void DataFileLoaderTest::readsAChosenFileAs1txtIsRead_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF身長(cm) 人数(人)\r\n150\r\n"_ba;
    QTest::newRow("CP932 header, UTF-8 values")
        << HeaderInCp932() + "\r\n１２\r\n-3.5\n"_ba + u"７"_s.toUtf8() + "\r"_ba;
    QTest::newRow("CR line ends, blank lines between") << "H\r\r1\r\r\r2\r"_ba;
    QTest::newRow("no final line end") << "H\n1\n2"_ba;
    QTest::newRow("a line longer than is stored")
        << "H\n"_ba + QByteArray(kStoredLineBytes + 100, '9') + "\n5\n"_ba;
    QTest::newRow("more values than are read") << CountingFile(230);
    QTest::newRow("letters for values") << "H\nabc\n1e5\n"_ba;
}

// Gives the same bytes to both ways of loading and demands equal results. Each load has its own
// FakePlatform so that their message boxes can be compared. loaded starts as a fresh state,
// because the whole of DataLines is compared and earlier texts would show as differences.
void DataFileLoaderTest::readsAChosenFileAs1txtIsRead() {
    QFETCH(QByteArray, bytes);
    MemoryFileSystem files;
    const QString programFolder = u"/home/pupil/dosubunpu"_s;
    const QString chosen = u"/home/pupil/2組.txt"_s;
    files.addFolder(programFolder, true);
    files.files.insert(programFolder + u"/1.txt"_s, bytes);
    files.files.insert(chosen, bytes);

    FakePlatform mainWindow(programFolder, files);
    AnalysisState loaded;
    LoadDataFile(loaded, mainWindow.services);
    FakePlatform comparing(programFolder, files);
    const std::optional<AnalysisState> record = LoadChosenDataFile(chosen, comparing.services);

    QVERIFY(record);
    QCOMPARE(record->LineCount, loaded.LineCount);
    QCOMPARE(record->MaxValue, loaded.MaxValue);
    QCOMPARE(record->DataLoaded, loaded.DataLoaded);
    QVERIFY(record->DataLines == loaded.DataLines);
    // The same boxes, each of whose sentences names the chosen file; their
    // texts are loadsAChosenFile's.
    const auto& own = mainWindow.messageBox.messages;
    const auto& chosenOnes = comparing.messageBox.messages;
    QCOMPARE(chosenOnes.size(), own.size());
    for (qsizetype i = 0; i < chosenOnes.size(); ++i) {
        QCOMPARE(chosenOnes[i].title, own[i].title);
        // Sentences are joined by CR within a box, so each is tested alone; testing the box's
        // whole text would check just the first.
        for (const QString& sentence : chosenOnes[i].text.split(u'\r'))
            QVERIFY2(sentence.startsWith(u"資料【 2組.txt 】"_s), qPrintable(sentence));
    }
}

// The name is the file's last path part without .txt in either case. Other suffixes and inner dots
// stay, and so does .txt when nothing would be left without it.
void DataFileLoaderTest::namesTheGroupByItsFile_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("1.txt") << u"/home/pupil/dosubunpu/1.txt"_s << u"1"_s;
    QTest::newRow("a Japanese name") << u"/home/pupil/2組.txt"_s << u"2組"_s;
    QTest::newRow("capital suffix") << u"/media/usb/2023年.TXT"_s << u"2023年"_s;
    QTest::newRow("dots inside kept") << u"/tmp/1.1組.txt"_s << u"1.1組"_s;
    QTest::newRow("spaces kept") << u"/tmp/ 3 組 .txt"_s << u" 3 組 "_s;
    QTest::newRow("other suffix kept") << u"/tmp/2組.csv"_s << u"2組.csv"_s;
    QTest::newRow("nothing but the suffix") << u"/tmp/.txt"_s << u".txt"_s;
}

void DataFileLoaderTest::namesTheGroupByItsFile() {
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(GroupNameOfDataFile(path), name);
}

void DataFileLoaderTest::readsOnlyTheStartOfAnOverlongFile_data() {
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<qint64>("sparseSize"); // the file is resized to this when above 0
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<double>("maxValue");
    QTest::addColumn<QString>("message");

    const qint64 limit = 64 * kMiB;
    const QString tooLong = DataFileMessages::kTooLong;
    // The notice of the cut comes first, followed by the one that no values were found in the part
    // that was read.
    const QString notice = tooLong + u"\r"_s + kNoValues;
    const QByteArray blank(limit, '\n');

    // Holes read as zero bytes: one header line of NULs, cut to 16 KiB.
    QTest::newRow("sparse file of 100 GB")
        << QByteArray() << qint64(100'000'000'000) << QStringList{QString(kStoredLineBytes, u'\0')}
        << 0.0 << notice;
    QTest::newRow("blank lines beyond the limit, a value after them")
        << "H\n"_ba + blank + "5\n"_ba << qint64(0) << QStringList{u"H"_s} << 0.0 << notice;
    // What was read is loaded, a value cut at the limit as far as it goes.
    QTest::newRow("a value cut at the limit")
        << "H\n"_ba + QByteArray(limit - 4, '\n') + "1234\n"_ba << qint64(0)
        << QStringList{u"H"_s, u"12"_s} << 12.0 << tooLong;
    // The same start followed by 「12」 is exactly limit bytes long. Nothing is left unread, so no
    // notice may come.
    QTest::newRow("exactly at the limit")
        << "H\n"_ba + QByteArray(limit - 4, '\n') + "12"_ba << qint64(0)
        << QStringList{u"H"_s, u"12"_s} << 12.0 << QString();
}

// From the disk, as the program reads it.
void DataFileLoaderTest::readsOnlyTheStartOfAnOverlongFile() {
    QFETCH(QByteArray, start);
    QFETCH(qint64, sparseSize);
    QFETCH(QStringList, lines);
    QFETCH(double, maxValue);
    QFETCH(QString, message);

    const TempProgramFolder folder;
    QVERIFY(folder.writeDataFile(start));
    // Resizing extends the file without writing its contents, so the 100 GB need not be written
    // out where the file system supports holes.
    if (sparseSize > 0)
        QVERIFY(QFile::resize(folder.dataFilePath(), sparseSize));
    LocalFileSystem disk;
    FakePlatform platform(folder.path(), disk);
    AnalysisState state;

    LoadDataFile(state, platform.services);

    QCOMPARE(state.LineCount, lines.size());
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(state.DataLines[i], lines[i]);
    // DataLoaded is 1 in every row here, also in those without a value, since each file has at
    // least a header.
    QCOMPARE(state.DataLoaded, 1);
    QCOMPARE(state.MaxValue, maxValue);
    QList<RecordingMessageBox::Message> expected;
    if (!message.isEmpty())
        expected.append({message, MessageBox::kNoticeTitle});
    QCOMPARE(platform.messageBox.messages, expected);
}

// A pipe without a writer, a link to /dev/zero and a file with data take
// turns at 1.txt, each renamed over the one before, while the pupil loads:
// every load must come back, with the data or with the message. A freeze
// fails the test instead of hanging it: a watchdog then opens the pipe for
// writing, which lets a reader stuck in open() go.
void DataFileLoaderTest::answersWhileTheFileIsSwapped() {
    // Three threads work here: the swapper exchanges 1.txt, the watchdog frees a stuck load, and
    // this one loads and sorts the results. Both helpers run until done is set, and both must be
    // joined before any check that can leave the function.
    const TempProgramFolder folder;
    const QByteArray dataFile = QFile::encodeName(folder.dataFilePath());
    const QByteArray pipe = QFile::encodeName(folder.path() + u"/pipe"_s);
    // Each new 1.txt is prepared under this name in the same folder, so that rename() can put it
    // in place in one step and a load does not meet a half-written file.
    const QByteArray staged = QFile::encodeName(folder.path() + u"/staged"_s);
    const QByteArray data = "H\r\n1\r\n2\r\n"_ba;
    QVERIFY(folder.writeDataFile(data));
    QCOMPARE(mkfifo(pipe.constData(), 0600), 0);

    std::atomic<bool> done = false;
    std::thread swapper([&] {
        for (int turn = 0; !done; ++turn) {
            ::unlink(staged.constData());
            bool made = false;
            switch (turn % 3) {
            case 0: // The same pipe under a second name, so the watchdog finds it.
                made = ::link(pipe.constData(), staged.constData()) == 0;
                break;
            case 1:
                made = ::symlink("/dev/zero", staged.constData()) == 0;
                break;
            case 2: {
                const int file = ::open(staged.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                made = file >= 0 && ::write(file, data.constData(), data.size()) == data.size();
                // close() stands first so that the descriptor is closed even after a short write;
                // made stays false then. If open() failed, close(-1) fails too, and the result is
                // again false.
                made = ::close(file) == 0 && made;
                break;
            }
            }
            if (made)
                ::rename(staged.constData(), dataFile.constData());
        }
    });

    std::mutex mutex;
    std::condition_variable finished;
    std::atomic<bool> froze = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        // Returns true as soon as done is set, which ends the watchdog at once after a normal run;
        // after 60 seconds without it the loads count as frozen.
        if (finished.wait_for(lock, std::chrono::seconds(60), [&] { return done.load(); }))
            return;
        froze = true;
        while (
            !finished.wait_for(lock, std::chrono::milliseconds(10), [&] { return done.load(); })) {
            // Without O_NONBLOCK the watchdog itself would wait here for a reader. With it, open()
            // fails while nobody reads and succeeds once a load is waiting, which lets that load
            // go on. The loop repeats this every 10 ms because a later load may get stuck as well.
            const int writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0)
                ::close(writer);
        }
    });

    LocalFileSystem disk;
    int loaded = 0;
    int refused = 0;
    QStringList wrong;
    // Ends early once both outcomes have been seen 20 times; 3000 loads are the bound if one of
    // them stays rare.
    for (int load = 0; load < 3000 && (loaded < 20 || refused < 20); ++load) {
        FakePlatform platform(folder.path(), disk);
        const QList<RecordingMessageBox::Message>& messages = platform.messageBox.messages;
        AnalysisState state = StateWithMarkers(0);
        LoadDataFile(state, platform.services);
        const bool gotData = messages.isEmpty() && state.LineCount == 3 &&
                             state.DataLines[0] == u"H"_s && state.DataLines[2] == u"2"_s &&
                             state.MaxValue == 2.0;
        const QList<RecordingMessageBox::Message> unreadable{
            {DataFileMessages::kUnreadable, MessageBox::kNoticeTitle}};
        // A refused load must also have left the state alone, so the markers are compared along
        // with the notice.
        const bool gotMessage = messages == unreadable && state.LineCount == 77 &&
                                state.DataLines == StateWithMarkers(0).DataLines;
        loaded += gotData;
        refused += gotMessage;
        // Collected instead of checked on the spot: a failing QVERIFY would return while the
        // threads are still joinable, and destroying such a std::thread ends the program.
        if (!gotData && !gotMessage)
            wrong.append(u"load %1: %2 lines, %3 messages"_s.arg(load)
                             .arg(state.LineCount)
                             .arg(messages.size()));
    }

    {
        // done is atomic, yet it is set under the mutex: otherwise it could change between the
        // watchdog's look at it and its going to sleep, and the notification would be lost.
        const std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_all();
    swapper.join();
    watchdog.join();
    QVERIFY2(!froze, "a load waited for a writer of the pipe");
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u"; "_s)));
    // Both counts are needed: if every load had met the same kind of file, the exchange would not
    // have been tested.
    QVERIFY(loaded >= 20);
    QVERIFY(refused >= 20);
}

QTEST_GUILESS_MAIN(DataFileLoaderTest)
#include "tst_datafileloader.moc"
