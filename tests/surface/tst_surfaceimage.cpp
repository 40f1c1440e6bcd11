/*
 * Checks SurfaceImage by drawing on it and then reading single pixels, counting ink or measuring
 * the box around the ink. Ink here means any pixel that differs from the background, so the
 * helpers need no knowledge of glyph shapes or smoothing. Text tests use ranges where the result
 * depends on the installed face, and exact comparison where two surfaces must agree. The last
 * tests hold TextInkQuery, which measures text without a surface, to the pixels that are really
 * drawn. Each test makes its own surfaces, since font size, stretch, colour and text position
 * carry over from call to call.
 */
#include "surfaceimage.h"
#include "surfacelook.h"
#include "textinkquery.h"

#include <limits>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QColor kBackground = kSurfaceBackground;
// Differs slightly from pure black, so a line can be told from black text drawn over it.
const QColor kLine(0x03, 0x00, 0x00);
const QColor kOrange(0xFF, 0x80, 0x00);
const QSize kTableArea = kTableSurfaceLook.areaSize;
const QSize kHistogramArea = kHistogramSurfaceLook.areaSize;

// Reads raw image pixels, which match the logical coordinates only on a surface of ratio 1.
QColor At(const SurfaceImage& surface, int x, int y) {
    return surface.image().pixelColor(x, y);
}

// Pixels inside the rectangle (device pixels) that are not the background.
int InkIn(const QImage& image, const QRect& rect) {
    int ink = 0;
    const QRect inside = rect & image.rect();
    // QRect's bottom and right are the last row and column inside it, hence <=. For an empty
    // intersection they lie before top and left, so nothing is counted.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ink += image.pixelColor(x, y) != kBackground ? 1 : 0;
    return ink;
}

// Unites the 1 x 1 boxes of all ink pixels. Without ink the result stays the null rectangle, which
// isEmpty reports.
QRect InkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != kBackground)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class SurfaceImageTest : public QObject {
    Q_OBJECT

private slots:
    void lineCoversBothEnds_data();
    void lineCoversBothEnds();
    void fillBoxIncludesItsEdges_data();
    void fillBoxIncludesItsEdges();
    void beyondTheAreaIsCutOff();
    void lineStaysVisibleUnderText();
    void clearResetsTheTextPosition();
    void textHangsBelowItsPosition_data();
    void textHangsBelowItsPosition();
    void textIsCutAtTheRightEdge();
    void megabyteTextDrawsWhatFits_data();
    void megabyteTextDrawsWhatFits();
    void doubleDensityKeepsLogicalPixels();
    void stretchCondensesFromTheLeftEdge();
    void stretchBackTo100DrawsTheFaceAsBefore();
    void clearKeepsTheStretch();
    void inkBoundsMatchThePixels_data();
    void inkBoundsMatchThePixels();
    void spacesHaveNoInk();
};

void SurfaceImageTest::lineCoversBothEnds_data() {
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("delta");

    QTest::newRow("rightwards") << QPoint(20, 30) << QPoint(40, 0);
    QTest::newRow("leftwards") << QPoint(60, 30) << QPoint(-40, 0);
    QTest::newRow("upwards") << QPoint(20, 90) << QPoint(0, -60);
    QTest::newRow("downwards") << QPoint(20, 30) << QPoint(0, 60);
    QTest::newRow("diagonal") << QPoint(20, 30) << QPoint(30, 30);
    QTest::newRow("steep, up and left") << QPoint(60, 90) << QPoint(-10, -50);
}

