/*
 * Checks the worksheet made from a detail window's table: a page with chosen cells left blank and,
 * if wanted, a second page holding the answers. The tests that go through the window load twenty
 * scores, queue an answer to the modal dialog, and then start the export from a menu entry or with
 * saveWorksheet(). Where a file results, they read it back with the poppler command line tools.
 * The last two tests skip dialog and file and inspect what WorksheetContents returns, one of them
 * also laying out both pages. The dialog's answer has to be queued before the call that opens the
 * dialog, since that call blocks.
 */
#include "closerlook.h"
#include "detailfixture.h"
#include "detailworksheet.h"
#include "headerlabels.h"
#include "inkgap.h"
#include "textinkquery.h"
#include "worksheetdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(WorksheetChoices)

namespace {

// Twenty scores out of 100, two of them full marks.
QByteArray Scores() {
    // One header line with two labels, then one value a line. The full marks lie on a class
    // boundary with the fields openScores fills in: 0 + 10 × 10 = 100.
    return "点数(点) 人数(人)\n0\n35\n48\n52\n60\n64\n67\n70\n71\n75\n78\n80\n83\n85\n88\n90\n92\n"
           "95\n100\n100\n";
}

// Runs one of the poppler tools and returns what it prints. A QVERIFY cannot stand in a function
// that returns a value, so a failure comes back as text, which the pdfinfo checks then show in
// their message.
QString Poppler(const char* program, const QStringList& arguments) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
    if (path.isEmpty())
        return u"poppler-utils is not installed"_s;
    QProcess process;
    process.start(path, arguments);
    // waitForFinished is also false when the program did not start or runs longer than 30 seconds;
    // the exit code counts only once it has finished.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return u"%1 failed"_s.arg(QLatin1StringView(program));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The words of one page as a reader of the PDF finds them, each as often as
// it stands there.
QMap<QString, int> WordsOfPage(const QString& pdf, int page) {
    // Pages count from 1. The same number goes to -f and -l, which limits the output to that page,
    // and the closing "-" sends it to standard output.
    const QString number = QString::number(page);
    QMap<QString, int> words;
    // The face draws ～ and 〜 with one glyph, which the PDF maps back to 〜.
    const QString text =
        Poppler("pdftotext", {u"-f"_s, number, u"-l"_s, number, pdf, u"-"_s}).replace(u'〜', u'～');
    // Without Unicode properties \s matches ASCII white space only, so the ideographic space
    // U+3000 is named beside it. The form feed that pdftotext puts after a page is covered by \s.
    for (const QString& word :
         text.split(QRegularExpression(u"[\\s\\x{3000}]+"_s), Qt::SkipEmptyParts))
        ++words[word];
    return words;
}

// What stands on the first page more than on the second.
QMap<QString, int> Beyond(const QMap<QString, int>& more, const QMap<QString, int>& less) {
    // One-sided: {a: 3, b: 1} beyond {a: 1, c: 2} gives {a: 2, b: 1}, and c goes unseen. To show
    // that two pages differ in nothing else, it has to be called both ways round. A word missing
    // from the second page counts as 0.
    QMap<QString, int> beyond;
    for (auto it = more.begin(); it != more.end(); ++it)
        if (it.value() > less.value(it.key()))
            beyond[it.key()] = it.value() - less.value(it.key());
    return beyond;
}

// Splits a cell's text at its spaces, as the PDF's text is split, so that a text of several words
// is counted word by word. An empty text adds nothing.
void AddWords(QMap<QString, int>& words, const QString& text) {
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
        ++words[word];
}

// Answers the 「ワークシート」 dialog once it is open: ticks the boxes named
// and presses its default button, or cancels.
void AnswerDialog(const QStringList& tick, bool goOn, QString* goText = nullptr) {
    // The timer fires inside the dialog's own event loop, after this function has returned. The
    // lambda therefore copies its arguments, and the string behind goText has to live until the
    // dialog is closed.
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<WorksheetDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // Every box is set, not just the ones named: a box that starts ticked is cleared unless it
        // is in the list.
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
            box->setChecked(tick.contains(box->objectName()));
        auto* go = dialog->findChild<QPushButton*>(u"WorksheetGo"_s);
        if (goText)
            *goText = go->text();
        if (goOn)
            go->click();
        else
            dialog->reject();
    });
}

} // namespace

// Each test, and each row of a _data slot, builds its own DetailFixture, so the folder and the
// records of the fake choosers start afresh.
class DetailWorksheetTest : public QObject {
    Q_OBJECT

private slots:
    void entriesAfterPrint_data();
    void entriesAfterPrint();
    void cancelledDialogWritesNothing();
    void blankCellsHoldNoText_data();
    void blankCellsHoldNoText();
    void withoutAnswerPageOnePage();
    void blankPageIsRuledAsTheAnswers();
    void comparedGroupsBlankAlike();

private:
    // Not a slot, so Qt Test does not run it as a test.
    void openScores(DetailFixture& f);
};

