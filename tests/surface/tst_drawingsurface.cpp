/*
 * Checks the size and border of the DrawingSurface widget, how it paints, and which events it
 * turns into signals. The picture tests draw through the widget and compare a grab of it, or its
 * retained image, with expected pixels, after Rgb has brought both to one form. The input tests
 * send events straight to the widget and read the signal spies and the accepted flag at once,
 * because sendEvent delivers before it returns. Each test builds its own surface, so none relies
 * on what another left behind.
 */
#include "drawingsurface.h"
#include "surfaceimage.h"
#include "surfacelook.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QColor kBackground = kSurfaceBackground;
const SurfaceLook& kTable = kTableSurfaceLook;
const SurfaceLook& kHistogram = kHistogramSurfaceLook;
const QColor kLine(0x03, 0x00, 0x00);

// Counts the paint events on their way to the watched widget. The base class filter returns false,
// so the widget still receives each event and really paints.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Brings a grab and a retained image to the same format and a ratio of 1, so that they compare
// pixel by pixel and rectangles address raw pixels.
QImage Rgb(const QImage& image) {
    QImage converted = image.convertToFormat(QImage::Format_RGB32);
    converted.setDevicePixelRatio(1);
    return converted;
}

} // namespace

class DrawingSurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void outerSizeAddsTheBorder();
    void borderLooksSunken();
    void paintingCopiesTheRetainedImage();
    void drawingRepaintsTheWidget();
    void tabFocusShowsNothing();
    void textStretchReachesThePicture();
    void menuIsAskedFor_data();
    void menuIsAskedFor();
    void ctrlCAsksForACopy();
    void otherKeysPassOn_data();
    void otherKeysPassOn();
};

void DrawingSurfaceTest::outerSizeAddsTheBorder() {
    DrawingSurface surface(kTable.areaSize, kTable.background, kTable.foreColor, kTable.fontPoints);
    QCOMPARE(surface.size(), QSize(329, 625));
    // Minimum and maximum equal the size, so a layout can neither stretch nor squeeze the surface.
    QCOMPARE(surface.minimumSize(), QSize(329, 625));
    QCOMPARE(surface.maximumSize(), QSize(329, 625));
    // Two pixels of border on each side: 329 - 4 = 325 across and 625 - 4 = 621 down are left for
    // the drawing.
    QCOMPARE(surface.contentsRect(), QRect(QPoint(2, 2), kTable.areaSize));
    // The retained image is kept in device pixels, so it grows with the screen's ratio while the
    // widget's size does not.
    QCOMPARE(surface.image().size(), kTable.areaSize * surface.devicePixelRatioF());
}

void DrawingSurfaceTest::borderLooksSunken() {
    DrawingSurface surface(kHistogram.areaSize, kHistogram.background, kHistogram.foreColor,
                           kHistogram.fontPoints);
    const QImage shot = Rgb(surface.grab().toImage());
    QCOMPARE(shot.size(), QSize(505, 625));

    // Takes both rings of the border, 0 the outer and 1 the inner. On the right these are columns
    // 504 and 503, and at the bottom rows 624 and 623. The samples lie well away from the corners,
    // where light and shadow meet.
    for (const int d : {0, 1}) {
        const QColor left = shot.pixelColor(d, 300);
        const QColor top = shot.pixelColor(250, d);
        const QColor right = shot.pixelColor(504 - d, 300);
        const QColor bottom = shot.pixelColor(250, 624 - d);
        for (const QColor& c : {left, top, right, bottom})
            QVERIFY(c != kBackground);
        // Shadow on the top and left, light on the bottom and right.
        QVERIFY2(left.lightness() < right.lightness(), qPrintable(left.name() + right.name()));
        QVERIFY2(top.lightness() < bottom.lightness(), qPrintable(top.name() + bottom.name()));
    }
    // Columns 2 and 502 are the first and last of the 501 inside the border, so the frame must not
    // reach into them.
    QCOMPARE(shot.pixelColor(2, 300), kBackground);
    QCOMPARE(shot.pixelColor(502, 300), kBackground);
}

void DrawingSurfaceTest::paintingCopiesTheRetainedImage() {
    DrawingSurface surface(kTable.areaSize, kTable.background, kTable.foreColor, kTable.fontPoints);
    surface.Clear();
    surface.DrawLine(10, 10, 310, 0, kLine);
    surface.SetForeColor(QColor(0xFF, 0x80, 0x00));
    // The negative height makes the box rise from y 580 to 480, which is why (70, 500) is tested
    // for its colour below.
    surface.FillBox(60, 580, 20, -100);
    surface.SetFontSize(18);
    surface.SetTextPosition(30, 85.5);
    surface.DrawText(u"2.0 ～ 2.5"_s);
    const QImage drawn = Rgb(surface.image());

    // Every repaint shows the same picture; no drawing call runs again.
    for (int round = 0; round < 2; ++round) {
        // Cuts the border off the grab, because the retained image holds only the area inside it.
        const QImage shot = Rgb(surface.grab().toImage()).copy(surface.contentsRect());
        QCOMPARE(shot, drawn);
    }
    // Painting must read the retained image without changing it.
    QCOMPARE(Rgb(surface.image()), drawn);
    QCOMPARE(drawn.pixelColor(10, 10), kLine);
    QCOMPARE(drawn.pixelColor(70, 500), QColor(0xFF, 0x80, 0x00));
}

void DrawingSurfaceTest::drawingRepaintsTheWidget() {
    DrawingSurface surface(QSize(100, 100), kBackground, Qt::black, 18);
    PaintCounter counter;
    surface.installEventFilter(&counter);
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    QTRY_VERIFY(counter.paints > 0);
    // Lets paint events still queued from showing the window arrive first. Otherwise one of them
    // could raise the count and pass for the repaint caused by FillBox.
    QCoreApplication::processEvents();
    const int before = counter.paints;

    surface.FillBox(10, 10, 20, 20);
    QTRY_VERIFY(counter.paints > before);
}

