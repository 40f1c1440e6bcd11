/*
 * Builds the column, sheet and worksheet choice dialogs directly and checks what they give back
 * after boxes are ticked, a row is chosen or a button is clicked. The dialogs are not run modally:
 * a test finds their child widgets by object name, changes them and then asks the dialog object
 * for its choice or result, so these object names must stay as they are. Columns supplies the
 * groups for the column dialog and kValueNames the value names for the worksheet dialog. The
 * keyboard test alone shows its dialog, because Tab, Space and Enter need real focus.
 */
#include "columnchoicedialog.h"
#include "sheetchoicedialog.h"
#include "worksheetdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Group i gets the letter A + i and the number i + 1 in its name, so Columns(2) gives A with 「1組」
// and B with 「2組」. The letter is a single character, which suits up to 26 groups.
QList<CandidateGroup> Columns(int count) {
    QList<CandidateGroup> groups;
    for (int i = 0; i < count; ++i) {
        CandidateGroup group;
        group.column = QString(QChar(u'A' + i));
        group.name = QString::number(i + 1) + u"組"_s;
        // Seven values, two more than the list shows, so that both the count and the 「…」 after the
        // first five can be checked.
        group.values = {150.5, 148, 151, 149, 152, 147, 0.3};
        groups.append(group);
    }
    return groups;
}

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data fills the rows for the slot
// of the same name without that ending.
class ChoiceDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void tickedUpToRoom_data();
    void tickedUpToRoom();
    void listsNameCountAndFirstValues();
    void noMoreThanRoomCanBeTicked();
    void addNeedsATickedColumn();
    void sheetChosen();
    void worksheetDialogButtons_data();
    void worksheetDialogButtons();
    void worksheetBlanksAsTicked();
    void worksheetDialogFromTheKeyboard();
};

// The numbers in ticked are positions in the list of groups, counted from 0. Ticks are given from
// the first column on until the room is used up: five columns with room for two give 0 and 1.
void ChoiceDialogsTest::tickedUpToRoom_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("room");
    QTest::addColumn<QList<int>>("ticked");

    QTest::newRow("room for all") << 3 << 7 << QList<int>{0, 1, 2};
    QTest::newRow("room for two of five") << 5 << 2 << QList<int>{0, 1};
    QTest::newRow("no room asked is room for one") << 2 << 0 << QList<int>{0};
}

void ChoiceDialogsTest::tickedUpToRoom() {
    QFETCH(int, columns);
    QFETCH(int, room);
    QFETCH(QList<int>, ticked);
    ColumnChoiceDialog dialog(u"記録.xlsx"_s, Columns(columns), room);
    QCOMPARE(dialog.chosenGroups(), ticked);
    QCOMPARE(dialog.windowTitle(), u"比べる列を選ぶ"_s);
}

void ChoiceDialogsTest::listsNameCountAndFirstValues() {
    ColumnChoiceDialog dialog(u"記録.xlsx"_s, Columns(2), 7);
    auto* list = dialog.findChild<QTreeWidget*>(u"columnList"_s);
    QVERIFY(list);
    QTreeWidgetItem* first = list->topLevelItem(0);
    QCOMPARE(first->text(0), u"A"_s);
    QCOMPARE(first->text(1), u"1組"_s);
    QCOMPARE(first->text(2), u"7"_s);
    // 147 and 0.3 are the two values left to the 「…」, while the count beside it still says 7. A
    // whole value such as 148 is written without decimals.
    QCOMPARE(first->text(3), u"150.5、148、151、149、152、…"_s);
    auto* add = dialog.findChild<QPushButton*>(u"addColumnsButton"_s);
    QVERIFY(add);
    QCOMPARE(add->text(), u"追加"_s);
    QVERIFY(add->isDefault());
}

void ChoiceDialogsTest::noMoreThanRoomCanBeTicked() {
    ColumnChoiceDialog dialog(u"記録.csv"_s, Columns(4), 2);
    auto* list = dialog.findChild<QTreeWidget*>(u"columnList"_s);
    // Columns 0 and 1 start ticked and fill the room of 2, so an unticked row must be disabled.
    QVERIFY(!(list->topLevelItem(2)->flags() & Qt::ItemIsEnabled));
    // Unticking one makes room for another.
    list->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    QVERIFY(list->topLevelItem(2)->flags() & Qt::ItemIsEnabled);
    list->topLevelItem(3)->setCheckState(0, Qt::Checked);
    // With 1 and 3 ticked the room is full again, so 0, which was free a moment ago, is disabled
    // along with 2.
    QCOMPARE(dialog.chosenGroups(), (QList<int>{1, 3}));
    QVERIFY(!(list->topLevelItem(0)->flags() & Qt::ItemIsEnabled));
    QVERIFY(!(list->topLevelItem(2)->flags() & Qt::ItemIsEnabled));
}

void ChoiceDialogsTest::addNeedsATickedColumn() {
    ColumnChoiceDialog dialog(u"記録.csv"_s, Columns(2), 7);
    auto* list = dialog.findChild<QTreeWidget*>(u"columnList"_s);
    auto* add = dialog.findChild<QPushButton*>(u"addColumnsButton"_s);
    // There is room for 7, so both columns start ticked. Add must survive the loss of the first
    // tick and go off only with the last one.
    list->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    QVERIFY(add->isEnabled());
    list->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    QVERIFY(!add->isEnabled());
    QVERIFY(dialog.chosenGroups().isEmpty());
}