// Loads the scores, opens the detail window and asks for classes 10 wide starting at 0. Setting
// the two fields is enough: the tests read table() afterwards without pressing a button.
void DetailWorksheetTest::openScores(DetailFixture& f) {
    f.load(Scores());
    f.openDetail();
    QVERIFY(f.detail());
    f.firstValue()->setText(u"0"_s);
    f.classWidth()->setText(u"10"_s);
}

void DetailWorksheetTest::entriesAfterPrint_data() {
    QTest::addColumn<QString>("menu");
    // The position among the menu's actions, counted from 0. A new entry placed before these
    // shifts the numbers.
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("goText");
    QTest::newRow("table, save") << u"DetailTableMenu"_s << 3 << u"保存"_s;
    QTest::newRow("table, print") << u"DetailTableMenu"_s << 4 << u"印刷"_s;
    QTest::newRow("graph, save") << u"DetailGraphMenu"_s << 3 << u"保存"_s;
    QTest::newRow("graph, print") << u"DetailGraphMenu"_s << 4 << u"印刷"_s;
}

// Both menus' entries open the dialog, whose default button says where the
// sheet goes; saving proposes 「ワークシート.pdf」 beside the data file.
void DetailWorksheetTest::entriesAfterPrint() {
    QFETCH(QString, menu);
    QFETCH(int, entry);
    QFETCH(QString, goText);
    DetailFixture f;
    openScores(f);
    // Saving and printing are both pointed at the same path, so the checks on the PDF at the end
    // serve either way out.
    const QString path = f.folder.path() + u"/sheet.pdf"_s;
    f.platform.savePathChooser.answer = path;
    f.platform.printerChooser.pdfPath = path;
    QString shown;
    AnswerDialog({u"AnswerPage"_s}, true, &shown);
    // trigger() returns only after the queued answer has closed the dialog, so the button's text
    // is in "shown" by the next line.
    f.detail()->findChild<QMenu*>(menu)->actions().value(entry)->trigger();
    QCOMPARE(shown, goText);
    if (goText == u"保存"_s) {
        QCOMPARE(f.platform.savePathChooser.proposed,
                 QStringList{f.folder.path() + u"/ワークシート.pdf"_s});
        // Offered as the PDF it is, not as a picture.
        QCOMPARE(f.platform.savePathChooser.offeredTypes, QList{PictureFileType::Pdf});
        // Each way out must leave the other's chooser unasked.
        QCOMPARE(f.platform.printerChooser.asked, 0);
    } else {
        QVERIFY(f.platform.savePathChooser.proposed.isEmpty());
        QCOMPARE(f.platform.printerChooser.asked, 1);
        QCOMPARE(f.platform.printerChooser.offeredLayout.orientation(), QPageLayout::Portrait);
    }
    QVERIFY(f.platform.messageBox.messages.isEmpty());
    const QString info = Poppler("pdfinfo", {path});
    // The line break in the pattern keeps 20 pages or more from passing for 2. There are two
    // because AnswerPage was ticked.
    QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+2\\n"_s)), qPrintable(info));
    // A4 upright in points of 1/72 inch: 210 mm / 25.4 × 72 is about 595, and 297 mm gives about
    // 842.
    QVERIFY2(info.contains(u"595 x 842 pts (A4)"_s), qPrintable(info));
}

// The dialog comes before any question about the destination, so cancelling it must leave both
// choosers unasked.
void DetailWorksheetTest::cancelledDialogWritesNothing() {
    DetailFixture f;
    openScores(f);
    AnswerDialog({}, false);
    f.detail()->saveWorksheet();
    QVERIFY(f.platform.savePathChooser.proposed.isEmpty());
    QCOMPARE(f.platform.printerChooser.asked, 0);
}

// The first column holds the object names of the boxes to tick, the other two the names of the
// columns and values whose texts should then be missing. BlankHistogram has no counterpart among
// them: leaving out the bars must not take away a single word.
void DetailWorksheetTest::blankCellsHoldNoText_data() {
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("blankColumns");
    QTest::addColumn<QStringList>("blankValues");
    QTest::newRow("相対度数 and 累積度数")
        << QStringList{u"BlankRelativeFrequencies"_s, u"BlankCumulativeFrequencies"_s}
        << QStringList{u"相対度数"_s, u"累積度数"_s} << QStringList();
    QTest::newRow("階級値, 度数 and the histogram")
        << QStringList{u"BlankClassMarks"_s, u"BlankFrequencies"_s, u"BlankHistogram"_s}
        << QStringList{u"階級値"_s, u"度数"_s} << QStringList();
    QTest::newRow("累積相対度数 and two values")
        << QStringList{u"BlankCumulativeRelativeFrequencies"_s, u"BlankValue5"_s, u"BlankValue8"_s}
        << QStringList{u"累積相対度数"_s}
        << QStringList{u"平均値（資料から）"_s, u"中央値のある階級"_s};
}

