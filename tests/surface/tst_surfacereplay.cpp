#include "analysisstate.h"
#include "examplestates.h"
#include "frequencytabledrawing.h"
#include "histogramdrawing.h"
#include "recordingsurface.h"
#include "surfaceimage.h"

#include <functional>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QColor kBackground(0xFF, 0xFF, 0x80);
const QColor kLine(0x03, 0x00, 0x00);
const QColor kOrange(0xFF, 0x80, 0x00);
const QColor kHistogramStart(0x80, 0xFF, 0xFF);

std::unique_ptr<SurfaceImage> TableSurface(qreal ratio = 1.0) {
    return std::make_unique<SurfaceImage>(QSize(325, 621), kBackground, Qt::black, 18, ratio);
}

std::unique_ptr<SurfaceImage> HistogramSurface(qreal ratio = 1.0) {
    return std::make_unique<SurfaceImage>(QSize(501, 621), kBackground, kHistogramStart, 15.75,
                                          ratio);
}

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

class SurfaceReplayTest : public QObject {
    Q_OBJECT

private slots:
    void replayAtScaleOneIsTheImage_data();
    void replayAtScaleOneIsTheImage();
    void replayStartsAtTheLastClear();
    void condensedTextStaysCondensed();
    void replayAtThreeTimesKeepsLinesWhole();
    void replayAtThreeTimesDrawsTextLarger();
    void newPixelRatioDrawsAnew();
    void replayIsCutAtTheArea();
};

void SurfaceReplayTest::replayAtScaleOneIsTheImage_data() {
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

void SurfaceReplayTest::replayAtScaleOneIsTheImage() {
    QFETCH(bool, table);
    QFETCH(QList<AnalysisState>, states);

    const auto surface = table ? TableSurface() : HistogramSurface();
    DrawAll(states, table ? Drawing(DrawFrequencyTable) : Drawing(DrawHistogram), *surface);
    const QImage replayed = surface->rendered(1.0);

    QVERIFY(HasInk(surface->image()));
    QCOMPARE(replayed.size(), surface->image().size());
    QCOMPARE(replayed, surface->image());
}

void SurfaceReplayTest::replayStartsAtTheLastClear() {
    SurfaceImage surface(QSize(100, 100), kBackground, Qt::black, 18);
    surface.SetForeColor(kOrange);
    surface.SetFontSize(12);
    surface.SetTextStretch(80);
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
        surface->SetTextStretch(surface == &condensed ? 60 : 100);
        surface->SetFontSize(18);
        surface->SetTextPosition(2, 2);
        surface->DrawText(u"1901年～1950年"_s);
    }

    QCOMPARE(condensed.rendered(1.0), condensed.image());
    const int narrow = InkBounds(condensed.rendered(3.0), QRect(0, 0, 600, 120)).width();
    const int wide = InkBounds(plain.rendered(3.0), QRect(0, 0, 600, 120)).width();
    QVERIFY2(narrow < 0.7 * wide, qPrintable(u"%1 and %2"_s.arg(narrow).arg(wide)));
}

void SurfaceReplayTest::replayAtThreeTimesKeepsLinesWhole() {
    const auto surface = TableSurface();
    AnalysisState state = HintsExampleState();
    DrawFrequencyTable(state, *surface);
    const QImage big = surface->rendered(3.0);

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

void SurfaceReplayTest::replayAtThreeTimesDrawsTextLarger() {
    const auto surface = TableSurface();
    AnalysisState state = HintsExampleState();
    DrawFrequencyTable(state, *surface);
    const QImage big = surface->rendered(3.0);

    // "合 計" between the frame lines of rows 581 and 610, left of column 170.
    const QRect small = InkBounds(surface->image(), QRect(12, 583, 150, 26));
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

void SurfaceReplayTest::newPixelRatioDrawsAnew() {
    const auto surface = HistogramSurface();
    const auto atTwo = HistogramSurface(2.0);
    for (SurfaceImage* drawn : {surface.get(), atTwo.get()}) {
        AnalysisState state = HintsExampleState();
        DrawHistogram(state, *drawn);
    }

    surface->setDevicePixelRatio(2.0);
    QCOMPARE(surface->devicePixelRatio(), 2.0);
    QCOMPARE(surface->image().size(), QSize(1002, 1242));
    // Drawn at the new ratio, not scaled from the old image.
    QCOMPARE(surface->image(), atTwo->image());

    // The drawings go on at the new ratio.
    surface->SetForeColor(kOrange);
    surface->FillBox(400, 100, 10, 10);
    QCOMPARE(surface->image().pixelColor(801, 201), kOrange);
}

void SurfaceReplayTest::replayIsCutAtTheArea() {
    SurfaceImage surface(QSize(100, 100), kBackground, Qt::black, 18);
    surface.SetForeColor(kOrange);
    surface.FillBox(50, 50, 500, 500);
    surface.SetFontSize(18);
    surface.SetTextPosition(80, 0);
    surface.DrawText(u"合計合計合計"_s);

    // Replayed into the middle of a larger picture, nothing spills over.
    QImage sheet(300, 300, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    {
        QPainter painter(&sheet);
        painter.translate(100, 100);
        surface.render(painter);
    }
    QCOMPARE(sheet.copy(100, 100, 100, 100), surface.image());
    QCOMPARE(InkBounds(sheet, sheet.rect()), QRect(0, 0, 300, 300));
    QCOMPARE(sheet.pixelColor(99, 150), QColor(Qt::white));
    QCOMPARE(sheet.pixelColor(200, 150), QColor(Qt::white));
    QCOMPARE(sheet.pixelColor(150, 200), QColor(Qt::white));
    QCOMPARE(sheet.pixelColor(199, 199), kOrange);
}

QTEST_MAIN(SurfaceReplayTest)
#include "tst_surfacereplay.moc"