void SurfaceImageTest::lineCoversBothEnds() {
    QFETCH(QPoint, start);
    QFETCH(QPoint, delta);

    SurfaceImage surface(QSize(100, 100), kBackground, Qt::black, 18);
    surface.DrawLine(start.x(), start.y(), delta.x(), delta.y(), kLine);
    // The end pixel belongs to the line: from (20, 30) with delta (40, 0) the line covers x 20 to
    // 60, which is 41 pixels.
    const QPoint end = start + delta;

    QCOMPARE(At(surface, start.x(), start.y()), kLine);
    QCOMPARE(At(surface, end.x(), end.y()), kLine);
    // The sign of each delta gives one step along the line's direction. For the steep row, (60,
    // 90) to (50, 40), the step is (-1, -1), so the pixels tested beyond the ends are (61, 91) and
    // (49, 39).
    const QPoint step(delta.x() > 0   ? 1
                      : delta.x() < 0 ? -1
                                      : 0,
                      delta.y() > 0   ? 1
                      : delta.y() < 0 ? -1
                                      : 0);
    const QPoint before = start - step;
    const QPoint after = end + step;
    QCOMPARE(At(surface, before.x(), before.y()), kBackground);
    QCOMPARE(At(surface, after.x(), after.y()), kBackground);
    // One pixel wide: the line covers as many pixels as its longer extent, plus one.
    const int length = std::max(std::abs(delta.x()), std::abs(delta.y())) + 1;
    // The count catches a line that is thickened or smoothed into neighbouring pixels. The steep
    // row must give max(10, 50) + 1 = 51.
    QCOMPARE(InkIn(surface.image(), surface.image().rect()), length);
}

// The three rows describe the same box from different corners, so one set of expected pixels
// serves them all.
void SurfaceImageTest::fillBoxIncludesItsEdges_data() {
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QPoint>("extent");

    QTest::newRow("upwards, as the bars") << QPoint(60, 580) << QPoint(20, -100);
    QTest::newRow("downwards") << QPoint(60, 480) << QPoint(20, 100);
    QTest::newRow("leftwards and upwards") << QPoint(80, 580) << QPoint(-20, -100);
}

void SurfaceImageTest::fillBoxIncludesItsEdges() {
    QFETCH(QPoint, corner);
    QFETCH(QPoint, extent);

    SurfaceImage surface(kHistogramArea, kBackground, Qt::black, 18);
    surface.SetForeColor(kOrange);
    surface.FillBox(corner.x(), corner.y(), extent.x(), extent.y());

    // x 60 to 80 and y 480 to 580, whichever corner the box starts from.
    for (const QPoint p : {QPoint(60, 480), QPoint(80, 480), QPoint(60, 580), QPoint(80, 580)})
        QCOMPARE(At(surface, p.x(), p.y()), kOrange);
    // One pixel beyond each of the four sides, at about the middle of the side.
    for (const QPoint p : {QPoint(59, 530), QPoint(81, 530), QPoint(70, 479), QPoint(70, 581)})
        QCOMPARE(At(surface, p.x(), p.y()), kBackground);
    // Both edges count, so x 60 to 80 is 21 columns and y 480 to 580 is 101 rows.
    QCOMPARE(InkIn(surface.image(), surface.image().rect()), 21 * 101);

    // A box of no height is one row of pixels, as a bar of count 0.
    surface.Clear();
    surface.FillBox(60, 580, 20, 0);
    QCOMPARE(InkIn(surface.image(), surface.image().rect()), 21);
}

// Huge but finite coordinates are cut to the area, while a box of infinite width draws nothing at
// all. The image must keep its size throughout.
void SurfaceImageTest::beyondTheAreaIsCutOff() {
    const double inf = std::numeric_limits<double>::infinity();
    SurfaceImage surface(QSize(100, 100), kBackground, Qt::black, 18);
    surface.SetForeColor(kOrange);
    surface.FillBox(90, 95, 1e12, 1e12);
    // Starts far to the left and ends far to the right, so row 10 must be drawn from x 0 to 99
    // although neither end is visible.
    surface.DrawLine(-1e300, 10, 2e300, 0, kLine);
    surface.DrawLine(50, 50, 1e300, 1e300, kLine);
    surface.FillBox(0, 0, inf, 5);
    surface.DrawLine(0, 0, std::numeric_limits<double>::quiet_NaN(), 0, kLine);

    QCOMPARE(surface.image().size(), QSize(100, 100));
    QCOMPARE(At(surface, 99, 96), kOrange);
    QCOMPARE(At(surface, 90, 95), kOrange);
    QCOMPARE(At(surface, 0, 10), kLine);
    QCOMPARE(At(surface, 99, 10), kLine);
    QCOMPARE(At(surface, 50, 50), kLine);
    // The point lies inside the box of infinite width, so the background here shows that the box
    // was left out.
    QCOMPARE(At(surface, 20, 2), kBackground);
}