// Read back from the PDF: the worksheet's page holds every word of the answer
// page but 「答え」 and the texts of the chosen cells, and nothing else; the
// answer page holds them all.
void DetailWorksheetTest::blankCellsHoldNoText() {
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, blankColumns);
    QFETCH(QStringList, blankValues);
    DetailFixture f;
    openScores(f);
    const QString path = f.folder.path() + u"/sheet.pdf"_s;
    f.platform.savePathChooser.answer = path;
    AnswerDialog(ticked + QStringList{u"AnswerPage"_s}, true);
    f.detail()->saveWorksheet();

    // The expected words come from the window's own table, so they follow the classes and the
    // rounding in use instead of being written out here.
    const DetailedTable& table = *f.detail()->table();
    const GroupColumns& group = table.groups.front();
    // The heading stands on the answer page alone, so it is expected to be missing whatever was
    // ticked.
    QMap<QString, int> expected{{u"答え"_s, 1}};
    // Words are counted, not just noted. The classes from 70 and from 80 hold four scores each, so
    // with 度数 blank the word 4 is expected to be missing at least twice.
    for (int k = 0; k < table.classes.classCount; ++k) {
        if (blankColumns.contains(u"階級値"_s))
            AddWords(expected, table.classMarks[k]);
        if (blankColumns.contains(u"度数"_s))
            AddWords(expected, QString::number(group.frequencies[k]));
        if (blankColumns.contains(u"相対度数"_s))
            AddWords(expected, group.relativeFrequencies[k]);
        if (blankColumns.contains(u"累積度数"_s))
            AddWords(expected, QString::number(group.cumulativeFrequencies[k]));
        if (blankColumns.contains(u"累積相対度数"_s))
            AddWords(expected, group.cumulativeRelativeFrequencies[k]);
    }
    // Only 度数 and 相対度数 have a total to leave blank; the other columns add nothing here.
    if (blankColumns.contains(u"度数"_s))
        AddWords(expected, QString::number(group.total));
    if (blankColumns.contains(u"相対度数"_s))
        AddWords(expected, group.totalRelativeFrequency);
    for (const RepresentativeValue& value : group.representativeValues)
        if (blankValues.contains(value.name))
            AddWords(expected, value.text);

    const QMap<QString, int> sheet = WordsOfPage(path, 1);
    const QMap<QString, int> answers = WordsOfPage(path, 2);
    // The lines for the pupil's name stand on both pages. This also catches a failed pdftotext,
    // whose failure text would otherwise be the same for both pages.
    QVERIFY(answers.contains(u"年"_s) && answers.contains(u"名前"_s));
    QVERIFY(sheet.contains(u"年"_s) && sheet.contains(u"名前"_s));
    // First nothing extra on the worksheet, then exactly the chosen texts missing from it. Either
    // check alone would let a stray or a lost word pass.
    QCOMPARE(Beyond(sheet, answers), (QMap<QString, int>()));
    QCOMPARE(Beyond(answers, sheet), expected);
}

void DetailWorksheetTest::withoutAnswerPageOnePage() {
    DetailFixture f;
    openScores(f);
    const QString path = f.folder.path() + u"/sheet.pdf"_s;
    f.platform.savePathChooser.answer = path;
    // AnswerPage is not named, so its box is cleared even if it starts ticked.
    AnswerDialog({u"BlankFrequencies"_s}, true);
    f.detail()->saveWorksheet();
    const QString info = Poppler("pdfinfo", {path});
    QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+1\\n"_s)), qPrintable(info));
    QVERIFY(!WordsOfPage(path, 1).contains(u"答え"_s));
}

