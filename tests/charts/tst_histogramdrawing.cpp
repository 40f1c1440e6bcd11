#include "analysisstate.h"
#include "histogramdrawing.h"
#include "inkgap.h"
#include "recordingsurface.h"

#include <cmath>
#include <limits>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(AnalysisState)

namespace {

using Kind = RecordingSurface::Kind;

const QColor kOrange(0xFF, 0x80, 0x00);

AnalysisState HistogramState(double classCount, double barWidth, int lineCount,
                             std::initializer_list<int> counts = {}) {
    AnalysisState state;
    state.LineCount = lineCount;
    state.DataLoaded = 1;
    state.FirstValue = 0;
    state.ClassWidth = 1;
    state.ClassCount = classCount;
    state.BarWidth = barWidth;
    std::copy(counts.begin(), counts.end(), state.Frequencies.begin());
    state.FrequencyLabel = u"1901年～1950年"_s;
    state.VariableUnit = u"(℃)"_s;
    state.FrequencyUnit = u"(回)"_s;
    return state;
}

// Upright lines other than the two of the vertical axis.
QList<double> VerticalGridXs(const RecordingSurface& surface) {
    QList<double> xs;
    for (const auto& line : surface.callsOf(Kind::DrawLine))
        if (line.dx == 0 && line.x != 49 && line.x != 50) {
            if (line.y != 580 || line.dy != -570)
                return {-1}; // a grid line that does not span the plot
            xs.append(line.x);
        }
    return xs;
}

// Level lines other than the rows of the horizontal axis.
QList<double> HorizontalGridYs(const RecordingSurface& surface) {
    QList<double> ys;
    for (const auto& line : surface.callsOf(Kind::DrawLine))
        if (line.dy == 0 && line.y != 580 && line.y != 581) {
            if (line.x != 50 || line.dx != 435)
                return {-1};
            ys.append(line.y);
        }
    return ys;
}

QList<RecordingSurface::PlacedText> TextsWhere(const RecordingSurface& surface,
                                               bool (*where)(const QPointF&)) {
    QList<RecordingSurface::PlacedText> found;
    for (const auto& placed : surface.texts)
        if (where(placed.position))
            found.append(placed);
    return found;
}

QList<RecordingSurface::PlacedText> ValueLabels(const RecordingSurface& surface) {
    return TextsWhere(surface, [](const QPointF& p) { return p.y() == 580; });
}

QList<RecordingSurface::PlacedText> FrequencyLabels(const RecordingSurface& surface) {
    return TextsWhere(surface, [](const QPointF& p) { return p.x() == 22; });
}

int PositionsWhere(const RecordingSurface& surface, bool (*where)(double x, double y)) {
    int n = 0;
    for (const auto& call : surface.callsOf(Kind::SetTextPosition))
        n += where(call.x, call.y) ? 1 : 0;
    return n;
}

bool AllNumbersFinite(const RecordingSurface& surface) {
    for (const auto& call : surface.calls)
        for (double v : {call.x, call.y, call.dx, call.dy})
            if (!std::isfinite(v))
                return false;
    return true;
}

} // namespace

class HistogramDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void startUpDrawsTheAxesOnly();
    void oneClassDrawsEveryCallInOrder();
    void hintsExample();
    void hintsExampleDrawsEveryCallInOrder();
    void valueLabelsAreTheCountedBounds();
    void valueLabelSpacing_data();
    void valueLabelSpacing();
    void frequencyLabelSpacing_data();
    void frequencyLabelSpacing();
    void tallBarRescalesTheFrequencyAxis_data();
    void tallBarRescalesTheFrequencyAxis();
    void unusableClassCount_data();
    void unusableClassCount();
    void crowdedValueLabelsYield_data();
    void crowdedValueLabelsYield();
    void titlesEndAtTheEdge_data();
    void titlesEndAtTheEdge();
    void frequencyUnitYieldsToTheTopLabel();
    void drawingCarriesOutItsLayout_data();
    void drawingCarriesOutItsLayout();
    void valueLabelsKeepTheFirstValuesDecimals_data();
    void valueLabelsKeepTheFirstValuesDecimals();
};

