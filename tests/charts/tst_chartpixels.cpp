/*
 * Paints the table and the histogram on blank surface images and reads single pixels back. Each
 * test makes a surface from its look, runs a drawing on it with a state, then checks the pixels of
 * lines and bars together with the background just beside them, so that a line too thick, too long
 * or off by one pixel fails as well as a missing one. The last test compares both drawings whole
 * with stored pictures.
 */
#include "analysisstate.h"
#include "examplestates.h"
#include "frequencytabledrawing.h"
#include "histogramdrawing.h"
#include "surfaceimage.h"
#include "surfacelook.h"

#include <QTest>

namespace {

const QColor kBackground = kSurfaceBackground;
const QColor kLine(0x03, 0x00, 0x00);
const QColor kOrange(0xFF, 0x80, 0x00);

QColor At(const SurfaceImage& surface, int x, int y) {
    return surface.image().pixelColor(x, y);
}

} // namespace

// The two drawings as pixels on the program's surfaces.
class ChartPixelsTest : public QObject {
    Q_OBJECT

private slots:
    void tableFrameLinesAreDoubled();
    void histogramAxesAreDoubled();
    void gridCrossesTheOrangeBars();
    void hintsExampleKeepsEveryPixel();
};

void ChartPixelsTest::tableFrameLinesAreDoubled() {
    SurfaceImage surface = BlankSurfaceImage(kTableSurfaceLook);
    AnalysisState state;
    DrawFrequencyTable(state, surface);

    // Each pair of rows is one doubled rule. A line from x 10 with dx 310 has both ends included
    // and covers x 10 to 320, so 9 and 321 stay background.
    for (const int y : {10, 11, 60, 61, 580, 581, 610, 611}) {
        for (const int x : {10, 100, 170, 250, 320})
            QCOMPARE(At(surface, x, y), kLine);
        QCOMPARE(At(surface, 9, y), kBackground);
        QCOMPARE(At(surface, 321, y), kBackground);
    }
    for (const int y : {9, 12, 59, 62, 579, 582, 609, 612})
        QCOMPARE(At(surface, 100, y), kBackground);
    for (const int y : {10, 100, 300, 590, 610})
        QCOMPARE(At(surface, 170, y), kLine);
    // The divider is a single pixel wide, unlike the level rules, so the columns on both sides
    // must be background.
    QCOMPARE(At(surface, 169, 300), kBackground);
    QCOMPARE(At(surface, 171, 300), kBackground);
    QCOMPARE(At(surface, 170, 9), kBackground);
    QCOMPARE(At(surface, 170, 612), kBackground);
}

void ChartPixelsTest::histogramAxesAreDoubled() {
    SurfaceImage surface = BlankSurfaceImage(kHistogramSurfaceLook);
    AnalysisState state;
    DrawHistogram(state, surface);

    for (const int x : {50, 200, 485}) {
        QCOMPARE(At(surface, x, 580), kLine);
        QCOMPARE(At(surface, x, 581), kLine);
    }
    for (const int y : {10, 300, 580}) {
        QCOMPARE(At(surface, 49, y), kLine);
        QCOMPARE(At(surface, 50, y), kLine);
    }
    QCOMPARE(At(surface, 486, 580), kBackground);
    QCOMPARE(At(surface, 486, 581), kBackground);
    QCOMPARE(At(surface, 200, 582), kBackground);
    QCOMPARE(At(surface, 200, 579), kBackground);
    QCOMPARE(At(surface, 48, 300), kBackground);
    QCOMPARE(At(surface, 51, 300), kBackground);
    QCOMPARE(At(surface, 49, 9), kBackground);
    QCOMPARE(At(surface, 50, 9), kBackground);
    // The lower row of the level axis begins at x 50 and the upright axis ends at y 580, so this
    // corner pixel belongs to neither.
    QCOMPARE(At(surface, 49, 581), kBackground);
}

void ChartPixelsTest::gridCrossesTheOrangeBars() {
    SurfaceImage surface = BlankSurfaceImage(kHistogramSurfaceLook);
    AnalysisState state = HintsExampleState();
    DrawHistogram(state, surface);

    // Bar 5 holds 10 values: x 215 to 248, y 420 to 580, grid every 16 pixels.
    QCOMPARE(At(surface, 230, 510), kOrange);
    QCOMPARE(At(surface, 230, 421), kOrange);
    // Five values up: 580 - 5 × 16 = 500, a grid line that shows on top of the bar. The orange
    // pixel at 510 lies between it and the line at 516.
    QCOMPARE(At(surface, 230, 500), kLine);
    QCOMPARE(At(surface, 248, 510), kLine);
    QCOMPARE(At(surface, 230, 580), kLine);
    QCOMPARE(At(surface, 230, 419), kBackground);
    // Its neighbour holds 9: its top at y 436 leaves background above it.
    QCOMPARE(At(surface, 260, 430), kBackground);
    QCOMPARE(At(surface, 260, 440), kOrange);
}

void ChartPixelsTest::hintsExampleKeepsEveryPixel() {
    SurfaceImage table = BlankSurfaceImage(kTableSurfaceLook);
    SurfaceImage histogram = BlankSurfaceImage(kHistogramSurfaceLook);
    AnalysisState state = HintsExampleState();
    DrawFrequencyTable(state, table);
    DrawHistogram(state, histogram);

    const QImage tableBefore(QStringLiteral(DOSUBUNPU_HINTS_TABLE_PNG));
    const QImage histogramBefore(QStringLiteral(DOSUBUNPU_HINTS_HISTOGRAM_PNG));
    QVERIFY(!tableBefore.isNull() && !histogramBefore.isNull());
    const auto same = [](const QImage& drawn, const QImage& before) {
        const QImage a = drawn.convertToFormat(QImage::Format_RGB32);
        const QImage b = before.convertToFormat(QImage::Format_RGB32);
        // The loop reads both images at the same coordinates, so the sizes must agree first. A
        // result of -1 cannot be mistaken for a count of pixels and fails the comparison with 0.
        if (a.size() != b.size())
            return -1;
        int differ = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                differ += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        return differ;
    };
    QCOMPARE(same(table.image(), tableBefore), 0);
    QCOMPARE(same(histogram.image(), histogramBefore), 0);
}

QTEST_MAIN(ChartPixelsTest)
#include "tst_chartpixels.moc"
