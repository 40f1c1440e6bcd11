#include "analysisstate.h"
#include "frequencytabledrawing.h"
#include "recordingsurface.h"

#include <limits>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kHintsHeader = u"年ごとの１２月の気温(℃) 1901年～1950年(回)"_s;

// The fixed frame every drawing starts with, also the whole start-up picture.
QStringList FrameLog() {
    return {
        u"Clear"_s,
        u"DrawLine 10 11 310 0 #030000"_s,
        u"DrawLine 10 10 310 0 #030000"_s,
        u"DrawLine 10 61 310 0 #030000"_s,
        u"DrawLine 10 60 310 0 #030000"_s,
        u"DrawLine 10 580 310 0 #030000"_s,
        u"DrawLine 10 581 310 0 #030000"_s,
        u"DrawLine 10 610 310 0 #030000"_s,
        u"DrawLine 10 611 310 0 #030000"_s,
        u"DrawLine 170 10 0 600 #030000"_s,
        u"SetFontSize 18"_s,
        u"SetTextPosition 50 583"_s,
        u"DrawText 合 計"_s,
        u"SetFontSize 10"_s,
        u"SetTextPosition 50 63"_s,
        u"DrawText 以上"_s,
        u"SetTextPosition 120 63"_s,
        u"DrawText 未満"_s,
    };
}

QStringList HintsHeadingsLog() {
    return {
        u"SetFontSize 12"_s,
        u"SetTextPosition 15 20"_s,
        u"DrawText 年ごとの１２月の気温"_s,
        u"SetTextPosition 105 40"_s,
        u"DrawText (℃)"_s,
        u"SetTextPosition 180 20"_s,
        u"DrawText 1901年～1950年"_s,
        u"SetTextPosition 275 40"_s,
        u"DrawText (回)"_s,
    };
}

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
    for (const auto& placed : surface.texts)
        if (placed.position.x() == 30)
            found.append(placed);
    return found;
}

// Row separators: level lines inside the class area, between the frame lines.
QList<double> SeparatorYs(const RecordingSurface& surface) {
    QList<double> ys;
    for (const auto& line : surface.callsOf(RecordingSurface::Kind::DrawLine))
        if (line.dy == 0 && line.y > 61 && line.y < 580)
            ys.append(line.y);
    return ys;
}

} // namespace

class FrequencyTableDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void startUpDrawsTheFrameOnly();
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
};

void FrequencyTableDrawingTest::startUpDrawsTheFrameOnly() {
    AnalysisState state = TableState(2, 0.5, 0);
    RecordingSurface surface;
    DrawFrequencyTable(state, surface);

    QCOMPARE(surface.log(), FrameLog());
    // The header is split only for a table with classes.
    QVERIFY(state.VariableName.isEmpty());
    QVERIFY(state.FrequencyUnit.isEmpty());
}

