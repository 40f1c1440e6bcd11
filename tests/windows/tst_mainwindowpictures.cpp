/*
 * Drives a real main window through its menus, keys and buttons and checks what comes out of its
 * two pictures: the table and the histogram. Each test builds its own PicturesFixture, which
 * writes a small data file, presses the window's buttons to draw both pictures and leaves file
 * choice, printing and message boxes to fakes. The tests then trigger a menu entry and read the
 * result from the clipboard, from a file in the temporary folder or from what the fakes recorded.
 * Widgets are found by object name and menu entries by their exact Japanese text, so renaming
 * either breaks these tests. The clipboard is the one thing the tests share, and it is emptied
 * before each of them.
 */
#include "fakeplatform.h"
#include "japanesefont.h"
#include "localfilesystem.h"
#include "mainwindow.h"
#include "pictureexport.h"
#include "qttranslations.h"
#include "surfacelook.h"
#include "tempprogramfolder.h"

#include <memory>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

// The order counts, since bothSurfacesHaveTheMenu compares the whole list. The other tests look
// entries up by the same texts, so a changed label has to be changed there too.
const QStringList kEntries{u"くわしく調べる…"_s, u"図をコピー"_s, u"図を保存…"_s,
                           u"表とヒストグラムを保存…"_s, u"印刷…"_s};

// Makes two images comparable by their pixels alone. QCOMPARE on images also looks at format and
// device pixel ratio, which can differ between a rendered image and a grabbed one showing the same
// thing.
QImage Rgb(const QImage& image) {
    QImage converted = image.convertToFormat(QImage::Format_RGB32);
    converted.setDevicePixelRatio(1);
    return converted;
}

} // namespace

// The main window with a table and a histogram drawn, and fakes for the rest.
class PicturesFixture {
public:
    PicturesFixture() {
        // Seven values under a header of two names with their units; the printed title later shows
        // 気温 without its unit. The file is there before the window is made or a button pressed, so
        // whichever reads it finds it.
        QVERIFY(folder.writeDataFile("気温(℃) 年数(回)\r\n2.1\r\n3.4\r\n3.6\r\n4.2\r\n4.4\r\n"
                                     "4.9\r\n5.5\r\n"));
        window = std::make_unique<MainWindow>(platform.services);
        // An empty action, so nothing the window does can end the test process.
        window->setQuitAction([] {});
        child<QPushButton>(u"Command1"_s)->click();
        child<QLineEdit>(u"Text1"_s)->setText(u"2"_s);
        child<QLineEdit>(u"Text2"_s)->setText(u"0.5"_s);
        // Command5 remakes the table and the histogram together, while Command4 remakes the table
        // alone; the printed title tests rely on that difference. With 2 and 0.5 the seven values
        // fall into eight classes, 2.0 to 6.0.
        child<QPushButton>(u"Command5"_s)->click();
    }

    // Looks among the window's direct children only, and gives null when the name or the type does
    // not match. Callers use the result at once, so the names passed must be the window's own.
    template <typename T> T* child(const QString& name) const {
        return window->findChild<T*>(name, Qt::FindDirectChildrenOnly);
    }
    // Matches the whole text, the single character … included, and returns the first hit.
    QAction* entry(const QString& menu, const QString& text) const {
        for (QAction* action : child<QMenu>(menu)->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }

    // The order of these members matters. The platform is built from the folder's path and the
    // file system, so both must come before it, and the window comes last so that it is destroyed
    // before the services it was given.
    TempProgramFolder folder;
    LocalFileSystem fileSystem;
    FakePlatform platform{folder.path(), fileSystem};
    std::unique_ptr<MainWindow> window;
};

// Qt Test runs the private slots in this order. A slot named like a test with _data behind it
// supplies that test's rows, and init runs again before every row.
class MainWindowPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void bothSurfacesHaveTheMenu_data();
    void bothSurfacesHaveTheMenu();
    void surfaceOpensItsOwnMenu_data();
    void surfaceOpensItsOwnMenu();
    void copyEntry_data();
    void copyEntry();
    void ctrlCCopiesOnlyOnASurface();
    void saveEntries_data();
    void saveEntries();
    void printEntryPrintsBoth();
    void printedTitleFollowsWhatEachPictureWasMadeWith_data();
    void printedTitleFollowsWhatEachPictureWasMadeWith();
    void bothPicturesAreTheWindowsOwn();
    void qtDialogsSpeakJapanese();
    void copiedTableKeepsTheFirstValuesDecimals();
};

// The clipboard outlives a fixture, so without this a picture copied by one test could satisfy the
// next one's hasImage check.
void MainWindowPicturesTest::init() {
    QGuiApplication::clipboard()->clear();
}

