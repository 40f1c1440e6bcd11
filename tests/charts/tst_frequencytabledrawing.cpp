/*
 * Checks the frequency table's drawing through a RecordingSurface, which keeps the calls and the
 * placed texts. The tests compare the order of lines and texts, the row geometry, the wording of
 * the bounds, and how long texts are condensed, shrunk or cut; the last ones paint the recorded
 * texts on a real SurfaceImage at several pixel ratios and measure the background around them.
 * Many checks index surface.texts and so rely on one order: total heading, two bound headings,
 * four headings and units, bounds and count row by row, then the total.
 */
#include "analysisstate.h"
#include "classcounting.h"
#include "countingstate.h"
#include "examplestates.h"
#include "frequencytabledrawing.h"
#include "inkgap.h"
#include "loadedcounting.h"
#include "numberconversions.h"
#include "recordingsurface.h"
#include "surfaceimage.h"
#include "surfacelook.h"

#include <cmath>
#include <limits>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

// Names AnalysisState to Qt's meta-type system, through which addColumn and QFETCH pass the states
// of the data-driven tests.
Q_DECLARE_METATYPE(AnalysisState)

namespace {

// One line holds the name with its unit, a space, and the label with its unit. HintsHeadingsParts
// lists the four pieces it is split into.
const QString kHintsHeader = u"年ごとの１２月の気温(℃) 1901年～1950年(回)"_s;

// What the table draws, in its order: each line where it stands and each
// text. Where a text stands and how large it is are the layout's to choose.
QStringList DrawnInOrder(const RecordingSurface& surface) {
    QStringList parts;
    // Calls of other kinds are passed over, so moving or resizing a text leaves the result
    // unchanged, while moving a line does not.
    for (const auto& call : surface.calls) {
        if (call.kind == RecordingSurface::Kind::DrawLine)
            parts << u"line %1 %2 %3 %4"_s.arg(call.x).arg(call.y).arg(call.dx).arg(call.dy);
        else if (call.kind == RecordingSurface::Kind::DrawText)
            parts << u"text "_s + call.text;
    }
    return parts;
}

// The fixed frame every drawing starts with, also the whole start-up picture.
QStringList FrameParts() {
    // Each level rule is a pair of lines one pixel apart, at y 10 and 11, 60 and 61, 580 and 581,
    // 610 and 611. The order within a pair matters too, as the lists are compared element by
    // element.
    return {
        u"line 10 11 310 0"_s,  u"line 10 10 310 0"_s,  u"line 10 61 310 0"_s,
        u"line 10 60 310 0"_s,  u"line 10 580 310 0"_s, u"line 10 581 310 0"_s,
        u"line 10 610 310 0"_s, u"line 10 611 310 0"_s, u"line 170 10 0 600"_s,
        u"text 合 計"_s,        u"text 以上"_s,         u"text 未満"_s,
    };
}

// The headings and units of the hints example's header, each heading before
// its unit.
QStringList HintsHeadingsParts() {
    // These follow the frame's three texts, so they stand at indices 3 to 6 of surface.texts.
    return {u"text 年ごとの１２月の気温"_s, u"text (℃)"_s, u"text 1901年～1950年"_s,
            u"text (回)"_s};
}

// "合 計" centred between the rules over and under it, and "以上" and
// "未満" off the rule above them.
void FrameTextsStandClear(RecordingSurface& surface) {
    // A failing check returns from this helper alone: the calling test runs on, though QTest still
    // counts it as failed.
    const auto& texts = surface.texts;
    QVERIFY(texts.size() >= 3);
    const QRectF total = surface.inkBounds(texts[0]);
    // The upper rule covers rows 580 and 581 and the lower one starts at 610, so the free band
    // runs from y 582 to 610. Its middle is 596, and the ink's centre may lie one pixel off it.
    QCOMPARE_LE(std::abs(total.center().y() - (582 + 610) / 2.0), 1.0);
    for (const auto& bound : {texts[1], texts[2]})
        QCOMPARE_GE(surface.inkBounds(bound).top(), 62 + kInkGap);
}

// Only the header line is filled in, and neither Frequencies nor TotalCount is set: a test that
// wants counts puts them in itself, and without them the total reads 0.
AnalysisState TableState(double firstValue, double classWidth, double classCount) {
    AnalysisState state;
    state.DataLines[0] = kHintsHeader;
    state.LineCount = 51;
    state.DataLoaded = 1;
    state.FirstValue = firstValue;
    state.ClassWidth = classWidth;
    state.ClassCount = classCount;
    return state;
}

// The class texts (x 30) in the order drawn.
QList<RecordingSurface::PlacedText> ClassTexts(const RecordingSurface& surface) {
    QList<RecordingSurface::PlacedText> found;
    // The x alone tells the class texts from the bound headings at 50 and 120 and from the counts
    // at 230.
    for (const auto& placed : surface.texts)
        if (placed.position.x() == 30)
            found.append(placed);
    return found;
}

// Row separators: level lines inside the class area, between the frame lines.
QList<double> SeparatorYs(const RecordingSurface& surface) {
    QList<double> ys;
    // The strict limits leave out the frame's own rules at 60, 61, 580 and 581, and the test of dy
    // leaves out the upright divider.
    for (const auto& line : surface.callsOf(RecordingSurface::Kind::DrawLine))
        if (line.dy == 0 && line.y > 61 && line.y < 580)
            ys.append(line.y);
    return ys;
}

// The state that loading the fixture file and counting its values leave
// for this first value and class width.
AnalysisState FixtureState(const QString& name, double firstValue, double classWidth) {
    QFile file(QStringLiteral(DOSUBUNPU_TABLE_FIXTURES) + u'/' + name);
    // QVERIFY returns without a value and cannot be used in a function that returns a state, so a
    // missing fixture ends the whole program.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", qPrintable(name));
    // Skipping empty parts drops the piece after a final newline, so LineCount is the header plus
    // the lines of values.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    AnalysisState state;
    state.LineCount = static_cast<int>(lines.size());
    state.DataLoaded = 1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        state.DataLines[i] = lines[i].trimmed();
        if (i > 0)
            state.MaxValue = std::max(state.MaxValue, TextToNumber(lines[i]));
    }
    state.FirstValue = firstValue;
    state.ClassWidth = classWidth;
    // The class count follows from the maximum just found, so the loop over the lines has to come
    // first.
    state.ClassCount = ClassCountFor(state.MaxValue, firstValue, classWidth);
    ReadValueLines(state);
    CountLoadedValues(state);
    return state;
}