void FrequencyTableDrawingTest::hintsExampleDrawsEveryCallInOrder() {
    AnalysisState state = TableState(2, 0.5, 11);
    const int counts[] = {1, 2, 5, 8, 10, 9, 7, 4, 2, 1, 1};
    std::copy(std::begin(counts), std::end(counts), state.Frequencies.begin());
    state.Frequencies[11] = 99; // beyond the last class: never shown
    state.TotalCount = 50;

    struct Row {
        QString y;
        QString bounds;
        QString count;
    };
    // RowHeight 45: texts lowered by 13.5 in each row, separators at 75 + 45 i.
    const Row rows[] = {
        {u"85.5"_s, u"2.0 ～ 2.5"_s, u"  1"_s},  {u"130.5"_s, u"2.5 ～ 3.0"_s, u"  2"_s},
        {u"175.5"_s, u"3.0 ～ 3.5"_s, u"  5"_s}, {u"220.5"_s, u"3.5 ～ 4.0"_s, u"  8"_s},
        {u"265.5"_s, u"4.0 ～ 4.5"_s, u" 10"_s}, {u"310.5"_s, u"4.5 ～ 5.0"_s, u"  9"_s},
        {u"355.5"_s, u"5.0 ～ 5.5"_s, u"  7"_s}, {u"400.5"_s, u"5.5 ～ 6.0"_s, u"  4"_s},
        {u"445.5"_s, u"6.0 ～ 6.5"_s, u"  2"_s}, {u"490.5"_s, u"6.5 ～ 7.0"_s, u"  1"_s},
        {u"535.5"_s, u"7.0 ～ 7.5"_s, u"  1"_s},
    };
    const QString separators[] = {u""_s,    u"120"_s, u"165"_s, u"210"_s, u"255"_s, u"300"_s,
                                  u"345"_s, u"390"_s, u"435"_s, u"480"_s, u"525"_s};

    QStringList expected = FrameLog() + HintsHeadingsLog();
    expected << u"SetFontSize 18"_s;
    for (int i = 0; i < 11; ++i) {
        expected << u"SetTextPosition 30 "_s + rows[i].y << u"DrawText "_s + rows[i].bounds
                 << u"SetTextPosition 230 "_s + rows[i].y << u"DrawText "_s + rows[i].count;
        if (i != 0)
            expected << u"DrawLine 10 "_s + separators[i] + u" 310 0 #030000"_s;
    }
    expected << u"SetTextPosition 230 582"_s << u"DrawText  50"_s;

    RecordingSurface surface;
    DrawFrequencyTable(state, surface);
    QCOMPARE(surface.log(), expected);

    // The labels stay in the state for the histogram.
    QCOMPARE(state.VariableName, u"年ごとの１２月の気温"_s);
    QCOMPARE(state.VariableUnit, u"(℃)"_s);
    QCOMPARE(state.FrequencyLabel, u"1901年～1950年"_s);
    QCOMPARE(state.FrequencyUnit, u"(回)"_s);
}

void FrequencyTableDrawingTest::rowGeometry_data() {
    QTest::addColumn<int>("classCount");
    QTest::addColumn<double>("rowHeight");
    QTest::addColumn<double>("firstTextY");
    QTest::addColumn<double>("points");

    QTest::newRow("1 class fills the area, text centred at 315.5") << 1 << 505.0 << 315.5 << 18.0;
    QTest::newRow("5 classes, rows of 101") << 5 << 101.0 << 113.5 << 18.0;
    QTest::newRow("10 classes, rows of 50") << 10 << 50.0 << 88.0 << 18.0;
    QTest::newRow("11 classes, rows of 45") << 11 << 45.0 << 85.5 << 18.0;
    QTest::newRow("24 classes, rows of 21: the last that keep 18 points")
        << 24 << 21.0 << 73.5 << 18.0;
    QTest::newRow("26 classes, last rows lowered by half a pixel, text smaller")
        << 26 << 19.0 << 72.5 << 17.5;
    QTest::newRow("27 classes, rows as high as the text, text smaller")
        << 27 << 18.0 << 72.0 << 16.0;
    QTest::newRow("40 classes, rows lower than the text, text smaller")
        << 40 << 12.0 << 72.0 << 10.5;
}

void FrequencyTableDrawingTest::rowGeometry() {
    QFETCH(int, classCount);
    QFETCH(double, rowHeight);
    QFETCH(double, firstTextY);
    QFETCH(double, points);

    AnalysisState state = TableState(0, 1, classCount);
    RecordingSurface surface;
    DrawFrequencyTable(state, surface);

    // Smaller rows keep their text positions.
    const auto classTexts = ClassTexts(surface);
    QCOMPARE(classTexts.size(), classCount);
    QList<double> expectedSeparators;
    for (int i = 0; i < classCount; ++i) {
        QCOMPARE(classTexts[i].position.y(), firstTextY + i * rowHeight);
        QCOMPARE(classTexts[i].points, points);
        if (i != 0)
            expectedSeparators.append(75 + i * rowHeight);
    }
    QCOMPARE(SeparatorYs(surface), expectedSeparators);
    // Every count sits level with its class text, at its size; the total
    // keeps 18 points.
    int counts = 0;
    for (const auto& placed : surface.texts) {
        if (placed.position.x() == 230 && placed.position.y() < 580) {
            QCOMPARE(placed.position.y(), firstTextY + counts++ * rowHeight);
            QCOMPARE(placed.points, points);
        }
    }
    QCOMPARE(counts, classCount);
    QCOMPARE(surface.texts.last().position, QPointF(230, 582));
    QCOMPARE(surface.texts.last().points, 18.0);
}

