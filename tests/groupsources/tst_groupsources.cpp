/*
 * Runs the group reader over workbook files, delimited text, plain data files and pasted cells,
 * and compares the groups, values and message it returns with expected ones. Fixtures on disk are
 * read through the local file system, and bytes written in the tests go through one held in
 * memory. A slot ending in _data fills a table, and its namesake runs once for each row, fetching
 * cells by column name, so names and types have to agree between the two. Expected messages are
 * spelled out in full, so a change to their wording has to be made here too.
 */
#include "candidategroups.h"
#include "groupsourcemessages.h"
#include "groupsourcereading.h"
#include "localfilesystem.h"
#include "memoryfilesystem.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(QList<double>)

namespace {

// The build has to define the macro as a string literal, because QStringLiteral works on literals
// only. Fixture puts the slash in between.
const QString kFixtures = QStringLiteral(DOSUBUNPU_GROUP_FIXTURES);

QString Fixture(const QString& name) {
    return kFixtures + u'/' + name;
}

// An empty result means that the file could not be opened, since even an empty file has a digest
// of 32 bytes. Two failed reads compare equal, so a test comparing before with after also has to
// know that the file was there.
QByteArray Digest(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Reads bytes as a file of that name in memory.
GroupSourceRead ReadBytes(const QString& name, const QByteArray& bytes) {
    MemoryFileSystem fileSystem;
    // The name matters beyond the lookup: the reader goes by its extension, and the expected
    // messages quote it without the folder.
    const QString path = u"/資料/"_s + name;
    fileSystem.files.insert(path, bytes);
    return ReadGroupSource(path, fileSystem);
}

// Keeps the reader's order and any repeated name, so comparing the list checks order and count as
// well.
QStringList Names(const GroupSourceRead& read) {
    QStringList names;
    for (const CandidateGroup& group : read.groups)
        names.append(group.name);
    return names;
}

// The pointer leads into read.groups, so read has to outlive it and stay unchanged; a temporary
// must not be passed. Of several groups with one name the first is found.
const CandidateGroup* Named(const GroupSourceRead& read, const QString& name) {
    for (const CandidateGroup& group : read.groups) {
        if (group.name == name)
            return &group;
    }
    return nullptr;
}

} // namespace

class GroupSourcesTest : public QObject {
    Q_OBJECT

private slots:
    void workbookColumns_data();
    void workbookColumns();
    void workbookSheets_data();
    void workbookSheets();
    void workbookNotice_data();
    void workbookNotice();
    void hostileContainers_data();
    void hostileContainers();
    void csvCells_data();
    void csvCells();
    void csvEncodings_data();
    void csvEncodings();
    void csvRefusals_data();
    void csvRefusals();
    void pastedCells_data();
    void pastedCells();
    void dataFileAsBefore();
    void valuesPerGroupCapped();
};

// The heading is the cell's own text and the group its name without the unit: 身長(cm) gives 身長. An
// empty heading gives a name from the column letter, as G列. In column A of records.xlsx the four
// values come from A2, A3, A5 and A6, since A4 holds 欠席 and is left out.
void GroupSourcesTest::workbookColumns_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QList<double>>("values");

    // Shared strings name A; A5 holds 0.1 + 0.2 as Excel stores it, A6 a formula.
    QTest::newRow("xlsx shared heading, 15 digits, cached formula")
        << u"records.xlsx"_s << u"1組"_s << u"1組"_s << u"A"_s << QList<double>{12, 15, 0.3, 27};
    QTest::newRow("xlsx heading with a unit") << u"records.xlsx"_s << u"身長"_s << u"身長(cm)"_s
                                              << u"B"_s << QList<double>{150.5, 148.25, 151, 152};
    QTest::newRow("xlsx numbers stored as text, full-width, blanks, inline string")
        << u"records.xlsx"_s << u"文字の数"_s << u"文字の数"_s << u"E"_s
        << QList<double>{12, 15, 9, 7};
    // The merged heading belongs to F alone. G, which lies under it, keeps its values but has an
    // empty heading and takes its name from its letter, as the next row expects.
    QTest::newRow("xlsx merged heading names its first column")
        << u"records.xlsx"_s << u"3組"_s << u"3組"_s << u"F"_s << QList<double>{30, 32, 34};
    QTest::newRow("xlsx column under a merged heading")
        << u"records.xlsx"_s << u"G列"_s << QString() << u"G"_s << QList<double>{31, 33, 35};
    QTest::newRow("xlsx merged value counts once")
        << u"records.xlsx"_s << u"4組"_s << u"4組"_s << u"H"_s << QList<double>{40, 41};
    QTest::newRow("ods text heading, formula by its value")
        << u"records.ods"_s << u"1組"_s << u"1組"_s << u"A"_s << QList<double>{12, 15, 27};
    QTest::newRow("ods spanned heading and a repeated cell")
        << u"records.ods"_s << u"気温"_s << u"気温(℃)"_s << u"B"_s
        << QList<double>{20.5, 21, 22.25, 5};
    QTest::newRow("ods covered cell is empty")
        << u"records.ods"_s << u"C列"_s << QString() << u"C"_s << QList<double>{30, 31, 32, 5};
}