// The pixels a text's ink covers when the surface paints it at this pixel
// ratio, in logical pixels. Painted alone on a strip of the surface that
// begins a multiple of 4 pixels above it, a whole number of device pixels at
// every ratio tested, so the strip paints it as the whole surface would.
QRectF PaintedInk(const RecordingSurface::PlacedText& placed, qreal ratio) {
    // For a text at y 101, floor(93 / 4) is 23, so the shift is 92 and the text is painted at y 9.
    // A text thus lands 8 to just under 12 pixels below the strip's top, which leaves room for ink
    // above its position. Four logical pixels are 5 device pixels at a ratio of 1.25 and 6 at 1.5.
    const double shift = 4 * std::floor((placed.position.y() - 8) / 4);
    // The text's colour and size go in through the look, so only the stretch and the position are
    // left to set before drawing.
    const SurfaceLook strip{QSize(kTableSurfaceLook.areaSize.width(), 48),
                            kTableSurfaceLook.background, placed.color, placed.points};
    SurfaceImage surface = BlankSurfaceImage(strip, ratio);
    surface.SetTextStretch(placed.stretch);
    surface.SetTextPosition(placed.position.x(), placed.position.y() - shift);
    surface.DrawText(placed.text);
    const QImage& image = surface.image();
    const QRgb background = kTableSurfaceLook.background.rgb();
    QRect pixels;
    for (int y = 0; y < image.height(); ++y) {
        // The cast needs an image of 32 bits a pixel. The comparison takes in the alpha byte too,
        // which QColor::rgb() gives as opaque.
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (row[x] != background)
                pixels |= QRect(x, y, 1, 1);
    }
    if (pixels.isEmpty())
        return {};
    // The strip was moved down but not sideways, so the shift is added back to y alone. At a ratio
    // of 3 and a shift of 92, device row 30 is logical y 102.
    return QRectF(pixels.left() / ratio, pixels.top() / ratio + shift, pixels.width() / ratio,
                  pixels.height() / ratio);
}

// The pixels of a level or upright line as the surface draws it.
QRectF LineCovers(const RecordingSurface::Call& line) {
    const auto pixel = [](double c) {
        return std::floor(c + 0.5);
    };
    const double left = std::min(pixel(line.x), pixel(line.x + line.dx));
    const double top = std::min(pixel(line.y), pixel(line.y + line.dy));
    return QRectF(QPointF(left, top),
                  QPointF(std::max(pixel(line.x), pixel(line.x + line.dx)) + 1,
                          std::max(pixel(line.y), pixel(line.y + line.dy)) + 1));
}

// The background between two rectangles: the most either way, across or down.
double Apart(const QRectF& a, const QRectF& b) {
    // The larger of the two gaps counts, not the distance between corners: 1 pixel across and 3
    // down give 3. A negative result means that the rectangles overlap both ways. Swapping a and b
    // changes nothing.
    return std::max(
        {b.left() - a.right(), a.left() - b.right(), b.top() - a.bottom(), a.top() - b.bottom()});
}

// The lone % after %5 is no place marker and is printed as it stands, as the sign of the stretch.
QString Described(const RecordingSurface::PlacedText& placed, const QRectF& ink) {
    return u"「%1」 at (%2, %3) %4 pt %5 %, ink x %6 to %7, y %8 to %9"_s.arg(placed.text)
        .arg(placed.position.x())
        .arg(placed.position.y())
        .arg(placed.points)
        .arg(placed.stretch)
        .arg(ink.left())
        .arg(ink.right())
        .arg(ink.top())
        .arg(ink.bottom());
}

// What comes closer than 2 px to a text's ink as painted at ratio, or nothing:
// another text's ink, a rule, or the surface's edge.
QString TooClose(RecordingSurface& surface, qreal ratio) {
    // A text without ink keeps its empty entry here, so that inks[k] and surface.texts[k] stay the
    // same text.
    QList<QRectF> inks;
    for (const auto& placed : surface.texts)
        inks.append(PaintedInk(placed, ratio));
    const QSizeF area = kTableSurfaceLook.areaSize;
    for (qsizetype k = 0; k < inks.size(); ++k) {
        const QRectF& ink = inks[k];
        if (ink.isEmpty())
            continue;
        const QString text = Described(surface.texts[k], ink);
        // The right and bottom of an ink rectangle lie just past its last pixel. On a surface 325
        // wide, ink ending at 323 leaves two columns of background and passes.
        if (ink.left() < 2 || ink.top() < 2 || ink.right() > area.width() - 2 ||
            ink.bottom() > area.height() - 2)
            return u"at the edge: "_s + text;
        for (const auto& line : surface.callsOf(RecordingSurface::Kind::DrawLine))
            if (Apart(ink, LineCovers(line)) < 2)
                return text + u" on the line "_s + RecordingSurface::describe(line);
        // Starting at k + 1 judges each pair once, since Apart gives the same answer either way
        // round.
        for (qsizetype j = k + 1; j < inks.size(); ++j)
            if (!inks[j].isEmpty() && Apart(ink, inks[j]) < 2)
                return text + u" and "_s + Described(surface.texts[j], inks[j]);
    }
    return {};
}

} // namespace

