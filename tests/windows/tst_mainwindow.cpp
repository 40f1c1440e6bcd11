/*
 * Drives a real MainWindow whose message box, desktop opener and other platform services are fakes
 * that record what they are asked. A test builds a MainWindowFixture, optionally writes a data
 * file into its temporary folder, fills the text boxes and clicks buttons by object name. It then
 * reads the window's AnalysisState, the recorded calls and single pixels of the grabbed picture
 * surfaces. Many tests never show the window, since clicks and grabs work without it; those about
 * opening and closing windows show it first.
 */
#include "fakeplatform.h"
#include "hintswindow.h"
#include "japanesefont.h"
#include "localfilesystem.h"
#include "mainwindow.h"
#include "surfacelook.h"
#include "tempprogramfolder.h"

#include <memory>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// The main window with fakes for everything it takes from the platform.
class MainWindowFixture {
public:
    // The window is built from platform.services in the initialiser list, which works because
    // platform is declared before window. The quit action only counts, so a click on the quit
    // button can be checked without ending the test run.
    MainWindowFixture()
        : window(std::make_unique<MainWindow>(platform.services)) {
        window->setQuitAction([this] { ++quitCalls; });
    }

    // Searches direct children only, so a widget of the same name deeper inside a control is not
    // found. The result is null when the name is missing or the type differs, and click() uses it
    // unchecked, so its names must be those of existing buttons.
    template <typename T> T* child(const QString& name) const {
        return window->findChild<T*>(name, Qt::FindDirectChildrenOnly);
    }
    void click(const QString& button) const { child<QPushButton>(button)->click(); }
    // Looks through the whole application, not under the main window, because the hints window has
    // no parent. A hints window left open by another fixture would be counted too.
    QList<HintsWindow*> hintsWindows() const {
        QList<HintsWindow*> found;
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* candidate : windows) {
            if (auto* hints = qobject_cast<HintsWindow*>(candidate))
                found.append(hints);
        }
        return found;
    }
    // The one hints window, or none when there is none or more than one.
    HintsWindow* hintsWindow() const {
        const QList<HintsWindow*> found = hintsWindows();
        return found.size() == 1 ? found.first() : nullptr;
    }

    // The order of these members matters: platform takes the folder's path and the file system,
    // and window takes platform's services. Destruction runs in reverse, so the window goes before
    // the things it was given.
    TempProgramFolder folder;
    LocalFileSystem fileSystem;
    FakePlatform platform{folder.path(), fileSystem};
    std::unique_ptr<MainWindow> window;
    int quitCalls = 0;
};

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void windowFrame();
    void controls_data();
    void controls();
    void controlsStayWhenResized();
    void startUpDrawsEmptyPicturesAndReadsNothing();
    void tableBeforeLoadingAsksToLoad();
    void loadButtonReadsTheProgramFolder();
    void histogramOfNoClassEmptiesTheAxesAndTells();
    void editButtonOpensTheDataFile();
    void hintsButtonKeepsOneHintsWindow();
    void closingHintsLeavesMainWindowAsItWas();
    void quitClosesBothWindows();
    void closingMainWindowLeavesHintsOpen();
};

// The window is not shown here, so geometry() is the rectangle it was given at construction,
// before a window manager could move it.
void MainWindowTest::windowFrame() {
    MainWindowFixture f;
    QCOMPARE(f.window->objectName(), u"Form1"_s);
    QCOMPARE(f.window->windowTitle(), u"資料の整理と活用  by Tavimor"_s);
    QCOMPARE(f.window->geometry(), QRect(8, 30, 1000, 700));
    QCOMPARE(f.window->palette().color(QPalette::Window), QColor(0x00, 0x80, 0x00));
    QVERIFY(f.window->autoFillBackground());
    QVERIFY(f.window->minimumSize().width() < 1000); // resizable
    QVERIFY(f.window->maximumSize().width() > 1000);
    QVERIFY(!f.window->windowIcon().isNull());
}

