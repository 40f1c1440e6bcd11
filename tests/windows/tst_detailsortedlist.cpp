/*
 * Feeds groups of values to a sorted list and checks what it then presents: the table's rows, the
 * quartile label, the text to copy and the chooser between groups. One test runs with 100,000 and
 * with 99,999 values, since an even and an odd count split into halves differently; its data
 * function supplies the expected texts. The other calls showGroups on one list several times, so
 * each step starts from the choice and the texts the step before left.
 */
#include "detailsortedlist.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// count values 100, 100.1, 100.2, … in a shuffled order: the list sorts them.
ValueGroup Tenths(int count) {
    // The remainders are 0 to count - 1 in a jumbled order, so once sorted the value at row r is
    // 100 + r / 10: row 49999 holds 5099.9. The expected rows and quartiles rest on this.
    std::vector<double> values;
    values.reserve(std::size_t(count));
    // 7919 is prime and divides neither count, so every tenth comes once.
    for (qint64 i = 0; i < count; ++i)
        values.push_back(100 + double(i * 7919 % count) / 10);
    return ValueGroup(values, u"1組"_s);
}

// data() without a role asks for the display text, so this compares what the cells show; tooltips
// and accessible texts need checks of their own.
QStringList RowTexts(const QAbstractItemModel& model, int row) {
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts.append(model.index(row, column).data().toString());
    return texts;
}

using Rows = QList<std::pair<int, QStringList>>;

} // namespace

class DetailSortedListTest : public QObject {
    Q_OBJECT

private slots:
    void aHundredThousandValues_data();
    void aHundredThousandValues();
    void oneGroupAtATimeChosenByName();
};

void DetailSortedListTest::aHundredThousandValues_data() {
    QTest::addColumn<int>("count");
    // The entry at position 2 must be row count / 2, that is 50000 for 100,000 values and 49999
    // for 99,999, and the last entry must be the last row: the check of the copied text takes its
    // values from these two.
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QStringList>("quartiles");
    QTest::addColumn<QStringList>("copiedQuartiles");
    // Each half has 50,000 values, so its middle falls between two of them: the 25000th is 2599.9
    // and the 25001st 2600, which gives 2599.95.
    QTest::newRow("100,000: the middle two split the halves")
        << 100000
        << Rows{{0, {u"1番目"_s, u"100"_s, u"前半"_s}},
                {49999, {u"50000番目"_s, u"5099.9"_s, u"前半"_s}},
                {50000, {u"50001番目"_s, u"5100"_s, u"後半"_s}},
                {99999, {u"100000番目"_s, u"10099.9"_s, u"後半"_s}}}
        << QStringList{u"第2四分位数（中央値）：50000番目と50001番目の値の平均 5099.95"_s,
                       u"第1四分位数：25000番目と25001番目の値の平均 2599.95"_s,
                       u"第3四分位数：75000番目と75001番目の値の平均 7599.95"_s}
        << QStringList{u"第2四分位数（中央値）\t50000番目と50001番目の値の平均\t5099.95"_s,
                       u"第1四分位数\t25000番目と25001番目の値の平均\t2599.95"_s,
                       u"第3四分位数\t75000番目と75001番目の値の平均\t7599.95"_s};
    // Without the 50000th value each half has 49,999 values and so one middle value: the 25000th
    // below, the 75000th above. No mean is taken.
    QTest::newRow("99,999: the middle value in neither half")
        << 99999
        << Rows{{0, {u"1番目"_s, u"100"_s, u"前半"_s}},
                {49998, {u"49999番目"_s, u"5099.8"_s, u"前半"_s}},
                {49999, {u"50000番目"_s, u"5099.9"_s, u"まん中"_s}},
                {50000, {u"50001番目"_s, u"5100"_s, u"後半"_s}},
                {99998, {u"99999番目"_s, u"10099.8"_s, u"後半"_s}}}
        << QStringList{u"第2四分位数（中央値）：50000番目の値 5099.9"_s,
                       u"第1四分位数：25000番目の値 2599.9"_s,
                       u"第3四分位数：75000番目の値 7599.9"_s}
        << QStringList{u"第2四分位数（中央値）\t50000番目の値\t5099.9"_s,
                       u"第1四分位数\t25000番目の値\t2599.9"_s,
                       u"第3四分位数\t75000番目の値\t7599.9"_s};
}