void HistogramDrawingTest::startUpDrawsTheAxesOnly() {
    AnalysisState state = HistogramState(0, 33, 51, {4});
    state.UnitHeight = 7;
    RecordingSurface surface;
    DrawHistogram(state, surface);

    QCOMPARE(surface.log(), (QStringList{
                                u"Clear"_s,
                                u"DrawLine 50 580 435 0 #030000"_s,
                                u"DrawLine 50 581 435 0 #030000"_s,
                                u"DrawLine 50 580 0 -570 #030000"_s,
                                u"DrawLine 49 580 0 -570 #030000"_s,
                            }));
    QCOMPARE(state.UnitHeight, 7.0);
}

void HistogramDrawingTest::oneClassDrawsEveryCallInOrder() {
    // Three values, two of them in the one class: UnitHeight floor(570 / 2.67).
    AnalysisState state = HistogramState(1, 145, 4, {2});
    state.FirstValue = 10;
    state.ClassWidth = 5;
    RecordingSurface surface;
    DrawHistogram(state, surface);

    QCOMPARE(surface.log(), (QStringList{
                                u"Clear"_s,
                                u"DrawLine 50 580 435 0 #030000"_s,
                                u"DrawLine 50 581 435 0 #030000"_s,
                                u"DrawLine 50 580 0 -570 #030000"_s,
                                u"DrawLine 49 580 0 -570 #030000"_s,
                                u"SetForeColor #FF8000"_s,
                                u"FillBox 195 580 145 -426 #FF8000"_s,
                                u"SetFontSize 18"_s,
                                u"SetTextPosition 180 10"_s,
                                u"DrawText 1901年～1950年"_s,
                                u"SetForeColor #000000"_s,
                                u"SetFontSize 12"_s,
                                u"SetTextPosition 450 605"_s,
                                u"DrawText (℃)"_s,
                                u"SetTextPosition 0 0"_s,
                                u"DrawText (回)"_s,
                                u"SetFontSize 16"_s,
                                // " 20" would end 0.7 pixels beyond the edge.
                                u"SetTextStretch 95"_s,
                                u"DrawLine 195 580 0 -570 #030000"_s,
                                u"SetTextPosition 179 580"_s,
                                u"DrawText  10"_s,
                                u"DrawLine 340 580 0 -570 #030000"_s,
                                u"SetTextPosition 324 580"_s,
                                u"DrawText  15"_s,
                                u"DrawLine 485 580 0 -570 #030000"_s,
                                u"SetTextPosition 469 580"_s,
                                u"DrawText  20"_s,
                                u"SetTextStretch 100"_s,
                                u"DrawLine 50 367 435 0 #030000"_s,
                                u"SetTextPosition 22 355"_s,
                                u"DrawText  1"_s,
                                u"DrawLine 50 154 435 0 #030000"_s,
                                u"SetTextPosition 22 142"_s,
                                u"DrawText  2"_s,
                                u"DrawLine 50 580 435 0 #030000"_s,
                            }));
    QCOMPARE(state.UnitHeight, 213.0);
}

void HistogramDrawingTest::hintsExample() {
    const int counts[] = {1, 2, 5, 8, 10, 9, 7, 4, 2, 1, 1};
    AnalysisState state = HistogramState(11, 33, 51, {1, 2, 5, 8, 10, 9, 7, 4, 2, 1, 1});
    state.FirstValue = 2;
    state.ClassWidth = 0.5;
    RecordingSurface surface;
    DrawHistogram(state, surface);

    // 50 values: 34 grid lines 16 pixels apart.
    QCOMPARE(state.UnitHeight, 16.0);

    const auto boxes = surface.callsOf(Kind::FillBox);
    QCOMPARE(boxes.size(), 11);
    for (int k = 0; k < 11; ++k) {
        QCOMPARE(boxes[k].x, 83.0 + 33 * k);
        QCOMPARE(boxes[k].y, 580.0);
        QCOMPARE(boxes[k].dx, 33.0);
        QCOMPARE(boxes[k].dy, -16.0 * counts[k]);
        QCOMPARE(boxes[k].color, kOrange);
    }

    QList<double> gridXs;
    for (int k = 0; k < 13; ++k)
        gridXs.append(83 + 33 * k);
    QCOMPARE(VerticalGridXs(surface), gridXs);

    const QStringList values = {u"  2"_s, u"2.5"_s, u"  3"_s, u"3.5"_s, u"  4"_s,
                                u"4.5"_s, u"  5"_s, u"5.5"_s, u"  6"_s, u"6.5"_s,
                                u"  7"_s, u"7.5"_s, u"  8"_s};
    const auto valueLabels = ValueLabels(surface);
    QCOMPARE(valueLabels.size(), 13);
    for (int k = 0; k < 13; ++k) {
        QCOMPARE(valueLabels[k].text, values[k]);
        QCOMPARE(valueLabels[k].position.x(), 67.0 + 33 * k);
        QCOMPARE(valueLabels[k].points, 16.0);
        QCOMPARE(valueLabels[k].color, QColor(Qt::black));
    }

    QList<double> gridYs;
    for (int j = 1; j <= 34; ++j)
        gridYs.append(580 - 16 * j);
    QCOMPARE(HorizontalGridYs(surface), gridYs);
    QCOMPARE(gridYs.last(), 36.0);

    const auto frequencyLabels = FrequencyLabels(surface);
    QCOMPARE(frequencyLabels.size(), 34);
    for (int j = 1; j <= 34; ++j) {
        QCOMPARE(frequencyLabels[j - 1].text, QString::number(j).rightJustified(2));
        QCOMPARE(frequencyLabels[j - 1].position.y(), 568.0 - 16 * j);
    }

    const QList<RecordingSurface::PlacedText> titles = surface.texts.mid(0, 3);
    QCOMPARE(titles, (QList<RecordingSurface::PlacedText>{
                         {{180, 10}, 18, kOrange, u"1901年～1950年"_s},
                         {{450, 605}, 12, Qt::black, u"(℃)"_s},
                         {{0, 0}, 12, Qt::black, u"(回)"_s},
                     }));
}