// One row for each control. An empty caption or an invalid colour marks a value that controls()
// does not compare for that kind of widget, and 0 points skips the font checks.
void MainWindowTest::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");

    const QColor green(0x00, 0x80, 0x00);
    const QColor white(0xFF, 0xFF, 0xFF);
    const QColor bright(0x00, 0xFF, 0x00);
    const QColor none; // the desktop's button text colour: not checked
    QTest::newRow("title label") << u"Label1"_s << u"度数分布"_s << QRect(8, 8, 192, 48) << bright
                                 << QColor(0x00, 0x00, 0xFF) << 36.0 << false;
    QTest::newRow("table button") << u"Command4"_s << u"【度数分布表】作成"_s
                                  << QRect(240, 16, 169, 41) << QColor(0x80, 0xFF, 0xFF) << none
                                  << 12.0 << false;
    QTest::newRow("histogram button")
        << u"Command5"_s << u"【ヒストグラム】作成"_s << QRect(624, 16, 185, 41)
        << QColor(0x80, 0xFF, 0x80) << none << 12.0 << false;
    QTest::newRow("quit button") << u"Command2"_s << u"終了"_s << QRect(896, 16, 89, 41)
                                 << QColor(0xC0, 0xC0, 0xFF) << none << 14.25 << false;
    QTest::newRow("load label") << u"Label2"_s << u"資料の読込"_s << QRect(24, 128, 85, 16) << green
                                << white << 12.0 << true;
    QTest::newRow("load button") << u"Command1"_s << u"資料〔 1.txt 〕"_s << QRect(16, 152, 113, 41)
                                 << QColor(0xFF, 0xC0, 0x80) << none << 12.0 << false;
    QTest::newRow("first value label")
        << u"Label4"_s << u"最初の値"_s << QRect(24, 280, 68, 16) << green << white << 12.0 << true;
    QTest::newRow("first value box")
        << u"Text1"_s << QString() << QRect(24, 304, 105, 25) << none << none << 14.25 << false;
    QTest::newRow("width label") << u"Label6"_s << u"階級の幅"_s << QRect(24, 352, 68, 16) << green
                                 << white << 12.0 << true;
    QTest::newRow("width box") << u"Text2"_s << QString() << QRect(24, 376, 105, 25) << none << none
                               << 14.25 << false;
    QTest::newRow("show label") << u"Label10_0"_s << u"資料の表示"_s << QRect(24, 536, 85, 16)
                                << green << bright << 12.0 << true;
    QTest::newRow("edit label") << u"Label10_1"_s << u"作成・修正"_s << QRect(32, 560, 77, 16)
                                << green << bright << 12.0 << true;
    QTest::newRow("edit button") << u"Command6"_s << u"資料〔 1.txt 〕"_s << QRect(16, 584, 113, 41)
                                 << QColor(0xFF, 0x80, 0x00) << none << 12.0 << false;
    // This button shares its background constant with the picture surfaces, so changing the
    // constant changes both.
    QTest::newRow("hints button") << u"Command3"_s << u"作成のヒント"_s << QRect(56, 640, 73, 25)
                                  << kSurfaceBackground << none << 9.0 << false;
    // The two surfaces leave a gap of 7 pixels: the table ends at 144 + 329 = 473 and the
    // histogram starts at 480. The histogram ends at 480 + 505 = 985, the right edge of the quit
    // button as well (896 + 89).
    QTest::newRow("table surface")
        << u"Picture1"_s << QString() << QRect(144, 64, 329, 625) << none << none << 0.0 << false;
    QTest::newRow("histogram surface")
        << u"Picture2"_s << QString() << QRect(480, 64, 505, 625) << none << none << 0.0 << false;
}