void FrequencyTableDrawingTest::boundPattern_data() {
    QTest::addColumn<double>("firstValue");
    QTest::addColumn<double>("classWidth");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("width 0.25: two decimals")
        << 1.0 << 0.25 << QStringList{u"1.00 ～ 1.25"_s, u"1.25 ～ 1.50"_s};
    QTest::newRow("width 0.125: two decimals, halves rounded away from zero")
        << 0.0 << 0.125 << QStringList{u"0.00 ～ 0.13"_s, u"0.13 ～ 0.25"_s, u"0.25 ～ 0.38"_s};
    QTest::newRow("width 0.5: one decimal")
        << 2.0 << 0.5 << QStringList{u"2.0 ～ 2.5"_s, u"2.5 ～ 3.0"_s};
    QTest::newRow("whole width keeps the first value's decimals")
        << 2.5 << 5.0 << QStringList{u"2.5 ～ 7.5"_s, u"7.5 ～ 12.5"_s};
    QTest::newRow("whole width: right-aligned in three characters")
        << 0.0 << 2.0 << QStringList{u"  0 ～   2"_s, u"  2 ～   4"_s};
    QTest::newRow("2.25 by 0.5: the first value's two decimals, not 2.3 ～ 2.8")
        << 2.25 << 0.5 << QStringList{u"2.25 ～ 2.75"_s, u"2.75 ～ 3.25"_s};
    QTest::newRow("0.5555555555555554 by 0.5: fifteen digits, not 0.6 ～ 1.1")
        << 0.5555555555555554 << 0.5
        << QStringList{u"0.555555555555555 ～ 1.05555555555556"_s,
                       u"1.05555555555556 ～ 1.55555555555556"_s};
    QTest::newRow("0.125 by 0.25: three decimals on every bound")
        << 0.125 << 0.25
        << QStringList{u"0.125 ～ 0.375"_s, u"0.375 ～ 0.625"_s, u"0.625 ～ 0.875"_s,
                       u"0.875 ～ 1.125"_s};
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
    QVERIFY2(classTexts[0].text.startsWith(u"  2 ～ "_s), qPrintable(classTexts[0].text));
}

void FrequencyTableDrawingTest::unusableClassCountDrawsNoRows_data() {
    QTest::addColumn<double>("classCount");

    QTest::newRow("-1: first value just above the maximum") << -1.0;
    QTest::newRow("-2") << -2.0;
    QTest::newRow("-3: negative width") << -3.0;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
}

void FrequencyTableDrawingTest::unusableClassCountDrawsNoRows() {
    QFETCH(double, classCount);

    AnalysisState state = TableState(2, 0.5, classCount);
    state.Frequencies[0] = 7;
    RecordingSurface surface;
    DrawFrequencyTable(state, surface);

    const QStringList total = {u"SetFontSize 18"_s, u"SetTextPosition 230 582"_s,
                               u"DrawText   0"_s};
    QCOMPARE(surface.log(), FrameLog() + HintsHeadingsLog() + total);
}

