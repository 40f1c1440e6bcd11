/*
 * Checks the detail window while two data files are compared: its fields, table, graph, title,
 * messages and printed page. A test makes a DetailFixture, calls openWith to load the first file
 * and write the second beside it, and then compare to choose the second file and click the button.
 * The outcome is read from the table data, from the texts and shapes laid out on the drawing
 * surfaces, or from the recorded messages. A later f.load reads the compared file again, so some
 * tests change it on the disk in between.
 */
#include "closerlook.h"
#include "detailfixture.h"
#include "groupink.h"
#include "pictureexport.h"
#include "textinkquery.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QToolButton>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

// 35 heights from 140.1 to 164.9, all in the classes of FortyHeights' run.
QByteArray ThirtyFiveHeights(const QByteArray& header = "身長(cm) 人数(人)") {
    // 11 and 35 share no factor, so i * 11 % 35 takes each number from 0 to 34 once, in mixed
    // order. For i = 1 it is 11, which gives 140.1 + 7.81, written as 147.9; the largest, 34, is
    // written as 164.2. The lines end in CR LF here and in LF alone in Heights, so both kinds of
    // line end are read.
    QByteArray file = header + "\r\n";
    for (int i = 0; i < 35; ++i)
        file += QByteArray::number(140.1 + (i * 11 % 35) * 0.71, 'f', 1) + "\r\n";
    return file;
}

// Whole numbers from 145 on, starting over after 164: Heights(12) stops at 156, and Heights(40)
// holds each of the 20 values twice.
QByteArray Heights(int count) {
    QByteArray file = "身長(cm) 人数(人)\n";
    for (int i = 0; i < count; ++i)
        file += QByteArray::number(145 + i % 20) + '\n';
    return file;
}

} // namespace

// Comparing a second data file through the window, as a teacher does: the
// open dialog answered by the recording chooser, the files on the disk.
class DetailCompareTest : public QObject {
    Q_OBJECT

private slots:
    void twoGroupsOfDifferentSizes();
    void equalSizesKeepThePupilsAxis();
    void saysWhenTheUnitsDiffer_data();
    void saysWhenTheUnitsDiffer();
    void keepsTheFieldsOnlyWhenTheyHoldBothGroups_data();
    void keepsTheFieldsOnlyWhenTheyHoldBothGroups();
    void removesTheSecondGroup();
    void refusesAFileThatCannotBeUsed_data();
    void refusesAFileThatCannotBeUsed();
    void readsTheSecondFileAgainAtEveryLoad();
    void namesTheComparedFileInEveryMessage_data();
    void namesTheComparedFileInEveryMessage();
    void printsBothGroupsInTheTitleLine();
    void printsOnWhiteInTheGroupsInks();
    void namesEachGroupOnOneLineAndOnce_data();
    void namesEachGroupOnOneLineAndOnce();
    void takesAPastedNameWhole();
    void drawsBothPolygonsOverAPaleHistogram();
    void aLongNameTakesAFifthOfEachDrawing_data();
    void aLongNameTakesAFifthOfEachDrawing();

private:
    // 1.txt loaded and run at 135 / 5, the window open, 2組.txt written.
    void openWith(DetailFixture& f, const QByteArray& first, const QByteArray& second);
    void compare(DetailFixture& f);
    static QString secondPath(const DetailFixture& f) { return f.folder.path() + u"/2組.txt"_s; }
    // Replaces whatever the file held. It is true only if all the bytes were taken, and the file
    // is closed on return, so that the window can read it at once.
    static bool write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(bytes) == bytes.size();
    }
    static QCheckBox* choice(const DetailFixture& f, const QString& name) {
        return f.detail()->findChild<QCheckBox*>(name);
    }
    static QString label(const DetailFixture& f, const QString& name) {
        return f.detail()->findChild<QLabel*>(name)->text();
    }
    // Groups are numbered from 1 in the object names but from 0 in table()->groups, so field 2
    // belongs to groups[1].
    static QLineEdit* nameField(const DetailFixture& f, int group) {
        return f.detail()->findChild<QLineEdit*>(u"GroupName%1"_s.arg(group));
    }
    // As an input method commits Japanese text over the selection.
    static void type(QLineEdit* field, const QString& text) {
        // The commit replaces the selected text, so callers select the whole field first;
        // otherwise the text would be added to the old name.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(field, &commit);
    }
    static QPushButton* button(const DetailFixture& f, const QString& name) {
        return f.detail()->findChild<QPushButton*>(name);
    }
};

// The second file is only written here, not yet compared, so a test can still look at the window
// with one group. Null bytes also leave an empty file behind.
void DetailCompareTest::openWith(DetailFixture& f, const QByteArray& first,
                                 const QByteArray& second) {
    f.load(first);
    f.run(u"135"_s, u"5"_s);
    f.openDetail();
    QVERIFY(f.detail());
    QVERIFY(write(secondPath(f), second));
}

// The answer has to be set before the click, because the click asks the chooser and reads the file
// before it returns.
void DetailCompareTest::compare(DetailFixture& f) {
    f.platform.dataFileChooser.answer = secondPath(f);
    button(f, u"CompareButton"_s)->click();
}

