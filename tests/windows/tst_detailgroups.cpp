#include "boxplottablayout.h"
#include "columnchoicedialog.h"
#include "detailboxplottab.h"
#include "detailfixture.h"
#include "detailpicturefaults.h"
#include "detailtablelayout.h"
#include "groupsourcemessages.h"
#include "inkgap.h"
#include "sheetchoicedialog.h"
#include "textinkquery.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDialog>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QListWidget>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Columns of whole scores as a spreadsheet pastes them, a heading over each.
QString PastedScores(int columns, int rows, int from = 1) {
    QStringList lines;
    QStringList heading;
    for (int c = 0; c < columns; ++c)
        heading.append(QString::number(from + c) + u"組"_s);
    lines.append(heading.join(u'\t'));
    for (int r = 0; r < rows; ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells.append(QString::number(40 + (r * (7 + c) + 3 * c) % 55));
        lines.append(cells.join(u'\t'));
    }
    return lines.join(u"\r\n"_s) + u"\r\n"_s;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

} // namespace

class DetailGroupsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void columnsOfAFile();
    void sheetOfAWorkbook();
    void odsWorkbook();
    void pastedCells();
    void readAgainAtEveryLoad();
    void takingOneOut();
    void namesShownWholeInNarrowFields_data();
    void namesShownWholeInNarrowFields();
    void stopComparingAsks_data();
    void stopComparingAsks();
    void threeGroupsChooseTheirColumns();
    void boxPlotCopy();
    void eightBoxPlotsLegible_data();
    void eightBoxPlotsLegible();
    void extremeValuesInsideTheBoxPlotTable_data();
    void extremeValuesInsideTheBoxPlotTable();
    void eightGroupsEveryClassShown();
    void extremeValuesInTheFrequencyTab_data();
    void extremeValuesInTheFrequencyTab();

private:
    DetailWindow* openWith(const QByteArray& file = FortyHeights());
    void paste(const QString& text);
    QCheckBox* box(const QString& name) const { return f_->detail()->findChild<QCheckBox*>(name); }
    DetailSurface* boxPlots() const {
        return f_->detail()->findChild<DetailSurface*>(u"BoxPlotPicture"_s);
    }

    std::unique_ptr<DetailFixture> f_;
    // The dialogs the window ran, by their titles.
    QStringList dialogs_;
    std::function<int(QDialog&)> answer_;
};

void DetailGroupsTest::init() {
    f_ = std::make_unique<DetailFixture>();
    dialogs_.clear();
    answer_ = [](QDialog&) {
        return int(QDialog::Accepted);
    };
}

void DetailGroupsTest::cleanup() {
    f_.reset();
}

DetailWindow* DetailGroupsTest::openWith(const QByteArray& file) {
    f_->load(file);
    f_->openDetail();
    DetailWindow* detail = f_->detail();
    detail->setDialogRunner([this](QDialog& dialog) {
        dialogs_.append(dialog.windowTitle());
        return answer_(dialog);
    });
    detail->resize(DetailWindow::kDefaultSize);
    detail->show();
    if (!QTest::qWaitForWindowExposed(detail))
        return nullptr;
    return detail;
}

void DetailGroupsTest::paste(const QString& text) {
    QApplication::clipboard()->setText(text);
    f_->detail()->findChild<QPushButton*>(u"PasteButton"_s)->click();
}