void HistogramDrawingTest::hintsExampleDrawsEveryCallInOrder() {
    AnalysisState state = HistogramState(11, 33, 51, {1, 2, 5, 8, 10, 9, 7, 4, 2, 1, 1});
    state.FirstValue = 2;
    state.ClassWidth = 0.5;
    RecordingSurface surface;
    DrawHistogram(state, surface);

    // Nothing collides: no text is condensed, no call added or moved.
    QStringList expected = {
        u"Clear"_s,
        u"DrawLine 50 580 435 0 #030000"_s,
        u"DrawLine 50 581 435 0 #030000"_s,
        u"DrawLine 50 580 0 -570 #030000"_s,
        u"DrawLine 49 580 0 -570 #030000"_s,
        u"SetForeColor #FF8000"_s,
    };
    const int counts[] = {1, 2, 5, 8, 10, 9, 7, 4, 2, 1, 1};
    for (int i = 1; i <= 11; ++i)
        expected << u"FillBox %1 580 33 %2 #FF8000"_s.arg(50 + 33 * i).arg(-16 * counts[i - 1]);
    expected << u"SetFontSize 18"_s << u"SetTextPosition 180 10"_s << u"DrawText 1901年～1950年"_s
             << u"SetForeColor #000000"_s << u"SetFontSize 12"_s << u"SetTextPosition 450 605"_s
             << u"DrawText (℃)"_s << u"SetTextPosition 0 0"_s << u"DrawText (回)"_s
             << u"SetFontSize 16"_s;
    const QStringList values = {u"  2"_s, u"2.5"_s, u"  3"_s, u"3.5"_s, u"  4"_s,
                                u"4.5"_s, u"  5"_s, u"5.5"_s, u"  6"_s, u"6.5"_s,
                                u"  7"_s, u"7.5"_s, u"  8"_s};
    for (int i = 1; i <= 13; ++i)
        expected << u"DrawLine %1 580 0 -570 #030000"_s.arg(50 + 33 * i)
                 << u"SetTextPosition %1 580"_s.arg(34 + 33 * i) << u"DrawText "_s + values[i - 1];
    for (int j = 1; j <= 34; ++j)
        expected << u"DrawLine 50 %1 435 0 #030000"_s.arg(580 - 16 * j)
                 << u"SetTextPosition 22 %1"_s.arg(568 - 16 * j)
                 << u"DrawText "_s + QString::number(j).rightJustified(2);
    expected << u"DrawLine 50 580 435 0 #030000"_s;
    QCOMPARE(surface.log(), expected);
}

void HistogramDrawingTest::valueLabelsAreTheCountedBounds() {
    // In binary, -0.3 + 3 × 0.1 is 5.55e-17, not the 0 the classes start at.
    AnalysisState state = HistogramState(5, 62, 51);
    state.FirstValue = -0.3;
    state.ClassWidth = 0.1;
    RecordingSurface surface;
    DrawHistogram(state, surface);

    QStringList labels;
    for (const auto& placed : ValueLabels(surface))
        labels.append(placed.text);
    QCOMPARE(labels, (QStringList{u"-0.3"_s, u"-0.2"_s, u"-0.1"_s, u"  0"_s, u"0.1"_s, u"0.2"_s,
                                  u"0.3"_s}));
}

