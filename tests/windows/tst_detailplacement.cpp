#include "detailplacement.h"
#include "detailwindow.h"

#include <memory>
#include <QTest>

// Where the 「くわしく調べる」 window opens on screens a school has: worked out
// for each screen without one.
class DetailPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void opensWhereItFits_data();
    void opensWhereItFits();
};

namespace {

// An openbox-like frame: a title bar and thin borders.
constexpr QMargins kFrame{4, 24, 4, 4};

// The main window as it opens, at (8, 30) and 1000 × 700 without its frame.
QRect MainFrameAt(QPoint clientTopLeft) {
    return QRect(clientTopLeft, QSize(1000, 700)).marginsAdded(kFrame);
}

} // namespace

void DetailPlacementTest::opensWhereItFits_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("mainFrame");
    QTest::addColumn<QRect>("expected");
    const QRect main = MainFrameAt({8, 30});
    QTest::newRow("1600 × 1000: no room beside, over the main window's right")
        << QRect(0, 0, 1600, 1000) << main << QRect(596, 30, 1000, 700);
    QTest::newRow("2560 × 1440: beside on the right")
        << QRect(0, 0, 2560, 1440) << main << QRect(1016, 30, 1000, 700);
    QTest::newRow("main window on the right: beside on the left")
        << QRect(0, 0, 2560, 1440) << MainFrameAt({1504, 124}) << QRect(496, 124, 1000, 700);
    QTest::newRow("1366 × 768 with a 48 px panel: shrunk to the area")
        << QRect(0, 0, 1366, 720) << main << QRect(362, 24, 1000, 692);
    QTest::newRow("main window low on the screen: moved up to fit")
        << QRect(0, 0, 1600, 1000) << MainFrameAt({8, 500}) << QRect(596, 296, 1000, 700);
    QTest::newRow("main window near the right: on the left, where more is free")
        << QRect(0, 0, 1600, 1000) << MainFrameAt({580, 30}) << QRect(4, 30, 1000, 700);
    QTest::newRow("a second screen on the right")
        << QRect(1920, 0, 1920, 1080) << MainFrameAt({1930, 50}) << QRect(2836, 50, 1000, 700);
    QTest::newRow("1024 × 600 netbook: shorter")
        << QRect(0, 0, 1024, 600) << main << QRect(20, 24, 1000, 572);
    // Narrower than the smallest size: the left edge and the title bar stay on.
    QTest::newRow("800 × 600: the smallest size from the top left")
        << QRect(0, 0, 800, 600) << main
        << QRect(QPoint(4, 24), QSize(DetailWindow::kSmallestSize.width(), 572));
}

void DetailPlacementTest::opensWhereItFits() {
    QFETCH(QRect, available);
    QFETCH(QRect, mainFrame);
    QFETCH(QRect, expected);
    const QRect placed = PlaceDetailWindow(
        {available, mainFrame, kFrame, DetailWindow::kDefaultSize, DetailWindow::kSmallestSize});
    QCOMPARE(placed, expected);
    const QRect outer = placed.marginsAdded(kFrame);
    QVERIFY(placed.width() >= DetailWindow::kSmallestSize.width());
    QVERIFY(placed.height() >= DetailWindow::kSmallestSize.height());
    // Whole on the screen wherever the smallest size fits.
    if (available.width() >= DetailWindow::kSmallestSize.grownBy(kFrame).width()) {
        // QTest::toString hands over a string of its own to free.
        const std::unique_ptr<char[]> where(QTest::toString(outer));
        QVERIFY2(available.contains(outer), where.get());
    }
    QVERIFY(available.contains(outer.topLeft()));
}

QTEST_GUILESS_MAIN(DetailPlacementTest)
#include "tst_detailplacement.moc"
