#include "closerlook.h"
#include "datafile.h"
#include "detailfixture.h"
#include "groupink.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

// 35 heights from 140.1 to 164.9, all in the classes of FortyHeights' run.
QByteArray ThirtyFiveHeights(const QByteArray& header = "身長(cm) 人数(人)") {
    QByteArray file = header + "\r\n";
    for (int i = 0; i < 35; ++i)
        file += QByteArray::number(140.1 + (i * 11 % 35) * 0.71, 'f', 1) + "\r\n";
    return file;
}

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
    void printsBothGroupsInTheTitleLine();
    void drawsBothPolygonsOverAPaleHistogram();

private:
    // 1.txt loaded and run at 135 / 5, the window open, 2組.txt written.
    void openWith(DetailFixture& f, const QByteArray& first, const QByteArray& second);
    void compare(DetailFixture& f);
    static QString secondPath(const DetailFixture& f) { return f.folder.path() + u"/2組.txt"_s; }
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
    static QLineEdit* nameField(const DetailFixture& f, int group) {
        return f.detail()->findChild<QLineEdit*>(u"GroupName%1"_s.arg(group));
    }
    // As an input method commits Japanese text over the selection.
    static void type(QLineEdit* field, const QString& text) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(field, &commit);
    }
    static QPushButton* button(const DetailFixture& f, const QString& name) {
        return f.detail()->findChild<QPushButton*>(name);
    }
};

void DetailCompareTest::openWith(DetailFixture& f, const QByteArray& first,
                                 const QByteArray& second) {
    f.load(first);
    f.run(u"135"_s, u"5"_s);
    f.openDetail();
    QVERIFY(f.detail());
    QVERIFY(write(secondPath(f), second));
}

void DetailCompareTest::compare(DetailFixture& f) {
    f.platform.dataFileChooser.answer = secondPath(f);
    button(f, u"CompareButton"_s)->click();
}

void DetailCompareTest::twoGroupsOfDifferentSizes() {
    DetailFixture f;
    openWith(f, FortyHeights(), ThirtyFiveHeights());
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
    QCOMPARE(texts.count(u"階級値"_s), 1);
    QCOMPARE(texts.count(u"累積相対"_s), 2);
    QCOMPARE(texts.count(u"累積度数"_s), 0);
    QVERIFY(texts.contains(u"1"_s));
    QVERIFY(texts.contains(u"2組"_s));
    const qsizetype total = texts.indexOf(u"合計"_s);
    QVERIFY(total >= 0);
    QCOMPARE(texts.mid(total, 5), (QStringList{u"合計"_s, u"40"_s, u"1.00"_s, u"35"_s, u"1.00"_s}));

    // Different sizes: compared through 相対度数, and the line says why.
    QVERIFY(choice(f, u"RelativeAxis"_s)->isChecked());
    QCOMPARE(label(f, u"RelativeLine"_s), u"資料の個数がちがうので、相対度数で比べます。"_s);
    const QStringList graph = DetailFixture::texts(f.graphSurface()->laidOut());
    QCOMPARE(graph.value(graph.indexOf(u"相対度数"_s)), u"相対度数"_s);
    // The legend and the box plots name both groups.
    QCOMPARE(graph.count(u"2組"_s), 2);
    QCOMPARE(graph.count(u"1"_s), 2);

    // Each name field stands just over its group's columns in the table.
    const std::vector<QRectF>& spans = f.tableSurface()->laidOut().groupColumns;
    QCOMPARE(spans.size(), std::size_t(2));
    const QPoint tableAt = f.tableSurface()->mapTo(f.detail(), QPoint());
    for (int g = 0; g < 2; ++g) {
        const QLineEdit* field = nameField(f, g + 1);
        QVERIFY(field->isVisibleTo(f.detail()));
        const QPoint at = field->mapTo(f.detail(), QPoint());
        QCOMPARE(at.x(), tableAt.x() + DetailSurface::kBorderWidth + int(spans[g].left()));
        QCOMPARE(field->width(), int(spans[g].width()));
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
    QCOMPARE(DetailFixture::texts(f.graphSurface()->laidOut()).count(u"1組"_s), 2);
    QVERIFY(f.detail()->tableCopyText().startsWith(u"\t\t\t1組\t\t\t2組\t\t\n"_s));
    QVERIFY(label(f, u"UnitLine"_s).isEmpty());

    // The pupil may still switch the axis back.
    choice(f, u"RelativeAxis"_s)->setChecked(false);
    QVERIFY(!choice(f, u"RelativeAxis"_s)->isChecked());
    QVERIFY(DetailFixture::texts(f.graphSurface()->laidOut()).contains(u"度数(人)"_s));
}

void DetailCompareTest::equalSizesKeepThePupilsAxis() {
    DetailFixture f;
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
    QTest::newRow("no unit at all") << "身長"_ba << u"2つの資料の単位がちがいます。"_s;
}

void DetailCompareTest::saysWhenTheUnitsDiffer() {
    QFETCH(QByteArray, header);
    QFETCH(QString, line);
    DetailFixture f;
    openWith(f, FortyHeights(), ThirtyFiveHeights(header));
    compare(f);
    QCOMPARE(label(f, u"UnitLine"_s), line);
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
    QCOMPARE(f.detail()->table()->groups.value(1).belowFirstValue, 0);
}

void DetailCompareTest::removesTheSecondGroup() {
    DetailFixture f;
    openWith(f, FortyHeights(), ThirtyFiveHeights());
    const QString alone = f.detail()->tableCopyText();
    compare(f);
    button(f, u"StopComparingButton"_s)->click();

    QCOMPARE(f.detail()->table()->groups.size(), 1);
    QCOMPARE(f.detail()->windowTitle(), u"くわしく調べる ― 身長"_s);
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
        << "身長(cm)\n1e400\n"_ba << DataFileMessages::TooLargeToCount({{2, u"1e400"_s}});
}

void DetailCompareTest::refusesAFileThatCannotBeUsed() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    DetailFixture f;
    openWith(f, FortyHeights(), bytes);
    if (bytes.isNull())
        QVERIFY(QFile::remove(secondPath(f)));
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
    QCOMPARE(f.detail()->table()->groups.size(), 1);
    QVERIFY(!button(f, u"StopComparingButton"_s)->isEnabled());
}

void DetailCompareTest::printsBothGroupsInTheTitleLine() {
    DetailFixture f;
    openWith(f, FortyHeights(), ThirtyFiveHeights());
    f.detail()->setToday([] { return QDate(2026, 12, 22); });
    compare(f);
    QCOMPARE(
        f.detail()->printedPageLine(),
        u"身長（1 と 2組）　最初の値 135　階級の幅 5　資料の個数 1 40・2組 35　2026年12月22日"_s);
}

namespace {

// How many shapes of the picture have this colour.
int ShapesIn(const DetailPicture& picture, const QColor& color) {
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
    const auto graph = [&] {
        return f.graphSurface()->laidOut();
    };
    // One group: the program's orange bars and the one box plot.
    QVERIFY(ShapesIn(graph(), bar) > 0);
    QVERIFY(ShapesIn(graph(), kFirstGroupInk.fill) == 1);
    QCOMPARE(ShapesIn(graph(), kSecondGroupInk.line), 0);

    compare(f);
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

QTEST_MAIN(DetailCompareTest)
#include "tst_detailcompare.moc"