void SurfaceImageTest::lineStaysVisibleUnderText() {
    SurfaceImage surface(kHistogramArea, kBackground, Qt::black, 18);
    surface.SetFontSize(18);
    // Text of 18 points is 24 pixels high, so from y 10 it spans the line at y 22. The line is
    // drawn first and the text goes over it.
    surface.SetTextPosition(20, 10);
    surface.DrawLine(0, 22, 500, 0, kLine);
    surface.DrawText(u"合計合計合計"_s);

    // Where the text covers the line, some of the line still shows between
    // the strokes, and some of it is covered by them.
    int lineLeft = 0, covered = 0;
    // Six full-width characters of 24 pixels reach from x 20 to about 164, so these 120 columns
    // all lie under the text.
    for (int x = 20; x < 140; ++x) {
        const QColor c = At(surface, x, 22);
        lineLeft += c == kLine ? 1 : 0;
        covered += c != kLine ? 1 : 0;
    }
    QVERIFY2(lineLeft > 10, qPrintable(QString::number(lineLeft)));
    QVERIFY2(covered > 5, qPrintable(QString::number(covered)));
    // The text's box is not painted: background shows inside it.
    QVERIFY(InkIn(surface.image(), QRect(20, 12, 120, 20)) < 120 * 20 / 2);
    QCOMPARE(At(surface, 25, 12), kBackground);
}

void SurfaceImageTest::clearResetsTheTextPosition() {
    SurfaceImage surface(kHistogramArea, kBackground, Qt::black, 18);
    surface.SetFontSize(18);
    surface.SetTextPosition(200, 300);
    surface.Clear();
    surface.DrawText(u"■■■"_s);

    QVERIFY(InkIn(surface.image(), QRect(0, 0, 80, 30)) > 100);
    // This region contains the old position (200, 300). Ink here would mean that Clear had kept
    // it.
    QCOMPARE(InkIn(surface.image(), QRect(100, 100, 401, 521)), 0);
}

void SurfaceImageTest::textHangsBelowItsPosition_data() {
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("minHeight");
    QTest::addColumn<int>("maxHeight");

    // 18 points at 96 dpi are 24 pixels; 10 points are 13.
    QTest::newRow("size 18 at a whole position") << QPointF(30, 88) << 18.0 << 16 << 24;
    QTest::newRow("size 18 at a half position") << QPointF(30, 85.5) << 18.0 << 16 << 24;
    QTest::newRow("size 10 at the corner") << QPointF(0, 0) << 10.0 << 8 << 14;
}

void SurfaceImageTest::textHangsBelowItsPosition() {
    QFETCH(QPointF, position);
    QFETCH(double, points);
    QFETCH(int, minHeight);
    QFETCH(int, maxHeight);

    SurfaceImage surface(kTableArea, kBackground, Qt::black, 18);
    surface.SetFontSize(points);
    surface.SetTextPosition(position.x(), position.y());
    surface.DrawText(u"■"_s);

    // The glyph lies inside its line box, which hangs from the position.
    const double lineHeight = points * 96 / 72;
    const QRect ink = InkBounds(surface.image());
    QVERIFY(!ink.isEmpty());
    // For 18 points at y 85.5 the line box is 24 pixels high, so the ink must lie between 85.5 and
    // 109.5.
    QVERIFY2(ink.top() >= position.y() && ink.bottom() <= position.y() + lineHeight,
             qPrintable(u"ink from y %1 to %2"_s.arg(ink.top()).arg(ink.bottom())));
    // Allows the glyph a small margin on its left, at most a quarter of the line height: 6 pixels
    // at 18 points.
    QVERIFY2(ink.left() >= position.x() && ink.left() <= position.x() + lineHeight / 4,
             qPrintable(u"ink from x %1"_s.arg(ink.left())));
    QVERIFY2(ink.height() >= minHeight && ink.height() <= maxHeight,
             qPrintable(u"ink %1 pixels high"_s.arg(ink.height())));
}