void DetailCompareTest::twoGroupsOfDifferentSizes() {
    DetailFixture f;
    openWith(f, FortyHeights(), ThirtyFiveHeights());
    // With one group there is nothing to stop comparing, so the button is off until compare has
    // run.
    QVERIFY(!button(f, u"StopComparingButton"_s)->isEnabled());
    compare(f);

    // The dialog opens in the data folder; nothing is said of a good file.
    QCOMPARE(f.platform.dataFileChooser.startFolders, QStringList{f.folder.path()});
    QVERIFY(f.platform.messageBox.messages.isEmpty());
    QVERIFY(f.detail()->table());
    const DetailedTable& table = *f.detail()->table();
    QCOMPARE(table.groups.size(), 2);
    QCOMPARE(table.groups[0].total, 40);
    QCOMPARE(table.groups[1].total, 35);
    QCOMPARE(f.firstValue()->text(), u"135"_s);

    // 階級 and 階級値 once, three columns per group, no 累積度数.
    const QStringList texts = f.tableTexts();
    // count looks for whole texts, so 「累積相対」 and 「累積度数」 are told apart, and a count of 2 means one
    // heading for each group.
    QCOMPARE(texts.count(u"階級値"_s), 1);
    QCOMPARE(texts.count(u"累積相対"_s), 2);
    QCOMPARE(texts.count(u"累積度数"_s), 0);
    QVERIFY(texts.contains(u"1"_s));
    QVERIFY(texts.contains(u"2組"_s));
    const qsizetype total = texts.indexOf(u"合計"_s);
    QVERIFY(total >= 0);
    // The total row has two entries for each group, the number of values and the sum of the
    // relative frequencies, with the first group's before the second's.
    QCOMPARE(texts.mid(total, 5), (QStringList{u"合計"_s, u"40"_s, u"1.00"_s, u"35"_s, u"1.00"_s}));

    // Different sizes: compared through 相対度数, and the line says why.
    QVERIFY(choice(f, u"RelativeAxis"_s)->isChecked());
    QCOMPARE(label(f, u"RelativeLine"_s), u"資料の個数がちがうので、相対度数で比べます。"_s);
    const QStringList graph = DetailFixture::texts(f.graphSurface()->laidOut());
    // If the text is missing, indexOf gives -1 and value an empty string, so the comparison fails.
    QCOMPARE(graph.value(graph.indexOf(u"相対度数"_s)), u"相対度数"_s);
    // The legend and the box plots name both groups.
    QCOMPARE(graph.count(u"2組"_s), 2);
    QCOMPARE(graph.count(u"1"_s), 2);

    // Each name field stands just over its group's columns in the table, the
    // compared group's with its button to take it out at the right.
    const std::vector<QRectF>& spans = f.tableSurface()->laidOut().groupColumns;
    // There is one span for each group. Its left edge and width are measured inside the table
    // drawing, so the surface's position and border are added below to get window coordinates.
    QCOMPARE(spans.size(), std::size_t(2));
    const QPoint tableAt = f.tableSurface()->mapTo(f.detail(), QPoint());
    // The first group is the main window's own data and cannot be taken out here, so remove is
    // null in the first turn of the loop and counts as 0 wide.
    QVERIFY(!f.detail()->findChild<QToolButton*>(u"RemoveGroup1"_s));
    for (int g = 0; g < 2; ++g) {
        const QLineEdit* field = nameField(f, g + 1);
        QVERIFY(field->isVisibleTo(f.detail()));
        const QPoint at = field->mapTo(f.detail(), QPoint());
        QCOMPARE(at.x(), tableAt.x() + DetailSurface::kBorderWidth + int(spans[g].left()));
        const auto* remove = f.detail()->findChild<QToolButton*>(u"RemoveGroup%1"_s.arg(g + 1));
        const int removeWidth = remove ? remove->width() : 0;
        if (remove) {
            QVERIFY(remove->isVisibleTo(f.detail()));
            QCOMPARE(remove->mapTo(f.detail(), QPoint()).x(), at.x() + field->width());
        }
        // Field and button share the width of the columns: the button takes its part from the
        // field and does not stick out over the next group.
        QCOMPARE(field->width() + removeWidth, int(spans[g].width()));
        // The bottom edge of the field may touch the top of the table but not cover it, and may
        // lie no more than 12 pixels above it.
        QVERIFY(at.y() + field->height() <= tableAt.y());
        QVERIFY(at.y() + field->height() >= tableAt.y() - 12);
    }

    // The names, and the title naming both.
    QCOMPARE(nameField(f, 1)->text(), u"1"_s);
    QCOMPARE(nameField(f, 2)->text(), u"2組"_s);
    QCOMPARE(f.detail()->windowTitle(), u"くわしく調べる ― 身長（1 と 2組）"_s);
    nameField(f, 1)->selectAll();
    type(nameField(f, 1), u"1組"_s);
    QCOMPARE(f.detail()->windowTitle(), u"くわしく調べる ― 身長（1組 と 2組）"_s);
    QVERIFY(f.tableTexts().contains(u"1組"_s));
    // Once in the legend and once at the box plot, as with the file's name before.
    QCOMPARE(DetailFixture::texts(f.graphSurface()->laidOut()).count(u"1組"_s), 2);
    // The line has nine cells. The first three are empty, and each name stands over the first of
    // its group's three columns, in cells 4 and 7.
    QVERIFY(f.detail()->tableCopyText().startsWith(u"\t\t\t1組\t\t\t2組\t\t\n"_s));
    QVERIFY(label(f, u"UnitLine"_s).isEmpty());

    // The pupil may still switch the axis back.
    choice(f, u"RelativeAxis"_s)->setChecked(false);
    // The switch to relative frequencies happens at comparing and is not forced afterwards, so the
    // box must stay off.
    QVERIFY(!choice(f, u"RelativeAxis"_s)->isChecked());
    QVERIFY(DetailFixture::texts(f.graphSurface()->laidOut()).contains(u"度数(人)"_s));
}

