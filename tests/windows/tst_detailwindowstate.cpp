#include "detailfixture.h"
#include "windowmanagerclient.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

// Focus, keys, minimising and stacking need a real X server and a window
// manager: this test runs under openbox.
class DetailWindowStateTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void focusStartsInTheFirstValueAndTabGoesInOrder();
    void tabGoesThroughEachGroupsFieldInOrder();
    void escapeClosesIt();
    void f11FillsTheScreenAndEscapeLeavesIt();
    void minimisedComesBackInFrontAndActive();

private:
    DetailWindow* open();
    // A window with an owner counts as active for Qt as soon as its owner
    // is; only the application's active window says it has the keys.
    static void waitUntilActive(QWidget* window) {
        QTRY_COMPARE(QApplication::activeWindow(), window);
    }
    void verifyInFrontAndActive(DetailWindow* detail);

    std::unique_ptr<DetailFixture> f_;
};

void DetailWindowStateTest::initTestCase() {
    QVERIFY2(Connection(), "this test needs the xcb platform");
    QVERIFY2(Atom("_NET_SUPPORTING_WM_CHECK") != XCB_ATOM_NONE, "no X server");
}

void DetailWindowStateTest::init() {
    f_ = std::make_unique<DetailFixture>();
    f_->load(SevenTemperatures());
    f_->window->show();
    QVERIFY(QTest::qWaitForWindowActive(f_->window.get()));
}

void DetailWindowStateTest::cleanup() {
    f_.reset();
}

DetailWindow* DetailWindowStateTest::open() {
    f_->openDetail(u"Picture2Menu"_s);
    return f_->detail();
}

void DetailWindowStateTest::verifyInFrontAndActive(DetailWindow* detail) {
    QTRY_VERIFY2(detail->windowHandle()->isExposed(), "the window stays iconic");
    QTRY_VERIFY(!detail->isMinimized());
    QTRY_COMPARE(QApplication::activeWindow(), detail);
    QTRY_VERIFY(InFrontOf(detail, f_->window.get()));
}

void DetailWindowStateTest::focusStartsInTheFirstValueAndTabGoesInOrder() {
    // Classes of 0.5 from 2: 5.5 starts the last one, so the closing is offered.
    f_->run(u"2"_s, u"0.5"_s);
    DetailWindow* detail = open();
    waitUntilActive(detail);
    QCOMPARE(QApplication::focusWidget(), f_->firstValue());
    // With one group, 比べるのをやめる and the names' fields are not there to visit.
    const QString tabBar = detail->findChild<QTabWidget*>(u"DetailTabs"_s)->tabBar()->objectName();
    const QStringList order = {
        u"ClassWidthField"_s, u"CompareButton"_s,  u"PasteButton"_s,   tabBar,
        u"CloseLastClass"_s,  u"ClassesInWords"_s, u"ThreeDecimals"_s, u"RelativeAxis"_s,
        u"Histogram"_s,       u"Polygon"_s,        u"MeanMarker"_s,    u"MedianMarker"_s,
        u"ModeMarker"_s,      u"FiguresButton"_s,  u"DetailTable"_s,   u"DetailGraph"_s,
        u"FirstValueField"_s};
    const auto visit = [](qsizetype count) {
        QStringList visited;
        for (qsizetype i = 0; i < count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget()->objectName());
        }
        return visited;
    };
    QCOMPARE(visit(order.size()), order);

    // Ctrl+Tab from the fields to the box plots, whose choices and picture
    // come after the tabs; Ctrl+Shift+Tab back.
    auto* tabs = detail->findChild<QTabWidget*>(u"DetailTabs"_s);
    QCOMPARE(tabs->tabText(0), u"度数分布"_s);
    QCOMPARE(tabs->tabText(1), u"箱ひげ図"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), f_->firstValue());
    const QStringList boxPlotOrder = {
        u"ClassWidthField"_s, u"CompareButton"_s,      u"PasteButton"_s,    tabBar,
        u"CloseLastClass"_s,  u"ClassesInWords"_s,     u"BoxPlotValues"_s,  u"BoxPlotsByMedian"_s,
        u"BoxPlotOutliers"_s, u"SortedValuesChoice"_s, u"BoxPlotPicture"_s, u"FirstValueField"_s};
    QCOMPARE(visit(boxPlotOrder.size()), boxPlotOrder);
    QCOMPARE(detail->findChild<QWidget*>(u"BoxPlotPicture"_s)->accessibleName(), u"箱ひげ図"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabs->currentIndex(), 0);
    // The choice that is on by default.
    QVERIFY(detail->findChild<QCheckBox*>(u"Polygon"_s)->isChecked());
}