// QTest runs a slot ending in _data first, to fill the rows its namesake is then run with. The
// class has no members, so each test builds its own state and surface and none depends on another
// having run.
class FrequencyTableDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void startUpDrawsTheFrameOnly();
    void emptyContentDrawsTheFrameWithoutARecord_data();
    void emptyContentDrawsTheFrameWithoutARecord();
    void hintsExampleDrawsEveryCallInOrder();
    void rowGeometry_data();
    void rowGeometry();
    void boundPattern_data();
    void boundPattern();
    void infiniteWidthStartsAtTheFirstValue();
    void unusableClassCountDrawsNoRows_data();
    void unusableClassCountDrawsNoRows();
    void lowRowsShrinkTheBoundHeadings_data();
    void lowRowsShrinkTheBoundHeadings();
    void longBoundsYieldToTheCount();
    void headingsYield_data();
    void headingsYield();
    void megabyteHeadingsAreCut();
    void drawingCarriesOutItsLayout_data();
    void drawingCarriesOutItsLayout();
    void everyTextKeepsItsGapAtEveryPixelRatio_data();
    void everyTextKeepsItsGapAtEveryPixelRatio();
    void generatedTablesKeepTheirGapsAsPainted();
};

void FrequencyTableDrawingTest::emptyContentDrawsTheFrameWithoutARecord_data() {
    QTest::addColumn<AnalysisState>("state");

    QTest::newRow("start-up") << AnalysisState();
    AnalysisState hints = HintsExampleState();
    // The header and the counts stay in the state, so anything of them that still reached the
    // drawing would make the two logs differ.
    hints.ClassCount = 0;
    QTest::newRow("the hints example, its classes gone") << hints;
}

// The empty frame comes from a content of no classes as from a record whose
// ClassCount is 0: no heading, no row, no count.
void FrequencyTableDrawingTest::emptyContentDrawsTheFrameWithoutARecord() {
    QFETCH(AnalysisState, state);
    RecordingSurface fromRecord;
    DrawFrequencyTable(state, fromRecord);
    RecordingSurface fromContent;
    PaintFrequencyTable(FrequencyTableContent{}, fromContent);
    // The full logs are compared here, not the shortened list of DrawnInOrder, so sizes and
    // positions have to agree as well.
    QCOMPARE(fromContent.log(), fromRecord.log());
    QCOMPARE(fromContent.textStrings(), (QStringList{u"合 計"_s, u"以上"_s, u"未満"_s}));
}

void FrequencyTableDrawingTest::startUpDrawsTheFrameOnly() {
    // Data is marked as loaded and the header is there, yet a class count of 0 must leave nothing
    // but the frame.
    AnalysisState state = TableState(2, 0.5, 0);
    RecordingSurface surface;
    DrawFrequencyTable(state, surface);

    QCOMPARE(DrawnInOrder(surface), FrameParts());
    FrameTextsStandClear(surface);
    // The header is split only for a table with classes.
    QVERIFY(state.VariableName.isEmpty());
    QVERIFY(state.FrequencyUnit.isEmpty());
}

void FrequencyTableDrawingTest::hintsExampleDrawsEveryCallInOrder() {
    AnalysisState state = TableState(2, 0.5, 11);
    // The eleven counts add up to 50, the total set by hand below.
    const int counts[] = {1, 2, 5, 8, 10, 9, 7, 4, 2, 1, 1};
    std::copy(std::begin(counts), std::end(counts), state.Frequencies.begin());
    state.Frequencies[11] = 99; // beyond the last class: never shown
    state.TotalCount = 50;

    const QStringList rows[] = {
        {u"2.0 ～ 2.5"_s, u"  1"_s}, {u"2.5 ～ 3.0"_s, u"  2"_s}, {u"3.0 ～ 3.5"_s, u"  5"_s},
        {u"3.5 ～ 4.0"_s, u"  8"_s}, {u"4.0 ～ 4.5"_s, u" 10"_s}, {u"4.5 ～ 5.0"_s, u"  9"_s},
        {u"5.0 ～ 5.5"_s, u"  7"_s}, {u"5.5 ～ 6.0"_s, u"  4"_s}, {u"6.0 ～ 6.5"_s, u"  2"_s},
        {u"6.5 ～ 7.0"_s, u"  1"_s}, {u"7.0 ～ 7.5"_s, u"  1"_s},
    };
    // RowHeight 45: a separator over every row but the first, at 75 + 45 i.
    QStringList expected = FrameParts() + HintsHeadingsParts();
    // Row i is drawn as its bounds, its count, and then the rule above it: for i = 3 that is the
    // line at 75 + 135 = 210. Row 0 has no rule, because the bound headings stand over it.
    for (int i = 0; i < 11; ++i) {
        expected << u"text "_s + rows[i][0] << u"text "_s + rows[i][1];
        if (i != 0)
            expected << u"line 10 %1 310 0"_s.arg(75 + 45 * i);
    }
    // Counts and the total are padded to three characters, so 50 has one space before it.
    expected << u"text  50"_s;

    RecordingSurface surface;
    DrawFrequencyTable(state, surface);
    QCOMPARE(DrawnInOrder(surface), expected);
    FrameTextsStandClear(surface);

    // Each row's bounds and count on one line, in their columns, at the full
    // size, their ink centred between the rules above and below them; the
    // first row's under "以上" and "未満".
    const auto& texts = surface.texts;
    // Three frame texts and four headings come first. Row i then has its bounds at 7 + 2 i and its
    // count right after, so row 10 is at 27 and 28 and the total at 29.
    const qsizetype firstRow = 7;
    for (int i = 0; i < 11; ++i) {
        const auto& bounds = texts[firstRow + 2 * i];
        const auto& count = texts[firstRow + 2 * i + 1];
        QCOMPARE(bounds.position.x(), 30.0);
        QCOMPARE(count.position.x(), 230.0);
        QCOMPARE(bounds.position.y(), count.position.y());
        QCOMPARE(bounds.points, 18.0);
        const QRectF ink = surface.inkBounds(bounds);
        // The band of the last row ends at 75 + 45 × 11 = 570. No rule is drawn there, as the
        // frame's own comes at 580, but the text is held to the same band as in the other rows.
        const double bandBottom = 75 + 45 * (i + 1);
        if (i == 0) {
            // No rule parts the first row from the bound headings, so its upper limit is their
            // ink.
            QCOMPARE_GE(ink.top(), surface.inkBounds(texts[1]).bottom() + kInkGap);
        } else {
            // Row 1 lies between the rules at 120 and 165. The upper one covers a pixel, so the
            // free band starts at 121, and its middle is 143.
            QCOMPARE_LE(std::abs(ink.center().y() - (bandBottom - 45 + 1 + bandBottom) / 2.0), 1.0);
        }
        QCOMPARE_LE(ink.bottom(), bandBottom - kInkGap);
    }
    // The units above the rule under the headings.
    for (const qsizetype unit : {4, 6})
        QCOMPARE_LE(surface.inkBounds(texts[unit]).bottom(), 60 - kInkGap);

    // The labels stay in the state for the histogram.
    QCOMPARE(state.VariableName, u"年ごとの１２月の気温"_s);
    QCOMPARE(state.VariableUnit, u"(℃)"_s);
    QCOMPARE(state.FrequencyLabel, u"1901年～1950年"_s);
    QCOMPARE(state.FrequencyUnit, u"(回)"_s);
}