// A CSV of three numeric columns and one of names: the file dialog offers
// every kind of source, the column dialog the three, and the notice names
// only the chosen columns' cells.
void DetailGroupsTest::columnsOfAFile() {
    DetailWindow* detail = openWith();
    QVERIFY(detail);
    const QString path = f_->folder.path() + u"/記録.csv"_s;
    QVERIFY(WriteFile(path, "名前,1組(cm),2組(cm),3組(cm)\n"
                            "あ,150,151,欠席\n"
                            "い,152,-,149\n"
                            "う,148,155,160\n"_ba));
    f_->platform.dataFileChooser.answer = path;
    answer_ = [](QDialog& dialog) {
        // The teacher leaves out 2組.
        auto* list = dialog.findChild<QTreeWidget*>(u"columnList"_s);
        list->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        return int(QDialog::Accepted);
    };
    detail->findChild<QPushButton*>(u"CompareButton"_s)->click();
    QCOMPARE(f_->platform.dataFileChooser.filters,
             QStringList{GroupSourceMessages::kFileDialogFilter});
    QCOMPARE(dialogs_, QStringList{ColumnChoiceDialog::kTitle});
    QCOMPARE(detail->groups().size(), std::size_t(3));
    QCOMPARE(detail->groups()[1].name(), u"1組"_s);
    QCOMPARE(detail->groups()[2].sortedValues(), (QList<double>{149, 160}));
    QCOMPARE(f_->platform.messageBox.messages.size(), 1);
    QCOMPARE(f_->platform.messageBox.messages.front().text,
             u"資料【 記録.csv 】に、数として読めないセルが 1 個あります（D2「欠席」）。"
             u"これらはふくめずに数えます。"_s);
    QCOMPARE(detail->windowTitle(), u"くわしく調べる ― 身長（1.txt、1組 と 3組）"_s);

    // Cancelled: nothing more.
    answer_ = [](QDialog&) {
        return int(QDialog::Rejected);
    };
    detail->findChild<QPushButton*>(u"CompareButton"_s)->click();
    QCOMPARE(detail->groups().size(), std::size_t(3));
}

void DetailGroupsTest::sheetOfAWorkbook() {
    DetailWindow* detail = openWith();
    QVERIFY(detail);
    f_->platform.dataFileChooser.answer =
        QStringLiteral(DOSUBUNPU_GROUP_FIXTURES) + u"/records.xlsx"_s;
    answer_ = [](QDialog& dialog) {
        if (auto* sheets = dialog.findChild<QListWidget*>(u"sheetList"_s))
            sheets->setCurrentRow(1);
        return int(QDialog::Accepted);
    };
    detail->findChild<QPushButton*>(u"CompareButton"_s)->click();
    // The second sheet holds one column: no column dialog.
    QCOMPARE(dialogs_, QStringList{SheetChoiceDialog::kTitle});
    QCOMPARE(detail->groups().size(), std::size_t(2));
    QCOMPARE(detail->groups()[1].name(), u"2組"_s);
}

// A LibreOffice workbook of two sheets: the sheet dialog names both, the
// column dialog offers the first sheet's numeric columns with their counts
// and first values; the teacher leaves one out, and the file stays as it was.
void DetailGroupsTest::odsWorkbook() {
    DetailWindow* detail = openWith();
    QVERIFY(detail);
    const QString path = f_->folder.path() + u"/記録.ods"_s;
    QVERIFY(QFile::copy(QStringLiteral(DOSUBUNPU_GROUP_FIXTURES) + u"/records.ods"_s, path));
    const auto digest = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly)
                   ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                   : QByteArray();
    };
    const QByteArray before = digest();
    QVERIFY(!before.isEmpty());
    f_->platform.dataFileChooser.answer = path;
    QStringList sheets;
    int offered = -1;
    QList<QStringList> columns;
    answer_ = [&](QDialog& dialog) {
        if (auto* list = dialog.findChild<QListWidget*>(u"sheetList"_s)) {
            for (int i = 0; i < list->count(); ++i)
                sheets.append(list->item(i)->text());
            offered = list->currentRow();
        }
        if (auto* list = dialog.findChild<QTreeWidget*>(u"columnList"_s)) {
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* item = list->topLevelItem(i);
                columns.append({item->text(0), item->text(1), item->text(2), item->text(3)});
            }
            // C列 left out.
            list->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
        }
        return int(QDialog::Accepted);
    };
    detail->findChild<QPushButton*>(u"CompareButton"_s)->click();
    QCOMPARE(dialogs_, (QStringList{SheetChoiceDialog::kTitle, ColumnChoiceDialog::kTitle}));
    QCOMPARE(sheets, (QStringList{u"記録"_s, u"2学期"_s}));
    QCOMPARE(offered, 0);
    QCOMPARE(columns, (QList<QStringList>{{u"A"_s, u"1組"_s, u"3"_s, u"12、15、27"_s},
                                          {u"B"_s, u"気温"_s, u"4"_s, u"20.5、21、22.25、5"_s},
                                          {u"C"_s, u"C列"_s, u"4"_s, u"30、31、32、5"_s}}));
    QCOMPARE(detail->groups().size(), std::size_t(3));
    QCOMPARE(detail->groups()[1].name(), u"1組"_s);
    QCOMPARE(detail->groups()[1].sortedValues(), (QList<double>{12, 15, 27}));
    QCOMPARE(detail->groups()[2].name(), u"気温"_s);
    QCOMPARE(detail->groups()[2].sortedValues(), (QList<double>{5, 20.5, 21, 22.25}));
    QCOMPARE(f_->platform.messageBox.messages.size(), 1);
    QCOMPARE(f_->platform.messageBox.messages.front().text,
             u"資料【 記録.ods 】に、数として読めないセルが 1 個あります（A4「欠席」）。"
             u"これらはふくめずに数えます。"_s);
    QCOMPARE(detail->findChild<QLabel*>(u"UnitLine"_s)->text(), u"単位のちがう資料があります。"_s);
    QVERIFY(detail->boxPlotCopyText().startsWith(u"\t1.txt\t1組\t気温\n資料の個数\t40\t3\t4\n"_s));
    QCOMPARE(digest(), before);

    // The second sheet instead: its one column, without the column dialog.
    dialogs_.clear();
    answer_ = [](QDialog& dialog) {
        if (auto* list = dialog.findChild<QListWidget*>(u"sheetList"_s))
            list->setCurrentRow(1);
        return int(QDialog::Accepted);
    };
    detail->findChild<QPushButton*>(u"CompareButton"_s)->click();
    QCOMPARE(dialogs_, QStringList{SheetChoiceDialog::kTitle});
    QCOMPARE(detail->groups().size(), std::size_t(4));
    QCOMPARE(detail->groups()[3].name(), u"2組"_s);
    QCOMPARE(detail->groups()[3].sortedValues(), (QList<double>{20, 21}));

    // Read again at the next load, the sheet chosen kept.
    f_->child<QPushButton>(u"Command1"_s)->click();
    QCOMPARE(detail->groups().size(), std::size_t(4));
    QCOMPARE(detail->groups()[3].name(), u"2組"_s);
    QCOMPARE(digest(), before);
}