// Builds a new window for each row and picks the checks by the widget's actual type. Geometry and
// accessible name are checked for every row, including the boxes and surfaces that have no
// caption.
void MainWindowTest::controls() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QFETCH(double, points);
    QFETCH(bool, bold);

    MainWindowFixture f;
    auto* widget = f.child<QWidget>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(widget->geometry(), geometry);
    QVERIFY(!widget->accessibleName().isEmpty());

    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), caption);
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window), background);
        QCOMPARE(label->palette().color(QPalette::WindowText), text);
        // Labels must not take the focus, or Tab would stop on them between the controls.
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->palette().color(QPalette::Button), background);
        // A default button could react to Enter while the focus is elsewhere; Enter is meant to
        // press just the button that has the focus.
        QVERIFY(!button->isDefault());
        QVERIFY(button->icon().isNull());
        // The colour itself over the face, not a shade of it.
        const QImage face = button->grab().toImage();
        // Two opposite corners are sampled, each 3 pixels in from the edge to miss the border. For
        // a face 169 wide the second x is 165, while the last column is 168. A style that shades
        // the face from top to bottom would fail at one of them.
        QCOMPARE(face.pixelColor(3, 3), background);
        QCOMPARE(face.pixelColor(face.width() - 4, face.height() - 4), background);
    } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        QVERIFY(box->text().isEmpty());
        // alignment() also carries the vertical flags, so they are masked out before the
        // comparison.
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // QLineEdit stops at 32767 characters unless told otherwise, so this fails if the limit is
        // left at its default.
        QVERIFY(box->maxLength() > 1'000'000);
    }
    if (points > 0) {
        // pointSizeF() gives -1 for a font sized in pixels, so the font must really have been set
        // in points, fractions such as 14.25 included.
        QCOMPARE(widget->font().pointSizeF(), points);
        QCOMPARE(widget->font().bold(), bold);
        QCOMPARE(widget->font().families(), JapaneseGothicFamilies());
    }
}

void MainWindowTest::controlsStayWhenResized() {
    MainWindowFixture f;
    // The pointers and the rectangles are kept in two lists with the same index, so before.at(i)
    // always belongs to children.at(i).
    const QList<QWidget*> children = f.window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QList<QRect> before;
    for (QWidget* child : children)
        before.append(child->geometry());

    // One size larger and one smaller than the initial 1000 by 700. At 600 wide the quit button,
    // at x 896, lies outside the window and must still not move.
    f.window->resize(1400, 1000);
    f.window->resize(600, 400);
    for (qsizetype i = 0; i < children.size(); ++i)
        QCOMPARE(children.at(i)->geometry(), before.at(i));
}

void MainWindowTest::startUpDrawsEmptyPicturesAndReadsNothing() {
    MainWindowFixture f;
    // A data file lies ready, but start-up must not read it.
    QVERIFY(f.folder.writeDataFile("head\r\n1\r\n2\r\n"));
    // The fixture's first window was built before the file existed, so it could not show whether
    // start-up reads it. A second window is built now that the file is there.
    f.window = std::make_unique<MainWindow>(f.platform.services);

    const AnalysisState& state = f.window->state();
    QCOMPARE(state.DataLoaded, 0);
    QCOMPARE(state.LineCount, 0);
    QCOMPARE(state.ClassCount, 0.0);
    QVERIFY(state.DataLines[0].isEmpty());
    QVERIFY(f.platform.messageBox.messages.isEmpty());
    QCOMPARE(f.hintsWindows().size(), 0);

    // The empty table frame and the empty axes, inside the 2-pixel border.
    const QColor lineColor(0x03, 0x00, 0x00);
    const QColor yellow = kSurfaceBackground;
    // grab() includes the frame, so 2 is added to each surface coordinate: the point (100, 10) of
    // the drawing is pixel (102, 12) of the image.
    const QImage table = f.child<QWidget>(u"Picture1"_s)->grab().toImage();
    QCOMPARE(table.pixelColor(2 + 100, 2 + 10), lineColor);  // top frame line
    QCOMPARE(table.pixelColor(2 + 170, 2 + 300), lineColor); // column divider
    QCOMPARE(table.pixelColor(2 + 300, 2 + 300), yellow);    // no rows
    const QImage histogram = f.child<QWidget>(u"Picture2"_s)->grab().toImage();
    QCOMPARE(histogram.pixelColor(2 + 300, 2 + 580), lineColor); // horizontal axis
    QCOMPARE(histogram.pixelColor(2 + 50, 2 + 300), lineColor);  // vertical axis
    QCOMPARE(histogram.pixelColor(2 + 300, 2 + 300), yellow);    // no grid, no bars
}