void DetailCompareTest::equalSizesKeepThePupilsAxis() {
    DetailFixture f;
    // 40 values on both sides, so the frequencies can be compared directly and the axis is left
    // alone, without a line of explanation.
    openWith(f, FortyHeights(), Heights(40));
    compare(f);
    QCOMPARE(f.detail()->table()->groups.size(), 2);
    QVERIFY(!choice(f, u"RelativeAxis"_s)->isChecked());
    QVERIFY(label(f, u"RelativeLine"_s).isEmpty());
    choice(f, u"RelativeAxis"_s)->setChecked(true);
    QVERIFY(DetailFixture::texts(f.graphSurface()->laidOut()).contains(u"相対度数"_s));
}

void DetailCompareTest::saysWhenTheUnitsDiffer_data() {
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("line");
    QTest::newRow("the same unit") << "身長(cm) 人数(人)"_ba << QString();
    QTest::newRow("metres and centimetres")
        << "身長(m) 人数(人)"_ba << u"2つの資料の単位がちがいます。"_s;
    // A header without a unit counts as different from one with cm.
    QTest::newRow("no unit at all") << "身長"_ba << u"2つの資料の単位がちがいます。"_s;
}

void DetailCompareTest::saysWhenTheUnitsDiffer() {
    QFETCH(QByteArray, header);
    QFETCH(QString, line);
    DetailFixture f;
    openWith(f, FortyHeights(), ThirtyFiveHeights(header));
    compare(f);
    QCOMPARE(label(f, u"UnitLine"_s), line);
    // The line speaks of two files, so it has to go when only one is left.
    button(f, u"StopComparingButton"_s)->click();
    QVERIFY(label(f, u"UnitLine"_s).isEmpty());
}

void DetailCompareTest::keepsTheFieldsOnlyWhenTheyHoldBothGroups_data() {
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("firstValue");
    QTest::addColumn<QString>("classWidth");
    QTest::newRow("inside the classes") << ThirtyFiveHeights() << u"135"_s << u"5"_s;
    // Smaller than 135: suggested anew from 100 to 167.2 (width 10 gives 7 classes).
    QTest::newRow("below the first value") << "身長(cm)\n100\n120\n"_ba << u"100"_s << u"10"_s;
}

void DetailCompareTest::keepsTheFieldsOnlyWhenTheyHoldBothGroups() {
    QFETCH(QByteArray, second);
    QFETCH(QString, firstValue);
    QFETCH(QString, classWidth);
    DetailFixture f;
    openWith(f, FortyHeights(), second);
    compare(f);
    QCOMPARE(f.firstValue()->text(), firstValue);
    QCOMPARE(f.classWidth()->text(), classWidth);
    // No value of the second group may fall below the first class. For 100 and 120 this holds only
    // because the first value moved down from 135 to 100.
    QCOMPARE(f.detail()->table()->groups.value(1).belowFirstValue, 0);
}

void DetailCompareTest::removesTheSecondGroup() {
    DetailFixture f;
    openWith(f, FortyHeights(), ThirtyFiveHeights());
    // Taken before comparing, so that the table after removal can be matched with it cell for
    // cell.
    const QString alone = f.detail()->tableCopyText();
    compare(f);
    button(f, u"StopComparingButton"_s)->click();

    QCOMPARE(f.detail()->table()->groups.size(), 1);
    QCOMPARE(f.detail()->windowTitle(), u"くわしく調べる ― 身長"_s);
    // The column for 累積度数, left out while two groups are shown, has to return with the single
    // group.
    QVERIFY(f.tableTexts().contains(u"累積度数"_s));
    QVERIFY(!f.tableTexts().contains(u"2組"_s));
    QVERIFY(label(f, u"RelativeLine"_s).isEmpty());
    QVERIFY(!nameField(f, 2)->isVisibleTo(f.detail()));
    QVERIFY(!button(f, u"StopComparingButton"_s)->isEnabled());
    QCOMPARE(f.detail()->tableCopyText(), alone);
    // One box plot, the one group's.
    const QStringList graph = DetailFixture::texts(f.graphSurface()->laidOut());
    QVERIFY(!graph.contains(u"2組"_s));
    // And a main load does not bring it back.
    f.load(FortyHeights());
    // The main load reads a compared file again only while it is being compared; once removed, it
    // is forgotten even though it still lies in the folder.
    QCOMPARE(f.detail()->table()->groups.size(), 1);
}