void DetailGroupsTest::pastedCells() {
    DetailWindow* detail = openWith();
    QVERIFY(detail);
    paste(PastedScores(2, 5));
    QCOMPARE(dialogs_, QStringList{ColumnChoiceDialog::kTitle});
    QCOMPARE(detail->groups().size(), std::size_t(3));

    // Ctrl+V in a name field is the field's own paste.
    QLineEdit* name = detail->findChild<QLineEdit*>(u"GroupName2"_s);
    name->setFocus();
    QApplication::clipboard()->setText(u"春"_s);
    QTest::keySequence(name, QKeySequence::Paste);
    QCOMPARE(detail->groups().size(), std::size_t(3));
    QVERIFY(name->text().endsWith(u"春"_s));

    // Anywhere else it adds the cells, as 「貼り付け」 does.
    f_->tableSurface()->setFocus();
    QApplication::clipboard()->setText(u"A\n1\n2\n"_s);
    QTest::keySequence(f_->tableSurface(), QKeySequence::Paste);
    QCOMPARE(detail->groups().size(), std::size_t(4));
    QCOMPARE(detail->groups()[3].name(), u"A"_s);

    // Nothing to count in them: said, and nothing added.
    paste(u"名前\nあ\n"_s);
    QCOMPARE(detail->groups().size(), std::size_t(4));
    QCOMPARE(f_->platform.messageBox.messages.last().text,
             GroupSourceMessages::NoNumericColumn(GroupSourceMessages::kPastedCellsName));

    // Never past eight: the dialog offers the room left, the buttons go grey.
    paste(PastedScores(6, 4, 3));
    QCOMPARE(detail->groups().size(), std::size_t(8));
    QVERIFY(!detail->findChild<QPushButton*>(u"PasteButton"_s)->isEnabled());
    QVERIFY(!detail->findChild<QPushButton*>(u"CompareButton"_s)->isEnabled());
    QCOMPARE(detail->windowTitle(), u"くわしく調べる ― 身長（1.txt、1組春、2組 ほか 5 つ）"_s);
    // The printed line lists them as the title does, each name a piece it may cut.
    const QString line = detail->printedPageLine();
    QVERIFY2(line.startsWith(u"身長（1.txt、1組春、2組 ほか 5 つ）　最初の値 "_s),
             qPrintable(line));
    int names = 0;
    for (const TitleLine::Piece& piece : detail->printedPageTitle().pieces)
        names += piece.isName;
    // Three in the list, eight beside their counts.
    QCOMPARE(names, 3 + 8);
    for (std::size_t g = 0; g < 8; ++g) {
        const auto* field = detail->findChild<QLineEdit*>(u"GroupName%1"_s.arg(g + 1));
        QVERIFY(field);
        QCOMPARE(field->toolTip(), detail->groups()[g].name());
    }
}

