/*
 * Checks a frequency table written as HTML by reading it back and comparing its cells with the
 * tab-separated copy made from the same data. Values go through Group into value groups,
 * ReadClassFields fits classes to them, MakeDetailedTable builds the table, and TableCopyCells
 * yields the cells that both the HTML and the comparison start from. Two readers check the HTML:
 * HtmlTables for cell contents and QTextDocument for the number of rows and columns. A last test
 * puts HTML and plain text on the clipboard together.
 */
#include "closerlook.h"
#include "countingstate.h"
#include "headerlabels.h"
#include "htmltables.h"
#include "tablehtml.h"

#include <array>
#include <memory>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

using namespace Qt::StringLiterals;

namespace {

ValueGroup Group(const QStringList& values, const QString& name) {
    // The state is destroyed when this function returns, so the group handed back is used after
    // the state it was built from is gone.
    const auto state = std::make_unique<AnalysisState>();
    LoadValues(*state, values);
    return ValueGroup(*state, name);
}

// The tables' rows and columns as a rich-text reader finds them.
QList<QSize> TableShapes(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    QList<QSize> shapes;
    // Only the direct children of the root frame are looked at, so a table nested inside another
    // would not add a shape. QSize holds columns as its width and rows as its height.
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            shapes.append(QSize(table->columns(), table->rows()));
    return shapes;
}

const QStringList kHeights{u"152"_s, u"155"_s, u"158"_s, u"161"_s, u"149"_s,
                           u"163"_s, u"158"_s, u"155"_s, u"147"_s, u"166"_s};

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data runs before its
// namesake and fills the rows, and the namesake then runs once per row.
class TableHtmlTest : public QObject {
    Q_OBJECT

private slots:
    void pastedTableHoldsTheCopysCells_data();
    void pastedTableHoldsTheCopysCells();
    void scoresInWordsKeepTheirNote();
    void clipboardHoldsHtmlAndText();
};

void TableHtmlTest::pastedTableHoldsTheCopysCells_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("headings");

    // The first unit in the header line, cm, goes to both class borders and the class value; the
    // second, 人, goes to the frequencies. Relative frequencies carry no unit. With two groups the
    // cumulative count column drops out, so each group takes three columns after the three shared
    // ones.
    QTest::newRow("one group") << QStringList{u"1組"_s} << u"身長(cm) 人数(人)"_s
                               << QStringList{u"以上(cm)"_s,    u"未満(cm)"_s, u"階級値(cm)"_s,
                                              u"度数(人)"_s,    u"相対度数"_s, u"累積度数(人)"_s,
                                              u"累積相対度数"_s};
    QTest::newRow("two groups whose names look like markup")
        << QStringList{u"<b>1組</b> & \"A\""_s, u"2組 &amp; <td>"_s} << u"身長(cm) 人数(人)"_s
        << QStringList{u"以上(cm)"_s, u"未満(cm)"_s, u"階級値(cm)"_s,
                       u"度数(人)"_s, u"相対度数"_s, u"累積相対度数"_s,
                       u"度数(人)"_s, u"相対度数"_s, u"累積相対度数"_s};
    // The empty unit the drawn table shows too.
    QTest::newRow("a header without units")
        << QStringList{u"1組"_s} << u"身長"_s
        << QStringList{u"以上（　）"_s, u"未満（　）"_s,     u"階級値（　）"_s, u"度数（　）"_s,
                       u"相対度数"_s,   u"累積度数（　）"_s, u"累積相対度数"_s};
}

