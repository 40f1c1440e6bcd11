/*
 * Draws on a SurfaceImage and checks what comes out when the drawing is played again: as call
 * lines in a RecordingSurface, enlarged by rendered, into a foreign painter by render, and with
 * the background replaced by renderOnPaper. The first test compares the calls and their order; the
 * others compare pixels, for the most part with image(), the picture the surface itself holds.
 */
#include "recordingsurface.h"
#include "surfaceimage.h"
#include "surfacelook.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QColor kBackground = kSurfaceBackground;
const QColor kLine(0x03, 0x00, 0x00);
const QColor kOrange(0xFF, 0x80, 0x00);

// Grows a rectangle around the pixels that differ from the background, so without ink it stays
// empty and its width is 0. The given part must lie inside the image, because pixelColor has no
// valid colour to return beyond it.
QRect InkBounds(const QImage& image, const QRect& within) {
    QRect bounds;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (image.pixelColor(x, y) != kBackground)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class SurfaceReplayTest : public QObject {
    Q_OBJECT

private slots:
    void replayStartsAtTheLastClear();
    void condensedTextStaysCondensed();
    void replayIsCutAtTheArea();
    void paperTakesTheBackgroundsPlace();
};

void SurfaceReplayTest::replayStartsAtTheLastClear() {
    SurfaceImage surface(QSize(100, 100), kBackground, Qt::black, 18);
    surface.SetForeColor(kOrange);
    surface.SetFontSize(12);
    surface.SetTextStretch(80);
    // This box is wiped by the Clear, so it must be missing from the replay, unlike the three
    // settings before it.
    surface.FillBox(1, 2, 3, 4);
    surface.Clear();
    surface.SetTextPosition(5, 6);
    surface.DrawText(u"合 計"_s);
    surface.DrawLine(10, 20, 30, 0, kLine);

    RecordingSurface recording;
    surface.log().replay(recording);
    // The colour, size and stretch set before the Clear still apply after it.
    QCOMPARE(recording.log(),
             (QStringList{u"SetForeColor #FF8000"_s, u"SetFontSize 12"_s, u"SetTextStretch 80"_s,
                          u"Clear"_s, u"SetTextPosition 5 6"_s, u"DrawText 合 計"_s,
                          u"DrawLine 10 20 30 0 #030000"_s}));
}

void SurfaceReplayTest::condensedTextStaysCondensed() {
    SurfaceImage condensed(QSize(200, 40), kBackground, Qt::black, 18);
    SurfaceImage plain(QSize(200, 40), kBackground, Qt::black, 18);
    for (SurfaceImage* surface : {&condensed, &plain}) {
        // The stretch comes before the size on purpose: it has to outlast a later SetFontSize.
        surface->SetTextStretch(surface == &condensed ? 60 : 100);
        surface->SetFontSize(18);
        surface->SetTextPosition(2, 2);
        surface->DrawText(u"1901年～1950年"_s);
    }

    QCOMPARE(condensed.rendered(1.0), condensed.image());
    // At ratio 3 the area of 200 by 40 becomes 600 by 120, all of which is searched for ink.
    const int narrow = InkBounds(condensed.rendered(3.0), QRect(0, 0, 600, 120)).width();
    const int wide = InkBounds(plain.rendered(3.0), QRect(0, 0, 600, 120)).width();
    // A stretch of 60 should leave about 0.6 of the plain width. The limit of 0.7 allows for
    // rounding of the glyphs, while a replay that lost the stretch would come out near 1.
    QVERIFY2(narrow < 0.7 * wide, qPrintable(u"%1 and %2"_s.arg(narrow).arg(wide)));
}

void SurfaceReplayTest::replayIsCutAtTheArea() {
    SurfaceImage surface(QSize(100, 100), kBackground, Qt::black, 18);
    surface.SetForeColor(kOrange);
    surface.FillBox(50, 50, 500, 500);
    surface.SetFontSize(18);
    surface.SetTextPosition(80, 0);
    surface.DrawText(u"合計合計合計"_s);
    // Boxes are cut to the area before they are painted, slanted lines only by
    // the clip: these two cross every edge.
    surface.DrawLine(-20, 30, 140, 40, kLine);
    // The last two numbers are extents. The line before runs from (-20, 30) to (120, 70) and
    // crosses the left and right edges; this one runs from (30, -20) to (70, 120) and crosses the
    // top and bottom.
    surface.DrawLine(30, -20, 40, 140, kLine);

    // Replayed into the middle of a larger picture, nothing spills over.
    const QRect area(100, 100, 100, 100);
    QImage sheet(300, 300, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    {
        QPainter painter(&sheet);
        // The drawing starts at its own origin, so the moved painter puts it on 100 to 199 both
        // ways, and the cut has to move along with it.
        painter.translate(area.topLeft());
        surface.render(painter);
    }
    QCOMPARE(sheet.copy(area), surface.image());

    // The drawing reaches each edge of the area, so a spill would show.
    const QImage& drawn = surface.image();
    for (const QRect& edge :
         {QRect(0, 0, 100, 1), QRect(0, 99, 100, 1), QRect(0, 0, 1, 100), QRect(99, 0, 1, 100)})
        QVERIFY2(!InkBounds(drawn, edge).isEmpty(),
                 qPrintable(u"no ink on the edge at %1,%2"_s.arg(edge.x()).arg(edge.y())));

    // Ink here means anything but the sheet's white, so the surface's background painted too far
    // fails as well.
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            if (!area.contains(x, y) && sheet.pixelColor(x, y) != QColor(Qt::white))
                QFAIL(qPrintable(u"ink outside the area at %1,%2"_s.arg(x).arg(y)));
}

// On paper the background's colour goes wherever the drawing used it, also
// in a box and a line of that colour over other ink; nothing else changes.
void SurfaceReplayTest::paperTakesTheBackgroundsPlace() {
    SurfaceImage surface(QSize(100, 60), kBackground, Qt::black, 18);
    surface.Clear();
    surface.SetForeColor(kOrange);
    surface.FillBox(10, 10, 80, 40);
    surface.DrawLine(0, 55, 100, 0, kLine);
    surface.SetForeColor(kBackground);
    surface.FillBox(20, 20, 30, 10);
    surface.DrawLine(60, 0, 0, 60, kBackground);

    QImage paper(surface.areaSize(), QImage::Format_RGB32);
    // Grey is used by neither picture, so a pixel that renderOnPaper left unpainted would differ
    // from the expected one.
    paper.fill(Qt::gray);
    {
        QPainter painter(&paper);
        surface.renderOnPaper(painter, Qt::white);
    }
    QImage expected = surface.image();
    // The swap finds only pixels of exactly the background's colour. That suits boxes and lines
    // along the axes; pixels blended with the background, as smoothed text can have, would be left
    // as they are.
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (expected.pixelColor(x, y) == kBackground)
                expected.setPixelColor(x, y, Qt::white);
    QCOMPARE(paper, expected);
    // (30, 25) lies in the background-coloured box over x 20 to 49 and y 20 to 29, (60, 30) on the
    // upright line at x 60, and (15, 15) in orange that neither of them covers.
    QCOMPARE(paper.pixelColor(30, 25), QColor(Qt::white));
    QCOMPARE(paper.pixelColor(60, 30), QColor(Qt::white));
    QCOMPARE(paper.pixelColor(15, 15), kOrange);
    // The screen's picture stays as it was.
    QCOMPARE(surface.rendered(1.0), surface.image());
    QCOMPARE(surface.image().pixelColor(30, 25), kBackground);
}

QTEST_MAIN(SurfaceReplayTest)
#include "tst_surfacereplay.moc"