void HistogramDrawingTest::valueLabelSpacing_data() {
    QTest::addColumn<int>("classCount");
    QTest::addColumn<double>("barWidth");
    QTest::addColumn<int>("labelEvery");

    QTest::newRow("12 classes, width 31: every line labelled") << 12 << 31.0 << 1;
    QTest::newRow("13 classes, width 29: odd lines") << 13 << 29.0 << 2;
    QTest::newRow("15 classes, width 25: odd lines") << 15 << 25.0 << 2;
    QTest::newRow("18 classes, width 21: odd lines") << 18 << 21.0 << 2;
    QTest::newRow("19 classes, width 20: lines 1, 5, 9, ...") << 19 << 20.0 << 4;
    QTest::newRow("40 classes, width 10: lines 1, 5, ..., 41") << 40 << 10.0 << 4;
}

void HistogramDrawingTest::valueLabelSpacing() {
    QFETCH(int, classCount);
    QFETCH(double, barWidth);
    QFETCH(int, labelEvery);

    AnalysisState state = HistogramState(classCount, barWidth, 51);
    RecordingSurface surface;
    DrawHistogram(state, surface);

    // Every line is drawn and every position set; only the labels thin out.
    QList<double> gridXs;
    for (int i = 1; i <= classCount + 2; ++i)
        gridXs.append(50 + i * barWidth);
    QCOMPARE(VerticalGridXs(surface), gridXs);
    QCOMPARE(PositionsWhere(surface, [](double, double y) { return y == 580; }), classCount + 2);

    QList<QPair<double, QString>> expected;
    for (int i = 1; i <= classCount + 2; i += labelEvery)
        expected.append({34 + i * barWidth, QString::number(i - 1).rightJustified(3)});
    QList<QPair<double, QString>> drawn;
    for (const auto& placed : ValueLabels(surface))
        drawn.append({placed.position.x(), placed.text});
    QCOMPARE(drawn, expected);
}

void HistogramDrawingTest::frequencyLabelSpacing_data() {
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<double>("unitHeight");
    QTest::addColumn<int>("gridLines");
    QTest::addColumn<int>("labelEvery");

    QTest::newRow("53 lines: height 16, every line labelled") << 53 << 16.0 << 35 << 1;
    QTest::newRow("54 lines: height 15, even lines") << 54 << 15.0 << 36 << 2;
    QTest::newRow("57 lines: height exactly 15, even lines") << 57 << 15.0 << 38 << 2;
    QTest::newRow("77 lines: height 11, even lines") << 77 << 11.0 << 51 << 2;
    QTest::newRow("78 lines: height 10, multiples of 5") << 78 << 10.0 << 52 << 5;
    QTest::newRow("100 lines: height 8, 5 to 65") << 100 << 8.0 << 66 << 5;
    QTest::newRow("200 lines: height 4") << 200 << 4.0 << 133 << 5;
    QTest::newRow("header only: height 855, no grid") << 1 << 855.0 << 0 << 1;
    QTest::newRow("no line stored: height 0, no grid") << 0 << 0.0 << 0 << 1;
}

void HistogramDrawingTest::frequencyLabelSpacing() {
    QFETCH(int, lineCount);
    QFETCH(double, unitHeight);
    QFETCH(int, gridLines);
    QFETCH(int, labelEvery);

    // Five empty classes: every bar still gets its box, of height 0.
    AnalysisState state = HistogramState(5, 62, lineCount);
    RecordingSurface surface;
    DrawHistogram(state, surface);

    QCOMPARE(state.UnitHeight, unitHeight);
    const auto boxes = surface.callsOf(Kind::FillBox);
    QCOMPARE(boxes.size(), 5);
    for (const auto& box : boxes)
        QCOMPARE(box.dy, 0.0);

    QList<double> gridYs;
    for (int j = 1; j <= gridLines; ++j)
        gridYs.append(580 - j * unitHeight);
    QCOMPARE(HorizontalGridYs(surface), gridYs);
    QCOMPARE(PositionsWhere(surface, [](double x, double) { return x == 22; }), gridLines);

    QList<QPair<double, QString>> expected;
    for (int j = labelEvery; j <= gridLines; j += labelEvery)
        expected.append({568 - j * unitHeight, QString::number(j).rightJustified(2)});
    QList<QPair<double, QString>> drawn;
    for (const auto& placed : FrequencyLabels(surface))
        drawn.append({placed.position.y(), placed.text});
    QCOMPARE(drawn, expected);
    QVERIFY(AllNumbersFinite(surface));
}