// Both boxes hold usable numbers, so the missing data is the only reason left to refuse.
// FirstValue staying at 0 shows that the check for loaded data comes before the boxes are read.
void MainWindowTest::tableBeforeLoadingAsksToLoad() {
    MainWindowFixture f;
    f.child<QLineEdit>(u"Text1"_s)->setText(u"2"_s);
    f.child<QLineEdit>(u"Text2"_s)->setText(u"0.5"_s);
    f.click(u"Command4"_s);
    QCOMPARE(f.platform.messageBox.messages.size(), 1);
    QCOMPARE(f.platform.messageBox.messages.at(0).text, u"資料を読み込みましょう。"_s);
    QCOMPARE(f.platform.messageBox.messages.at(0).title, u"お願い"_s);
    QCOMPARE(f.window->state().ClassCount, 0.0);
    QCOMPARE(f.window->state().FirstValue, 0.0); // the boxes were not read
}

void MainWindowTest::loadButtonReadsTheProgramFolder() {
    MainWindowFixture f;
    QVERIFY(f.folder.writeDataFile("気温(℃) 度数(回)\r\n3.9\r\n6.8\r\n3.2\r\n"));
    f.click(u"Command1"_s);
    QVERIFY(f.platform.messageBox.messages.isEmpty());
    // The heading line counts as a line: one heading and three values make 4, while TotalCount
    // below counts only the 3 values.
    QCOMPARE(f.window->state().LineCount, 4);
    QCOMPARE(f.window->state().DataLoaded, 1);
    QCOMPARE(f.window->state().MaxValue, 6.8);

    f.child<QLineEdit>(u"Text1"_s)->setText(u"2"_s);
    f.child<QLineEdit>(u"Text2"_s)->setText(u"0.5"_s);
    f.click(u"Command5"_s);
    QVERIFY(f.platform.messageBox.messages.isEmpty());
    // Classes run from 2 in steps of 0.5 up to the one that holds the largest value. 6.8 lies
    // between 6.5 and 7.0, so there are (7.0 - 2) / 0.5 = 10 classes.
    QCOMPARE(f.window->state().ClassCount, 10.0);
    QCOMPARE(f.window->state().TotalCount, 3);
    QCOMPARE(f.window->state().BarWidth, 36.0);
    // Taken from the second column of the heading, 度数(回), with the unit in brackets removed.
    QCOMPARE(f.window->state().FrequencyLabel, u"度数"_s);
}

// A first value above every value: the table has no class, the histogram
// drops the earlier bars, and the pupil is told why after both are drawn.
void MainWindowTest::histogramOfNoClassEmptiesTheAxesAndTells() {
    MainWindowFixture f;
    QVERIFY(f.folder.writeDataFile("気温(℃) 度数(回)\r\n3.9\r\n6.8\r\n3.2\r\n"));
    f.click(u"Command1"_s);
    f.child<QLineEdit>(u"Text1"_s)->setText(u"2"_s);
    f.child<QLineEdit>(u"Text2"_s)->setText(u"0.5"_s);
    f.click(u"Command5"_s);
    QVERIFY(f.platform.messageBox.messages.isEmpty());
    // The bar of 3.2, between the grid lines at x 158 and 194.
    const auto barPixel = [&f] {
        // Near the middle of the 36 pixel wide bar and 80 pixels above the axis at y 580. The
        // value 3.2 falls in the class from 3.0 to 3.5, the third from 2. The surface is grabbed
        // anew on each call, so the result shows the drawing at that moment.
        return f.child<QWidget>(u"Picture2"_s)->grab().toImage().pixelColor(2 + 175, 2 + 500);
    };
    QCOMPARE(barPixel(), QColor(0xFF, 0x80, 0x00));

    f.child<QLineEdit>(u"Text1"_s)->setText(u"7"_s);
    // Starts as an invalid colour, so the last comparison also fails if the message never opens
    // and the callback never runs.
    QColor pixelWhileOpen;
    f.platform.messageBox.whileOpen = [&] {
        pixelWhileOpen = barPixel();
    };
    f.click(u"Command5"_s);
    QCOMPARE(f.window->state().ClassCount, 0.0);
    // Comparing the whole list also proves that just one message came. It names 3.2 because that
    // is the smallest value loaded, the highest first value that leaves nothing out.
    QCOMPARE(
        f.platform.messageBox.messages,
        (QList<RecordingMessageBox::Message>{
            {u"どの資料も階級に入りません。最初の値を 3.2 以下にしましょう。"_s, u"お知らせ"_s}}));
    // Yellow in place of the bar's orange: the old bar was already gone while the message was
    // open, not just after it closed.
    QCOMPARE(pixelWhileOpen, QColor(0xFF, 0xFF, 0x80));
}