void ChoiceDialogsTest::sheetChosen() {
    // The last argument is the row chosen at the start, which chosenSheet gives back until another
    // row is made current.
    SheetChoiceDialog dialog(u"記録.xlsx"_s, {u"記録"_s, u"2学期"_s, u"3学期"_s}, 0);
    QCOMPARE(dialog.chosenSheet(), 0);
    auto* list = dialog.findChild<QListWidget*>(u"sheetList"_s);
    QVERIFY(list);
    QCOMPARE(list->count(), 3);
    list->setCurrentRow(2);
    QCOMPARE(dialog.chosenSheet(), 2);
    auto* read = dialog.findChild<QPushButton*>(u"readSheetButton"_s);
    QVERIFY(read && read->isDefault());
    QTest::mouseClick(read, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

namespace {

// The order counts: the boxes are numbered from 1 along this list, so BlankValue4 stands for
// 「中央値のある階級」.
const QStringList kValueNames{u"資料の個数"_s, u"平均値（資料から）"_s, u"中央値（資料から）"_s,
                              u"中央値のある階級"_s};

} // namespace

void ChoiceDialogsTest::worksheetDialogButtons_data() {
    QTest::addColumn<WorksheetOutput>("output");
    QTest::addColumn<QString>("go");
    QTest::newRow("saving") << WorksheetOutput::Save << u"保存"_s;
    QTest::newRow("printing") << WorksheetOutput::Print << u"印刷"_s;
}

void ChoiceDialogsTest::worksheetDialogButtons() {
    QFETCH(WorksheetOutput, output);
    QFETCH(QString, go);
    WorksheetDialog dialog(output, kValueNames, true, {});
    QCOMPARE(dialog.windowTitle(), u"ワークシート"_s);
    auto* button = dialog.findChild<QPushButton*>(u"WorksheetGo"_s);
    QVERIFY(button);
    QCOMPARE(button->text(), go);
    QCOMPARE(button->accessibleName(), go);
    QVERIFY(button->isDefault());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// Starts from the choices it is given and gives back what is ticked when it
// goes on; one box per representative value, named as the table names it.
void ChoiceDialogsTest::worksheetBlanksAsTicked() {
    WorksheetChoices start;
    start.values = {u"中央値（資料から）"_s};
    start.answerPage = false;
    WorksheetDialog dialog(WorksheetOutput::Save, kValueNames, true, start);
    // Nothing has been clicked yet, so this shows that the given choices pass through the boxes
    // unchanged.
    QCOMPARE(dialog.choices(), start);

    // The comparison below fixes the order as well as the names: six boxes for the table and
    // histogram, one for each of the four value names, and the answer page last.
    const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
    QStringList names;
    for (QCheckBox* box : boxes)
        names.append(box->accessibleName());
    QCOMPARE(names, (QStringList{u"階級値"_s, u"度数"_s, u"相対度数"_s, u"累積度数"_s,
                                 u"累積相対度数"_s, u"ヒストグラム（軸と目もりだけ）"_s,
                                 u"資料の個数"_s, u"平均値（資料から）"_s, u"中央値（資料から）"_s,
                                 u"中央値のある階級"_s, u"答えのページもつける"_s}));

    dialog.findChild<QCheckBox*>(u"BlankFrequencies"_s)->setChecked(true);
    dialog.findChild<QCheckBox*>(u"BlankRelativeFrequencies"_s)->setChecked(false);
    dialog.findChild<QCheckBox*>(u"BlankHistogram"_s)->setChecked(false);
    dialog.findChild<QCheckBox*>(u"BlankValue4"_s)->setChecked(true);
    dialog.findChild<QCheckBox*>(u"BlankValue3"_s)->setChecked(false);
    dialog.findChild<QCheckBox*>(u"AnswerPage"_s)->setChecked(true);
    // Starting from a copy of start means that a choice not touched above must come back as it was
    // given. Of the values only the fourth remains, since box 3 was unticked and box 4 ticked.
    WorksheetChoices expected = start;
    expected.frequencies = true;
    expected.relativeFrequencies = false;
    expected.histogram = false;
    expected.values = {u"中央値のある階級"_s};
    expected.answerPage = true;
    QCOMPARE(dialog.choices(), expected);

    // Compared groups have no 累積度数 column to leave blank.
    WorksheetDialog compared(WorksheetOutput::Save, kValueNames, false, start);
    QVERIFY(!compared.findChild<QCheckBox*>(u"BlankCumulativeFrequencies"_s)->isEnabled());
}

// Tab reaches every box, Space ticks it and Enter goes on.
void ChoiceDialogsTest::worksheetDialogFromTheKeyboard() {
    WorksheetDialog dialog(WorksheetOutput::Print, kValueNames, true, {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // QApplication::focusWidget gives a widget only while one of the program's windows is active,
    // and the key clicks below are sent to that widget.
    dialog.activateWindow();
    QWidget* first = dialog.focusWidget();
    QVERIFY(first);
    QCOMPARE(first->objectName(), u"BlankClassMarks"_s);
    QStringList reached;
    // The limit of 20 ends the loop if Tab never arrives at the answer page; going through the
    // eleven boxes takes ten steps.
    for (int i = 0; i < 20 && QApplication::focusWidget()->objectName() != u"AnswerPage"_s; ++i) {
        reached.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (const QString& name : {u"BlankClassMarks"_s, u"BlankCumulativeRelativeFrequencies"_s,
                                u"BlankHistogram"_s, u"BlankValue4"_s})
        QVERIFY2(reached.contains(name), qPrintable(reached.join(u' ')));
    QCOMPARE(QApplication::focusWidget()->objectName(), u"AnswerPage"_s);
    // With the default choices the answer page starts ticked, so one Space takes the tick away.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!dialog.choices().answerPage);
    // A check box has no use for Return and lets it pass up to the dialog, which then clicks its
    // default button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// here, after the class.
QTEST_MAIN(ChoiceDialogsTest)
#include "tst_choicedialogs.moc"