void HistogramDrawingTest::tallBarRescalesTheFrequencyAxis_data() {
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<double>("unitHeight");
    QTest::addColumn<int>("gridLines");
    QTest::addColumn<int>("lineEvery");
    QTest::addColumn<int>("labelEvery");

    QTest::newRow("8 of 10 values in one class: scaled to 8")
        << 11 << QList<int>{1, 8, 1} << 71.0 << 8 << 1 << 1;
    QTest::newRow("every value in one class: the bar reaches y 10")
        << 11 << QList<int>{10} << 57.0 << 10 << 1 << 1;
    QTest::newRow("142 in one class: height 4, labels at multiples of 5")
        << 200 << QList<int>{142, 57} << 4.0 << 142 << 1 << 5;
    QTest::newRow("143 in one class: height 3, a line every 2, a label every 10")
        << 200 << QList<int>{143, 56} << 3.0 << 143 << 2 << 10;
    QTest::newRow("150 of 199 in one class: a line every 2, a label every 10")
        << 200 << QList<int>{20, 150, 29} << 3.0 << 150 << 2 << 10;
    QTest::newRow("199 values in one class: a line every 2, a label every 20")
        << 200 << QList<int>{0, 199, 0} << 2.0 << 199 << 2 << 20;
    QTest::newRow("tallest bar on the top grid line: scale as usual")
        << 51 << QList<int>{34, 16} << 16.0 << 34 << 1 << 1;
}

void HistogramDrawingTest::tallBarRescalesTheFrequencyAxis() {
    QFETCH(int, lineCount);
    QFETCH(QList<int>, counts);
    QFETCH(double, unitHeight);
    QFETCH(int, gridLines);
    QFETCH(int, lineEvery);
    QFETCH(int, labelEvery);

    const int classCount = int(counts.size());
    AnalysisState state =
        HistogramState(classCount, std::floor(435.0 / (classCount + 2)), lineCount);
    std::copy(counts.begin(), counts.end(), state.Frequencies.begin());
    RecordingSurface surface;
    DrawHistogram(state, surface);

    // The bars keep the exact scale.
    QCOMPARE(state.UnitHeight, unitHeight);
    const auto boxes = surface.callsOf(Kind::FillBox);
    QCOMPARE(boxes.size(), classCount);
    for (int k = 0; k < classCount; ++k) {
        QCOMPARE(boxes[k].dy, -unitHeight * counts[k]);
        QVERIFY2(boxes[k].y + boxes[k].dy >= 10, "the bar runs above the plot");
    }

    QList<double> gridYs;
    for (int j = lineEvery; j <= gridLines; j += lineEvery)
        gridYs.append(580 - j * unitHeight);
    QCOMPARE(HorizontalGridYs(surface), gridYs);
    QList<QPair<double, QString>> expected;
    for (int j = labelEvery; j <= gridLines; j += labelEvery)
        expected.append({568 - j * unitHeight, QString::number(j).rightJustified(2)});
    QList<QPair<double, QString>> drawn;
    for (const auto& placed : FrequencyLabels(surface))
        drawn.append({placed.position.y(), placed.text});
    QCOMPARE(drawn, expected);
}

void HistogramDrawingTest::unusableClassCount_data() {
    QTest::addColumn<double>("classCount");
    QTest::addColumn<double>("barWidth");
    QTest::addColumn<QList<double>>("gridXs");
    QTest::addColumn<QStringList>("valueLabels");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("-1: one line at 485, labelled with the first value")
        << -1.0 << 435.0 << QList<double>{485} << QStringList{u"2.5"_s};
    QTest::newRow("-2: infinite bar width, no vertical grid")
        << -2.0 << std::numeric_limits<double>::infinity() << QList<double>{} << QStringList{};
    QTest::newRow("-3: negative bar width, no vertical grid")
        << -3.0 << -435.0 << QList<double>{} << QStringList{};
    QTest::newRow("NaN") << nan << nan << QList<double>{} << QStringList{};
}