// A row's height is 505, the room from y 75 to 580, divided by the class count and rounded down:
// 505 / 11 is 45.9, so 45, and 505 / 40 is 12.6, so 12. The text keeps its 18 points down to rows
// of 45 and is at 5 points in rows of 12.
void FrequencyTableDrawingTest::rowGeometry_data() {
    QTest::addColumn<int>("classCount");
    QTest::addColumn<double>("rowHeight");
    QTest::addColumn<double>("points");

    QTest::newRow("1 class fills the area") << 1 << 505.0 << 18.0;
    QTest::newRow("5 classes, rows of 101") << 5 << 101.0 << 18.0;
    QTest::newRow("11 classes, rows of 45") << 11 << 45.0 << 18.0;
    QTest::newRow("21 classes, rows of 24") << 21 << 24.0 << 16.0;
    QTest::newRow("25 classes, rows of 20") << 25 << 20.0 << 12.5;
    QTest::newRow("26 classes, rows of 19") << 26 << 19.0 << 11.5;
    QTest::newRow("29 classes, rows of 17") << 29 << 17.0 << 9.0;
    QTest::newRow("34 classes, rows of 14") << 34 << 14.0 << 6.0;
    QTest::newRow("40 classes, rows of 12") << 40 << 12.0 << 5.0;
}

void FrequencyTableDrawingTest::rowGeometry() {
    QFETCH(int, classCount);
    QFETCH(double, rowHeight);
    QFETCH(double, points);

    AnalysisState state = TableState(0, 1, classCount);
    RecordingSurface surface;
    DrawFrequencyTable(state, surface);

    const auto classTexts = ClassTexts(surface);
    QCOMPARE(classTexts.size(), classCount);
    QList<double> expectedSeparators;
    // There is one separator fewer than there are classes, and with a single class the expected
    // list stays empty.
    for (int i = 1; i < classCount; ++i)
        expectedSeparators.append(75 + i * rowHeight);
    QCOMPARE(SeparatorYs(surface), expectedSeparators);
    // The two headings' inks are united, so the first row has to clear the lower of them.
    const QRectF headings =
        surface.inkBounds(surface.texts[1]) | surface.inkBounds(surface.texts[2]);
    for (int i = 0; i < classCount; ++i) {
        QCOMPARE(classTexts[i].points, points);
        // Between the rule above (one pixel; under "以上" and "未満" for the
        // first row) and the one below, centred within a pixel or two.
        const double top = i == 0 ? headings.bottom() : 75 + i * rowHeight + 1;
        // With 40 classes, row 1 has its top at 75 + 12 + 1 = 88 and its bottom at 75 + 24 = 99.
        // The ink has to lie within 90 to 97, with its centre no more than 1.5 pixels from 93.5.
        const double bottom = 75 + (i + 1) * rowHeight;
        const QRectF ink = surface.inkBounds(classTexts[i]);
        QVERIFY2(ink.top() >= top + 2 && ink.bottom() <= bottom - 2,
                 qPrintable(u"row %1: ink y %2 to %3 in %4 to %5"_s.arg(i)
                                .arg(ink.top())
                                .arg(ink.bottom())
                                .arg(top)
                                .arg(bottom)));
        // The first row is held to its limits only: what the headings take from its band would put
        // its middle elsewhere.
        if (i != 0)
            QVERIFY2(std::abs(ink.center().y() - (top + bottom) / 2) <= 1.5,
                     qPrintable(u"row %1 off centre: %2"_s.arg(i).arg(ink.center().y())));
    }
    // Every count sits level with its class text, at its size.
    int counts = 0;
    for (const auto& placed : surface.texts) {
        // The total stands at x 230 as well, but below the rule at 580, so the test of y keeps it
        // out. The n-th count is matched with the n-th class text.
        if (placed.position.x() == 230 && placed.position.y() < 580) {
            QCOMPARE(placed.position.y(), classTexts[counts++].position.y());
            QCOMPARE(placed.points, points);
        }
    }
    QCOMPARE(counts, classCount);
}