void MainWindowPicturesTest::bothSurfacesHaveTheMenu_data() {
    QTest::addColumn<QString>("menu");
    QTest::newRow("table") << u"Picture1Menu"_s;
    QTest::newRow("histogram") << u"Picture2Menu"_s;
}

void MainWindowPicturesTest::bothSurfacesHaveTheMenu() {
    QFETCH(QString, menu);
    PicturesFixture f;
    const QMenu* found = f.child<QMenu>(menu);
    QVERIFY(found);
    QStringList texts;
    for (const QAction* action : found->actions())
        texts.append(action->text());
    // Comparing the full list catches a missing, extra or misplaced entry, not just a wrong text.
    QCOMPARE(texts, kEntries);
    QCOMPARE(found->font().families(), JapaneseGothicFamilies());
    // pointSizeF gives -1 for a font set in pixels, so this also requires the size to be set in
    // points.
    QCOMPARE(found->font().pointSizeF(), 9.0);
    QVERIFY(!found->isVisible());
}

void MainWindowPicturesTest::surfaceOpensItsOwnMenu_data() {
    QTest::addColumn<QString>("surface");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("right click on the table") << u"Picture1"_s << u"Picture1Menu"_s << false;
    QTest::newRow("Shift+F10 on the histogram") << u"Picture2"_s << u"Picture2Menu"_s << true;
}

void MainWindowPicturesTest::surfaceOpensItsOwnMenu() {
    QFETCH(QString, surface);
    QFETCH(QString, menu);
    QFETCH(bool, byKey);
    PicturesFixture f;
    f.window->show();
    // A popup and key input need a window that is really on the screen; the tests that only
    // trigger an entry never show it.
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    auto* picture = f.child<QFrame>(surface);

    if (byKey) {
        QTest::keyClick(picture, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        // Sent straight to the surface with both the local and the global point, as a real right
        // click would carry them.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(40, 50),
                                picture->mapToGlobal(QPoint(40, 50)));
        QApplication::sendEvent(picture, &click);
    }

    QMenu* opened = f.child<QMenu>(menu);
    // Polls while events run, so the menu may open a moment after the click or key.
    QTRY_VERIFY(opened->isVisible());
    // The menu's place on the screen is mapped back into the surface, so a menu opened somewhere
    // else in the window fails.
    QVERIFY(picture->rect().contains(picture->mapFromGlobal(opened->pos())));
    const QString other = menu == u"Picture1Menu"_s ? u"Picture2Menu"_s : u"Picture1Menu"_s;
    QVERIFY(!f.child<QMenu>(other)->isVisible());
    // Closed here so that no popup is still open when the fixture destroys the window.
    opened->close();
}

void MainWindowPicturesTest::copyEntry_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("text");
    // Each line holds lower bound, upper bound and count between tabs, and the total leaves the
    // second column empty. A value on a bound belongs to the class that starts there: 5.5 is
    // counted in 5.5 to 6.0, so 5.0 to 5.5 has 0.
    QTest::newRow("table, with its text")
        << u"Picture1Menu"_s << kTableSurfaceLook.areaSize
        << u"2.0\t2.5\t1\n2.5\t3.0\t0\n3.0\t3.5\t1\n3.5\t4.0\t1\n4.0\t4.5\t2\n4.5\t5.0\t1\n"
           u"5.0\t5.5\t0\n5.5\t6.0\t1\n合計\t\t7\n"_s;
    // The empty expected text requires that the histogram brings no text along; QString compares
    // null and empty as equal.
    QTest::newRow("histogram, image only")
        << u"Picture2Menu"_s << kHistogramSurfaceLook.areaSize << QString();
}

void MainWindowPicturesTest::copyEntry() {
    QFETCH(QString, menu);
    QFETCH(QSize, size);
    QFETCH(QString, text);
    PicturesFixture f;

    f.entry(menu, u"図をコピー"_s)->trigger();

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasImage());
    QCOMPARE(qvariant_cast<QImage>(data->imageData()).size(), size);
    QCOMPARE(data->text(), text);
}

void MainWindowPicturesTest::ctrlCCopiesOnlyOnASurface() {
    PicturesFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));

    auto* picture2 = f.child<QFrame>(u"Picture2"_s);
    QTest::keyClick(picture2, Qt::Key_C, Qt::ControlModifier);
    // This pointer is used only until the next copy; the clipboard is asked again after that,
    // since new contents may replace the object.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasImage());
    QCOMPARE(qvariant_cast<QImage>(data->imageData()).size(), kHistogramSurfaceLook.areaSize);

    // In a text box Ctrl+C stays the text box's own.
    auto* text1 = f.child<QLineEdit>(u"Text1"_s);
    text1->setFocus();
    // A line edit copies just its selection, so without this Ctrl+C would leave the histogram on
    // the clipboard.
    text1->selectAll();
    QTest::keyClick(text1, Qt::Key_C, Qt::ControlModifier);
    data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data && !data->hasImage());
    QCOMPARE(data->text(), u"2"_s);
}