// Each 資料の読込 reads every source again, with one notice for all.
void DetailGroupsTest::readAgainAtEveryLoad() {
    DetailWindow* detail = openWith();
    QVERIFY(detail);
    const QString first = f_->folder.path() + u"/a.csv"_s;
    const QString second = f_->folder.path() + u"/b.tsv"_s;
    QVERIFY(WriteFile(first, "1組\n150\n-\n"_ba));
    QVERIFY(WriteFile(second, "2組\n140\n欠席\n"_ba));
    for (const QString& path : {first, second}) {
        f_->platform.dataFileChooser.answer = path;
        detail->findChild<QPushButton*>(u"CompareButton"_s)->click();
    }
    QCOMPARE(detail->groups().size(), std::size_t(3));
    f_->platform.messageBox.messages.clear();

    QVERIFY(WriteFile(first, "1組\n150\n151\n-\n"_ba));
    f_->child<QPushButton>(u"Command1"_s)->click();
    QCOMPARE(detail->groups()[1].sortedValues(), (QList<double>{150, 151}));
    QCOMPARE(detail->groups()[2].sortedValues(), QList<double>{140});
    const QStringList shown = [&] {
        QStringList texts;
        for (const auto& message : f_->platform.messageBox.messages)
            texts.append(message.text);
        return texts;
    }();
    QCOMPARE(shown,
             QStringList{u"資料【 a.csv 】に、数として読めないセルが 1 個あります（A4「-」）。"
                         u"これらはふくめずに数えます。\r"
                         u"資料【 b.tsv 】に、数として読めないセルが 1 個あります（A3「欠席」）。"
                         u"これらはふくめずに数えます。"_s});

    // A source gone is said once and taken out.
    QVERIFY(QFile::remove(second));
    f_->platform.messageBox.messages.clear();
    f_->child<QPushButton>(u"Command1"_s)->click();
    QCOMPARE(detail->groups().size(), std::size_t(2));
    QVERIFY(
        f_->platform.messageBox.messages.last().text.contains(u"資料【 b.tsv 】がありません。"_s));
}

void DetailGroupsTest::takingOneOut() {
    DetailWindow* detail = openWith();
    QVERIFY(detail);
    paste(PastedScores(3, 6));
    QLineEdit* third = detail->findChild<QLineEdit*>(u"GroupName4"_s);
    third->setFocus();
    QTest::keyClicks(third, u"C"_s);
    QCOMPARE(detail->groups()[3].name(), u"3組C"_s);
    detail->findChild<QToolButton*>(u"RemoveGroup3"_s)->click();
    QStringList names;
    for (const ValueGroup& group : detail->groups())
        names.append(group.name());
    QCOMPARE(names, (QStringList{u"1.txt"_s, u"1組"_s, u"3組C"_s}));
    QCOMPARE(detail->table()->groups.size(), 3);
    // The last field stands free.
    QVERIFY(!detail->findChild<QLineEdit*>(u"GroupName4"_s)->isVisible());
}

void DetailGroupsTest::namesShownWholeInNarrowFields_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("columns");
    // The same heading thrice: 「3年2組」, 「3年2組（2）」, 「3年2組（3）」.
    QTest::newRow("repeated headings, eight groups") << u"3年2組"_s << 7;
    QTest::newRow("a long heading, six groups") << u"ハンドボール"_s << 5;
}