void FrequencyTableDrawingTest::boundPattern_data() {
    QTest::addColumn<double>("firstValue");
    QTest::addColumn<double>("classWidth");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("width 0.25: two decimals")
        << 1.0 << 0.25 << QStringList{u"1.00 ～ 1.25"_s, u"1.25 ～ 1.50"_s};
    // 0.125 and 0.375 are exact in binary, so 0.13 and 0.38 come from the rounding rule itself and
    // not from an error in the stored number.
    QTest::newRow("width 0.125: two decimals, halves rounded away from zero")
        << 0.0 << 0.125 << QStringList{u"0.00 ～ 0.13"_s, u"0.13 ～ 0.25"_s, u"0.25 ～ 0.38"_s};
    QTest::newRow("width 0.5: one decimal")
        << 2.0 << 0.5 << QStringList{u"2.0 ～ 2.5"_s, u"2.5 ～ 3.0"_s};
    QTest::newRow("whole width keeps the first value's decimals")
        << 2.5 << 5.0 << QStringList{u"2.5 ～ 7.5"_s, u"7.5 ～ 12.5"_s};
    // Whole bounds are padded to three characters. Bounds with decimals are not, as 2.0 ～ 2.5
    // above shows.
    QTest::newRow("whole width: right-aligned in three characters")
        << 0.0 << 2.0 << QStringList{u"  0 ～   2"_s, u"  2 ～   4"_s};
    QTest::newRow("2.25 by 0.5: the first value's two decimals, not 2.3 ～ 2.8")
        << 2.25 << 0.5 << QStringList{u"2.25 ～ 2.75"_s, u"2.75 ～ 3.25"_s};
    // Fifteen significant digits leave fifteen decimals for a number below 1 but fourteen above
    // it, so 1.05555555555556 has one decimal fewer than the bound before it.
    QTest::newRow("0.5555555555555554 by 0.5: fifteen digits, not 0.6 ～ 1.1")
        << 0.5555555555555554 << 0.5
        << QStringList{u"0.555555555555555 ～ 1.05555555555556"_s,
                       u"1.05555555555556 ～ 1.55555555555556"_s};
    // A width of 0.125 brought only two decimals above, while a first value of 0.125 brings three,
    // and to the bounds after it as well.
    QTest::newRow("0.125 by 0.25: three decimals on every bound")
        << 0.125 << 0.25
        << QStringList{u"0.125 ～ 0.375"_s, u"0.375 ～ 0.625"_s, u"0.625 ～ 0.875"_s,
                       u"0.875 ～ 1.125"_s};
    // The last bound, -3 + 2 × 1.5, is exactly zero and is written 0.0, without a sign.
    QTest::newRow("negative first value, width 1.5")
        << -3.0 << 1.5 << QStringList{u"-3.0 ～ -1.5"_s, u"-1.5 ～ 0.0"_s};
    // In binary, -359.02 + 19 × 19 is 1.98000000000002: the table must show
    // the bound the values were counted against.
    QTest::newRow("whole width from a decimal first value shows no binary error")
        << -359.02 << 19.0
        << QStringList{u"-359.02 ～ -340.02"_s, u"-340.02 ～ -321.02"_s, u"-321.02 ～ -302.02"_s,
                       u"-302.02 ～ -283.02"_s, u"-283.02 ～ -264.02"_s, u"-264.02 ～ -245.02"_s,
                       u"-245.02 ～ -226.02"_s, u"-226.02 ～ -207.02"_s, u"-207.02 ～ -188.02"_s,
                       u"-188.02 ～ -169.02"_s, u"-169.02 ～ -150.02"_s, u"-150.02 ～ -131.02"_s,
                       u"-131.02 ～ -112.02"_s, u"-112.02 ～ -93.02"_s,  u"-93.02 ～ -74.02"_s,
                       u"-74.02 ～ -55.02"_s,   u"-55.02 ～ -36.02"_s,   u"-36.02 ～ -17.02"_s,
                       u"-17.02 ～ 1.98"_s,     u"1.98 ～ 20.98"_s};
}

void FrequencyTableDrawingTest::boundPattern() {
    QFETCH(double, firstValue);
    QFETCH(double, classWidth);
    QFETCH(QStringList, rows);

    // The number of expected texts is also the class count, so a data row states its whole table.
    AnalysisState state = TableState(firstValue, classWidth, rows.size());
    RecordingSurface surface;
    DrawFrequencyTable(state, surface);

    QStringList drawn;
    for (const auto& placed : ClassTexts(surface))
        drawn.append(placed.text);
    QCOMPARE(drawn, rows);
}

void FrequencyTableDrawingTest::infiniteWidthStartsAtTheFirstValue() {
    AnalysisState state = TableState(2, std::numeric_limits<double>::infinity(), 1);
    RecordingSurface surface;
    DrawFrequencyTable(state, surface);

    const auto classTexts = ClassTexts(surface);
    QCOMPARE(classTexts.size(), 1);
    // Zero times infinity is NaN, so a lower bound worked out as the first value plus index times
    // width would be lost here. How the infinite upper bound is written is left open.
    QVERIFY2(classTexts[0].text.startsWith(u"  2 ～ "_s), qPrintable(classTexts[0].text));
}

void FrequencyTableDrawingTest::unusableClassCountDrawsNoRows_data() {
    QTest::addColumn<double>("classCount");

    QTest::newRow("-1: first value just above the maximum") << -1.0;
    QTest::newRow("-2") << -2.0;
    QTest::newRow("-3: negative width") << -3.0;
    // A check such as count < 1 is false for NaN and would let it through, so it needs a row of
    // its own.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
}

void FrequencyTableDrawingTest::unusableClassCountDrawsNoRows() {
    QFETCH(double, classCount);

    AnalysisState state = TableState(2, 0.5, classCount);
    // This count must not appear: without a usable class the total, still 0, is the only number
    // drawn.
    state.Frequencies[0] = 7;
    RecordingSurface surface;
    DrawFrequencyTable(state, surface);

    QCOMPARE(DrawnInOrder(surface),
             FrameParts() + HintsHeadingsParts() + QStringList{u"text   0"_s});
    QCOMPARE(surface.texts.last().position.x(), 230.0);
}

void FrequencyTableDrawingTest::lowRowsShrinkTheBoundHeadings_data() {
    QTest::addColumn<int>("classCount");
    QTest::addColumn<double>("headingPoints");

    // The heading size does not fall steadily with the row height: rows of 20 leave the headings
    // 8.5 points, more than the 8 that rows of 24 leave. In rowGeometry's cases the row texts are
    // 12.5 points in the former and 16 in the latter.
    QTest::newRow("11 classes: room under them, 10 points") << 11 << 10.0;
    QTest::newRow("21 classes: rows of 24") << 21 << 8.0;
    QTest::newRow("25 classes: rows of 20") << 25 << 8.5;
    QTest::newRow("40 classes: rows of 12") << 40 << 8.0;
}