void DetailCompareTest::refusesAFileThatCannotBeUsed_data() {
    QTest::addColumn<QByteArray>("bytes"); // null: no file there
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray() << u"資料【 2組.txt 】がありません。"_s;
    QTest::newRow("only a header")
        << "身長(cm) 人数(人)\n"_ba
        << u"資料【 2組.txt 】に値がありません。2行目から、1行に1つずつ値を書きましょう。"_s;
    QTest::newRow("every value too large to count")
        << "身長(cm)\n1e400\n"_ba
        << u"資料【 2組.txt 】に、大きすぎて数えられない値があります（2行目「1e400」）。"_s;
}

void DetailCompareTest::refusesAFileThatCannotBeUsed() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    DetailFixture f;
    openWith(f, FortyHeights(), bytes);
    // isNull tells the missing file from an empty one. openWith has already made a file from the
    // null bytes, so it is deleted again here.
    if (bytes.isNull())
        QVERIFY(QFile::remove(secondPath(f)));
    // A refused file must leave the window as it was, so the table and the graph are noted before
    // the attempt and compared after it.
    const QString before = f.detail()->tableCopyText();
    const QStringList graphBefore = DetailFixture::texts(f.graphSurface()->laidOut());
    compare(f);

    const QList<RecordingMessageBox::Message> expected{{message, MessageBox::kNoticeTitle}};
    QCOMPARE(f.platform.messageBox.messages, expected);
    QCOMPARE(f.detail()->table()->groups.size(), 1);
    QCOMPARE(f.detail()->tableCopyText(), before);
    QCOMPARE(DetailFixture::texts(f.graphSurface()->laidOut()), graphBefore);
    QCOMPARE(f.detail()->windowTitle(), u"くわしく調べる ― 身長"_s);
    QVERIFY(!button(f, u"StopComparingButton"_s)->isEnabled());

    // Cancelling the dialog does nothing at all.
    f.platform.dataFileChooser.answer.clear();
    button(f, u"CompareButton"_s)->click();
    // The list still holds just the one message from the refused file, so cancelling added none.
    QCOMPARE(f.platform.messageBox.messages, expected);
    QCOMPARE(f.detail()->tableCopyText(), before);
}

void DetailCompareTest::readsTheSecondFileAgainAtEveryLoad() {
    DetailFixture f;
    openWith(f, FortyHeights(), ThirtyFiveHeights());
    compare(f);
    nameField(f, 2)->selectAll();
    type(nameField(f, 2), u"去年"_s);
    QCOMPARE(f.detail()->table()->groups[1].name, u"去年"_s);

    // The teacher edits 2組.txt: the next load of the main window reads it.
    QVERIFY(write(secondPath(f), Heights(12)));
    // Writing the file changes nothing in the window by itself; the old 35 values stay until the
    // next load.
    QCOMPARE(f.detail()->table()->groups[1].total, 35);
    f.load(FortyHeights());
    QCOMPARE(f.detail()->table()->groups.size(), 2);
    QCOMPARE(f.detail()->table()->groups[1].total, 12);
    // The typed name is kept while the window is open.
    QCOMPARE(f.detail()->table()->groups[1].name, u"去年"_s);
    QCOMPARE(f.detail()->windowTitle(), u"くわしく調べる ― 身長（1 と 去年）"_s);

    // Gone at the next load: told of by its name, and left.
    QVERIFY(QFile::remove(secondPath(f)));
    f.load(FortyHeights());
    const QList<RecordingMessageBox::Message> expected{
        {u"資料【 2組.txt 】がありません。"_s, MessageBox::kNoticeTitle}};
    QCOMPARE(f.platform.messageBox.messages, expected);
    // When the compared file cannot be read at a load, the comparison ends, and the window goes on
    // with the first group alone.
    QCOMPARE(f.detail()->table()->groups.size(), 1);
    QVERIFY(!button(f, u"StopComparingButton"_s)->isEnabled());
}

void DetailCompareTest::namesTheComparedFileInEveryMessage_data() {
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    // In the order the boxes come: 1.txt's own first.
    QTest::addColumn<QStringList>("messages");

    const QByteArray heights = ThirtyFiveHeights();
    // 250 values from 140 to 164, more than the 199 that are read from one file.
    QByteArray manyHeights = "身長(cm) 人数(人)\n";
    for (int i = 0; i < 250; ++i)
        manyHeights += QByteArray::number(140 + i % 25) + '\n';
    const QString notNumbersIn2 = u"資料【 2組.txt 】に、数として読めない行があります"
                                  u"（3行目「…」、4行目「ああ…」）。0 として数えます。"_s;
    QTest::newRow("lines of the compared file that are not numbers")
        << FortyHeights() << "身長(cm) 人数(人)\n150\n…\nああ…\n155\n"_ba
        << QStringList{notNumbersIn2};
    QTest::newRow("1.txt's own lines stay unnamed")
        << "身長(cm) 人数(人)\n150\n152\n6.8\nx\n"_ba << heights
        << QStringList{u"数として読めない行があります（5行目「x」）。0 として数えます。"_s};
    QTest::newRow("both files, each in its box")
        << "身長(cm) 人数(人)\n150\nx\n"_ba
        << "身長(cm) 人数(人)\n150\n…\nああ…\n155\n"_ba
        << QStringList{u"数として読めない行があります（3行目「x」）。0 として数えます。"_s,
                       notNumbersIn2};
    QTest::newRow("too many values in the compared file")
        << FortyHeights() << manyHeights
        << QStringList{
               u"資料【 2組.txt 】の値が多すぎます。最初の199個の値だけを読み込みました。"_s};
    QTest::newRow("too many values in 1.txt")
        << manyHeights << heights
        << QStringList{u"資料の値が多すぎます。\r"
                       u"最初の199個の値だけを読み込みました。"_s};
    // The 150 is still usable, so the group stays in the comparison. A file whose only value is
    // 1e400 is refused instead, as in refusesAFileThatCannotBeUsed.
    QTest::newRow("a value of the compared file too large")
        << FortyHeights() << "身長(cm) 人数(人)\n150\n1e400\n"_ba
        << QStringList{
               u"資料【 2組.txt 】に、大きすぎて数えられない値があります（3行目「1e400」）。"_s};
}