// Calls the reader without a sheet number, so this also covers what it reads by default, which
// here is the first sheet.
void GroupSourcesTest::workbookColumns() {
    QFETCH(QString, file);
    QFETCH(QString, group);
    QFETCH(QString, heading);
    QFETCH(QString, column);
    QFETCH(QList<double>, values);

    LocalFileSystem fileSystem;
    const QString path = Fixture(file);
    // Taken before the read and compared at the end: reading must leave the file as it was, byte
    // for byte.
    const QByteArray before = Digest(path);
    const GroupSourceRead read = ReadGroupSource(path, fileSystem);
    const CandidateGroup* found = Named(read, group);
    // Leaves the function on failure, so the lines below never follow a null pointer. The failure
    // lists the names that were read, which shows a renamed group at once.
    QVERIFY2(found, qPrintable(Names(read).join(u", ")));
    QCOMPARE(found->heading, heading);
    QCOMPARE(found->column, column);
    QCOMPARE(found->values, values);
    QCOMPARE(Digest(path), before);
}

// Sheets count from 0. The groups come in column order: in the first sheet of records.xlsx they
// stand for A, B, E, F, G and H, while C and D yield none.
void GroupSourcesTest::workbookSheets_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QStringList>("groups");

    // Names and dates are no groups; a million empty rows at the end cost nothing.
    QTest::newRow("xlsx first sheet")
        << u"records.xlsx"_s << 0
        << QStringList{u"1組"_s, u"身長"_s, u"文字の数"_s, u"3組"_s, u"G列"_s, u"4組"_s};
    QTest::newRow("xlsx second sheet") << u"records.xlsx"_s << 1 << QStringList{u"2組"_s};
    QTest::newRow("xlsx no such sheet reads the first")
        << u"records.xlsx"_s << 7
        << QStringList{u"1組"_s, u"身長"_s, u"文字の数"_s, u"3組"_s, u"G列"_s, u"4組"_s};
    QTest::newRow("ods first sheet")
        << u"records.ods"_s << 0 << QStringList{u"1組"_s, u"気温"_s, u"C列"_s};
    QTest::newRow("ods second sheet") << u"records.ods"_s << 1 << QStringList{u"2組"_s};
}

void GroupSourcesTest::workbookSheets() {
    QFETCH(QString, file);
    QFETCH(int, sheet);
    QFETCH(QStringList, groups);

    LocalFileSystem fileSystem;
    const GroupSourceRead read = ReadGroupSource(Fixture(file), fileSystem, sheet);
    QCOMPARE(Names(read), groups);
    // Both names are listed whichever sheet was read, and both fixtures use the same two names.
    QCOMPARE(read.sheetNames, (QStringList{u"記録"_s, u"2学期"_s}));
    // The result tells which sheet was really read, not which was asked for: 0 and 1 stay as they
    // are, 7 becomes 0.
    QCOMPARE(read.sheet, sheet < 2 ? sheet : 0);
}

// The count covers only columns that became groups. The names and dates in the other columns of
// records.xlsx are text too, yet the notice speaks of 2 cells, A4 and E5.
void GroupSourcesTest::workbookNotice_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("notice");

    QTest::newRow("xlsx")
        << u"records.xlsx"_s
        << u"資料【 records.xlsx 】に、数として読めないセルが 2 個あります（A4「欠席」、E5「12cm」）。これらはふくめずに数えます。"_s;
    QTest::newRow("ods")
        << u"records.ods"_s
        << u"資料【 records.ods 】に、数として読めないセルが 1 個あります（A4「欠席」）。これらはふくめずに数えます。"_s;
}

void GroupSourcesTest::workbookNotice() {
    QFETCH(QString, file);
    QFETCH(QString, notice);
    LocalFileSystem fileSystem;
    QCOMPARE(ReadGroupSource(Fixture(file), fileSystem).message, notice);
}