void FrequencyTableDrawingTest::lowRowsShrinkTheBoundHeadings() {
    QFETCH(int, classCount);
    QFETCH(double, headingPoints);

    AnalysisState state = TableState(0, 2.5, classCount);
    RecordingSurface surface;
    DrawFrequencyTable(state, surface);

    const RecordingSurface::PlacedText lower = surface.texts[1];
    const RecordingSurface::PlacedText upper = surface.texts[2];
    QCOMPARE(lower.text, u"以上"_s);
    QCOMPARE(upper.text, u"未満"_s);
    QCOMPARE(lower.position.x(), 50.0);
    QCOMPARE(upper.position.x(), 120.0);
    QCOMPARE(lower.position.y(), upper.position.y());
    QCOMPARE(lower.points, headingPoints);
    QCOMPARE(upper.points, headingPoints);

    // Off the rule above them (rows 60 and 61) and above the first row, by two
    // pixels at the least; the first row as large as the others.
    const auto classTexts = ClassTexts(surface);
    const QRectF row = surface.inkBounds(classTexts.first());
    for (const auto& heading : {lower, upper}) {
        const QRectF ink = surface.inkBounds(heading);
        // The rule's lower line covers row 61 and ends at y 62, and two pixels of background make
        // 64.
        QVERIFY2(ink.top() >= 64, qPrintable(QString::number(ink.top())));
        QVERIFY(ink.bottom() + 2 <= row.top());
    }
    QCOMPARE(classTexts.first().points, classTexts.last().points);
}

void FrequencyTableDrawingTest::longBoundsYieldToTheCount() {
    // Seven-character bounds at 18 points would run over the divider at x 170
    // into the counts: 「900000 ～ 1000000」 read 「10000004」.
    AnalysisState state = TableState(0, 100000, 11);
    RecordingSurface surface;
    DrawFrequencyTable(state, surface);

    const auto classTexts = ClassTexts(surface);
    QCOMPARE(classTexts.size(), 11);
    // Row 9 starts at 9 × 100000 and is the first with a seven-character bound, so it is among the
    // widest texts of the column.
    QCOMPARE(classTexts[9].text, u"900000 ～ 1000000"_s);
    bool crowdedWider = false;
    for (const auto& placed : classTexts) {
        // One stretch and size for the whole column, ending clear of the divider.
        QCOMPARE(placed.stretch, classTexts[0].stretch);
        QCOMPARE(placed.points, classTexts[0].points);
        QVERIFY(surface.inkBounds(placed).right() + 2 <= 170);
        // A copy five percent wider shows that the column is condensed no more than it must be.
        // One row coming too near the divider is enough, because the whole column shares one
        // stretch.
        auto wider = placed;
        wider.stretch += 5;
        crowdedWider = crowdedWider || surface.inkBounds(wider).right() + 3 > 170;
    }
    QVERIFY(classTexts[0].stretch < 100);
    QVERIFY(crowdedWider);
    // Each condensed text is followed by the stretch set back to 100, and
    // the counts are drawn at full width.
    const QStringList log = surface.log();
    const qsizetype first = log.indexOf(u"DrawText   0 ～ 100000"_s);
    // The three entries are the text with the calls right before and right after it, so nothing
    // may come between setting the stretch, drawing and setting it back.
    QCOMPARE(log.mid(first - 1, 3),
             (QStringList{u"SetTextStretch %1"_s.arg(classTexts[0].stretch),
                          u"DrawText   0 ～ 100000"_s, u"SetTextStretch 100"_s}));
    for (const auto& placed : surface.texts)
        if (placed.position.x() == 230)
            QCOMPARE(placed.stretch, 100);
}

void FrequencyTableDrawingTest::headingsYield_data() {
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QList<int>>("stretches");
    // In these rows a size below 12 appears only with a stretch of 60: a text is condensed first
    // and then made smaller. The one that is cut, （２０１９年度・第２…, is already at 60 percent and 9
    // points.
    QTest::addColumn<QList<double>>("points");

    QTest::newRow("the hints header: unchanged")
        << kHintsHeader
        << QStringList{u"年ごとの１２月の気温"_s, u"(℃)"_s, u"1901年～1950年"_s, u"(回)"_s}
        << QList<int>{100, 100, 100, 100} << QList<double>{12, 12, 12, 12};
    // Only the name gives way, to 90 percent. The other three texts have room and keep their full
    // width.
    QTest::newRow("the name would run over the divider: condensed")
        << u"ハンドボール投げの記録(m) 人数(人)"_s
        << QStringList{u"ハンドボール投げの記録"_s, u"(m)"_s, u"人数"_s, u"(人)"_s}
        << QList<int>{90, 100, 100, 100} << QList<double>{12, 12, 12, 12};
    // The heading crossed the divider through 「録」 and 「度」, its 「…」 on it.
    QTest::newRow("the handball header: the unit smaller, then cut")
        << u"ハンドボール投げの記録（２０１９年度・第２学年男子）(m) 人数(人)"_s
        << QStringList{u"ハンドボール投げの記録"_s, u"（２０１９年度・第２…"_s, u"人数"_s,
                       u"(人)"_s}
        << QList<int>{90, 60, 100, 100} << QList<double>{12, 9, 12, 12};
    QTest::newRow("20 characters each: condensed and smaller, the corner unit condensed")
        << u"ハンドボール投げの記録ハンドボール投げの(km/h) "
           u"１２月の気温年ごとの１２月の気温年ご（ｍ／ｓ）"_s
        << QStringList{u"ハンドボール投げの記録ハンドボール投げの"_s, u"(km/h)"_s,
                       u"１２月の気温年ごとの１２月の気温年ご"_s, u"（ｍ／ｓ）"_s}
        << QList<int>{60, 100, 60, 90} << QList<double>{10, 12, 10.5, 12};
}