// At 資料の読込, after the teacher has changed both files.
void DetailCompareTest::namesTheComparedFileInEveryMessage() {
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QStringList, messages);
    DetailFixture f;
    openWith(f, FortyHeights(), ThirtyFiveHeights());
    compare(f);
    QCOMPARE(f.detail()->table()->groups.size(), 2);
    // No message may be waiting from the first comparison, because the whole list is matched
    // below.
    QVERIFY(f.platform.messageBox.messages.isEmpty());

    // The second file has to be on the disk before the load, which reads both and reports on the
    // first one before the compared one.
    QVERIFY(write(secondPath(f), second));
    f.load(first);

    QList<RecordingMessageBox::Message> expected;
    for (const QString& message : messages)
        expected.append({message, MessageBox::kNoticeTitle});
    QCOMPARE(f.platform.messageBox.messages, expected);
    QCOMPARE(f.detail()->table()->groups.size(), 2);
}

void DetailCompareTest::printsBothGroupsInTheTitleLine() {
    DetailFixture f;
    openWith(f, FortyHeights(), ThirtyFiveHeights());
    // The printed line ends with the date, so a fixed day is set to keep the expected text the
    // same whenever the test runs.
    f.detail()->setToday([] { return QDate(2026, 12, 22); });
    compare(f);
    QCOMPARE(
        f.detail()->printedPageLine(),
        u"身長（1 と 2組）　最初の値 135　階級の幅 5　資料の個数 1 40・2組 35　2026年12月22日"_s);
}

// The printed page rendered as a printer would: no pixel of the screen's
// yellow, much white paper, and both groups' inks as on the screen.
void DetailCompareTest::printsOnWhiteInTheGroupsInks() {
    const QString pdftoppm = QStandardPaths::findExecutable(u"pdftoppm"_s);
    QVERIFY2(!pdftoppm.isEmpty(), "poppler-utils is not installed");
    DetailFixture f;
    openWith(f, FortyHeights(), ThirtyFiveHeights());
    compare(f);
    // Set before the print action is triggered, so that the page goes to this file, where pdftoppm
    // finds it.
    f.platform.printerChooser.pdfPath = f.folder.path() + u"/page.pdf"_s;
    // The print action is taken by its place, third in the menu, so an action added before it
    // would be triggered instead.
    f.detail()->findChild<QMenu*>(u"DetailTableMenu"_s)->actions().value(2)->trigger();
    QVERIFY(f.platform.messageBox.messages.isEmpty());

    QProcess raster;
    // 100 dots per inch. With -singlefile no page number is added to the name, so the picture is
    // exactly page.png.
    raster.start(pdftoppm, {u"-r"_s, u"100"_s, u"-png"_s, u"-singlefile"_s,
                            f.platform.printerChooser.pdfPath, f.folder.path() + u"/page"_s});
    QVERIFY(raster.waitForFinished(30000));
    QCOMPARE(raster.exitCode(), 0);
    const QImage page(f.folder.path() + u"/page.png"_s);
    QVERIFY(!page.isNull());
    // Smoothed edges and rounding shift the colours a little, so each channel may be off by up to
    // 24.
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 24 && std::abs(a.green() - b.green()) <= 24 &&
               std::abs(a.blue() - b.blue()) <= 24;
    };
    int yellow = 0, white = 0, first = 0, second = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // White is counted exactly and the others through near, so even a slightly changed
            // yellow is found, while tinted paper does not pass as white.
            yellow += near(c, QColor(0xFF, 0xFF, 0x80)) ? 1 : 0;
            white += c == QColor(Qt::white) ? 1 : 0;
            first += near(c, kFirstGroupInk.line) ? 1 : 0;
            second += near(c, kSecondGroupInk.line) ? 1 : 0;
        }
    }
    QCOMPARE(yellow, 0);
    // More than half the page has to be pure white, and each group's ink must cover over 200
    // pixels, enough to show that both groups were really drawn.
    QVERIFY2(white > page.width() * page.height() / 2, qPrintable(QString::number(white)));
    QVERIFY2(first > 200 && second > 200, qPrintable(u"%1 and %2"_s.arg(first).arg(second)));
}