// However narrow a group's columns, its name field shows the whole name,
// condensed: a field that shows only part of 「3年2組（2）」 names another group.
void DetailGroupsTest::namesShownWholeInNarrowFields() {
    QFETCH(QString, heading);
    QFETCH(int, columns);
    DetailWindow* detail = openWith();
    QVERIFY(detail);
    QStringList lines{QStringList(columns, heading).join(u'\t')};
    for (int r = 0; r < 6; ++r)
        lines.append(QStringList(columns, QString::number(150 + r)).join(u'\t'));
    paste(lines.join(u"\n"_s));
    QCOMPARE(int(detail->groups().size()), columns + 1);
    QTRY_COMPARE(f_->tableSurface()->laidOut().size, QSizeF(f_->tableSurface()->areaSize()));
    int condensed = 0;
    for (int i = 1; i <= columns + 1; ++i) {
        auto* field = detail->findChild<QLineEdit*>(u"GroupName%1"_s.arg(i));
        QVERIFY(field->isVisible());
        const double advance = QFontMetricsF(field->font()).horizontalAdvance(field->text());
        // Inside the frame and QLineEdit's margin of 2 px on either side.
        QVERIFY2(advance <= field->width() - 2 * (1 + 2), qPrintable(field->text()));
        condensed += field->font().stretch() < 100;
    }
    QVERIFY(condensed > 0);
}

void DetailGroupsTest::stopComparingAsks_data() {
    QTest::addColumn<bool>("typed");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("groupsAfter");
    QTest::newRow("no names typed: no question") << false << false << false << 1;
    QTest::newRow("names typed, はい") << true << true << true << 1;
    QTest::newRow("names typed, いいえ") << true << false << true << 3;
}

void DetailGroupsTest::stopComparingAsks() {
    QFETCH(bool, typed);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(int, groupsAfter);
    DetailWindow* detail = openWith();
    QVERIFY(detail);
    paste(PastedScores(2, 4));
    if (typed) {
        QLineEdit* name = detail->findChild<QLineEdit*>(u"GroupName3"_s);
        name->setFocus();
        QTest::keyClicks(name, u"B"_s);
    }
    f_->platform.messageBox.messages.clear();
    f_->platform.messageBox.answer = answer;
    detail->findChild<QPushButton*>(u"StopComparingButton"_s)->click();
    QCOMPARE(f_->platform.messageBox.messages.size(), asked ? 1 : 0);
    if (asked)
        QCOMPARE(f_->platform.messageBox.messages.front().text,
                 u"比べている資料をすべて外しますか。"_s);
    QCOMPARE(int(detail->groups().size()), groupsAfter);
}

// Three groups or more: each group's columns by check boxes, 度数 and 相対度数
// at first; the copy carries the columns shown and no representative values.
void DetailGroupsTest::threeGroupsChooseTheirColumns() {
    DetailWindow* detail = openWith("得点(点) 人数(人)\n10\n20\n"_ba);
    QVERIFY(detail);
    QVERIFY(!box(u"FrequencyColumn"_s)->isVisible());
    paste(u"1組\t2組\n10\t15\n25\t\n"_s);
    QVERIFY(box(u"FrequencyColumn"_s)->isVisible());
    QVERIFY(box(u"FrequencyColumn"_s)->isChecked());
    QVERIFY(box(u"RelativeColumn"_s)->isChecked());
    QVERIFY(!box(u"CumulativeRelativeColumn"_s)->isChecked());
    f_->firstValue()->setText(u"0"_s);
    f_->classWidth()->setText(u"10"_s);
    box(u"RelativeColumn"_s)->setChecked(false);
    // The last one stays.
    box(u"FrequencyColumn"_s)->setChecked(false);
    QVERIFY(box(u"FrequencyColumn"_s)->isChecked());
    QCOMPARE(detail->tableCopyText(), u"\t\t\t1.txt\t1組\t2組\n"
                                      u"以上\t未満\t階級値\t度数\t度数\t度数\n"
                                      u"0\t10\t5\t0\t0\t0\n"
                                      u"10\t20\t15\t1\t1\t1\n"
                                      u"20\t30\t25\t1\t1\t0\n"
                                      u"合計\t\t\t2\t2\t1\n"_s);
    QVERIFY(!f_->tableTexts().contains(u"平均値（資料から）"_s));
    box(u"CumulativeRelativeColumn"_s)->setChecked(true);
    QCOMPARE(detail->tableCopyText().section(u'\n', 1, 1),
             u"以上\t未満\t階級値\t度数\t累積相対度数\t度数\t累積相対度数\t度数\t累積相対度数"_s);
}

