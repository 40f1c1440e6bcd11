#include "detailfixture.h"
#include "windowmanagerclient.h"

#include <memory>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// A panel along the bottom of the screen, as a school laptop's desktop has:
// a dock that reserves its height, so the window manager's work area, and so
// the screen's available area, ends above it.
class BottomPanel {
public:
    explicit BottomPanel(int height) {
        xcb_connection_t* connection = Connection();
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        window_ = xcb_generate_id(connection);
        const int top = screen->height_in_pixels - height;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window_, screen->root, 0,
                          std::int16_t(top), screen->width_in_pixels, std::uint16_t(height), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        const xcb_atom_t dock = Atom("_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window_, Atom("_NET_WM_WINDOW_TYPE"),
                            XCB_ATOM_ATOM, 32, 1, &dock);
        // left, right, top, bottom, then the start and end of each.
        const std::array<std::uint32_t, 12> strut{
            0, 0, 0, std::uint32_t(height),
            0, 0, 0, 0,
            0, 0, 0, std::uint32_t(screen->width_in_pixels - 1)};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window_,
                            Atom("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12, strut.data());
        xcb_map_window(connection, window_);
        xcb_flush(connection);
    }
    ~BottomPanel() {
        xcb_destroy_window(Connection(), window_);
        xcb_flush(Connection());
    }
    BottomPanel(const BottomPanel&) = delete;
    BottomPanel& operator=(const BottomPanel&) = delete;

private:
    xcb_window_t window_ = 0;
};

// Whether the window asks the window manager to keep it over another.
bool HasTransientHint(QWidget* window) {
    xcb_connection_t* connection = Connection();
    const auto cookie = xcb_get_property(connection, false, xcb_window_t(window->winId()),
                                         XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    const bool hinted = reply && xcb_get_property_value_length(reply) > 0;
    free(reply);
    return hinted;
}

// The window's frame on the screen, as the window manager drew it; empty
// until it has one.
QRect FrameOnScreen(QWidget* window) {
    const xcb_window_t frame = Frame(window);
    if (frame == XCB_WINDOW_NONE || frame == xcb_window_t(window->winId()))
        return {};
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(Connection(), xcb_get_geometry(Connection(), frame), nullptr);
    if (!geometry)
        return {};
    const QRect rect(geometry->x, geometry->y, geometry->width + 2 * geometry->border_width,
                     geometry->height + 2 * geometry->border_width);
    free(geometry);
    return rect;
}

// As a click on a window's frame would: the window manager raises it.
void Activate(QWidget* window) {
    constexpr std::uint32_t kFromAPager = 2;
    AskWindowManager(window, "_NET_ACTIVE_WINDOW", {kFromAPager, XCB_CURRENT_TIME, 0, 0, 0});
}

} // namespace

// On a 1366 × 768 screen with a panel, under openbox: the window opens whole
// on the screen, and the pupil brings either window to the front.
class DetailWindowPlaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void opensInsideTheAvailableArea();
    void eitherWindowComesToTheFront();
    void keepsWhereThePupilPutIt();

private:
    DetailWindow* open(DetailFixture& f);
    std::unique_ptr<BottomPanel> panel_;
};

void DetailWindowPlaceTest::initTestCase() {
    QVERIFY2(Connection(), "this test needs the xcb platform");
    QVERIFY2(Atom("_NET_SUPPORTING_WM_CHECK") != XCB_ATOM_NONE, "no X server");
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));
    panel_ = std::make_unique<BottomPanel>(48);
    QTRY_COMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1366, 720));
}

DetailWindow* DetailWindowPlaceTest::open(DetailFixture& f) {
    f.load(FortyHeights());
    f.window->show();
    if (!QTest::qWaitForWindowActive(f.window.get()))
        return nullptr;
    f.openDetail(u"Picture2Menu"_s);
    DetailWindow* detail = f.detail();
    if (detail && !QTest::qWaitForWindowExposed(detail))
        return nullptr;
    return detail;
}

void DetailWindowPlaceTest::opensInsideTheAvailableArea() {
    DetailFixture f;
    DetailWindow* detail = open(f);
    QVERIFY(detail);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QTRY_VERIFY(FrameOnScreen(detail).height() > detail->height());
    // QTest::toString hands over a string of its own to free.
    const std::unique_ptr<char[]> frame(QTest::toString(FrameOnScreen(detail)));
    QVERIFY2(available.contains(FrameOnScreen(detail)), frame.get());
    QCOMPARE(detail->width(), DetailWindow::kDefaultSize.width());
    QVERIFY(detail->height() < DetailWindow::kDefaultSize.height());
    QVERIFY(detail->height() >= DetailWindow::kSmallestSize.height());
    // Its drawings laid out for the size it has, not for 1000 × 700.
    QTRY_COMPARE(f.graphSurface()->laidOut().size.height(),
                 double(f.graphSurface()->height() - 2 * DetailSurface::kBorderWidth));
}

void DetailWindowPlaceTest::eitherWindowComesToTheFront() {
    DetailFixture f;
    DetailWindow* detail = open(f);
    QVERIFY(detail);
    QVERIFY(!HasTransientHint(detail));
    QCOMPARE(detail->windowHandle()->transientParent(), nullptr);
    QTRY_VERIFY(InFrontOf(detail, f.window.get()));
    Activate(f.window.get());
    QTRY_VERIFY(InFrontOf(f.window.get(), detail));
    Activate(detail);
    QTRY_VERIFY(InFrontOf(detail, f.window.get()));
    // And it still goes with the main window.
    f.window->close();
    QTRY_VERIFY(!detail->isVisible());
}

void DetailWindowPlaceTest::keepsWhereThePupilPutIt() {
    DetailFixture f;
    DetailWindow* detail = open(f);
    QVERIFY(detail);
    QTRY_VERIFY(FrameOnScreen(detail).height() > detail->height());
    const QPoint moved = detail->pos() + QPoint(-40, 10);
    detail->move(moved);
    QTRY_COMPARE(detail->pos(), moved);
    detail->close();
    f.openDetail(u"Picture2Menu"_s);
    QVERIFY(QTest::qWaitForWindowExposed(detail));
    QTRY_COMPARE(detail->pos(), moved);
}

QTEST_MAIN(DetailWindowPlaceTest)
#include "tst_detailwindowplace.moc"