void FrequencyTableDrawingTest::headingsYield() {
    QFETCH(QString, header);
    QFETCH(QStringList, headings);
    QFETCH(QList<int>, stretches);
    QFETCH(QList<double>, points);

    AnalysisState state = TableState(2, 0.5, 11);
    state.DataLines[0] = header;
    RecordingSurface surface;
    DrawFrequencyTable(state, surface);

    // After "合 計", "以上" and "未満": name, its unit, label, its unit.
    const QList<RecordingSurface::PlacedText> drawn = surface.texts.mid(3, 4);
    QList<QRectF> inks;
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(drawn[k].text, headings[k]);
        QCOMPARE(drawn[k].stretch, stretches[k]);
        QCOMPARE(drawn[k].points, points[k]);
        inks.append(surface.inkBounds(drawn[k]));
        // Between the rules over and under the headings (rows 10 and 11, 60
        // and 61), and each in its column: clear of the divider or the edge.
        QVERIFY(inks[k].top() >= 14 && inks[k].bottom() <= 58);
        // The divider covers x 170 to 171, so the right column's ink may start at 173. The surface
        // is 325 wide, which puts the last allowed edge at 323.
        QVERIFY(k < 2 ? inks[k].right() + 2 <= 170
                      : inks[k].left() >= 173 && inks[k].right() <= 323);
    }
    // A heading and its unit stay apart, down or across.
    for (const int k : {0, 2}) {
        const QRectF& heading = inks[k];
        const QRectF& unit = inks[k + 1];
        QVERIFY(heading.bottom() + 2 <= unit.top() || heading.right() + 2 <= unit.left());
    }
}

void FrequencyTableDrawingTest::megabyteHeadingsAreCut() {
    // Only a beginning of such a line is ever measured.
    AnalysisState state = TableState(2, 0.5, 11);
    // Each half is 1048576 characters long and has no unit. The label is still looked for at index
    // 5, so the place of the name's unit, index 4, has to be filled even then.
    state.DataLines[0] = QString(1 << 20, u'年') + u" "_s + QString(1 << 20, u'数');
    RecordingSurface surface;
    DrawFrequencyTable(state, surface);

    const auto name = surface.texts[3];
    const auto label = surface.texts[5];
    QVERIFY2(name.text.endsWith(u"年…"_s) && name.text.size() < 40, qPrintable(name.text));
    QVERIFY2(label.text.endsWith(u"数…"_s) && label.text.size() < 40, qPrintable(label.text));
    QVERIFY(surface.inkBounds(name).right() + 2 <= 170);
    // The label is bounded by the surface's right edge at x 325, not by the divider.
    QVERIFY(surface.inkBounds(label).right() + 2 <= 325);
}

void FrequencyTableDrawingTest::drawingCarriesOutItsLayout_data() {
    QTest::addColumn<double>("firstValue");
    QTest::addColumn<double>("classWidth");
    QTest::addColumn<double>("classCount");
    QTest::addColumn<QString>("header");

    QTest::newRow("start-up: the frame only") << 2.0 << 0.5 << 0.0 << kHintsHeader;
    QTest::newRow("the hints example") << 2.0 << 0.5 << 11.0 << kHintsHeader;
    QTest::newRow("40 low rows under smaller bound headings")
        << 0.0 << 2.5 << 40.0 << u"x(y) 度数(人)"_s;
    QTest::newRow("condensed bounds and cut headings")
        << -1234.5 << 0.5 << 5.0
        << u"ハンドボール投げの記録ハンドボール投げの(km/h) "
           u"１２月の気温年ごとの１２月の気温年ご（ｍ／ｓ）"_s;
    QTest::newRow("no usable class: headings and total") << 2.0 << 0.5 << -1.0 << kHintsHeader;
}

void FrequencyTableDrawingTest::drawingCarriesOutItsLayout() {
    QFETCH(double, firstValue);
    QFETCH(double, classWidth);
    QFETCH(double, classCount);
    QFETCH(QString, header);

    AnalysisState state = TableState(firstValue, classWidth, classCount);
    state.DataLines[0] = header;
    RecordingSurface surface;
    DrawFrequencyTable(state, surface);
    // The layout is worked out a second time from the same state, with a query of its own. The
    // recorded texts and lines must then match it one by one, in its order.
    TextInkQuery query;
    const FrequencyTableLayout layout = LayOutFrequencyTable(TableContentOf(state), query);

    QList<PictureText> texts = {layout.totalHeading, layout.lowerHeading, layout.upperHeading};
    QList<PictureLine> lines = layout.frame;
    // This is not the same as having rows: with a class count of -1 the headings and the total are
    // still expected, around an empty list of rows.
    if (layout.classes) {
        texts.append({layout.headings.begin(), layout.headings.end()});
        for (const TableRowLayout& row : layout.rows) {
            texts << row.bounds << row.count;
            // The separators go after the complete frame, row by row, since the comparison at the
            // end depends on the order of the lines.
            if (row.separator)
                lines.append(*row.separator);
        }
        texts.append(layout.total);
    }
    QCOMPARE(surface.texts.size(), texts.size());
    for (qsizetype k = 0; k < texts.size(); ++k) {
        const auto& drawn = surface.texts[k];
        QCOMPARE(drawn.text, texts[k].text);
        QCOMPARE(drawn.position, texts[k].position);
        QCOMPARE(drawn.points, texts[k].points);
        QCOMPARE(drawn.stretch, texts[k].stretch);
        // The ink measured from the recorded text must be the ink the layout reckoned with, or the
        // gaps it left would not be the gaps on the surface.
        QCOMPARE(surface.inkBounds(drawn), texts[k].ink);
    }
    QList<PictureLine> drawnLines;
    for (const auto& line : surface.callsOf(RecordingSurface::Kind::DrawLine)) {
        QCOMPARE(line.color, kLineColor);
        drawnLines.append(LineBy(line.x, line.y, line.dx, line.dy));
    }
    QCOMPARE(drawnLines, lines);
}