// Three different refusals are told apart: a format that cannot be read, contents that are too
// large, and a password. The zip with false headers belongs to the first kind, not the second. The
// CSV named .xlsx shows that a known extension is not enough: the contents have to match it.
void GroupSourcesTest::hostileContainers_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");

    QTest::newRow("zip bomb whose headers lie")
        << u"bomb.xlsx"_s
        << u"資料【 bomb.xlsx 】は読めない形式です。Excel で「Excel ブック (*.xlsx)」か「CSV UTF-8」の形式で保存し直しましょう。"_s;
    QTest::newRow("truncated zip")
        << u"truncated.xlsx"_s
        << u"資料【 truncated.xlsx 】は読めない形式です。Excel で「Excel ブック (*.xlsx)」か「CSV UTF-8」の形式で保存し直しましょう。"_s;
    QTest::newRow("too many entries")
        << u"many-entries.xlsx"_s
        << u"資料【 many-entries.xlsx 】は中身が大きすぎるので読めません。使う列だけを新しいファイルに写して、保存し直しましょう。"_s;
    QTest::newRow("encrypted workbook")
        << u"password.xlsx"_s
        << u"資料【 password.xlsx 】はパスワードで守られているので読めません。"_s;
    QTest::newRow("CSV named .xlsx")
        << u"table-named.xlsx"_s
        << u"資料【 table-named.xlsx 】は読めない形式です。Excel で「Excel ブック (*.xlsx)」か「CSV UTF-8」の形式で保存し直しましょう。"_s;
    QTest::newRow("binary .xls")
        << u"old.xls"_s
        << u"資料【 old.xls 】は読めない形式です。Excel で「Excel ブック (*.xlsx)」か「CSV UTF-8」の形式で保存し直しましょう。"_s;
}

void GroupSourcesTest::hostileContainers() {
    QFETCH(QString, file);
    QFETCH(QString, message);

    const QString path = Fixture(file);
    const QByteArray before = Digest(path);
    // The digest cannot see a file rewritten with the same bytes, but the time of its last change
    // can.
    const QDateTime modified = QFileInfo(path).lastModified();
    // Without this a missing fixture would give two empty digests, and the comparison below would
    // hold for nothing.
    QVERIFY(!before.isEmpty());
    LocalFileSystem fileSystem;
    const GroupSourceRead read = ReadGroupSource(path, fileSystem);
    QVERIFY(read.groups.isEmpty());
    QCOMPARE(read.message, message);
    QCOMPARE(Digest(path), before);
    QCOMPARE(QFileInfo(path).lastModified(), modified);
}

// Only the first group's values are compared, so a row that is about a later column shows it
// through the names or the notice. An empty notice means that the reader must say nothing.
void GroupSourcesTest::csvCells_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QList<double>>("firstValues");
    QTest::addColumn<QString>("notice");

    // A line end inside quotes belongs to the cell and does not start a new row. The last cell, 4
    // with a line end after it, is not reported as unreadable either.
    QTest::newRow("quoted comma, doubled quote, line end in quotes")
        << QByteArray("\"1組, 朝\",\"2\"\"組\"\r\n1,\"2\"\r\n\"3\",\"4\r\n\"\r\n")
        << QStringList{u"1組, 朝"_s, u"2\"組"_s} << QList<double>{1, 3} << QString();
    // A short row leaves its missing cells absent instead of shifting or filling them: a gets 1,
    // 2, 4, b gets 3, 5 and c gets 6. The 7 lies beyond the headings, so its column is named D列.
    QTest::newRow("ragged rows") << QByteArray("a,b,c\n1\n2,3\n4,5,6,7\n")
                                 << QStringList{u"a"_s, u"b"_s, u"c"_s, u"D列"_s}
                                 << QList<double>{1, 2, 4} << QString();
    QTest::newRow("text-only column is no group")
        << QByteArray("名前,点\nあきら,3\nいつき,4\n") << QStringList{u"点"_s}
        << QList<double>{3, 4} << QString();
    // 1e400 lies beyond the largest double, about 1.8e308. It has to be reported like a word, not
    // kept as infinity.
    QTest::newRow("1e400 is left out")
        << QByteArray("点\n1e400\n5\n") << QStringList{u"点"_s} << QList<double>{5}
        << u"資料【 記録.csv 】に、数として読めないセルが 1 個あります（A2「1e400」）。これらはふくめずに数えます。"_s;
    // Column 1組 holds 12, 欠席, an empty cell, 7 and 8; column 2組 holds -, 5, 6, abc and 9. The
    // empty A4 is passed over in silence, which leaves A3, B2 and B5 to count. The notice names
    // the first two, going down column A before column B, and など stands for the third.
    QTest::newRow("absent is not zero, named in column order")
        << QByteArray("1組,2組\n12,-\n欠席,5\n,6\n7,abc\n8,9\n") << QStringList{u"1組"_s, u"2組"_s}
        << QList<double>{12, 7, 8}
        << u"資料【 記録.csv 】に、数として読めないセルが 3 個あります（A3「欠席」、B2「-」など）。これらはふくめずに数えます。"_s;
    QTest::newRow("semicolons") << QByteArray("x;y\n1;2\n3;4\n") << QStringList{u"x"_s, u"y"_s}
                                << QList<double>{1, 3} << QString();
    // The tab is taken as the separator in spite of the extension, so 1,5 stays one cell. It is
    // then reported, not read as 1.5 or 15, and only 3 is left in the column.
    QTest::newRow("tabs in a .csv")
        << QByteArray("x\ty\n1,5\t2\n3\t4\n") << QStringList{u"x"_s, u"y"_s} << QList<double>{3}
        << u"資料【 記録.csv 】に、数として読めないセルが 1 個あります（A2「1,5」）。これらはふくめずに数えます。"_s;
    // A first row of numbers is data, so 1 counts as a value and the names come from the letters.
    QTest::newRow("no heading: column letters, first cell a value")
        << QByteArray("1,2\n3,4\n") << QStringList{u"A列"_s, u"B列"_s} << QList<double>{1, 3}
        << QString();
}

