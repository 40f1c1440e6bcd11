/*
 * Checks where the keyboard focus goes in the main window and what the keys do there. Before each
 * test a temporary program folder, a fake platform on top of it and the window itself are built in
 * that order, and the window is made active. Most tests send keys to a widget through Qt Test and
 * then read what happened from the focus, the fake's records and the count of quits. The menu keys
 * alone go through the X server, by way of xdotool.
 */
#include "fakeplatform.h"
#include "localfilesystem.h"
#include "mainwindow.h"
#include "tempprogramfolder.h"

#include <memory>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

// Focus and keys need a real, mapped and active window.
class MainWindowKeyboardTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each test function and each of its data rows, so no
    // focus, loaded data or message carries over.
    void init();
    void cleanup();
    void focusStartsOnTheTableSurfaceAndTabVisitsInOrder();
    void shiftTabVisitsInReverse();
    void arrowKeyThenEnterAfterALoadKeepsTheRunGoing_data();
    void arrowKeyThenEnterAfterALoadKeepsTheRunGoing();
    void arrowKeysNeitherMoveTheFocusNorPress_data();
    void arrowKeysNeitherMoveTheFocusNorPress();
    void keysPressOnlyTheFocusedButton_data();
    void keysPressOnlyTheFocusedButton();
    void spaceOnTheSurfaceRunsNothing();
    void menuKeysOpenTheFocusedSurfacesMenu_data();
    void menuKeysOpenTheFocusedSurfacesMenu();

private:
    // What a key does goes where the keyboard's keys go: to the focus.
    static void pressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // QTest::keyClick delivers to the widget it is given, focused or not. Looking the focus up
        // at each press means that a key which moved the focus sends the next one to the new
        // widget, as it would for a pupil.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, key, modifiers);
    }
    // Gives an empty name when nothing has the focus, so that a comparison fails with a message
    // instead of following a null pointer.
    QString focusName() const {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
    bool hintsShown() const {
        // The list also holds hidden windows, so being in it is not enough.
        for (const QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == u"Form2"_s && widget->isVisible())
                return true;
        return false;
    }

    // Owned by this class: made in init and deleted in cleanup, like window_.
    TempProgramFolder* folder_ = nullptr;
    LocalFileSystem fileSystem_;
    // The window is built on its services. It outlives the window: cleanup deletes the window, and
    // the next init replaces the platform.
    std::unique_ptr<FakePlatform> platform_;
    MainWindow* window_ = nullptr;
    // How often the window has asked to quit since init.
    int quits_ = 0;
};

void MainWindowKeyboardTest::init() {
    folder_ = new TempProgramFolder;
    platform_ = std::make_unique<FakePlatform>(folder_->path(), fileSystem_);
    window_ = new MainWindow(platform_->services);
    quits_ = 0;
    // Stands in for the real quitting, so that a quit is counted and the test process goes on.
    window_->setQuitAction([this] { ++quits_; });
    window_->show();
    // Waits until the window is on the screen, because the pointer is about to be placed by its
    // geometry.
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    // Xvfb runs no window manager to hand out the focus, and its keyboard
    // focus follows the pointer.
    QCursor::setPos(window_->geometry().center());
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
}

void MainWindowKeyboardTest::cleanup() {
    // The window goes before the folder that its platform was given.
    delete window_;
    delete folder_;
}

// Ten Tabs lead through the other nine widgets and back to Picture1, so the round has to be
// closed. A new widget that takes the focus by Tab must be entered here and in the reverse order
// below.
void MainWindowKeyboardTest::focusStartsOnTheTableSurfaceAndTabVisitsInOrder() {
    QCOMPARE(QApplication::focusWidget()->objectName(), u"Picture1"_s);
    const QStringList order = {u"Command1"_s, u"Command2"_s, u"Command4"_s, u"Command5"_s,
                               u"Picture2"_s, u"Text1"_s,    u"Text2"_s,    u"Command6"_s,
                               u"Command3"_s, u"Picture1"_s};
    for (const QString& expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), expected);
    }
}