void DetailCompareTest::namesEachGroupOnOneLineAndOnce_data() {
    // The compared file, in the program's folder.
    QTest::addColumn<QString>("file");
    // Typed over the first group's columns; empty: none.
    QTest::addColumn<QString>("firstTyped");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("another file") << u"2組.txt"_s << QString() << QStringList{u"1"_s, u"2組"_s};
    // The group is named after its file without the ending. If both names would be the same, the
    // second gets 「（2）」, whether it is the same file or one from another folder.
    QTest::newRow("1.txt with itself")
        << u"1.txt"_s << QString() << QStringList{u"1"_s, u"1（2）"_s};
    QTest::newRow("a file of the same name elsewhere")
        << u"前の年/1.txt"_s << QString() << QStringList{u"1"_s, u"1（2）"_s};
    // The names clash only after typing. The second group gives way here too, although the first
    // was the one renamed.
    QTest::newRow("the first group typed as the second's file")
        << u"2組.txt"_s << u"2組"_s << QStringList{u"2組"_s, u"2組（2）"_s};
    // Windows does not allow control characters such as a line end in file names, so these rows
    // need a file system that does.
    QTest::newRow("a line end in the file's name")
        << u"new\nline.txt"_s << QString() << QStringList{u"1"_s, u"new line"_s};
    QTest::newRow("CR LF and a tab: one space")
        << u"3\r\n\t組.txt"_s << QString() << QStringList{u"1"_s, u"3 組"_s};
    // The line separator and DEL each become a space. The one at the end is kept, so the name is
    // 「4 組 」 with a trailing space.
    QTest::newRow("a line separator and DEL")
        << u"4\u2028組\u007F.txt"_s << QString() << QStringList{u"1"_s, u"4 組 "_s};
}

// The name field, the table, the title and the printed line say the same.
void DetailCompareTest::namesEachGroupOnOneLineAndOnce() {
    QFETCH(QString, file);
    QFETCH(QString, firstTyped);
    QFETCH(QStringList, names);
    DetailFixture f;
    openWith(f, FortyHeights(), ThirtyFiveHeights());
    const QString path = f.folder.path() + u'/' + file;
    // One row puts its file in a folder of its own, which does not exist yet.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    // 1.txt already holds the first group's data and is compared with itself as it stands, so it
    // must not be overwritten.
    if (file != u"1.txt"_s)
        QVERIFY(write(path, ThirtyFiveHeights()));
    f.platform.dataFileChooser.answer = path;
    button(f, u"CompareButton"_s)->click();
    QCOMPARE(f.detail()->table()->groups.size(), 2);
    if (!firstTyped.isEmpty()) {
        nameField(f, 1)->selectAll();
        type(nameField(f, 1), firstTyped);
    }

    // The field has to show the name with its 「（2）」 as well, not only the table, so that both say
    // the same.
    for (int g = 0; g < 2; ++g) {
        QCOMPARE(f.detail()->table()->groups[g].name, names[g]);
        QCOMPARE(nameField(f, g + 1)->text(), names[g]);
    }
    QVERIFY(f.tableTexts().contains(names[1]));
    QCOMPARE(f.detail()->windowTitle(),
             u"くわしく調べる ― 身長（%1 と %2）"_s.arg(names[0], names[1]));
    QVERIFY(
        f.detail()->printedPageLine().startsWith(u"身長（%1 と %2）"_s.arg(names[0], names[1])));
}