// Every line and box of the answer page stands on the worksheet too, where
// the bars are drawn; its texts are the answer page's, less the blanks.
void DetailWorksheetTest::blankPageIsRuledAsTheAnswers() {
    DetailFixture f;
    openScores(f);
    WorksheetChoices everything;
    everything.classMarks = everything.frequencies = everything.relativeFrequencies =
        everything.cumulativeFrequencies = everything.cumulativeRelativeFrequencies = true;
    // The bars are kept, so that both pages should have the same shapes and can be compared one by
    // one.
    everything.histogram = false;
    // All but what the box plot shows, which keeps it on the page.
    const QStringList boxPlot{u"最大値"_s,
                              u"最小値"_s,
                              u"中央値（資料から）"_s,
                              u"第1四分位数"_s,
                              u"第2四分位数（中央値）"_s,
                              u"第3四分位数"_s};
    // Values are chosen by name, the same names that head them on the page.
    for (const RepresentativeValue& value :
         f.detail()->table()->groups.front().representativeValues)
        if (!boxPlot.contains(value.name))
            everything.values.append(value.name);
    const HeaderLabels labels = SplitHeaderLine(f.window->state().DataLines[0]);
    const std::vector<WorksheetPageContent> contents =
        WorksheetContents(*f.detail()->table(), labels, {}, everything, u"点数"_s);
    // The worksheet comes first and the answers second, the order of the pages in the PDF.
    QCOMPARE(contents.size(), std::size_t(2));
    QVERIFY(!contents[0].answers);
    QVERIFY(contents[1].answers);
    TextInkQuery measure;
    // Both pages get the same size and the same measure, so a difference in the shapes can come
    // only from the contents.
    const DetailPicture sheet = LayOutWorksheetPage(contents[0], QSizeF(718, 1046), measure);
    const DetailPicture answers = LayOutWorksheetPage(contents[1], QSizeF(718, 1046), measure);
    QCOMPARE(sheet.shapes.size(), answers.shapes.size());
    // Compared by position, so the two pages have to draw their shapes in the same order too. The
    // message gives the index of the first that differs.
    for (std::size_t i = 0; i < sheet.shapes.size(); ++i)
        QVERIFY2(ShapePixels(sheet.shapes[i]) == ShapePixels(answers.shapes[i]),
                 qPrintable(QString::number(i)));
    QStringList answerTexts = DetailFixture::texts(answers);
    QStringList sheetTexts = DetailFixture::texts(sheet);
    QVERIFY(answerTexts.removeOne(u"答え"_s));
    // Each text takes one equal text off the answer page's list. A text that stands twice on the
    // worksheet must stand there twice as well, and what is left over at the end is what was
    // blanked.
    for (const QString& text : sheetTexts)
        QVERIFY2(answerTexts.removeOne(text), qPrintable(text));
    // Left: the five columns, the 合計 of 度数 and 相対度数, and the blank
    // values, none of their names.
    const DetailedTable& table = *f.detail()->table();
    // With ten classes, for example, 5 × 10 cells and 2 totals make 52 texts, plus one for each
    // value chosen.
    QCOMPARE(answerTexts.size(), 5 * table.classes.classCount + 2 + everything.values.size());
    for (const QString& name : everything.values)
        QVERIFY(sheetTexts.contains(name));
}

// Each group's 度数 and its values, not the groups' names over them.
void DetailWorksheetTest::comparedGroupsBlankAlike() {
    DetailFixture f;
    openScores(f);
    // Both groups are made from the same data and differ only in name, so what is blanked depends
    // on the choices and not on the figures.
    const ValueGroup first(f.window->state(), u"1組"_s);
    const ValueGroup second(f.window->state(), u"2組"_s);
    const std::vector<ValueGroup> groups{first, second};
    const FieldReading reading = ReadClassFields(u"0", u"20", groups);
    QVERIFY(reading.classes);
    const DetailedTable table = MakeDetailedTable(*reading.classes, groups, RelativeDecimals::Two);
    WorksheetChoices chosen;
    chosen.frequencies = true;
    chosen.relativeFrequencies = chosen.cumulativeFrequencies =
        chosen.cumulativeRelativeFrequencies = false;
    chosen.values = {u"最大値"_s};
    const std::vector<WorksheetPageContent> contents =
        WorksheetContents(table, {}, {}, chosen, QString());
    // 階級値, then 度数, 相対度数 and 累積相対度数 of each group.
    QCOMPARE(contents[0].table.blankColumns,
             (std::vector<bool>{false, true, false, false, true, false, false}));
    // blankValues runs parallel to values. The one name chosen is blanked once for each group, so
    // it is expected twice, just as 度数 was blank at positions 1 and 4, three columns apart.
    std::vector<QString> blankNames;
    const auto& values = contents[0].table.values;
    QCOMPARE(contents[0].table.blankValues.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        if (contents[0].table.blankValues[i])
            blankNames.push_back(values[i].first);
    QCOMPARE(blankNames, (std::vector<QString>{u"最大値"_s, u"最大値"_s}));
    // An empty list on the answer page means that no column is blank.
    QVERIFY(contents[1].table.blankColumns.empty());
}

QTEST_MAIN(DetailWorksheetTest)
#include "tst_detailworksheet.moc"