void DetailSortedListTest::aHundredThousandValues() {
    QFETCH(int, count);
    // The alias is needed here: the comma inside the pair's type would split it into two arguments
    // of the macro.
    QFETCH(Rows, rows);
    QFETCH(QStringList, quartiles);
    QFETCH(QStringList, copiedQuartiles);

    // What a list costs in widgets whatever its length.
    DetailSortedList few;
    const ValueGroup ten = Tenths(10);
    few.showGroups({&ten, 1});
    // Ten values set the measure. A widget for each row or cell would give the long list a larger
    // number than this.
    const auto widgetsOfFew = few.findChildren<QWidget*>().size();

    DetailSortedList list;
    const ValueGroup group = Tenths(count);
    list.showGroups({&group, 1});
    // The fixed height limits how many rows are in view, which the check of the top row after
    // scrolling relies on.
    list.resize(420, 600);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(list.findChildren<QWidget*>().size(), widgetsOfFew);

    auto* view = list.findChild<QTableView*>(u"SortedValues"_s);
    // A failed QVERIFY leaves the test function, so the view is not null where it is used below.
    QVERIFY(view);
    const QAbstractItemModel& model = *view->model();
    QCOMPARE(model.rowCount(), count);
    QCOMPARE(model.columnCount(), 3);
    for (const auto& [row, texts] : rows)
        QCOMPARE(RowTexts(model, row), texts);
    // Only the middle value tells why it is in neither half.
    const QModelIndex middle = model.index(count / 2, 2);
    QCOMPARE(middle.data(Qt::ToolTipRole).toString(),
             count % 2 ? u"まん中（前半にも後半にも入れない）"_s : QString());
    // For an even count, row count / 2 is the first of the upper half, so its accessible text is
    // the plain name of that half and its tooltip is empty.
    QCOMPARE(middle.data(Qt::AccessibleTextRole).toString(),
             count % 2 ? u"まん中（前半にも後半にも入れない）"_s : u"後半"_s);
    QCOMPARE(list.findChild<QLabel*>(u"SortedQuartiles"_s)->text().split(u'\n'), quartiles);

    // Scrolled to the end, the last value stands at the bottom.
    view->scrollToBottom();
    // Lets events queued by the scrolling run before positions are read from the view.
    QCoreApplication::processEvents();
    QCOMPARE(view->verticalScrollBar()->value(), view->verticalScrollBar()->maximum());
    // Two pixels inside the viewport's lower edge. If the rows ended above this point, indexAt
    // would give an invalid index with row -1.
    const int bottom = view->viewport()->height() - 2;
    QCOMPARE(view->indexAt(QPoint(4, bottom)).row(), count - 1);
    QVERIFY(view->indexAt(QPoint(4, 2)).row() > count - 100);

    // The copy: one line per value, an empty line, one per quartile.
    const QStringList lines = list.copyText().split(u'\n');
    // The last 1 is the empty piece that split() gives after the final line break: 100,000 values
    // make 100,005 pieces.
    QCOMPARE(lines.size(), count + 1 + 3 + 1);
    QCOMPARE(lines.front(), u"1\t100"_s);
    QCOMPARE(lines[count / 2], QString::number(count / 2 + 1) + u'\t' + rows[2].second[1]);
    QCOMPARE(lines[count - 1], QString::number(count) + u'\t' + rows.back().second[1]);
    QCOMPARE(lines[count], QString());
    QCOMPARE(lines.mid(count + 1, 3), copiedQuartiles);
    QCOMPARE(lines.back(), QString());
}