void SurfaceImageTest::textIsCutAtTheRightEdge() {
    SurfaceImage surface(QSize(100, 100), kBackground, Qt::black, 18);
    surface.SetFontSize(18);
    // A glyph about 24 pixels wide that starts at x 90 crosses the last column, 99.
    surface.SetTextPosition(90, 10);
    surface.DrawText(u"■■■■"_s);
    // The glyph that crosses the edge is drawn up to it.
    QVERIFY(InkIn(surface.image(), QRect(99, 0, 1, 100)) > 0);

    surface.Clear();
    // Columns and rows run from 0 to 99, so a text at 100 starts just outside and must leave no
    // ink, neither at the right nor at the bottom.
    surface.SetTextPosition(100, 10);
    surface.DrawText(u"■■■■"_s);
    surface.SetTextPosition(10, 100);
    surface.DrawText(u"■■■■"_s);
    QCOMPARE(InkIn(surface.image(), surface.image().rect()), 0);
}

void SurfaceImageTest::megabyteTextDrawsWhatFits_data() {
    QTest::addColumn<QString>("text");

    const qsizetype megabyte = 1 << 20;
    QTest::newRow("kanji") << QString(megabyte, u'年');
    QTest::newRow("narrow digits") << QString(megabyte, u'1');
    // Each of these characters takes two UTF-16 units, so half as many repeats give a string as
    // long as the others. Cutting such a text short must reckon with pairs.
    QString pairs;
    for (int i = 0; i < megabyte / 2; ++i)
        pairs += u"𠮷"_s;
    QTest::newRow("characters beyond U+FFFF") << pairs;
}

void SurfaceImageTest::megabyteTextDrawsWhatFits() {
    QFETCH(QString, text);

    SurfaceImage surface(kTableArea, kBackground, Qt::black, 18);
    surface.SetFontSize(12);
    surface.SetTextPosition(15, 20);
    surface.DrawText(text);

    // Right up to the edge: nothing that could be seen was cut away.
    QVERIFY(InkIn(surface.image(), QRect(15, 20, 30, 16)) > 0);
    // Columns 305 to 324 are the last 20 of the 325. Ink there shows that the text was not
    // shortened too far.
    QVERIFY(InkIn(surface.image(), QRect(305, 20, 20, 16)) > 0);
    // Text of 12 points is 16 pixels high and starts at y 20, so ink from y 40 down would mean it
    // had wrapped onto another line.
    QCOMPARE(InkIn(surface.image(), QRect(0, 40, kTableArea.width(), 581)), 0);
}

void SurfaceImageTest::doubleDensityKeepsLogicalPixels() {
    SurfaceImage single(QSize(100, 100), kBackground, Qt::black, 18);
    // The last argument is the pixel ratio: the logical area stays 100 x 100 while the image has
    // 200 x 200 device pixels.
    SurfaceImage twice(QSize(100, 100), kBackground, Qt::black, 18, 2.0);
    QCOMPARE(twice.image().size(), QSize(200, 200));
    QCOMPARE(twice.image().devicePixelRatio(), 2.0);

    for (SurfaceImage* surface : {&single, &twice}) {
        surface->DrawLine(10, 10, 30, 0, kLine);
        surface->DrawLine(5, 10, 0, 30, kLine);
        surface->SetForeColor(kOrange);
        surface->FillBox(60, 90, 20, -30);
        surface->SetFontSize(18);
        surface->SetTextPosition(10, 60);
        surface->DrawText(u"■"_s);
    }

    // pixelColor takes device pixels, so each logical pixel n is found at 2n and 2n + 1 from here
    // on.
    const QImage& image = twice.image();
    // The line of logical row 10 is device rows 20 and 21, x 20 to 81.
    for (const int y : {20, 21}) {
        QCOMPARE(image.pixelColor(20, y), kLine);
        QCOMPARE(image.pixelColor(81, y), kLine);
        QCOMPARE(image.pixelColor(82, y), kBackground);
        QCOMPARE(image.pixelColor(19, y), kBackground);
    }
    QCOMPARE(image.pixelColor(50, 19), kBackground);
    QCOMPARE(image.pixelColor(50, 22), kBackground);
    // The upright line at logical x 5 fills device columns 10 and 11, with background on either
    // side.
    QCOMPARE(image.pixelColor(10, 50), kLine);
    QCOMPARE(image.pixelColor(11, 50), kLine);
    QCOMPARE(image.pixelColor(9, 50), kBackground);
    QCOMPARE(image.pixelColor(12, 50), kBackground);
    // The box of logical x 60 to 80, y 60 to 90.
    QCOMPARE(image.pixelColor(120, 120), kOrange);
    // The far edges count at double density too: logical 80 ends at device column 161 and logical
    // 90 at row 181.
    QCOMPARE(image.pixelColor(161, 181), kOrange);
    QCOMPARE(image.pixelColor(119, 150), kBackground);
    QCOMPARE(image.pixelColor(162, 150), kBackground);
    QCOMPARE(image.pixelColor(140, 182), kBackground);

    // The text is rendered at the full resolution: twice as high in device pixels.
    const QRect singleInk = InkBounds(single.image().copy(0, 50, 50, 40));
    // Both crops cover the same logical area, which leaves out the lines above and the box to the
    // right, so only the glyph is measured.
    const QRect twiceInk = InkBounds(image.copy(0, 100, 100, 80));
    QVERIFY2(std::abs(twiceInk.height() - 2 * singleInk.height()) <= 2,
             qPrintable(u"%1 and %2"_s.arg(singleInk.height()).arg(twiceInk.height())));
}

