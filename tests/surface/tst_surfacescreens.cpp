/*
 * Moves a shown DrawingSurface from a screen of pixel ratio 1 to one of ratio 2 and checks that
 * its image is drawn anew at the new density, not scaled up. The reference is a SurfaceImage
 * created at ratio 2 and given the same Draw calls. The program has its own main because the two
 * screens must be configured before the application object exists.
 */
#include "drawingsurface.h"
#include "surfacelook.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

const QColor kBackground = kSurfaceBackground;
const QColor kLine(0x03, 0x00, 0x00);

void Draw(SurfaceOperations& surface) {
    surface.Clear();
    surface.DrawLine(10, 10, 80, 0, kLine);
    surface.SetFontSize(18);
    surface.SetTextPosition(10, 40);
    surface.DrawText(u"合 計"_s);
}

} // namespace

// Two offscreen screens side by side, one of twice the other's pixel density.
class SurfaceScreensTest : public QObject {
    Q_OBJECT

private slots:
    void anotherScreensRatioDrawsAnew();
};

void SurfaceScreensTest::anotherScreensRatioDrawsAnew() {
    QScreen* single = nullptr;
    QScreen* twice = nullptr;
    for (QScreen* screen : QGuiApplication::screens())
        (screen->devicePixelRatio() == 2.0 ? twice : single) = screen;
    QVERIFY(single && twice);

    DrawingSurface surface(QSize(100, 100), kBackground, Qt::black, 18);
    // Asking for the window id creates the native window, without which windowHandle() would still
    // be null here.
    surface.winId();
    surface.windowHandle()->setScreen(single);
    surface.move(single->geometry().topLeft() + QPoint(50, 50));
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    Draw(surface);
    QCOMPARE(surface.image().devicePixelRatio(), 1.0);

    surface.windowHandle()->setScreen(twice);
    surface.move(twice->geometry().topLeft() + QPoint(50, 50));
    // The new ratio may arrive through the event loop, so this retries until it does; repaint()
    // then paints at once instead of queueing an update.
    QTRY_COMPARE(surface.devicePixelRatioF(), 2.0);
    surface.repaint();

    SurfaceImage expected(QSize(100, 100), kBackground, Qt::black, 18, 2.0);
    Draw(expected);
    QCOMPARE(surface.image().devicePixelRatio(), 2.0);
    QCOMPARE(surface.image(), expected.image());
}

int main(int argc, char* argv[]) {
    QTemporaryDir folder;
    const QString config = folder.filePath(u"screens.json"_s);
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [
        {"name": "single", "x": 0, "y": 0, "width": 800, "height": 600,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "double", "x": 800, "y": 0, "width": 800, "height": 600,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})");
    file.close();
    // Qt reads this variable while QApplication is constructed, so it must be set first. The file
    // is closed by then, which puts its buffered contents on the disk.
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication application(argc, argv);
    SurfaceScreensTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_surfacescreens.moc"
