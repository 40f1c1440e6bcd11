#include "fakeplatform.h"
#include "hintswindow.h"
#include "localfilesystem.h"
#include "mainwindow.h"
#include "tempprogramfolder.h"

#include <memory>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

namespace {

xcb_connection_t* Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t Root() {
    return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
}

xcb_atom_t Atom(const char* name) {
    xcb_connection_t* connection = Connection();
    const auto cookie = xcb_intern_atom(connection, false, std::uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// Sent to the root window as a pager or the frame's buttons would have the
// window manager act, so that the program learns of the change only from the
// window manager, as it does when the pupil clicks the frame.
void AskWindowManager(QWidget* window, const char* type, std::array<std::uint32_t, 5> data) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window->winId());
    event.type = Atom(type);
    std::copy(data.begin(), data.end(), event.data.data32);
    xcb_send_event(Connection(), false, Root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(Connection());
}

void Minimise(QWidget* window) {
    constexpr std::uint32_t kIconicState = 3;
    AskWindowManager(window, "WM_CHANGE_STATE", {kIconicState, 0, 0, 0, 0});
}

void Maximise(QWidget* window) {
    constexpr std::uint32_t kAdd = 1;
    constexpr std::uint32_t kFromTheUser = 2;
    AskWindowManager(window, "_NET_WM_STATE",
                     {kAdd, Atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                      Atom("_NET_WM_STATE_MAXIMIZED_HORZ"), kFromTheUser, 0});
}

// The window's frame: its ancestor that is a child of the root.
xcb_window_t Frame(QWidget* window) {
    xcb_window_t current = xcb_window_t(window->winId());
    for (;;) {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(Connection(), xcb_query_tree(Connection(), current), nullptr);
        if (!tree)
            return XCB_WINDOW_NONE;
        const xcb_window_t parent = tree->parent;
        free(tree);
        if (parent == Root() || parent == XCB_WINDOW_NONE)
            return current;
        current = parent;
    }
}

// True when the first window's frame is stacked above the second's.
bool InFrontOf(QWidget* front, QWidget* back) {
    const xcb_window_t frontFrame = Frame(front);
    const xcb_window_t backFrame = Frame(back);
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(Connection(), xcb_query_tree(Connection(), Root()), nullptr);
    if (!tree)
        return false;
    // Children come bottom first.
    const xcb_window_t* children = xcb_query_tree_children(tree);
    int frontIndex = -1;
    int backIndex = -1;
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        if (children[i] == frontFrame)
            frontIndex = i;
        if (children[i] == backFrame)
            backIndex = i;
    }
    free(tree);
    return frontIndex >= 0 && backIndex >= 0 && frontIndex > backIndex;
}

} // namespace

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
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<HintsWindow*>(top))
            delete top;
    }
    window_.reset();
    folder_.reset();
}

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
    QCOMPARE(QApplication::focusWidget(), hints->findChild<QPushButton*>(u"Command1"_s));
    QTRY_VERIFY(InFrontOf(hints, window_.get()));
}

void HintsWindowStateTest::minimisedHintsComeBackInFrontAndActive() {
    HintsWindow* hints = clickHintsButton();
    QVERIFY(hints);
    QVERIFY(QTest::qWaitForWindowActive(hints));
    const QRect normal = hints->geometry();

    Minimise(hints);
    QTRY_VERIFY2(!hints->windowHandle()->isExposed(), "the window manager did not minimise it");
    QTRY_VERIFY(hints->isMinimized());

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
    QTRY_VERIFY(InFrontOf(window_.get(), hints));

    QCOMPARE(clickHintsButton(), hints);
    verifyInFrontAndActive(hints);
}

QTEST_MAIN(HintsWindowStateTest)
#include "tst_hintswindowstate.moc"