void DetailGroupsTest::boxPlotCopy() {
    DetailWindow* detail = openWith("得点(点) 人数(人)\n1\n2\n4\n"_ba);
    QVERIFY(detail);
    paste(u"1組\t2組\n1.5\t10\n2\t20\n\t30\n\t40\n\t50\n\t60\n"_s);
    QMenu* menu = detail->findChild<QMenu*>(u"BoxPlotMenu"_s);
    QVERIFY(menu);
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries.append(action->text());
    QCOMPARE(entries, (QStringList{u"図をコピー"_s, u"図を保存…"_s, u"印刷…"_s}));
    menu->actions().front()->trigger();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied->hasImage());
    // One decimal among the values: two at most, 7/3 rounded alone.
    QCOMPARE(copied->text(), u"\t1.txt\t1組\t2組\n"
                             u"資料の個数\t3\t2\t6\n"
                             u"最小値\t1\t1.5\t10\n"
                             u"第1四分位数\t1\t1.5\t20\n"
                             u"第2四分位数（中央値）\t2\t1.75\t35\n"
                             u"第3四分位数\t4\t2\t50\n"
                             u"最大値\t4\t2\t60\n"
                             u"範囲\t3\t0.5\t50\n"
                             u"四分位範囲\t3\t0.5\t30\n"
                             u"平均値（資料から）\t2.33\t1.75\t35\n"_s);
    // Sorted by median, the copy follows the picture.
    box(u"BoxPlotsByMedian"_s)->setChecked(true);
    QVERIFY(detail->boxPlotCopyText().startsWith(u"\t2組\t1.txt\t1組\n"_s));

    // Saved under its own name, and printed on a page of its own.
    const QString saved = f_->folder.path() + u"/箱.png"_s;
    f_->platform.savePathChooser.answer = saved;
    menu->actions()[1]->trigger();
    QVERIFY(f_->platform.savePathChooser.proposed.last().endsWith(u"箱ひげ図.png"_s));
    QVERIFY(QImage(saved).width() > 0);
    const QString page = f_->folder.path() + u"/箱.pdf"_s;
    f_->platform.printerChooser.pdfPath = page;
    menu->actions()[2]->trigger();
    QFile pdf(page);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
}

void DetailGroupsTest::eightBoxPlotsLegible_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("outliers");
    QTest::newRow("default size") << DetailWindow::kDefaultSize << false;
    QTest::newRow("default size with ○") << DetailWindow::kDefaultSize << true;
    QTest::newRow("smallest size") << DetailWindow::kSmallestSize << false;
    QTest::newRow("smallest size with ○") << DetailWindow::kSmallestSize << true;
}

// Eight classes' scores, every value written at its box.
void DetailGroupsTest::eightBoxPlotsLegible() {
    QFETCH(QSize, size);
    QFETCH(bool, outliers);
    QByteArray scores = "得点(点) 人数(人)\n";
    for (int i = 0; i < 40; ++i)
        scores += QByteArray::number(35 + (i * 13) % 60) + '\n';
    // One far below the others, an outlier to draw as ○.
    scores += "2\n";
    DetailWindow* detail = openWith(scores);
    QVERIFY(detail);
    paste(PastedScores(7, 38));
    QCOMPARE(detail->groups().size(), std::size_t(8));
    detail->resize(size);
    detail->findChild<QTabWidget*>(u"DetailTabs"_s)->setCurrentIndex(1);
    box(u"BoxPlotValues"_s)->setChecked(true);
    box(u"BoxPlotOutliers"_s)->setChecked(outliers);
    QTRY_COMPARE(boxPlots()->laidOut().size, QSizeF(boxPlots()->areaSize()));
    const DetailPicture& picture = boxPlots()->laidOut();
    const QStringList texts = DetailFixture::texts(picture);
    QVERIFY(!texts.contains(kBoxPlotValuesCut.toString()));
    // Every group's five numbers are written at the boxes, over the table.
    double tableTop = picture.size.height();
    for (const PictureText& text : picture.texts)
        if (text.text == u"資料の個数"_s)
            tableTop = text.ink.top();
    QStringList atBoxes;
    for (const PictureText& text : picture.texts)
        if (text.ink.bottom() < tableTop)
            atBoxes.append(text.text);
    const BoxPlotTable& table = *detail->findChild<BoxPlotTab*>()->table();
    QCOMPARE(table.rows.size(), 8);
    for (const BoxPlotRow& row : table.rows)
        for (int c = 1; c <= 5; ++c)
            QVERIFY2(atBoxes.contains(row.texts[c]), qPrintable(row.name + u' ' + row.texts[c]));
    double smallest = 100;
    for (const PictureText& text : picture.texts)
        smallest = std::min(smallest, text.points);
    TextInkQuery query;
    QCOMPARE(PictureTextFaults(picture, NumberGapAt(query, smallest)), QString());
}