// With several groups the list shows one, chosen from the keys as well, and
// keeps it while a group of its name is there.
void DetailSortedListTest::oneGroupAtATimeChosenByName() {
    // The values are out of order on purpose, so a list that kept the given order would fail the
    // row and copy checks.
    const std::vector<double> a{3, 1, 2};
    const std::vector<double> b{8, 5, 7, 6};
    const std::vector<double> c{9.5};
    const std::vector<ValueGroup> three{{a, u"1組"_s}, {b, u"2組"_s}, {c, u"3組"_s}};
    DetailSortedList list;
    list.showGroups(three);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    auto* chooser = list.findChild<QComboBox*>(u"SortedGroupChoice"_s);
    auto* view = list.findChild<QTableView*>(u"SortedValues"_s);
    QVERIFY(chooser && view);
    QVERIFY(chooser->isVisible());
    QCOMPARE(chooser->accessibleName(), u"並べる組"_s);
    QCOMPARE(chooser->count(), 3);
    QCOMPARE(chooser->itemText(2), u"3組"_s);
    QCOMPARE(list.shownGroup(), 0);
    QCOMPARE(view->model()->rowCount(), 3);
    QCOMPARE(view->accessibleName(), u"1組の資料を小さい順に"_s);
    // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
    QCOMPARE(list.focusOrder(), (QList<QWidget*>{chooser, view}));

    // The key goes to the chooser itself, and the table, its accessible name, the quartiles and
    // the copy must all follow from that one change.
    chooser->setFocus();
    QTest::keyClick(chooser, Qt::Key_Down);
    QCOMPARE(list.shownGroup(), 1);
    QCOMPARE(view->model()->rowCount(), 4);
    QCOMPARE(RowTexts(*view->model(), 0), (QStringList{u"1番目"_s, u"5"_s, u"前半"_s}));
    QCOMPARE(view->accessibleName(), u"2組の資料を小さい順に"_s);
    // Sorted, 2組 is 5, 6, 7, 8, so the median is the mean of 6 and 7.
    QCOMPARE(list.findChild<QLabel*>(u"SortedQuartiles"_s)->text().split(u'\n').front(),
             u"第2四分位数（中央値）：2番目と3番目の値の平均 6.5"_s);
    QVERIFY(list.copyText().startsWith(u"1\t5\n2\t6\n3\t7\n4\t8\n\n"_s));

    // 2組 is still there, elsewhere: it stays shown.
    const std::vector<ValueGroup> two{three[2], three[1]};
    list.showGroups(two);
    QCOMPARE(list.shownGroup(), 1);
    QCOMPARE(chooser->currentText(), u"2組"_s);
    QCOMPARE(view->model()->rowCount(), 4);

    // Gone: the first group, and one group needs no choice.
    list.showGroups({&three[0], 1});
    // 2組 was shown until now and is not in the new groups, so the choice falls back to the first.
    QCOMPARE(list.shownGroup(), 0);
    QVERIFY(!chooser->isVisible());
    QCOMPARE(view->model()->rowCount(), 3);
    // With a single group the accessible name leaves the group's name out, unlike the names
    // checked above.
    QCOMPARE(view->accessibleName(), u"資料を小さい順に"_s);

    // No values left: nothing of the last group stays.
    list.showGroups({});
    QCOMPARE(list.shownGroup(), -1);
    // Either no model or a model without rows will do; the test does not fix which.
    QVERIFY(!view->model() || view->model()->rowCount() == 0);
    QCOMPARE(list.findChild<QLabel*>(u"SortedQuartiles"_s)->text(), QString());
    QCOMPARE(list.copyText(), QString());
}

// The tests show real widgets and send keys, so they need the full application object that this
// macro creates.
QTEST_MAIN(DetailSortedListTest)
#include "tst_detailsortedlist.moc"