// Pasted, the HTML gives back every cell of the tab-separated copy, the
// headings with their units, and every name as it was typed.
void TableHtmlTest::pastedTableHoldsTheCopysCells() {
    QFETCH(QStringList, names);
    QFETCH(QString, header);
    QFETCH(QStringList, headings);

    std::vector<ValueGroup> groups;
    groups.push_back(Group(kHeights, names[0]));
    if (names.size() > 1)
        groups.push_back(Group({u"150"_s, u"160"_s, u"151"_s}, names[1]));
    const FieldReading reading = ReadClassFields(u"145", u"5", groups);
    // QVERIFY leaves the test on failure, so the classes are not dereferenced below when the
    // fields gave none.
    QVERIFY(reading.classes);
    const DetailedTable table = MakeDetailedTable(*reading.classes, groups, RelativeDecimals::Two);
    const CopiedTable copied = TableCopyCells(table);
    const HeaderLabels labels = SplitHeaderLine(header);

    const QString html = TableHtml(copied, labels);
    QString error;
    const QList<QList<QStringList>> tables = HtmlTables(html, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QCOMPARE(tables.size(), 2);
    // Only the heading row may differ from the copy, because the HTML adds the units there. Names
    // containing tags or &amp; must come back unchanged, which fails if they are not escaped
    // exactly once.
    QList<QStringList> expected = copied.tableRows;
    expected[copied.headingRow] = headings;
    QCOMPARE(tables[0], expected);
    QCOMPARE(tables[1], copied.valueRows);
    // The classes themselves, as the table shows them.
    const QList<QStringList>& rows = tables[0];
    // The first class runs from 145 to 150 and holds 149 and 147 of the ten heights: class value
    // 147.5, frequency 2, relative frequency 2 ÷ 10 = 0.20. These five columns are the same with
    // one group or two.
    const qsizetype first = copied.headingRow + 1;
    QCOMPARE(rows[first].mid(0, 5),
             (QStringList{u"145"_s, u"150"_s, u"147.5"_s, u"2"_s, u"0.20"_s}));
    QCOMPARE(rows.last().first(), u"合計"_s);
    QCOMPARE(rows.last()[3], u"10"_s);
    if (names.size() > 1)
        QCOMPARE(rows[0], (QStringList{QString(), QString(), QString(), names[0], QString(),
                                       QString(), names[1], QString(), QString()}));
    QCOMPARE(tables[1].first().first(), u"資料の個数"_s);
    const QList<QSize> shapes{
        QSize(int(copied.tableRows.last().size()), int(copied.tableRows.size())),
        QSize(int(copied.valueRows.first().size()), int(copied.valueRows.size()))};
    QCOMPARE(TableShapes(html), shapes);
}

// Classes written in words take one column, 階級, with the variable's unit;
// a closed last class's note follows the table, as it follows the 合計 line
// of the tab-separated copy.
void TableHtmlTest::scoresInWordsKeepTheirNote() {
    const std::vector<ValueGroup> groups{
        Group({u"100"_s, u"95"_s, u"80"_s, u"72"_s, u"100"_s, u"64"_s}, u"1組"_s)};
    // The largest score, 100, lies exactly on the border 60 + 4 × 10, the case in which the last
    // class has to be closed to take it in.
    const FieldReading reading = ReadClassFields(u"60", u"10", groups);
    QVERIFY(reading.classes);
    const DetailedTable table = MakeDetailedTable(*reading.classes, groups, RelativeDecimals::Two,
                                                  {true, ClassWriting::Words});
    const CopiedTable copied = TableCopyCells(table);
    QCOMPARE(copied.note, LastClassNote(table));
    // An empty note would let the last check below pass on any line break, so it is ruled out
    // first.
    QVERIFY(!copied.note.isEmpty());
    const QString html = TableHtml(copied, SplitHeaderLine(u"得点(点) 人数(人)"));

    QString error;
    const QList<QList<QStringList>> tables = HtmlTables(html, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(tables.size(), 2);
    QCOMPARE(tables[0].first(), (QStringList{u"階級(点)"_s, u"階級値(点)"_s, u"度数(人)"_s,
                                             u"相対度数"_s, u"累積度数(人)"_s, u"累積相対度数"_s}));
    QCOMPARE(tables[0].last().first(), u"合計"_s);
    QCOMPARE(tables[0][1].first(), table.classLabels.first().whole());
    QVERIFY(html.contains(u"<p>"_s + copied.note + u"</p>"_s));
    QVERIFY(TableCopyText(table).contains(copied.note + u'\n'));
}

void TableHtmlTest::clipboardHoldsHtmlAndText() {
    // Emptied first, so that nothing left from earlier can satisfy the checks below.
    QGuiApplication::clipboard()->clear();
    CopyTableForDocuments(u"<table><tr><td>1</td></tr></table>"_s, u"1\n"_s);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY(data->hasHtml());
    QCOMPARE(data->html(), u"<table><tr><td>1</td></tr></table>"_s);
    QCOMPARE(data->text(), u"1\n"_s);
    // With no picture on offer, a program that accepts several formats can only paste the table as
    // HTML or text.
    QVERIFY(!data->hasImage());
}

// The clipboard belongs to QGuiApplication, so this test needs the main function that creates a
// GUI application.
QTEST_MAIN(TableHtmlTest)
#include "tst_tablehtml.moc"