// As long as the main window's boxes take.
void DetailCompareTest::takesAPastedNameWhole() {
    DetailFixture f;
    openWith(f, FortyHeights(), ThirtyFiveHeights());
    compare(f);
    // 100,000 characters in all. A QLineEdit stops at 32,767 unless its limit is raised, and the
    // different last character shows that the end has arrived too.
    const QString pasted = QString(99'999, u'あ') + u'組';
    QApplication::clipboard()->setText(pasted);
    QLineEdit* field = nameField(f, 2);
    field->setFocus();
    field->selectAll();
    // Sent as the keyboard shortcut, so the text takes the path of a real paste from the
    // clipboard. The selection made before is replaced by it.
    QTest::keySequence(field, QKeySequence::Paste);
    QCOMPARE(field->text(), pasted);
    QCOMPARE(f.detail()->table()->groups[1].name, pasted);
}

namespace {

// How many shapes of the picture have this colour.
int ShapesIn(const DetailPicture& picture, const QColor& color) {
    // The shapes are a variant of several types. The generic visitor works for each of them as
    // long as it has a color, which a new shape type must have too.
    int count = 0;
    for (const auto& shape : picture.shapes)
        std::visit([&](const auto& s) { count += s.color == color; }, shape);
    return count;
}

} // namespace

void DetailCompareTest::drawsBothPolygonsOverAPaleHistogram() {
    DetailFixture f;
    openWith(f, FortyHeights(), ThirtyFiveHeights());
    const QColor bar(0xFF, 0x80, 0x00);
    const QColor paleBar(0xFF, 0xDC, 0xB8);
    // A function rather than a stored picture, so that each count sees the drawing as it is after
    // the latest change.
    const auto graph = [&] {
        return f.graphSurface()->laidOut();
    };
    // One group: the program's orange bars and the one box plot.
    QVERIFY(ShapesIn(graph(), bar) > 0);
    // Exactly one fill in the first group's ink, its box plot.
    QVERIFY(ShapesIn(graph(), kFirstGroupInk.fill) == 1);
    QCOMPARE(ShapesIn(graph(), kSecondGroupInk.line), 0);

    compare(f);
    // The bars turn pale so that the polygons of both groups can be seen over them; none may keep
    // the full orange.
    QCOMPARE(ShapesIn(graph(), bar), 0);
    const int paleBars = ShapesIn(graph(), paleBar);
    QVERIFY(paleBars > 0);
    QVERIFY(ShapesIn(graph(), kFirstGroupInk.line) > 0);
    QVERIFY(ShapesIn(graph(), kSecondGroupInk.line) > 0);
    QCOMPARE(ShapesIn(graph(), kSecondGroupInk.fill), 1);

    // ヒストグラム off: the polygons, legend and box plots stay.
    choice(f, u"Histogram"_s)->setChecked(false);
    QCOMPARE(ShapesIn(graph(), paleBar), 0);
    QVERIFY(ShapesIn(graph(), kSecondGroupInk.line) > 0);
    QCOMPARE(DetailFixture::texts(graph()).count(u"2組"_s), 2);

    // A marker for each group, in the group's ink.
    const int secondInk = ShapesIn(graph(), kSecondGroupInk.line);
    choice(f, u"MeanMarker"_s)->setChecked(true);
    QVERIFY(ShapesIn(graph(), kSecondGroupInk.line) > secondInk);
    QCOMPARE(DetailFixture::texts(graph()).count(u"平均値"_s), 2);
}

namespace {

// The texts of a picture that show the name, whole or cut with 「…」.
QList<PictureText> NameTexts(const DetailPicture& picture, const QString& name) {
    // For 「2年1組」 both the whole name and 「2年…」 are found. A lone 「…」 is not, since it shows
    // nothing of the name.
    QList<PictureText> shown;
    for (const PictureText& text : picture.texts)
        if (text.text == name || (text.text.size() > 1 && text.text.endsWith(u'…') &&
                                  name.startsWith(text.text.chopped(1))))
            shown.append(text);
    return shown;
}

bool AtCharacterBoundary(const QString& name, qsizetype position) {
    // Positions count UTF-16 units, which may be fewer than a whole character. 「𠮷」 takes two
    // units, and so does か with a combining mark, so position 1 is no boundary in either and a cut
    // there would break the character.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
    characters.setPosition(position);
    return characters.isAtBoundary();
}

// The characters before 「…」, as a pupil counts them.
int CharactersShown(const QString& cut) {
    // 「…」 is one unit and is taken off first. 「𠮷野…」 leaves three units but counts as 2;
    // toNextBoundary gives -1 at the end, which stops the loop.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, cut.chopped(1));
    int count = 0;
    while (characters.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace

void DetailCompareTest::aLongNameTakesAFifthOfEachDrawing_data() {
    // The compared file, in the program's folder, and a name typed over its
    // columns (none: the file's name).
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("typed");
    // The second group's name, as the field and the tooltip hold it whole.
    QTest::addColumn<QString>("name");
    const QString spring = u"2年1組男子ハンドボール投げ記録（春の測定）"_s;
    QTest::newRow("12 characters typed")
        << u"2組.txt"_s << u"2年1組男子ハンドボール"_s << u"2年1組男子ハンドボール"_s;
    QTest::newRow("a record's name typed") << u"2組.txt"_s << spring << spring;
    QTest::newRow("20 あ typed") << u"2組.txt"_s << QString(20, u'あ') << QString(20, u'あ');
    // 80 あ are 240 bytes in UTF-8, so with the ending the name still fits the usual limit of 255
    // bytes.
    QTest::newRow("a file named with 80 あ")
        << QString(80, u'あ') + u".txt"_s << QString() << QString(80, u'あ');
    // The record's name has 22 characters; 14 times that is 308, cut to 300.
    QTest::newRow("300 characters typed")
        << u"2組.txt"_s << spring.repeated(14).left(300) << spring.repeated(14).left(300);
    // Three control characters in a row become one space, as in the names test above.
    QTest::newRow("control characters in the file's name")
        << u"2組\u0001\u001F\u0085"_s + QString(60, u'い') + u".txt"_s << QString()
        << u"2組 "_s + QString(60, u'い');
    // 120 units but only 90 characters, so a cut counted in units could fall inside a 「𠮷」.
    QTest::newRow("characters outside the BMP")
        << u"2組.txt"_s << u"𠮷野家"_s.repeated(30) << u"𠮷野家"_s.repeated(30);
    QTest::newRow("letters with combining marks")
        << u"2組.txt"_s << u"か\u3099"_s.repeated(60) << u"か\u3099"_s.repeated(60);
}

// The plot keeps its bars and the table its columns, at the window's usual
// size and at its smallest; the printed line keeps everything but the names'
// ends.
void DetailCompareTest::aLongNameTakesAFifthOfEachDrawing() {
    QFETCH(QString, file);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    DetailFixture f;
    openWith(f, FortyHeights(), ThirtyFiveHeights());
    f.detail()->setToday([] { return QDate(2026, 12, 22); });
    const QString path = f.folder.path() + u'/' + file;
    QVERIFY(write(path, ThirtyFiveHeights()));
    f.platform.dataFileChooser.answer = path;
    button(f, u"CompareButton"_s)->click();
    QCOMPARE(f.detail()->table()->groups.size(), 2);
    QLineEdit* field = nameField(f, 2);
    if (!typed.isEmpty()) {
        field->selectAll();
        type(field, typed);
    }
    // The field, its tooltip and the table data keep the name whole; only the drawings and the
    // printed line may shorten it.
    QCOMPARE(field->text(), name);
    QCOMPARE(field->toolTip(), name);
    QCOMPARE(f.detail()->table()->groups[1].name, name);

    const QSize sizes[] = {DetailWindow::kDefaultSize, DetailWindow::kSmallestSize};
    // The table's texts at each size with the name, to be matched with a
    // short name's below: the window's smallest size may leave rows out of
    // any table, but never more for a long name.
    QList<QStringList> longNameTables;
    for (const QSize& size : sizes) {
        f.detail()->resize(size);
        // Lets the resize reach the layout and the surfaces before their pictures are read.
        QApplication::processEvents();
        const QString where = u"%1 × %2: "_s.arg(size.width()).arg(size.height());
        const DetailPicture graph = f.graphSurface()->laidOut();
        const DetailPicture table = f.tableSurface()->laidOut();
        longNameTables.append(DetailFixture::texts(table));
        for (const DetailPicture* picture : {&graph, &table}) {
            const QList<PictureText> shown = NameTexts(*picture, name);
            QVERIFY2(!shown.isEmpty(), qPrintable(where + u"the name is shown"_s));
            for (const PictureText& text : shown) {
                // The limit is a fifth of the width of the picture the text stands in, so it
                // shrinks with the window.
                QVERIFY2(text.ink.width() <= 0.2 * picture->size.width(),
                         qPrintable(where + text.text));
                // The last unit is the 「…」, so the cut lies at size() - 1 of the full name and
                // must not split a character.
                if (text.text != name)
                    QVERIFY2(AtCharacterBoundary(name, text.text.size() - 1),
                             qPrintable(where + text.text));
            }
        }
        // Every bar of the classes at least a digit wide.
        TextInkQuery measure;
        // The width of a 0 at size 12 is the least a bar may shrink to when a long name takes room
        // from the plot.
        const double digit = measure.ink(u"0"_s, 12).width();
        int bars = 0;
        for (const auto& shape : graph.shapes)
            if (const auto* box = std::get_if<PictureBox>(&shape);
                box && box->color == QColor(0xFF, 0xDC, 0xB8)) {
                ++bars;
                QVERIFY2(box->box.width() >= digit,
                         qPrintable(where + u"a bar %1 px wide"_s.arg(box->box.width())));
            }
        // Only the first group has bars, and a class with no values has none, so the bars must
        // match its classes with a frequency above 0.
        int filled = 0;
        for (const int count : f.detail()->table()->groups[0].frequencies)
            filled += count > 0;
        QCOMPARE(bars, filled);

        // As the page draws it over both drawings.
        const QRect both =
            QRect(f.tableSurface()->mapTo(f.detail(), QPoint()), f.tableSurface()->size()) |
            QRect(f.graphSurface()->mapTo(f.detail(), QPoint()), f.graphSurface()->size());
        // The title is fitted to the width of table and graph taken together, as on the printed
        // page.
        const QString line = TitleOnPage(f.detail()->printedPageTitle(), both.width()).text;
        for (const QString& part : {u"最初の値 135"_s, u"階級の幅 5"_s, u"2026年12月22日"_s})
            QVERIFY2(line.contains(part), qPrintable(where + line));
        const qsizetype opening = line.indexOf(u'（') + 1;
        // Takes what lies between the first 「 と 」 and the next 「）」. From 「身長（1 と 2年1組…）」 this is
        // 「2年1組…」, whose four characters are just enough for the check below.
        const QString shownName = line.sliced(opening).section(u" と "_s, 1).section(u'）', 0, 0);
        QVERIFY2(shownName == name ||
                     (shownName.endsWith(u'…') && name.startsWith(shownName.chopped(1)) &&
                      CharactersShown(shownName) >= 4),
                 qPrintable(where + line));
    }

    // Nothing of the table left out for the name: as many texts as with a
    // short one, the same cut or none.
    const QString cutMessage = u"ウィンドウを大きくすると、表のすべてが見えます。"_s;
    field->selectAll();
    // The same data with a short name is the measure for the comparison, so nothing but the name
    // may differ between the two rounds.
    type(field, u"2組"_s);
    QCOMPARE(f.detail()->table()->groups[1].name, u"2組"_s);
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        f.detail()->resize(sizes[i]);
        QApplication::processEvents();
        const QString where = u"%1 × %2: "_s.arg(sizes[i].width()).arg(sizes[i].height());
        const QStringList shortName = DetailFixture::texts(f.tableSurface()->laidOut());
        // The tables were added in the order of sizes, so the same index gives the same window
        // size.
        const QStringList& longName = longNameTables[qsizetype(i)];
        QVERIFY2(longName.size() == shortName.size(),
                 qPrintable(where + u"%1 texts, %2 with a short name"_s.arg(longName.size())
                                        .arg(shortName.size())));
        // The notice about a cut table may appear at a small size, but then with the short name as
        // well.
        QVERIFY2(longName.contains(cutMessage) == shortName.contains(cutMessage),
                 qPrintable(where));
    }
    // At the window's usual size the whole table is there.
    QVERIFY(!longNameTables.front().contains(cutMessage));
}

// As in the other tests, the moc output has to follow the class, because the class is declared in
// this .cpp file.
QTEST_MAIN(DetailCompareTest)
#include "tst_detailcompare.moc"