void MainWindowKeyboardTest::shiftTabVisitsInReverse() {
    QCOMPARE(focusName(), u"Picture1"_s);
    const QStringList order = {u"Command3"_s, u"Command6"_s, u"Text2"_s,    u"Text1"_s,
                               u"Picture2"_s, u"Command5"_s, u"Command4"_s, u"Command2"_s,
                               u"Command1"_s, u"Picture1"_s};
    for (const QString& expected : order) {
        // Qt turns Shift+Tab into a key of its own, Key_Backtab, with Shift still held.
        pressOnFocus(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusName(), expected);
    }
}

// The keys are stored as int and cast back to Qt::Key in the test.
void MainWindowKeyboardTest::arrowKeyThenEnterAfterALoadKeepsTheRunGoing_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("left") << int(Qt::Key_Left);
    QTest::newRow("right") << int(Qt::Key_Right);
    QTest::newRow("up") << int(Qt::Key_Up);
    QTest::newRow("down") << int(Qt::Key_Down);
}

// Loads by mouse, presses an arrow key and then Enter. If the arrow had moved the focus, Enter
// would press another button or none, and the second load would not happen.
void MainWindowKeyboardTest::arrowKeyThenEnterAfterALoadKeepsTheRunGoing() {
    QFETCH(int, key);
    QVERIFY(folder_->writeDataFile("気温(℃) 年数(回)\r\n3.9\r\n6.8\r\n3.2\r\n"));
    auto* load = window_->findChild<QPushButton*>(u"Command1"_s);
    QTest::mouseClick(load, Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), load);
    // The header line counts too: 1 + 3 values make 4, and the fourth value makes it 5 below.
    QCOMPARE(window_->state().LineCount, 4);

    pressOnFocus(Qt::Key(key));
    QCOMPARE(focusName(), u"Command1"_s);
    // A fourth value tells that Enter pressed the load button again.
    QVERIFY(folder_->writeDataFile("気温(℃) 年数(回)\r\n3.9\r\n6.8\r\n3.2\r\n4.1\r\n"));
    pressOnFocus(Qt::Key_Return);
    // Shows that Enter did not end the program on the way.
    QCOMPARE(quits_, 0);
    QVERIFY(window_->isVisible());
    QCOMPARE(window_->state().LineCount, 5);
    QVERIFY(platform_->messageBox.messages.isEmpty());
}

// Eight widgets and four keys make 32 rows. The text boxes Text1 and Text2 are not among them.
void MainWindowKeyboardTest::arrowKeysNeitherMoveTheFocusNorPress_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    const QString widgets[] = {u"Picture1"_s, u"Command1"_s, u"Command2"_s, u"Command4"_s,
                               u"Command5"_s, u"Picture2"_s, u"Command6"_s, u"Command3"_s};
    const std::pair<const char*, Qt::Key> keys[] = {{"left", Qt::Key_Left},
                                                    {"right", Qt::Key_Right},
                                                    {"up", Qt::Key_Up},
                                                    {"down", Qt::Key_Down}};
    // Each row gets a name of its own, such as "left on Picture1", so that a failure tells both
    // the key and the widget.
    for (const QString& widget : widgets)
        for (const auto& [name, key] : keys)
            QTest::addRow("%s on %s", name, qPrintable(widget)) << widget << int(key);
}

void MainWindowKeyboardTest::arrowKeysNeitherMoveTheFocusNorPress() {
    QFETCH(QString, focused);
    QFETCH(int, key);
    auto* target = window_->findChild<QWidget*>(focused);
    target->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), target);

    // Again and again, as a pupil leans on it.
    for (int i = 0; i < 3; ++i)
        pressOnFocus(Qt::Key(key));
    // The focus must be where it started, and none of the traces a pressed button could leave may
    // be there: a quit, a message, a call to the desktop or the Form2 window.
    QCOMPARE(focusName(), focused);
    QCOMPARE(quits_, 0);
    QVERIFY(platform_->messageBox.messages.isEmpty());
    QVERIFY(platform_->desktopOpener.calls.isEmpty());
    QVERIFY(!hintsShown());
}