void GroupSourcesTest::csvCells() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, groups);
    QFETCH(QList<double>, firstValues);
    QFETCH(QString, notice);

    const GroupSourceRead read = ReadBytes(u"記録.csv"_s, bytes);
    // Has to come before the values: it ends the test when no group was read, and first() must not
    // be called on an empty list. This is why each row of the table expects at least one group.
    QCOMPARE(Names(read), groups);
    QCOMPARE(read.groups.first().values, firstValues);
    QCOMPARE(read.message, notice);
}

void GroupSourcesTest::csvEncodings_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");

    const QString heading = u"身長(cm)"_s;
    QTest::newRow("UTF-8, LF") << (heading.toUtf8() + "\n150\n") << u"身長"_s;
    // The mark at the start must not become part of the name, or it would differ from 身長 by an
    // invisible character.
    QTest::newRow("UTF-8 with BOM, CR LF")
        << (QByteArray("\xEF\xBB\xBF") + heading.toUtf8() + "\r\n150\r\n") << u"身長"_s;
    // 「身長」 in CP932, as Japanese Excel saves CSV.
    QTest::newRow("CP932, CR LF") << QByteArray("\x90\x67\x92\xB7(cm)\r\n150\r\n") << u"身長"_s;
    QTest::newRow("CR alone") << QByteArray("x\r150\r") << u"x"_s;
}

void GroupSourcesTest::csvEncodings() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    const GroupSourceRead read = ReadBytes(u"記録.csv"_s, bytes);
    QCOMPARE(Names(read), QStringList{name});
    QCOMPARE(read.groups.first().values, QList<double>{150});
    QVERIFY(read.message.isEmpty());
}

// An empty file counts as one without a column of numbers, not as an unreadable format.
void GroupSourcesTest::csvRefusals_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    QTest::newRow("no numeric column") << u"記録.csv"_s << QByteArray("名前\nあきら\n")
                                       << u"資料【 記録.csv 】に、数の列がありません。"_s;
    QTest::newRow("empty file") << u"記録.csv"_s << QByteArray()
                                << u"資料【 記録.csv 】に、数の列がありません。"_s;
    // PK followed by the bytes 3 and 4 opens a zip entry, so the contents decide here although the
    // extension promises text.
    QTest::newRow("a workbook named .csv")
        << u"記録.csv"_s << QByteArray("PK\x03\x04rest of a zip", 18)
        << u"資料【 記録.csv 】は読めない形式です。Excel で「Excel ブック (*.xlsx)」か「CSV UTF-8」の形式で保存し直しましょう。"_s;
    // The literal is in two parts because \xFE1 would be read as a single escape. The length is
    // given because the text holds zero bytes: FF FE, 31 00 and 0A 00 make 6, while counting up to
    // the first zero would give 3.
    QTest::newRow("UTF-16 text")
        << u"記録.tsv"_s
        << QByteArray("\xFF\xFE"
                      "1\0\n\0",
                      6)
        << u"資料【 記録.tsv 】は読めない形式です。Excel で「Excel ブック (*.xlsx)」か「CSV UTF-8」の形式で保存し直しましょう。"_s;
    // The same bytes would be a column of numbers in a .csv, so it is the extension alone that is
    // refused.
    QTest::newRow("unknown extension")
        << u"記録.xlsm"_s << QByteArray("1\n")
        << u"資料【 記録.xlsm 】は読めない形式です。Excel で「Excel ブック (*.xlsx)」か「CSV UTF-8」の形式で保存し直しましょう。"_s;
}