void HistogramDrawingTest::unusableClassCount() {
    QFETCH(double, classCount);
    QFETCH(double, barWidth);
    QFETCH(QList<double>, gridXs);
    QFETCH(QStringList, valueLabels);

    // Ten values, none counted, and an infinite width: the first label must
    // not be 2.5 + 0 × ∞.
    AnalysisState state = HistogramState(classCount, barWidth, 11, {5});
    state.FirstValue = 2.5;
    state.ClassWidth = -std::numeric_limits<double>::infinity();
    RecordingSurface surface;
    DrawHistogram(state, surface);

    QVERIFY(surface.callsOf(Kind::FillBox).isEmpty());
    QCOMPARE(VerticalGridXs(surface), gridXs);
    QStringList drawn;
    QList<double> drawnXs;
    for (const auto& placed : ValueLabels(surface)) {
        drawn.append(placed.text);
        drawnXs.append(placed.position.x());
    }
    QCOMPARE(drawn, valueLabels);
    if (!gridXs.isEmpty())
        QCOMPARE(drawnXs, QList<double>{469});

    QCOMPARE(surface.textStrings().mid(0, 3),
             (QStringList{u"1901年～1950年"_s, u"(℃)"_s, u"(回)"_s}));
    // floor(570 / (11 / 1.5)): seven grid lines, each labelled.
    QCOMPARE(state.UnitHeight, 77.0);
    QCOMPARE(HorizontalGridYs(surface).size(), 7);
    QCOMPARE(FrequencyLabels(surface).size(), 7);
    QVERIFY(AllNumbersFinite(surface));
    QCOMPARE(surface.log().last(), u"DrawLine 50 580 435 0 #030000"_s);
}

void HistogramDrawingTest::crowdedValueLabelsYield_data() {
    QTest::addColumn<double>("firstValue");
    QTest::addColumn<double>("classWidth");
    QTest::addColumn<int>("classCount");
    QTest::addColumn<int>("every");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("stretch");

    QTest::newRow("-3.5 / 1 temperatures: every label, all at 60 %")
        << -3.5 << 1.0 << 12 << 1 << 14 << 60;
    QTest::newRow("140 / 5 heights: a number's gap between 140 and 145 at 90 %")
        << 140.0 << 5.0 << 9 << 1 << 11 << 90;
    QTest::newRow("0 / 10 scores: 100 and 110 apart at 70 %") << 0.0 << 10.0 << 11 << 1 << 13 << 70;
    QTest::newRow("6.5 / 0.5 times: 10.5 and 11 apart at 80 %") << 6.5 << 0.5 << 9 << 1 << 11 << 80;
    QTest::newRow("seven characters under 40 bars: every eighth at 70 %")
        << -1234.5 << 0.5 << 40 << 8 << 41 << 70;
    QTest::newRow("seven characters under one bar: the last label left out")
        << -1234.5 << 1.0 << 1 << 1 << 2 << 100;
}

void HistogramDrawingTest::crowdedValueLabelsYield() {
    QFETCH(double, firstValue);
    QFETCH(double, classWidth);
    QFETCH(int, classCount);
    QFETCH(int, every);
    QFETCH(int, last);
    QFETCH(int, stretch);

    const double barWidth = std::floor(435.0 / (classCount + 2));
    AnalysisState state = HistogramState(classCount, barWidth, 51);
    state.FirstValue = firstValue;
    state.ClassWidth = classWidth;
    RecordingSurface surface;
    DrawHistogram(state, surface);

    // Every grid line and position stays; the labels thin out evenly.
    QCOMPARE(VerticalGridXs(surface).size(), classCount + 2);
    QList<double> expectedXs;
    for (int i = 1; i <= last; i += every)
        expectedXs.append(34 + i * barWidth);
    const auto labels = ValueLabels(surface);
    QList<double> drawnXs;
    for (const auto& placed : labels) {
        drawnXs.append(placed.position.x());
        QCOMPARE(placed.stretch, stretch);
    }
    QCOMPARE(drawnXs, expectedXs);

    // The row is condensed no more than needed: 5 % wider, two labels would
    // stand closer than a number's gap or the last would leave the surface.
    if (stretch < 100) {
        bool crowded = false;
        for (qsizetype k = 0; k < labels.size(); ++k) {
            auto wider = labels[k];
            wider.stretch = stretch + 5;
            const QRectF ink = surface.inkBounds(wider);
            crowded = crowded || ink.right() > 501;
            if (k + 1 < labels.size()) {
                auto next = labels[k + 1];
                next.stretch = stretch + 5;
                crowded = crowded || surface.inkBounds(next).left() - ink.right() < kNumberGap;
            }
        }
        QVERIFY(crowded);
    }
    // Back to full width before the frequency labels.
    const auto stretches = surface.callsOf(Kind::SetTextStretch);
    if (stretch < 100)
        QCOMPARE(stretches.last().x, 100.0);
    for (const auto& placed : FrequencyLabels(surface))
        QCOMPARE(placed.stretch, 100);
}