void DetailGroupsTest::extremeValuesInsideTheBoxPlotTable_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QSize>("size");
    const QByteArray subnormal =
        "値(x) 個数(個)\n2.6e-323\n5e-323\n7.5e-323\n1e-322\n1.5e-322\n"_ba;
    const QByteArray large = "値(x) 個数(個)\n1e300\n2e300\n3.5e300\n4e300\n7e300\n"_ba;
    const QByteArray negative = "値(x) 個数(個)\n-1e-300\n-2e-300\n-3e-300\n-5e-300\n-8e-300\n"_ba;
    const QString twoMore = u"A組\tB組\n-1.5e-300\t-4e-300\n-7e-300\t-6.5e-300\n"
                            u"-2.5e-300\t-1.25e-300\n"_s;
    for (const QSize size : {DetailWindow::kDefaultSize, DetailWindow::kSmallestSize}) {
        const QString at = size == DetailWindow::kDefaultSize ? u" at the default size"_s
                                                              : u" at the smallest size"_s;
        QTest::addRow("%s", qPrintable(u"subnormal values"_s + at))
            << subnormal << QString() << size;
        QTest::addRow("%s", qPrintable(u"1e300"_s + at)) << large << QString() << size;
        QTest::addRow("%s", qPrintable(u"-1e-300, three groups"_s + at))
            << negative << twoMore << size;
        QTest::addRow("%s", qPrintable(u"heights"_s + at)) << FortyHeights() << QString() << size;
    }
}

// Every number of the table written whole, inside the picture and apart from
// every other ink, whatever the values' size.
void DetailGroupsTest::extremeValuesInsideTheBoxPlotTable() {
    QFETCH(QByteArray, file);
    QFETCH(QString, pasted);
    QFETCH(QSize, size);
    DetailWindow* detail = openWith(file);
    QVERIFY(detail);
    if (!pasted.isEmpty())
        paste(pasted);
    detail->resize(size);
    detail->findChild<QTabWidget*>(u"DetailTabs"_s)->setCurrentIndex(1);
    QTRY_COMPARE(boxPlots()->laidOut().size, QSizeF(boxPlots()->areaSize()));
    const DetailPicture& picture = boxPlots()->laidOut();
    const QStringList texts = DetailFixture::texts(picture);
    QVERIFY(!texts.contains(kDetailTableCut.toString()));
    const BoxPlotTable& table = *detail->findChild<BoxPlotTab*>()->table();
    for (const BoxPlotRow& row : table.rows)
        for (const QString& text : row.texts)
            QVERIFY2(texts.contains(text), qPrintable(row.name + u' ' + text));
    QCOMPARE(PictureTextFaults(picture), QString());
    for (const PictureText& text : picture.texts)
        QVERIFY2(text.points >= 7, qPrintable(DescribeText(text)));
}

// At the default size the table shows every class of eight groups, with each
// group's 度数 and 相対度数 under its name.
void DetailGroupsTest::eightGroupsEveryClassShown() {
    DetailWindow* detail = openWith();
    QVERIFY(detail);
    paste(PastedScores(7, 38));
    QCOMPARE(detail->groups().size(), std::size_t(8));
    QTRY_COMPARE(f_->tableSurface()->laidOut().size, QSizeF(f_->tableSurface()->areaSize()));
    const QStringList texts = f_->tableTexts();
    QVERIFY(!texts.contains(kDetailTableCut.toString()));
    const DetailedTable& table = *detail->table();
    for (qsizetype k = 0; k < table.classMarks.size(); ++k)
        QVERIFY2(texts.contains(table.classMarks[k]), qPrintable(table.classMarks[k]));
    QCOMPARE(f_->tableSurface()->laidOut().groupColumns.size(), std::size_t(8));
    QCOMPARE(texts.count(u"合計"_s), 1);
    QCOMPARE(texts.count(u"相対"_s), 8);
    QCOMPARE(PictureTextFaults(f_->tableSurface()->laidOut()), QString());
    QCOMPARE(PictureTextFaults(f_->graphSurface()->laidOut()), QString());
}