// The test writes no data file itself, yet one must exist after the click, so that the opener is
// not handed a missing path. Opening the file for editing does not load it, hence DataLoaded stays
// 0.
void MainWindowTest::editButtonOpensTheDataFile() {
    MainWindowFixture f;
    f.click(u"Command6"_s);
    QCOMPARE(f.platform.desktopOpener.calls.size(), 1);
    QCOMPARE(f.platform.desktopOpener.calls.at(0).filePath, f.folder.dataFilePath());
    QCOMPARE(f.platform.desktopOpener.calls.at(0).workingFolder, f.folder.path());
    QVERIFY(QFileInfo::exists(f.folder.dataFilePath()));
    QCOMPARE(f.window->state().DataLoaded, 0);
}

void MainWindowTest::hintsButtonKeepsOneHintsWindow() {
    MainWindowFixture f;
    f.window->show();
    f.click(u"Command3"_s);
    f.click(u"Command3"_s);
    QCOMPARE(f.hintsWindows().size(), 1);
    HintsWindow* hints = f.hintsWindow();
    QVERIFY(hints->isVisible());
    QVERIFY(!hints->parentWidget()); // no owner: either window can be in front
    QVERIFY(!hints->isModal());
    // A modal hints window would block the main one; here both stay usable side by side.
    QVERIFY(f.window->isEnabled());
}

void MainWindowTest::closingHintsLeavesMainWindowAsItWas() {
    MainWindowFixture f;
    QVERIFY(f.folder.writeDataFile("h\r\n1\r\n"));
    f.window->show();
    f.click(u"Command1"_s);
    const QImage tableBefore = f.child<QWidget>(u"Picture1"_s)->grab().toImage();

    f.click(u"Command3"_s);
    // A QPointer turns null when its object is destroyed, which lets the test see the destruction
    // without touching a dead window.
    QPointer<HintsWindow> first = f.hintsWindow();
    QVERIFY(first);
    const QRect placed = first->geometry();
    first->close();
    QTRY_VERIFY(!first); // closing destroys it

    QVERIFY(f.window->isVisible());
    QCOMPARE(f.window->state().LineCount, 2);
    // The loaded table must look the same pixel for pixel, so closing the hints neither clears nor
    // redraws it differently.
    QCOMPARE(f.child<QWidget>(u"Picture1"_s)->grab().toImage(), tableBefore);

    f.click(u"Command3"_s);
    HintsWindow* second = f.hintsWindow();
    QVERIFY(second);
    // The first window is gone, so this is a new object, and it must open at the same place and
    // size as the first.
    QCOMPARE(second->geometry(), placed);
}

void MainWindowTest::quitClosesBothWindows() {
    MainWindowFixture f;
    f.window->show();
    f.click(u"Command3"_s);
    QPointer<HintsWindow> hints = f.hintsWindow();
    QVERIFY(hints);

    f.click(u"Command2"_s);
    // Exactly one call: the button runs the injected action once, besides closing both windows.
    QCOMPARE(f.quitCalls, 1);
    QVERIFY(!f.window->isVisible());
    QTRY_VERIFY(!hints);
    QVERIFY(f.platform.messageBox.messages.isEmpty()); // no question asked
}

void MainWindowTest::closingMainWindowLeavesHintsOpen() {
    MainWindowFixture f;
    f.window->show();
    f.click(u"Command3"_s);
    QPointer<HintsWindow> hints = f.hintsWindow();
    QVERIFY(hints);

    f.window->close();
    // Lets events queued by the close run first, so that a hints window closed by one of them
    // would be noticed below.
    QCoreApplication::processEvents();
    QVERIFY(hints);
    QVERIFY(hints->isVisible());
    // Closing the main window is not the same as the quit button: the quit action does not run and
    // the hints window stays open until closed by itself.
    QCOMPARE(f.quitCalls, 0);
    hints->close();
    QTRY_VERIFY(!hints);
}

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The tests close windows on purpose; the run must outlive them.
    QApplication::setQuitOnLastWindowClosed(false);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