void FrequencyTableDrawingTest::everyTextKeepsItsGapAtEveryPixelRatio_data() {
    QTest::addColumn<AnalysisState>("state");

    QTest::newRow("start-up: the frame only") << TableState(2, 0.5, 0);
    AnalysisState hints = TableState(2, 0.5, 11);
    const int counts[] = {1, 2, 5, 8, 10, 9, 7, 4, 2, 1, 1};
    std::copy(std::begin(counts), std::end(counts), hints.Frequencies.begin());
    hints.TotalCount = 50;
    QTest::newRow("the hints example") << hints;
    // The row rules ran through the tops of the digits: 「7」 read as 「T」.
    QTest::newRow("199 scores, 0 / 2.5: 40 classes") << FixtureState(u"scores199.txt"_s, 0, 2.5);
    // With 505 pixels for the rows, 40, 34, 29 and 25 classes give rows of 12, 14, 17 and 20
    // pixels, so these fixtures go through the low rows where a text has the least room.
    QTest::newRow("199 scores, 0 / 3: 34 classes") << FixtureState(u"scores199.txt"_s, 0, 3);
    QTest::newRow("199 scores, 0 / 3.5: 29 classes") << FixtureState(u"scores199.txt"_s, 0, 3.5);
    QTest::newRow("199 scores, 0 / 4: 25 classes") << FixtureState(u"scores199.txt"_s, 0, 4);
    // 「900000 ～ 1000000」 ran over the divider into its count.
    QTest::newRow("city populations, 0 / 100000") << FixtureState(u"populations.txt"_s, 0, 100000);
    // The heading ran over the divider through 「録」 and 「度」.
    QTest::newRow("the handball header, 10 / 2") << FixtureState(u"handball.txt"_s, 10, 2);
    // Both shortages at once: -1234.5 is seven characters wide, and 40 classes leave rows of 12
    // pixels.
    QTest::newRow("seven-character bounds in 40 classes") << TableState(-1234.5, 0.5, 40);
    AnalysisState longest = TableState(-1234.5, 100, 3);
    longest.DataLines[0] = u"ハンドボール投げの記録ハンドボール投げの(km/h) "
                           u"１２月の気温年ごとの１２月の気温年ご（ｍ／ｓ）"_s;
    longest.Frequencies[0] = 199;
    longest.TotalCount = 199;
    QTest::newRow("twenty-character labels, six-character units, 199 in one class") << longest;
    AnalysisState edge = TableState(-1.5, 0.05, 6);
    edge.DataLines[0] = u"0Ｑ１数回点長y() y8g月投ボ点記温投温５重点ｇｊy0２b(ｍ)"_s;
    QTest::newRow("a label condensed and smaller up to the right edge") << edge;
}

void FrequencyTableDrawingTest::everyTextKeepsItsGapAtEveryPixelRatio() {
    QFETCH(AnalysisState, state);

    RecordingSurface surface;
    DrawFrequencyTable(state, surface);
    // TooClose finds no fault in an empty list, so a drawing without texts would otherwise pass.
    QVERIFY(!surface.texts.isEmpty());
    // The window's ratios, and 3 for a saved picture replayed.
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        const QString fault = TooClose(surface, ratio);
        QVERIFY2(fault.isEmpty(), qPrintable(u"at %1 ×: "_s.arg(ratio) + fault));
    }
}

void FrequencyTableDrawingTest::generatedTablesKeepTheirGapsAsPainted() {
    // Painted, not modelled: a few generated tables at every pixel ratio, with
    // long headings, seven-character bounds and any number of classes.
    const QString characters =
        u"年月日気温記録身長体重得点人数回ハンドボール投げ５０ｍ走の１２ｇｙｊ"
        u"abcgjqy0123456789～・ー々ゃ"_s;
    static const double kWidths[] = {0.05, 0.25, 0.5, 1, 2.5, 5, 100, 100000};
    // The fixed seed gives the same twelve tables on each run, so a failure can be repeated. A
    // random call added or moved changes the tables made after it.
    QRandomGenerator random(20261222);
    const auto text = [&](int longest) {
        QString made;
        // bounded leaves out its upper limit, so the length is 0 to longest, and a heading or unit
        // can also come out empty.
        for (int n = random.bounded(longest + 1); n > 0; --n)
            made += characters.at(random.bounded(static_cast<int>(characters.size())));
        return made;
    };
    for (int n = 0; n < 12; ++n) {
        const double width = kWidths[random.bounded(static_cast<int>(std::size(kWidths)))];
        // The first value is a multiple of the width within about 1000 of zero. With a width of
        // 2.5, a raw 123.4 gives round(49.36) × 2.5 = 122.5. With a width of 100000 the quotient
        // is at most 0.01, so the table starts at zero.
        const double first = std::round((random.generateDouble() * 2 - 1) * 1000 / width) * width;
        AnalysisState state = TableState(first, width, 1 + random.bounded(40));
        // The name's unit stands in ASCII brackets and the label's in full-width ones, so both
        // forms are split in each table.
        state.DataLines[0] =
            text(20) + u"("_s + text(4) + u") "_s + text(20) + u"（"_s + text(4) + u"）"_s;
        // The count is stored first and the stored value is then added, so the total is the sum of
        // what the rows show. Each count stays below 200 / n + 1, which is 6 for 40 classes, and
        // the total therefore below 240, within three characters.
        for (int k = 0; k < state.ClassCount; ++k)
            state.TotalCount += state.Frequencies[k] = random.bounded(200 / state.ClassCount + 1);
        RecordingSurface surface;
        DrawFrequencyTable(state, surface);
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
            const QString fault = TooClose(surface, ratio);
            // The message gives the first value, the width, the class count and the header, with
            // which the table can be rebuilt as a row of the test above.
            QVERIFY2(fault.isEmpty(),
                     qPrintable(u"%1 / %2, %3 classes, 「%4」 at %5 ×: "_s.arg(first)
                                    .arg(width)
                                    .arg(state.ClassCount)
                                    .arg(state.DataLines[0])
                                    .arg(ratio) +
                                fault));
        }
    }
}

// QTEST_MAIN makes the application object before it runs the tests, and Qt's fonts cannot be used
// without one.
QTEST_MAIN(FrequencyTableDrawingTest)
#include "tst_frequencytabledrawing.moc"