void FrequencyTableDrawingTest::lowRowsShrinkTheBoundHeadings_data() {
    QTest::addColumn<int>("classCount");
    QTest::addColumn<double>("headingPoints");

    QTest::newRow("20 classes: the first row well below, 10 points") << 20 << 10.0;
    QTest::newRow("21 classes: the first row at y 75") << 21 << 9.0;
    QTest::newRow("27 classes: rows at 16 points from y 72") << 27 << 7.0;
    QTest::newRow("40 classes: rows at 10.5 points") << 40 << 7.0;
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
    QCOMPARE(lower.position, QPointF(50, 63));
    QCOMPARE(upper.text, u"未満"_s);
    QCOMPARE(upper.position, QPointF(120, 63));
    QCOMPARE(lower.points, headingPoints);
    QCOMPARE(upper.points, headingPoints);

    // Clear of the first row by two pixels; half a point larger, one of them
    // would touch it.
    const auto firstRow = ClassTexts(surface).first();
    const QRectF row = surface.inkBounds(firstRow);
    const auto apart = [&](RecordingSurface::PlacedText heading, double points) {
        heading.points = points;
        const QRectF ink = surface.inkBounds(heading);
        return ink.bottom() + 2 <= row.top() || ink.right() + 2 <= row.left() ||
               row.right() + 2 <= ink.left();
    };
    QVERIFY(apart(lower, headingPoints) && apart(upper, headingPoints));
    if (headingPoints < 10)
        QVERIFY(!apart(lower, headingPoints + 0.5) || !apart(upper, headingPoints + 0.5));
}

void FrequencyTableDrawingTest::longBoundsYieldToTheCount() {
    // Seven-character bounds at 18 points would run into the counts at x 230.
    AnalysisState state = TableState(-1234.5, 0.5, 5);
    RecordingSurface surface;
    DrawFrequencyTable(state, surface);

    const auto classTexts = ClassTexts(surface);
    QCOMPARE(classTexts.size(), 5);
    QCOMPARE(classTexts[0].text, u"-1234.5 ～ -1234.0"_s);
    bool crowdedWider = false;
    for (const auto& placed : classTexts) {
        // One stretch for the whole column, the least that clears every count.
        QCOMPARE(placed.stretch, 95);
        QCOMPARE(placed.points, 18.0);
        auto wider = placed;
        wider.stretch = 100;
        crowdedWider =
            crowdedWider ||
            surface.inkBounds(wider).right() + 2 >
                surface.inkBounds({{230, placed.position.y()}, 18, Qt::black, u"  0"_s}).left();
    }
    QVERIFY(crowdedWider);
    // Each condensed text is followed by the stretch set back to 100, and
    // the counts are drawn at full width.
    const QStringList log = surface.log();
    const qsizetype first = log.indexOf(u"DrawText -1234.5 ～ -1234.0"_s);
    QCOMPARE(log.mid(first - 1, 4),
             (QStringList{u"SetTextStretch 95"_s, u"DrawText -1234.5 ～ -1234.0"_s,
                          u"SetTextStretch 100"_s, u"SetTextPosition 230 113.5"_s}));
    for (const auto& placed : surface.texts)
        if (placed.position.x() == 230)
            QCOMPARE(placed.stretch, 100);
}

void FrequencyTableDrawingTest::headingsYield_data() {
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QList<int>>("stretches");

    QTest::newRow("the hints header: unchanged")
        << kHintsHeader
        << QStringList{u"年ごとの１２月の気温"_s, u"(℃)"_s, u"1901年～1950年"_s, u"(回)"_s}
        << QList<int>{100, 100, 100, 100};
    QTest::newRow("the name would run into 人数: condensed")
        << u"ハンドボール投げの記録(m) 人数(人)"_s
        << QStringList{u"ハンドボール投げの記録"_s, u"(m)"_s, u"人数"_s, u"(人)"_s}
        << QList<int>{95, 100, 100, 100};
    QTest::newRow("20 characters each: cut short, the corner unit condensed")
        << u"ハンドボール投げの記録ハンドボール投げの(km/h) "
           u"１２月の気温年ごとの１２月の気温年ご（ｍ／ｓ）"_s
        << QStringList{u"ハンドボール投げの記録ハンドボール…"_s, u"(km/h)"_s,
                       u"１２月の気温年ごとの１２月の気温…"_s, u"（ｍ／ｓ）"_s}
        << QList<int>{60, 100, 60, 95};
}