void DrawingSurfaceTest::tabFocusShowsNothing() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit(&window);
    auto* surface = new DrawingSurface(QSize(100, 100), kBackground, Qt::black, 18, &window);
    layout->addWidget(edit);
    layout->addWidget(surface);
    // Gives the picture some content, so the two grabs compare more than a blank area.
    surface->DrawLine(0, 50, 99, 0, kLine);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    const QImage unfocused = Rgb(surface->grab().toImage());

    QTest::keyClick(edit, Qt::Key_Tab);
    QTRY_VERIFY(surface->hasFocus());
    // The surface takes the focus, yet no focus frame or other mark may change a pixel of it.
    QCOMPARE(Rgb(surface->grab().toImage()), unfocused);
}

void DrawingSurfaceTest::textStretchReachesThePicture() {
    DrawingSurface widget(kHistogram.areaSize, kBackground, Qt::black, 18);
    // The plain image gets the widget's pixel ratio and vertical dpi, since the size of the glyphs
    // in pixels depends on both and the pictures are compared exactly.
    SurfaceImage image(kHistogram.areaSize, kBackground, Qt::black, 18, widget.devicePixelRatioF(),
                       widget.logicalDpiY());
    // The casts give both pointers one type, which the braced list needs. The stretch is also set
    // through the interface, as drawing code holding a SurfaceOperations would do it.
    for (SurfaceOperations* surface :
         {static_cast<SurfaceOperations*>(&widget), static_cast<SurfaceOperations*>(&image)}) {
        surface->SetFontSize(16);
        surface->SetTextPosition(40, 580);
        surface->SetTextStretch(70);
    }
    widget.DrawText(u"-3.5"_s);
    image.DrawText(u"-3.5"_s);
    QCOMPARE(Rgb(widget.image()), Rgb(image.image()));
}

void DrawingSurfaceTest::menuIsAskedFor_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("right click") << 0;
    QTest::newRow("menu key") << 1;
    QTest::newRow("Shift+F10") << 2;
}

void DrawingSurfaceTest::menuIsAskedFor() {
    QFETCH(int, how);
    DrawingSurface surface(QSize(100, 100), kBackground, Qt::black, 18);
    QSignalSpy menu(&surface, &DrawingSurface::contextMenuRequested);
    QSignalSpy copy(&surface, &DrawingSurface::copyRequested);

    bool accepted = false;
    if (how == 2) {
        // Shift+F10 is sent as a plain key press, so the surface has to recognise the combination
        // itself instead of getting a context menu event.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier);
        QApplication::sendEvent(&surface, &press);
        accepted = press.isAccepted();
    } else {
        const auto reason = how == 0 ? QContextMenuEvent::Mouse : QContextMenuEvent::Keyboard;
        // The menu key reports the mouse's place, here far outside the surface.
        const QPoint mouse = how == 0 ? QPoint(30, 40) : QPoint(5000, 5000);
        QContextMenuEvent event(reason, mouse, surface.mapToGlobal(mouse));
        QApplication::sendEvent(&surface, &event);
        accepted = event.isAccepted();
    }

    QVERIFY(accepted);
    QCOMPARE(menu.count(), 1);
    QCOMPARE(copy.count(), 0);
    // The signal carries a global position, which is mapped back so that it can be compared in the
    // surface's own coordinates.
    const QPoint place = surface.mapFromGlobal(menu.at(0).at(0).toPoint());
    // A right click must give exactly the clicked point. The keyboard ways only have to give a
    // place inside the drawing area, so passing on (5000, 5000) would fail.
    if (how == 0)
        QCOMPARE(place, QPoint(30, 40));
    else
        QVERIFY(surface.contentsRect().contains(place));
}

void DrawingSurfaceTest::ctrlCAsksForACopy() {
    DrawingSurface surface(QSize(100, 100), kBackground, Qt::black, 18);
    QSignalSpy menu(&surface, &DrawingSurface::contextMenuRequested);
    QSignalSpy copy(&surface, &DrawingSurface::copyRequested);

    // The event carries the control character as its text, as a real Ctrl+C press does.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, u"\x03"_s);
    QApplication::sendEvent(&surface, &press);

    QVERIFY(press.isAccepted());
    QCOMPARE(copy.count(), 1);
    QCOMPARE(menu.count(), 0);
}

// Near misses of the accepted combinations: the right key without its modifier or with another
// one, and the right modifier with another key.
void DrawingSurfaceTest::otherKeysPassOn_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
    QTest::newRow("F10 alone") << int(Qt::Key_F10) << Qt::KeyboardModifiers();
    QTest::newRow("Ctrl+F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("C alone") << int(Qt::Key_C) << Qt::KeyboardModifiers();
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier);
}

void DrawingSurfaceTest::otherKeysPassOn() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    DrawingSurface surface(QSize(100, 100), kBackground, Qt::black, 18);
    QSignalSpy menu(&surface, &DrawingSurface::contextMenuRequested);
    QSignalSpy copy(&surface, &DrawingSurface::copyRequested);

    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    // A new key event starts out accepted, so finding it not accepted afterwards shows that the
    // widget passed it on.
    QApplication::sendEvent(&surface, &press);

    // Not taken, so the window's buttons and shortcuts still see it.
    QVERIFY(!press.isAccepted());
    // Counts cannot be negative, so a sum of 0 means that neither signal was sent.
    QCOMPARE(menu.count() + copy.count(), 0);
}

QTEST_MAIN(DrawingSurfaceTest)
#include "tst_drawingsurface.moc"
