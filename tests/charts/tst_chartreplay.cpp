#include "analysisstate.h"
#include "examplestates.h"
#include "frequencytabledrawing.h"
#include "histogramdrawing.h"
#include "surfaceimage.h"
#include "surfacelook.h"

#include <functional>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QColor kBackground = kSurfaceBackground;
const QColor kLine(0x03, 0x00, 0x00);
const QColor kOrange(0xFF, 0x80, 0x00);

AnalysisState StartState() {
    return {};
}

using Drawing = std::function<void(AnalysisState&, SurfaceOperations&)>;

// Drawings done one after the other on the same surface: what carries over
// from one to the next must be in the replay too.
void DrawAll(const QList<AnalysisState>& states, const Drawing& drawing,
             SurfaceOperations& surface) {
    for (AnalysisState state : states)
        drawing(state, surface);
}

bool HasInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != kBackground)
                return true;
    return false;
}

QRect InkBounds(const QImage& image, const QRect& within) {
    QRect bounds;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (image.pixelColor(x, y) != kBackground)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

// The two drawings drawn again from their surfaces' logs.
class ChartReplayTest : public QObject {
    Q_OBJECT

private slots:
    void replayAtScaleOneIsTheImage_data();
    void replayAtScaleOneIsTheImage();
    void replayAtThreeTimesKeepsLinesWhole();
    void replayAtThreeTimesDrawsTextLarger();
    void newPixelRatioDrawsAnew();
};

void ChartReplayTest::replayAtScaleOneIsTheImage_data() {
    QTest::addColumn<bool>("table");
    QTest::addColumn<QList<AnalysisState>>("states");

    QTest::newRow("start-up table") << true << QList{StartState()};
    QTest::newRow("start-up histogram") << false << QList{StartState()};
    QTest::newRow("hints example table") << true << QList{HintsExampleState()};
    QTest::newRow("hints example histogram") << false << QList{HintsExampleState()};
    QTest::newRow("40 classes table") << true << QList{FortyClassesState()};
    QTest::newRow("40 classes histogram") << false << QList{FortyClassesState()};
    QTest::newRow("histogram emptied after the hints example")
        << false << QList{HintsExampleState(), StartState()};
    QTest::newRow("table of 40 classes after the hints example")
        << true << QList{StartState(), HintsExampleState(), FortyClassesState()};
}

void ChartReplayTest::replayAtScaleOneIsTheImage() {
    QFETCH(bool, table);
    QFETCH(QList<AnalysisState>, states);

    SurfaceImage surface = BlankSurfaceImage(table ? kTableSurfaceLook : kHistogramSurfaceLook);
    DrawAll(states, table ? Drawing(DrawFrequencyTable) : Drawing(DrawHistogram), surface);
    const QImage replayed = surface.rendered(1.0);

    QVERIFY(HasInk(surface.image()));
    QCOMPARE(replayed.size(), surface.image().size());
    QCOMPARE(replayed, surface.image());
}

void ChartReplayTest::replayAtThreeTimesKeepsLinesWhole() {
    SurfaceImage surface = BlankSurfaceImage(kTableSurfaceLook);
    AnalysisState state = HintsExampleState();
    DrawFrequencyTable(state, surface);
    const QImage big = surface.rendered(3.0);

    QCOMPARE(big.size(), QSize(975, 1863));
    QCOMPARE(big.devicePixelRatio(), 3.0);
    // The doubled frame line of logical rows 10 and 11 is device rows 30 to 35,
    // in the line's own colour, not blurred into the background.
    for (int y = 30; y <= 35; ++y)
        QCOMPARE(big.pixelColor(900, y), kLine);
    QCOMPARE(big.pixelColor(900, 29), kBackground);
    QCOMPARE(big.pixelColor(900, 36), kBackground);
    // The upright line of logical column 170 is device columns 510 to 512,
    // here at logical row 340, between two rows of text.
    for (int x = 510; x <= 512; ++x)
        QCOMPARE(big.pixelColor(x, 1020), kLine);
    QCOMPARE(big.pixelColor(509, 1020), kBackground);
    QCOMPARE(big.pixelColor(513, 1020), kBackground);
}

void ChartReplayTest::replayAtThreeTimesDrawsTextLarger() {
    SurfaceImage surface = BlankSurfaceImage(kTableSurfaceLook);
    AnalysisState state = HintsExampleState();
    DrawFrequencyTable(state, surface);
    const QImage big = surface.rendered(3.0);

    // "合 計" between the frame lines of rows 581 and 610, left of column 170.
    const QRect small = InkBounds(surface.image(), QRect(12, 583, 150, 26));
    const QRect large = InkBounds(big, QRect(36, 1749, 450, 78));
    QVERIFY(!small.isEmpty());
    const QRectF shrunk(large.x() / 3.0, large.y() / 3.0, large.width() / 3.0,
                        large.height() / 3.0);
    for (const auto& [one, three] : {std::pair{small.left(), shrunk.left()},
                                     {small.top(), shrunk.top()},
                                     {small.width(), shrunk.width()},
                                     {small.height(), shrunk.height()}})
        // Hinting rounds the small glyphs to whole pixels.
        QVERIFY2(std::abs(one - three) <= 2,
                 qPrintable(u"at 1: %1, at 3: %2"_s.arg(one).arg(three)));
}

void ChartReplayTest::newPixelRatioDrawsAnew() {
    SurfaceImage surface = BlankSurfaceImage(kHistogramSurfaceLook);
    SurfaceImage atTwo = BlankSurfaceImage(kHistogramSurfaceLook, 2.0);
    for (SurfaceImage* drawn : {&surface, &atTwo}) {
        AnalysisState state = HintsExampleState();
        DrawHistogram(state, *drawn);
    }

    surface.setDevicePixelRatio(2.0);
    QCOMPARE(surface.devicePixelRatio(), 2.0);
    QCOMPARE(surface.image().size(), QSize(1002, 1242));
    // Drawn at the new ratio, not scaled from the old image.
    QCOMPARE(surface.image(), atTwo.image());

    // The drawings go on at the new ratio.
    surface.SetForeColor(kOrange);
    surface.FillBox(400, 100, 10, 10);
    QCOMPARE(surface.image().pixelColor(801, 201), kOrange);
}

QTEST_MAIN(ChartReplayTest)
#include "tst_chartreplay.moc"