void FrequencyTableDrawingTest::headingsYield() {
    QFETCH(QString, header);
    QFETCH(QStringList, headings);
    QFETCH(QList<int>, stretches);

    AnalysisState state = TableState(2, 0.5, 11);
    state.DataLines[0] = header;
    RecordingSurface surface;
    DrawFrequencyTable(state, surface);

    const QList<QPointF> positions = {{15, 20}, {105, 40}, {180, 20}, {275, 40}};
    QList<RecordingSurface::PlacedText> drawn;
    for (const auto& placed : surface.texts)
        if (positions.contains(placed.position))
            drawn.append(placed);
    QCOMPARE(drawn.size(), 4);
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(drawn[k].position, positions[k]);
        QCOMPARE(drawn[k].text, headings[k]);
        QCOMPARE(drawn[k].stretch, stretches[k]);
        QCOMPARE(drawn[k].points, 12.0);
    }
    // Each ends before the one to its right on its line, or at the edge.
    QVERIFY(surface.inkBounds(drawn[0]).right() + 2 <= surface.inkBounds(drawn[2]).left());
    QVERIFY(surface.inkBounds(drawn[1]).right() + 2 <= surface.inkBounds(drawn[3]).left());
    QVERIFY(surface.inkBounds(drawn[2]).right() <= 325);
    QVERIFY(surface.inkBounds(drawn[3]).right() <= 325);
}

void FrequencyTableDrawingTest::megabyteHeadingsAreCut() {
    // Only a beginning of such a line is ever measured.
    AnalysisState state = TableState(2, 0.5, 11);
    state.DataLines[0] = QString(1 << 20, u'年') + u" "_s + QString(1 << 20, u'数');
    RecordingSurface surface;
    DrawFrequencyTable(state, surface);

    const auto name = std::find_if(surface.texts.begin(), surface.texts.end(),
                                   [](const auto& t) { return t.position == QPointF(15, 20); });
    const auto label = std::find_if(surface.texts.begin(), surface.texts.end(),
                                    [](const auto& t) { return t.position == QPointF(180, 20); });
    QVERIFY(name != surface.texts.end() && label != surface.texts.end());
    QVERIFY2(name->text.endsWith(u"年…"_s) && name->text.size() < 40, qPrintable(name->text));
    QVERIFY2(label->text.endsWith(u"数…"_s) && label->text.size() < 40, qPrintable(label->text));
    QVERIFY(surface.inkBounds(*name).right() + 2 <= surface.inkBounds(*label).left());
    QVERIFY(surface.inkBounds(*label).right() <= 325);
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
    TextInkQuery query;
    const FrequencyTableLayout layout = LayOutFrequencyTable(state, query);

    QList<ChartText> texts = {layout.totalHeading, layout.lowerHeading, layout.upperHeading};
    QList<ChartLine> lines = layout.frame;
    if (layout.classes) {
        texts.append({layout.headings.begin(), layout.headings.end()});
        for (const TableRowLayout& row : layout.rows) {
            texts << row.bounds << row.count;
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
        QCOMPARE(surface.inkBounds(drawn), texts[k].ink);
    }
    QList<ChartLine> drawnLines;
    for (const auto& line : surface.callsOf(RecordingSurface::Kind::DrawLine)) {
        QCOMPARE(line.color, kLineColor);
        drawnLines.append({line.x, line.y, line.dx, line.dy});
    }
    QCOMPARE(drawnLines, lines);
}

QTEST_MAIN(FrequencyTableDrawingTest)
#include "tst_frequencytabledrawing.moc"