void GroupSourcesTest::csvRefusals() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const GroupSourceRead read = ReadBytes(name, bytes);
    QVERIFY(read.groups.isEmpty());
    QCOMPARE(read.message, message);
}

// Each inner list holds the values of the group at the same place in groups. In the Excel row the
// cell after 14 is empty, so 2組 has 13 alone, and the closing line end adds no value.
void GroupSourcesTest::pastedCells_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QList<QList<double>>>("values");

    // Excel ends every row, the last too, with CR LF.
    QTest::newRow("Excel") << u"1組\t2組\r\n12\t13\r\n14\t\r\n"_s << QStringList{u"1組"_s, u"2組"_s}
                           << QList<QList<double>>{{12, 14}, {13}};
    // LibreOffice Calc ends rows with LF.
    QTest::newRow("LibreOffice Calc")
        << u"気温(℃)\n20.5\n21\n"_s << QStringList{u"気温"_s} << QList<QList<double>>{{20.5, 21}};
    // Google Sheets quotes a cell with a line end and ends nothing after the last row.
    QTest::newRow("Google Sheets")
        << u"\"1組\n男子\"\t2組\n1\t\"2\"\n3\t4"_s << QStringList{u"1組\n男子"_s, u"2組"_s}
        << QList<QList<double>>{{1, 3}, {2, 4}};
}

void GroupSourcesTest::pastedCells() {
    QFETCH(QString, text);
    QFETCH(QStringList, groups);
    QFETCH(QList<QList<double>>, values);
    const GroupSourceRead read = ReadPastedCells(text);
    QCOMPARE(Names(read), groups);
    // Runs over the expected lists, so a row has to give one list for each group: one too few
    // leaves a group unchecked, one too many reads past the end.
    for (qsizetype i = 0; i < values.size(); ++i)
        QCOMPARE(read.groups[i].values, values[i]);
    QVERIFY(read.message.isEmpty());
}

void GroupSourcesTest::dataFileAsBefore() {
    // A .txt keeps the loader's rules: a line without a number counts as 0.
    const GroupSourceRead read =
        ReadBytes(u"2組.txt"_s, QByteArray("ハンドボール投げ(m) 人数(人)\r\n12\r\nabc\r\n15\r\n"));
    QCOMPARE(Names(read), QStringList{u"2組"_s});
    QCOMPARE(read.groups.first().heading, u"ハンドボール投げ(m) 人数(人)"_s);
    QCOMPARE(read.groups.first().values, (QList<double>{12, 0, 15}));
    QVERIFY(read.message.contains(u"3行目「abc」"_s));
    // A heading with no line after it gives no group at all.
    QCOMPARE(ReadBytes(u"2組.txt"_s, "見出しだけ\r\n").groups.size(), 0);
}

// Writes 100005 rows, of which only the first ten have a second cell. Column x is cut to 100000
// values, and as they start from 0 the last one kept is 99999. Column y holds ten values and is
// not marked as cut, so the limit applies to each column by itself.
void GroupSourcesTest::valuesPerGroupCapped() {
    QByteArray bytes = "x,y\n";
    for (int i = 0; i < 100005; ++i)
        bytes += QByteArray::number(i) + (i < 10 ? ",1\n" : "\n");
    const GroupSourceRead read = ReadBytes(u"記録.csv"_s, bytes);
    QCOMPARE(read.groups.size(), 2);
    QCOMPARE(read.groups[0].values.size(), 100000);
    QCOMPARE(read.groups[0].values.last(), 99999.0);
    QVERIFY(read.groups[0].cut);
    QCOMPARE(read.groups[1].values.size(), 10);
    QVERIFY(!read.groups[1].cut);
    QCOMPARE(
        read.message,
        u"資料【 記録.csv 】の値が多すぎます。\r1つの列の最初の100000個の値だけを読み込みました。"_s);
}

// Reading needs no window, so the test runs with a QCoreApplication and without a display. The
// .moc include below is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(GroupSourcesTest)
#include "tst_groupsources.moc"