// With three groups, the column choices, then each group's name and its ×
// left to right, then the table: the order they stand in.
void DetailWindowStateTest::tabGoesThroughEachGroupsFieldInOrder() {
    DetailWindow* detail = open();
    waitUntilActive(detail);
    detail->setDialogRunner([](QDialog&) { return int(QDialog::Accepted); });
    QApplication::clipboard()->setText(u"1組\t2組\r\n3\t4\r\n5\t2.5\r\n"_s);
    detail->findChild<QPushButton*>(u"PasteButton"_s)->click();
    QCOMPARE(detail->groups().size(), std::size_t(3));
    waitUntilActive(detail);
    detail->findChild<QWidget*>(u"FiguresButton"_s)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), u"FiguresButton"_s);
    const QStringList order = {
        u"FrequencyColumn"_s, u"RelativeColumn"_s, u"CumulativeRelativeColumn"_s,
        u"GroupName1"_s,      u"GroupName2"_s,     u"RemoveGroup2"_s,
        u"GroupName3"_s,      u"RemoveGroup3"_s,   u"DetailTable"_s,
        u"DetailGraph"_s,     u"FirstValueField"_s};
    QStringList visited;
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, order);
}

void DetailWindowStateTest::escapeClosesIt() {
    DetailWindow* detail = open();
    waitUntilActive(detail);
    // From a field and from a drawing alike.
    QTest::keyClick(f_->firstValue(), Qt::Key_Escape);
    QTRY_VERIFY(!detail->isVisible());
    QVERIFY(f_->window->isVisible());

    QCOMPARE(open(), detail);
    waitUntilActive(detail);
    f_->graphSurface()->setFocus();
    QTest::keyClick(f_->graphSurface(), Qt::Key_Escape);
    QTRY_VERIFY(!detail->isVisible());
}

// At the projector: F11 to full screen and back; Escape at full screen
// leaves it, and only then closes the window.
void DetailWindowStateTest::f11FillsTheScreenAndEscapeLeavesIt() {
    DetailWindow* detail = open();
    waitUntilActive(detail);
    const QRect screen = detail->screen()->geometry();
    const QRect before = detail->geometry();
    QVERIFY(before.size() != screen.size());

    QTest::keyClick(f_->firstValue(), Qt::Key_F11);
    QTRY_VERIFY(detail->isFullScreen());
    QTRY_COMPARE(detail->geometry(), screen);
    QTest::keyClick(f_->firstValue(), Qt::Key_F11);
    QTRY_VERIFY(!detail->isFullScreen());
    QTRY_COMPARE(detail->size(), before.size());

    QTest::keyClick(f_->firstValue(), Qt::Key_F11);
    QTRY_COMPARE(detail->geometry(), screen);
    f_->graphSurface()->setFocus();
    QTest::keyClick(f_->graphSurface(), Qt::Key_Escape);
    QTRY_VERIFY(!detail->isFullScreen());
    QTRY_COMPARE(detail->size(), before.size());
    QVERIFY(detail->isVisible());
    QTest::keyClick(f_->graphSurface(), Qt::Key_Escape);
    QTRY_VERIFY(!detail->isVisible());
}

void DetailWindowStateTest::minimisedComesBackInFrontAndActive() {
    DetailWindow* detail = open();
    waitUntilActive(detail);
    Minimise(detail);
    QTRY_VERIFY2(!detail->windowHandle()->isExposed(), "the window manager did not minimise it");
    QTRY_VERIFY(detail->isMinimized());

    QCOMPARE(open(), detail);
    verifyInFrontAndActive(detail);
    QCOMPARE(f_->detailWindows().size(), 1);
}

QTEST_MAIN(DetailWindowStateTest)
#include "tst_detailwindowstate.moc"