void HistogramDrawingTest::titlesEndAtTheEdge_data() {
    QTest::addColumn<QString>("frequencyLabel");
    QTest::addColumn<QString>("variableUnit");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("titleStretch");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("unitStretch");

    QTest::newRow("the hints example: nothing to do")
        << u"1901年～1950年"_s << u"(℃)"_s << u"1901年～1950年"_s << 100 << u"(℃)"_s << 100;
    QTest::newRow("15 characters: the title condensed to 95 %")
        << u"年ごとの１２月の気温年ごと平均"_s << u"(cm)"_s << u"年ごとの１２月の気温年ごと平均"_s
        << 95 << u"(cm)"_s << 100;
    QTest::newRow("20 characters and a six-character unit: both condensed")
        << u"年ごとの１２月の気温年ごとの１２月の気温"_s << u"（ｍ／ｓ）"_s
        << u"年ごとの１２月の気温年ごとの１２月の気温"_s << 75 << u"（ｍ／ｓ）"_s << 95;
    QTest::newRow("30 characters: the title cut short at 60 %")
        << u"年ごとの１２月の気温年ごとの１２月の気温年ごとの１２月の気温"_s << u"(km/h)"_s
        << u"年ごとの１２月の気温年ごとの１２月の気温年ごとの…"_s << 60 << u"(km/h)"_s << 100;
}

void HistogramDrawingTest::titlesEndAtTheEdge() {
    QFETCH(QString, frequencyLabel);
    QFETCH(QString, variableUnit);
    QFETCH(QString, title);
    QFETCH(int, titleStretch);
    QFETCH(QString, unit);
    QFETCH(int, unitStretch);

    AnalysisState state = HistogramState(11, 33, 51, {1, 2, 5, 8, 10, 9, 7, 4, 2, 1, 1});
    state.FrequencyLabel = frequencyLabel;
    state.VariableUnit = variableUnit;
    RecordingSurface surface;
    DrawHistogram(state, surface);

    auto drawnTitle = surface.texts[0];
    auto drawnUnit = surface.texts[1];
    QCOMPARE(drawnTitle.position, QPointF(180, 10));
    QCOMPARE(drawnTitle.text, title);
    QCOMPARE(drawnTitle.stretch, titleStretch);
    QCOMPARE(drawnUnit.position, QPointF(450, 605));
    QCOMPARE(drawnUnit.text, unit);
    QCOMPARE(drawnUnit.stretch, unitStretch);
    for (auto* drawn : {&drawnTitle, &drawnUnit}) {
        QVERIFY(surface.inkBounds(*drawn).right() <= 501);
        // 5 % wider, it would run off the surface.
        if (drawn->stretch < 100) {
            drawn->stretch += 5;
            QVERIFY(surface.inkBounds(*drawn).right() > 501);
        }
    }
}

void HistogramDrawingTest::frequencyUnitYieldsToTheTopLabel() {
    // Two values in one class: the top grid line at y 10, its label in the corner.
    AnalysisState state = HistogramState(1, 145, 3, {2});
    state.FrequencyUnit = u"(人数)"_s;
    RecordingSurface surface;
    DrawHistogram(state, surface);

    const auto unit = surface.texts[2];
    QCOMPARE(unit.position, QPointF(0, 0));
    QCOMPARE(unit.text, u"(人数)"_s);
    QCOMPARE(unit.stretch, 60);
    const auto labels = FrequencyLabels(surface);
    QCOMPARE(labels.last().text, u" 2"_s);
    QCOMPARE(labels.last().position.y(), -2.0);
    QCOMPARE(labels.last().stretch, 100);
    QVERIFY(surface.inkBounds(labels.last()).left() - surface.inkBounds(unit).right() >= 2);
    // Measuring the label at its own size sets nothing on the surface.
    const QStringList log = surface.log();
    const qsizetype unitText = log.indexOf(u"DrawText (人数)"_s);
    QCOMPARE(log.mid(unitText - 3, 5),
             (QStringList{u"DrawText (℃)"_s, u"SetTextPosition 0 0"_s, u"SetTextStretch 60"_s,
                          u"DrawText (人数)"_s, u"SetTextStretch 100"_s}));
}