void MainWindowKeyboardTest::keysPressOnlyTheFocusedButton_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    // Whether the key is expected to press the table button. No test row loads data first, so a
    // press shows itself as a message.
    QTest::addColumn<bool>("asksToLoad");

    // The table button answers with its message when pressed before a load.
    QTest::newRow("Enter on the table button") << u"Command4"_s << int(Qt::Key_Return) << true;
    // Qt tells the keypad's Enter (Key_Enter) from the main one (Key_Return), so each needs a row.
    QTest::newRow("keypad Enter on the table button")
        << u"Command4"_s << int(Qt::Key_Enter) << true;
    QTest::newRow("space on the table button") << u"Command4"_s << int(Qt::Key_Space) << true;
    QTest::newRow("Escape on the table button") << u"Command4"_s << int(Qt::Key_Escape) << false;
    // Enter outside a button must not fall through to some default button, so no message is
    // expected here or on the surface.
    QTest::newRow("Enter in the first value box") << u"Text1"_s << int(Qt::Key_Return) << false;
    QTest::newRow("Enter on the table surface") << u"Picture1"_s << int(Qt::Key_Return) << false;
}

void MainWindowKeyboardTest::keysPressOnlyTheFocusedButton() {
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(bool, asksToLoad);

    auto* target = window_->findChild<QWidget*>(focused);
    target->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key(key));
    // Exactly one message, so a key that pressed the button twice would fail as well.
    QCOMPARE(platform_->messageBox.messages.size(), asksToLoad ? 1 : 0);
    QVERIFY(platform_->desktopOpener.calls.isEmpty());
}

void MainWindowKeyboardTest::spaceOnTheSurfaceRunsNothing() {
    auto* surface = window_->findChild<QWidget*>(u"Picture1"_s);
    // Picture1 has the focus from the start, so it is only waited for and not set.
    QTRY_COMPARE(QApplication::focusWidget(), surface);
    QTest::keyClick(surface, Qt::Key_Space);
    QVERIFY(platform_->messageBox.messages.isEmpty());
    QVERIFY(platform_->savePathChooser.proposed.isEmpty());
    QCOMPARE(platform_->printerChooser.asked, 0);
    // Covers the window's menus one by one, whichever surface they belong to.
    for (const QMenu* menu : window_->findChildren<QMenu*>())
        QVERIFY(!menu->isVisible());
}

void MainWindowKeyboardTest::menuKeysOpenTheFocusedSurfacesMenu_data() {
    QTest::addColumn<QString>("surface");
    // Key names as xdotool takes them, with "shift+" for the held key.
    QTest::addColumn<QString>("keys");
    QTest::newRow("menu key on the table") << u"Picture1"_s << u"Menu"_s;
    QTest::newRow("menu key on the histogram") << u"Picture2"_s << u"Menu"_s;
    QTest::newRow("Shift+F10 on the histogram") << u"Picture2"_s << u"shift+F10"_s;
}

void MainWindowKeyboardTest::menuKeysOpenTheFocusedSurfacesMenu() {
    QFETCH(QString, surface);
    QFETCH(QString, keys);
    const QString xdotool = QStandardPaths::findExecutable(u"xdotool"_s);
    QVERIFY2(!xdotool.isEmpty(), "xdotool is not installed");

    auto* target = window_->findChild<QWidget*>(surface);
    target->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), target);
    // Through the X server, as the keyboard's own keys arrive: Qt makes a
    // context-menu event of the menu key there, not in its test events.
    QCOMPARE(QProcess::execute(xdotool, {u"key"_s, keys}), 0);

    // The menus are found by name: the surface's own name with "Menu" after it, as in
    // Picture2Menu.
    auto* menu = window_->findChild<QMenu*>(surface + u"Menu"_s);
    // xdotool may have finished before the key reaches the window, so the menu is waited for.
    QTRY_VERIFY(menu->isVisible());
    // The menu's corner has to lie within the surface, after its screen position is turned into
    // the surface's coordinates.
    QVERIFY(target->rect().contains(target->mapFromGlobal(menu->pos())));
    menu->close();
    QVERIFY(platform_->messageBox.messages.isEmpty());
}

// Written out instead of QTEST_MAIN to change one setting: closing the last window would otherwise
// ask the application to quit, while later tests still need its event loop.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    MainWindowKeyboardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindowkeyboard.moc"