// The saved sizes are three times the size in the window: 841 × 625, the sheet checked in
// bothPicturesAreTheWindowsOwn, becomes 2523 × 1875. The joint picture has the same name and size
// from either menu.
void MainWindowPicturesTest::saveEntries_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("table") << u"Picture1Menu"_s << u"図を保存…"_s << u"度数分布表.png"_s
                           << QSize(975, 1863);
    QTest::newRow("histogram") << u"Picture2Menu"_s << u"図を保存…"_s << u"ヒストグラム.png"_s
                               << QSize(1503, 1863);
    QTest::newRow("both, from the table") << u"Picture1Menu"_s << u"表とヒストグラムを保存…"_s
                                          << u"度数分布表とヒストグラム.png"_s << QSize(2523, 1875);
    QTest::newRow("both, from the histogram")
        << u"Picture2Menu"_s << u"表とヒストグラムを保存…"_s << u"度数分布表とヒストグラム.png"_s
        << QSize(2523, 1875);
}

void MainWindowPicturesTest::saveEntries() {
    QFETCH(QString, menu);
    QFETCH(QString, entry);
    QFETCH(QString, name);
    QFETCH(QSize, size);
    PicturesFixture f;
    const QString proposed = QDir(f.folder.path()).filePath(name);
    // Set before the trigger, because the entry asks for the path while it runs.
    f.platform.savePathChooser.answer = proposed;

    f.entry(menu, entry)->trigger();

    // A list of exactly one path: the user is asked once, and the data file's folder is what is
    // proposed.
    QCOMPARE(f.platform.savePathChooser.proposed, QStringList{proposed});
    // A file that is missing or cannot be read loads as a null image of size 0 × 0, so this line
    // also proves that the file was written.
    QCOMPARE(QImage(proposed).size(), size);
    QVERIFY(f.platform.messageBox.messages.isEmpty());
}

void MainWindowPicturesTest::printEntryPrintsBoth() {
    for (const QString& menu : {u"Picture1Menu"_s, u"Picture2Menu"_s}) {
        // A new fixture for each menu, so that asked counts one printing and the PDF cannot be
        // left over from the other round.
        PicturesFixture f;
        f.platform.printerChooser.pdfPath = QDir(f.folder.path()).filePath(u"printed.pdf"_s);
        f.entry(menu, u"印刷…"_s)->trigger();
        QCOMPARE(f.platform.printerChooser.asked, 1);
        QFile printed(f.platform.printerChooser.pdfPath);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        QVERIFY(printed.read(5) == "%PDF-");
    }
}

// The title names first value and width once when both pictures were made with the same ones, and
// per picture when they differ. A picture that is empty is left out: width 0 leaves only the
// count, and a first value of 10, above all seven values, leaves only the histogram's part.
void MainWindowPicturesTest::printedTitleFollowsWhatEachPictureWasMadeWith_data() {
    QTest::addColumn<QString>("firstValue");
    QTest::addColumn<QString>("classWidth");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("line");

    // After the fixture's histogram of 2 / 0.5.
    QTest::newRow("as made") << u"2"_s << u"0.5"_s << QString()
                             << u"気温　資料の個数 7　最初の値 2　階級の幅 0.5　2026年12月22日"_s;
    QTest::newRow("table remade with another width")
        << u"2"_s << u"1"_s << u"Command4"_s
        << u"気温　資料の個数 7　度数分布表（最初の値 2　階級の幅 1）　"
           u"ヒストグラム（最初の値 2　階級の幅 0.5）　2026年12月22日"_s;
    QTest::newRow("histogram remade too")
        << u"2"_s << u"1"_s << u"Command5"_s
        << u"気温　資料の個数 7　最初の値 2　階級の幅 1　2026年12月22日"_s;
    QTest::newRow("a refused width empties both")
        << u"2"_s << u"0"_s << u"Command4"_s << u"気温　資料の個数 7　2026年12月22日"_s;
    QTest::newRow("a table of no class keeps the histogram")
        << u"10"_s << u"0.5"_s << u"Command4"_s
        << u"気温　資料の個数 7　ヒストグラム（最初の値 2　階級の幅 0.5）　2026年12月22日"_s;
}