void SurfaceImageTest::stretchCondensesFromTheLeftEdge() {
    SurfaceImage normal(kHistogramArea, kBackground, Qt::black, 18);
    SurfaceImage condensed(kHistogramArea, kBackground, Qt::black, 18);
    for (SurfaceImage* surface : {&normal, &condensed}) {
        surface->SetFontSize(16);
        surface->SetTextPosition(100, 200);
    }
    // Only this surface is condensed; size, position and text are the same on both, so any
    // difference comes from the stretch.
    condensed.SetTextStretch(70);
    normal.DrawText(u"1234.5"_s);
    condensed.DrawText(u"1234.5"_s);

    const QRect wide = InkBounds(normal.image());
    const QRect narrow = InkBounds(condensed.image());
    QVERIFY2(std::abs(narrow.left() - wide.left()) <= 1,
             qPrintable(u"ink from x %1 and %2"_s.arg(wide.left()).arg(narrow.left())));
    // The stretch may change only the width, so the top and height must agree exactly.
    QCOMPARE(narrow.top(), wide.top());
    QCOMPARE(narrow.height(), wide.height());
    // 71.6 pixels of advance at full width, 50.1 at 70 %.
    QVERIFY2(std::abs(narrow.width() - 0.7 * wide.width()) <= 2,
             qPrintable(u"%1 and %2 pixels wide"_s.arg(wide.width()).arg(narrow.width())));
}

void SurfaceImageTest::stretchBackTo100DrawsTheFaceAsBefore() {
    SurfaceImage untouched(kTableArea, kBackground, Qt::black, 18);
    SurfaceImage restored(kTableArea, kBackground, Qt::black, 18);
    restored.SetFontSize(18);
    // Draws condensed text first, so that anything left over from that stretch would show in the
    // text drawn after the return to 100.
    restored.SetTextStretch(60);
    restored.SetTextPosition(30, 300);
    restored.DrawText(u"2.0 ～ 2.5"_s);
    restored.SetTextStretch(100);
    // Removes the condensed drawing, which would otherwise spoil the comparison of whole images.
    restored.Clear();
    for (SurfaceImage* surface : {&untouched, &restored}) {
        surface->SetFontSize(18);
        surface->SetTextPosition(30, 85.5);
        surface->DrawText(u"2.0 ～ 2.5"_s);
        surface->SetFontSize(12);
        surface->SetTextPosition(15, 20);
        surface->DrawText(u"年ごとの１２月の気温"_s);
    }
    QCOMPARE(restored.image(), untouched.image());
}