void HistogramDrawingTest::drawingCarriesOutItsLayout_data() {
    QTest::addColumn<AnalysisState>("state");

    AnalysisState hints = HistogramState(11, 33, 51, {1, 2, 5, 8, 10, 9, 7, 4, 2, 1, 1});
    hints.FirstValue = 2;
    hints.ClassWidth = 0.5;
    QTest::newRow("the hints example") << hints;
    AnalysisState crowded = HistogramState(12, 31, 51, {1, 2, 4, 3, 5, 4, 3, 2, 3, 2, 1, 1});
    crowded.FirstValue = -3.5;
    crowded.FrequencyLabel = u"年ごとの１２月の気温年ごとの１２月の気温"_s;
    crowded.VariableUnit = u"（ｍ／ｓ）"_s;
    QTest::newRow("condensed value labels and titles") << crowded;
    QTest::newRow("a tall bar's thinned grid") << HistogramState(3, 87, 200, {20, 150, 29});
    AnalysisState corner = HistogramState(1, 145, 3, {2});
    corner.FrequencyUnit = u"(人数)"_s;
    QTest::newRow("the unit yielding to the top label") << corner;
    QTest::newRow("empty axes") << HistogramState(0, 33, 51);
}

void HistogramDrawingTest::drawingCarriesOutItsLayout() {
    QFETCH(AnalysisState, state);

    TextInkQuery query;
    const HistogramLayout layout = LayOutHistogram(state, query);
    RecordingSurface surface;
    DrawHistogram(state, surface);

    QList<ChartText> texts;
    QList<ChartLine> lines = layout.axes;
    QList<ChartBox> boxes;
    if (layout.plotted) {
        QCOMPARE(state.UnitHeight, layout.unitHeight);
        texts = {layout.title, layout.variableUnit, layout.frequencyUnit};
        boxes = layout.bars;
        for (const auto* grid : {&layout.verticalGrid, &layout.horizontalGrid}) {
            for (const GridLineLayout& mark : *grid) {
                lines.append(mark.line);
                if (mark.label.drawn)
                    texts.append(mark.label);
            }
        }
        lines.append(layout.closingLine);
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
    for (const auto& line : surface.callsOf(Kind::DrawLine)) {
        QCOMPARE(line.color, kLineColor);
        drawnLines.append({line.x, line.y, line.dx, line.dy});
    }
    QCOMPARE(drawnLines, lines);
    QList<ChartBox> drawnBoxes;
    for (const auto& box : surface.callsOf(Kind::FillBox))
        drawnBoxes.append({box.x, box.y, box.dx, box.dy});
    QCOMPARE(drawnBoxes, boxes);
}

void HistogramDrawingTest::valueLabelsKeepTheFirstValuesDecimals_data() {
    QTest::addColumn<double>("firstValue");
    QTest::addColumn<double>("classWidth");
    QTest::addColumn<double>("classCount");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("2.25 by 0.5: 2.75, not 2.8")
        << 2.25 << 0.5 << 3.0 << QStringList{u"2.25"_s, u"2.75"_s, u"3.25"_s, u"3.75"_s, u"4.25"_s};
    QTest::newRow("0.5555555555555554 by 0.5: fifteen digits, not 0.6")
        << 0.5555555555555554 << 0.5 << 1.0
        << QStringList{u"0.555555555555555"_s, u"1.05555555555556"_s, u"1.55555555555556"_s};
}

// The labels are the bounds the table shows, none rounded to the width's
// decimals. Long labels may thin out; each one drawn stands under its line.
void HistogramDrawingTest::valueLabelsKeepTheFirstValuesDecimals() {
    QFETCH(double, firstValue);
    QFETCH(double, classWidth);
    QFETCH(double, classCount);
    QFETCH(QStringList, labels);

    AnalysisState state = HistogramState(classCount, std::floor(435 / (classCount + 2)), 51);
    state.FirstValue = firstValue;
    state.ClassWidth = classWidth;
    RecordingSurface surface;
    DrawHistogram(state, surface);

    const auto drawn = ValueLabels(surface);
    QCOMPARE_GE(drawn.size(), 2);
    for (const auto& placed : drawn) {
        const int i = int((placed.position.x() - 34) / state.BarWidth);
        QCOMPARE(placed.position.x(), 34 + i * state.BarWidth);
        QCOMPARE(placed.text, labels.value(i - 1));
    }
}

QTEST_MAIN(HistogramDrawingTest)
#include "tst_histogramdrawing.moc"