void MainWindowPicturesTest::printedTitleFollowsWhatEachPictureWasMadeWith() {
    QFETCH(QString, firstValue);
    QFETCH(QString, classWidth);
    QFETCH(QString, button);
    QFETCH(QString, line);

    PicturesFixture f;
    f.child<QLineEdit>(u"Text1"_s)->setText(firstValue);
    f.child<QLineEdit>(u"Text2"_s)->setText(classWidth);
    // The first row presses nothing, so it checks the title as the fixture's own drawing left it.
    if (!button.isEmpty())
        f.child<QPushButton>(button)->click();
    // The date is passed in, so the expected line does not depend on the clock.
    QCOMPARE(f.window->printedTitleLine(QDate(2026, 12, 22)), line);
}

void MainWindowPicturesTest::bothPicturesAreTheWindowsOwn() {
    PicturesFixture f;
    // x 144 to 985 and y 64 to 689, the ends excluded.
    const QRect sheet(144, 64, 841, 625);
    QCOMPARE(f.window->pictures().sheet, sheet);
    // The same pixels as the window shows there, borders and green included.
    QCOMPARE(Rgb(RenderBothPictures(f.window->pictures(), 1.0)),
             Rgb(f.window->grab(sheet).toImage()));
}

void MainWindowPicturesTest::qtDialogsSpeakJapanese() {
    QTranslator translator;
    QVERIFY(LoadQtJapaneseTranslations(translator));
    // Installed before any dialog is made, because the widgets below take their texts as they are
    // built.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The question before a saved picture replaces a file.
    const QString question = QCoreApplication::translate(
        "QFileDialog", "%1 already exists.\nDo you want to replace it?");
    // The dialogs' own texts: the buttons under a question, the save dialog
    // as Qt draws it, and the print dialog.
    QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No |
                             QDialogButtonBox::Cancel);
    QFileDialog saveDialog;
    saveDialog.setOption(QFileDialog::DontUseNativeDialog);
    saveDialog.setAcceptMode(QFileDialog::AcceptSave);
    QPrinter printer;
    QPrintDialog printDialog(&printer);
    const QStringList texts{buttons.button(QDialogButtonBox::Yes)->text(),
                            buttons.button(QDialogButtonBox::No)->text(),
                            buttons.button(QDialogButtonBox::Cancel)->text(),
                            saveDialog.windowTitle(),
                            saveDialog.labelText(QFileDialog::Accept),
                            saveDialog.labelText(QFileDialog::FileName),
                            printDialog.windowTitle()};
    // The texts are already copied into plain strings, so the checks below do not depend on the
    // translator or on how the widgets react to its removal.
    QCoreApplication::removeTranslator(&translator);
    // translate returns its source text when it finds no translation, so the English word must be
    // gone, while the %1 for the file name must have survived.
    QVERIFY2(question.contains(u"%1"_s) && !question.contains(u"already"_s), qPrintable(question));
    QCOMPARE(texts,
             (QStringList{u"はい(&Y)"_s, u"いいえ(&N)"_s, u"キャンセル"_s, u"名前を付けて保存"_s,
                          u"保存(&S)"_s, u"ファイル名(&N):"_s, u"印刷"_s}));
}

// 2.25 by 0.5 is copied as 2.25 and 2.75, not 2.3 and 2.8; the value 2.1
// below the first value is told of, with a first value that would hold it.
void MainWindowPicturesTest::copiedTableKeepsTheFirstValuesDecimals() {
    PicturesFixture f;
    f.child<QLineEdit>(u"Text1"_s)->setText(u"2.25"_s);
    // The width is still the fixture's 0.5, and only the table is remade. The classes run from
    // 2.25 to 5.75, and 2.1 lies below them, so the total further down is 6 and not 7.
    f.child<QPushButton>(u"Command4"_s)->click();
    QCOMPARE(f.platform.messageBox.messages,
             (QList<RecordingMessageBox::Message>{
                 {u"最初の値より小さい資料が 1 個あります。最初の値を 2.10 以下にしましょう。"_s,
                  u"お知らせ"_s}}));

    f.entry(u"Picture1Menu"_s, u"図をコピー"_s)->trigger();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QCOMPARE(data->text(), u"2.25\t2.75\t0\n2.75\t3.25\t0\n3.25\t3.75\t2\n3.75\t4.25\t1\n"
                           u"4.25\t4.75\t1\n4.75\t5.25\t1\n5.25\t5.75\t1\n合計\t\t6\n"_s);
}

// Creates the QApplication the widgets need and runs the slots. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MainWindowPicturesTest)
#include "tst_mainwindowpictures.moc"