void SurfaceImageTest::clearKeepsTheStretch() {
    SurfaceImage surface(kHistogramArea, kBackground, Qt::black, 18);
    SurfaceImage normal(kHistogramArea, kBackground, Qt::black, 18);
    surface.SetFontSize(16);
    surface.SetTextStretch(60);
    surface.Clear();
    normal.SetFontSize(16);
    for (SurfaceImage* drawn : {&surface, &normal}) {
        drawn->SetTextPosition(100, 100);
        drawn->DrawText(u"1234.5"_s);
    }
    const QRect condensed = InkBounds(surface.image());
    const QRect wide = InkBounds(normal.image());
    // Text at 60 % falls below the limit of 70 %, with some room for rounding. Had Clear reset the
    // stretch, both widths would be equal and the check would fail.
    QVERIFY2(condensed.width() < 0.7 * wide.width(),
             qPrintable(u"%1 and %2 wide"_s.arg(condensed.width()).arg(wide.width())));
}

// The rows vary what can shift or resize the ink: half positions, leading spaces, condensed
// widths, fractional sizes and tall glyphs.
void SurfaceImageTest::inkBoundsMatchThePixels_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("stretch");
    QTest::addColumn<QPointF>("position");

    QTest::newRow("a class text at a half position")
        << u"-1234.5 ～ -1233.5"_s << 18.0 << 100 << QPointF(30, 85.5);
    QTest::newRow("a value label right-aligned by spaces")
        << u"  2"_s << 16.0 << 100 << QPointF(67, 580);
    QTest::newRow("a condensed value label") << u"-3.5"_s << 16.0 << 65 << QPointF(40, 580);
    QTest::newRow("kanji reaching above the line box")
        << u"ハンドボール投げの記録"_s << 12.0 << 90 << QPointF(15, 20);
    QTest::newRow("a unit with parentheses") << u"(人)"_s << 12.0 << 60 << QPointF(0, 0);
    QTest::newRow("a bound heading") << u"以上"_s << 10.0 << 100 << QPointF(50, 63);
    QTest::newRow("a smaller row") << u" 12"_s << 9.5 << 100 << QPointF(230, 72);
}

void SurfaceImageTest::inkBoundsMatchThePixels() {
    QFETCH(QString, text);
    QFETCH(double, points);
    QFETCH(int, stretch);
    QFETCH(QPointF, position);

    SurfaceImage surface(kHistogramArea, kBackground, Qt::black, 18);
    surface.SetFontSize(points);
    surface.SetTextStretch(stretch);
    surface.SetTextPosition(position.x(), position.y());
    surface.DrawText(text);
    TextInkQuery query;
    // The query measures relative to the text's position, so the box is moved there before it is
    // compared with the drawn pixels.
    const QRectF measured = query.ink(text, points, stretch).translated(position);
    const QRect drawn = InkBounds(surface.image());

    // Smoothing may tint the pixel an edge of the outline passes through, and
    // the glyph boxes are whole pixels, so the measured box may be larger by
    // a pixel or two but never leaves ink outside it.
    const QRectF pixels(drawn.left(), drawn.top(), drawn.width(), drawn.height());
    const QString message =
        u"measured (%1, %2)-(%3, %4), drawn (%5, %6)-(%7, %8)"_s.arg(measured.left())
            .arg(measured.top())
            .arg(measured.right())
            .arg(measured.bottom())
            .arg(pixels.left())
            .arg(pixels.top())
            .arg(pixels.right())
            .arg(pixels.bottom());
    // Together the two checks bound each edge from both sides. If the drawn ink starts at x 42,
    // the measured left edge must lie between 40 and 43.
    QVERIFY2(measured.adjusted(-1, -1, 1, 1).contains(pixels), qPrintable(message));
    QVERIFY2(pixels.adjusted(-2, -2, 2, 2).contains(measured), qPrintable(message));
}

void SurfaceImageTest::spacesHaveNoInk() {
    TextInkQuery query;
    QVERIFY(query.ink(QString(), 16).isEmpty());
    QVERIFY(query.ink(u"   "_s, 16).isEmpty());
    // The full-width space of Japanese text counts as blank as well.
    QVERIFY(query.ink(u"　"_s, 16).isEmpty());
    // Spaces around a visible character must not make the whole text count as blank.
    QVERIFY(!query.ink(u" 5 "_s, 16).isEmpty());
    // Sizes of zero and below draw nothing.
    QVERIFY(query.ink(u"5"_s, 0).isEmpty());
}

QTEST_MAIN(SurfaceImageTest)
#include "tst_surfaceimage.moc"