void DetailGroupsTest::extremeValuesInTheFrequencyTab_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("width");
    // How many of the bounds' labels the graph has room for at least.
    QTest::addColumn<int>("labels");
    QTest::newRow("heights, as always") << FortyHeights() << u"135"_s << u"5"_s << 2;
    QTest::newRow("ten values around 1e300")
        << "値(x) 個数(個)\n1e300\n1.2e300\n1.5e300\n2e300\n2.3e300\n2.5e300\n3e300\n"
           "3.7e300\n4e300\n4.6e300\n"_ba
        << u"1E+300"_s << u"1E+300"_s << 2;
    QTest::newRow("1e300 either side of zero")
        << "値(x) 個数(個)\n-1e300\n-8e299\n-5e299\n-2e299\n0\n1e299\n3e299\n5e299\n"
           "8e299\n1e300\n"_ba
        << u"-1E+300"_s << u"5E+299"_s << 2;
    // One class, its upper bound 4.99006302299659E-322 wider than the class
    // at this size: 「0」 alone.
    QTest::newRow("subnormal values")
        << "値(x) 個数(個)\n2.6e-323\n5e-323\n7.5e-323\n1e-322\n1.24e-322\n1.5e-322\n"
           "2e-322\n2.5e-322\n3e-322\n3.5e-322\n"_ba
        << u"0"_s << u"5E-322"_s << 1;
}

// The suggested fields, every class of the table and the graph's labels
// written as the table writes them, each inside its picture and apart from
// every other ink, whatever the values' size.
void DetailGroupsTest::extremeValuesInTheFrequencyTab() {
    QFETCH(QByteArray, file);
    QFETCH(QString, first);
    QFETCH(QString, width);
    QFETCH(int, labels);
    DetailWindow* detail = openWith(file);
    QVERIFY(detail);
    QCOMPARE(f_->firstValue()->text(), first);
    QCOMPARE(f_->classWidth()->text(), width);
    QTRY_COMPARE(f_->tableSurface()->laidOut().size, QSizeF(f_->tableSurface()->areaSize()));
    QTRY_COMPARE(f_->graphSurface()->laidOut().size, QSizeF(f_->graphSurface()->areaSize()));
    const DetailedTable& table = *detail->table();
    QVERIFY(table.classes.classCount > 0);
    const QStringList texts = f_->tableTexts();
    QVERIFY(!texts.contains(kDetailTableCut.toString()));
    for (qsizetype k = 0; k < table.classMarks.size(); ++k) {
        QVERIFY2(texts.contains(table.classMarks[k]), qPrintable(table.classMarks[k]));
        QVERIFY2(texts.contains(table.lowerBounds[k]), qPrintable(table.lowerBounds[k]));
    }
    const DetailPicture& graph = f_->graphSurface()->laidOut();
    const QStringList bounds = table.lowerBounds + QStringList{table.upperBounds.back()};
    int shown = 0;
    for (const PictureText& text : graph.texts) {
        QVERIFY2(!text.text.contains(u"nan"_s, Qt::CaseInsensitive), qPrintable(text.text));
        QVERIFY2(!text.text.contains(u"inf"_s, Qt::CaseInsensitive), qPrintable(text.text));
        QVERIFY2(text.text.size() <= 24, qPrintable(text.text));
        if (bounds.contains(text.text))
            ++shown;
    }
    // Over the axis and under the box plots.
    QVERIFY2(shown >= 2 * labels, qPrintable(QString::number(shown)));
    QCOMPARE(PictureTextFaults(f_->tableSurface()->laidOut()), QString());
    QCOMPARE(PictureTextFaults(graph), QString());
}

QTEST_MAIN(DetailGroupsTest)
#include "tst_detailgroups.moc"
