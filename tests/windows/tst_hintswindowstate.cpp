/*
 * Clicks the main window's Command3 button under a real window manager and checks that the
 * existing hints window returns to the screen, active and stacked above the main window. Each test
 * gets the hints window from clickHintsButton(), minimises, maximises or covers it, clicks again
 * and passes it to verifyInFrontAndActive(). The main window must be shown and active before a
 * test begins, which init() waits for. State changes come back from the X server as later events,
 * so checks on them poll instead of comparing at once.
 */
#include "fakeplatform.h"
#include "hintswindow.h"
#include "localfilesystem.h"
#include "mainwindow.h"
#include "tempprogramfolder.h"
#include "windowmanagerclient.h"

#include <memory>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

// Minimising and maximising are the window manager's: this test runs under
// openbox on its own X server.
class HintsWindowStateTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void minimisedHintsComeBackInFrontAndActive();
    void maximisedHintsComeBackMaximised();
    void hintsBehindTheMainWindowComeToTheFront();

private:
    // Clicks 作成のヒント and returns the hints window once it is shown.
    HintsWindow* clickHintsButton();
    void verifyInFrontAndActive(HintsWindow* hints);

    // Declared in order of use: the platform takes the folder's path and the file system, and the
    // window takes the platform's services. init() fills them in this order.
    std::unique_ptr<TempProgramFolder> folder_;
    LocalFileSystem fileSystem_;
    std::unique_ptr<FakePlatform> platform_;
    std::unique_ptr<MainWindow> window_;
};

void HintsWindowStateTest::initTestCase() {
    QVERIFY2(Connection(), "this test needs the xcb platform");
    QVERIFY2(Atom("_NET_SUPPORTING_WM_CHECK") != XCB_ATOM_NONE, "no X server");
}

void HintsWindowStateTest::init() {
    folder_ = std::make_unique<TempProgramFolder>();
    platform_ = std::make_unique<FakePlatform>(folder_->path(), fileSystem_);
    window_ = std::make_unique<MainWindow>(platform_->services);
    window_->setQuitAction([] {});
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void HintsWindowStateTest::cleanup() {
    // topLevelWidgets() returns a list of its own, so deleting a hints window does not change the
    // list this loop walks.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<HintsWindow*>(top))
            delete top;
    }
    window_.reset();
    folder_.reset();
}

// Finds the button by object name and the hints window among the application's top-level widgets.
// Returns null when either is missing, so callers check the first result before using it.
HintsWindow* HintsWindowStateTest::clickHintsButton() {
    auto* button = window_->findChild<QPushButton*>(u"Command3"_s);
    if (!button)
        return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* hints = qobject_cast<HintsWindow*>(top))
            return hints;
    }
    return nullptr;
}

void HintsWindowStateTest::verifyInFrontAndActive(HintsWindow* hints) {
    QTRY_VERIFY2(hints->windowHandle()->isExposed(), "the hints window stays iconic");
    QTRY_VERIFY(!hints->isMinimized());
    QTRY_COMPARE(QApplication::activeWindow(), hints);
    // Compared without polling: the line above has already waited for the window to be active, and
    // focusWidget() belongs to the active window.
    QCOMPARE(QApplication::focusWidget(), hints->findChild<QPushButton*>(u"Command1"_s));
    QTRY_VERIFY(InFrontOf(hints, window_.get()));
}

void HintsWindowStateTest::minimisedHintsComeBackInFrontAndActive() {
    HintsWindow* hints = clickHintsButton();
    QVERIFY(hints);
    QVERIFY(QTest::qWaitForWindowActive(hints));
    const QRect normal = hints->geometry();

    Minimise(hints);
    // Waits for the server to unmap the window before asking Qt for its state. Without this wait
    // the second click could reach a window that is still on screen.
    QTRY_VERIFY2(!hints->windowHandle()->isExposed(), "the window manager did not minimise it");
    QTRY_VERIFY(hints->isMinimized());

    // The same pointer means that the click brought back the existing window and did not create
    // another.
    QCOMPARE(clickHintsButton(), hints);
    verifyInFrontAndActive(hints);
    QVERIFY(!hints->isMaximized());
    QTRY_COMPARE(hints->geometry(), normal);
}

void HintsWindowStateTest::maximisedHintsComeBackMaximised() {
    HintsWindow* hints = clickHintsButton();
    QVERIFY(hints);
    QVERIFY(QTest::qWaitForWindowActive(hints));

    Maximise(hints);
    QTRY_VERIFY2(hints->isMaximized(), "the window manager did not maximise it");
    // Its size and its place arrive in separate events.
    QTRY_VERIFY(hints->width() > 1000 && hints->height() > 700 &&
                hints->screen()->geometry().contains(hints->geometry()));
    // Read only after size and place have settled; a half-updated rectangle would make the final
    // comparison fail.
    const QRect maximised = hints->geometry();

    Minimise(hints);
    QTRY_VERIFY2(!hints->windowHandle()->isExposed(), "the window manager did not minimise it");
    QTRY_VERIFY(hints->isMinimized());

    QCOMPARE(clickHintsButton(), hints);
    verifyInFrontAndActive(hints);
    QTRY_VERIFY(hints->isMaximized());
    QTRY_COMPARE(hints->geometry(), maximised);
}

void HintsWindowStateTest::hintsBehindTheMainWindowComeToTheFront() {
    HintsWindow* hints = clickHintsButton();
    QVERIFY(hints);
    QVERIFY(QTest::qWaitForWindowActive(hints));
    window_->raise();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // Being active and being on top are separate states, so both are awaited before the click that
    // must reverse them.
    QTRY_VERIFY(InFrontOf(window_.get(), hints));

    QCOMPARE(clickHintsButton(), hints);
    verifyInFrontAndActive(hints);
}

QTEST_MAIN(HintsWindowStateTest)
#include "tst_hintswindowstate.moc"
