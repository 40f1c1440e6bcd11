#include "analysisstate.h"
#include "closerlook.h"
#include "countingstate.h"
#include "dotstacks.h"

#include <memory>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The values as loading reads them, at 15 digits, smallest first.
QList<double> Values(const QStringList& valueLines) {
    const auto state = std::make_unique<AnalysisState>();
    LoadValues(*state, valueLines);
    return ValueGroup(*state).sortedValues();
}

// The stack rows as "place:row×count" for each dot, left to right.
QString DotsText(const DotStacks& plot) {
    QStringList dots;
    for (const StackedDot& dot : plot.dots)
        dots.append(u"%1:%2×%3"_s.arg(dot.centre).arg(dot.row).arg(dot.valueCount));
    return dots.join(u' ');
}

} // namespace

class DotStacksTest : public QObject {
    Q_OBJECT

private slots:
    void dotStacks_data();
    void dotStacks();
    void gapBetweenDots();
    void equalValuesWrittenDifferently();
    void stacksThatWouldOverlap();
    void closeValuesShrinkTheDots();
    void valuesTooCloseShareColumns();
};

// On a scale of 10 px a unit from 0 at 0 px, so that whole values stand
// 10 px apart.
void DotStacksTest::dotStacks_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<double>("roomHeight");
    QTest::addColumn<int>("dotSize");
    QTest::addColumn<int>("valuesPerDot");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("dots");
    QTest::newRow("ties stack, at the largest size while they fit")
        << QStringList{u"5"_s, u"3"_s, u"3"_s, u"3"_s} << 100.0 << 10 << 1 << QString()
        << u"30:0×1 30:1×1 30:2×1 50:0×1"_s;
    QTest::newRow("the highest stack shrinks every dot")
        << QStringList{u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"4"_s}
        << 40.0 << 5 << 1 << QString()
        << u"10:0×1 10:1×1 10:2×1 10:3×1 10:4×1 10:5×1 10:6×1 10:7×1 40:0×1"_s;
    QTest::newRow("3 px hold the highest stack just")
        << QStringList(10, u"2"_s) << 30.0 << 3 << 1 << QString()
        << u"20:0×1 20:1×1 20:2×1 20:3×1 20:4×1 20:5×1 20:6×1 20:7×1 20:8×1 20:9×1"_s;
    QTest::newRow("below 3 px, one dot for two values")
        << QStringList(10, u"2"_s) + QStringList(3, u"6"_s) << 29.0 << 5 << 2
        << u"● 1 個 = 2 個の資料"_s << u"20:0×2 20:1×2 20:2×2 20:3×2 20:4×2 60:0×2 60:1×1"_s;
    QTest::newRow("one dot for three values")
        << QStringList(14, u"2"_s) << 12.0 << 3 << 4 << u"● 1 個 = 4 個の資料"_s
        << u"20:0×4 20:1×4 20:2×4 20:3×2"_s;
    QTest::newRow("no room for one small dot: the whole stack in one")
        << QStringList(7, u"2"_s) << 2.0 << 3 << 7 << u"● 1 個 = 7 個の資料"_s << u"20:0×7"_s;
    QTest::newRow("one value") << QStringList{u"0.5"_s} << 50.0 << 10 << 1 << QString()
                               << u"5:0×1"_s;
}

void DotStacksTest::dotStacks() {
    QFETCH(QStringList, values);
    QFETCH(double, roomHeight);
    QFETCH(int, dotSize);
    QFETCH(int, valuesPerDot);
    QFETCH(QString, key);
    QFETCH(QString, dots);
    const DotStacks plot = StackDots(Values(values), {0, 0, 10}, {roomHeight, 10, 0});
    QCOMPARE(plot.dotSize, dotSize);
    QCOMPARE(plot.valuesPerDot, valuesPerDot);
    QCOMPARE(plot.key, key);
    QCOMPARE(DotsText(plot), dots);
    // However few dots, they stand for every value once.
    int counted = 0;
    for (const StackedDot& dot : plot.dots) {
        QCOMPARE(dot.firstIndex, counted);
        counted += dot.valueCount;
        QVERIFY(dot.row * plot.pitch + plot.dotSize <= std::max<double>(roomHeight, 3));
    }
    QCOMPARE(counted, values.size());
}

// Equal as the pupil reads them: one stack, however the values are written.
// A pixel between dots, across and up: 10 rows of 3 px and their 9 gaps
// take 39 px, 30 px hold 7, so a dot stands for two values; their 5 rows fit
// at 5 px (29 px with the gaps).
void DotStacksTest::gapBetweenDots() {
    const DotStacks crowded = StackDots(Values(QStringList(10, u"2"_s)), {0, 0, 10}, {30, 10, 1});
    QCOMPARE(crowded.valuesPerDot, 2);
    QCOMPARE(crowded.dotSize, 5);
    QCOMPARE(crowded.pitch, 6);
    // 7 rows of 3 px and 6 gaps are 27 px just.
    const DotStacks roomy = StackDots(Values(QStringList(7, u"2"_s)), {0, 0, 10}, {27, 10, 1});
    QCOMPARE(roomy.valuesPerDot, 1);
    QCOMPARE(roomy.dotSize, 3);
    const DotStacks sideBySide = StackDots(Values({u"2"_s, u"2.1"_s}), {0, 0, 10}, {30, 4, 1});
    QCOMPARE(DotsText(sideBySide), u"18:0×1 23:0×1"_s);
}

void DotStacksTest::equalValuesWrittenDifferently() {
    const QList<double> values = Values({u"152.0"_s, u"152"_s, u"152.00"_s, u"１５２"_s, u"151.9"_s,
                                         u"0.1000000000000001"_s, u"0.1"_s});
    const DotStacks plot = StackDots(values, {0, 0, 100}, {100, 8, 0});
    QCOMPARE(DotsText(plot), u"10:0×1 10:1×1 15190:0×1 15200:0×1 15200:1×1 15200:2×1 15200:3×1"_s);
    QCOMPARE(plot.dots[3].value, 152.0);
}

// 0.1 apart at 10 px a unit is 1 px: the dots sit side by side on the same
// rows, centred on where the values stand, and a stack further off stays.
void DotStacksTest::stacksThatWouldOverlap() {
    const QList<double> values =
        Values({u"10.0"_s, u"10.1"_s, u"10.1"_s, u"10.2"_s, u"13"_s, u"20"_s, u"20.4"_s});
    const DotStacks plot = StackDots(values, {0, 0, 10}, {40, 8, 0});
    QCOMPARE(plot.dotSize, 8);
    QCOMPARE(DotsText(plot), u"93:0×1 101:0×1 101:1×1 109:0×1 130:0×1 198:0×1 206:0×1"_s);
    // 11 would overlap the three spread around 10.1: all four spread
    // together, centred on where they stand. At 8 px 10.0 would move 8.75 px,
    // more than a pitch; at 7 px 7.25 px; at 6 px 5.75 px.
    const DotStacks pushed =
        StackDots(Values({u"10.0"_s, u"10.1"_s, u"10.2"_s, u"11"_s}), {0, 0, 10}, {40, 8, 0});
    QCOMPARE(pushed.dotSize, 6);
    QCOMPARE(DotsText(pushed), u"94.25:0×1 100.25:0×1 106.25:0×1 112.25:0×1"_s);
}

// Ten values 0.1 apart at 40 px a unit stand 4 px apart: side by side at
// 10 px they would spread 31 px from where they stand, over the next class.
// 4 px dots a pitch of 5 apart leave every dot within its pitch.
void DotStacksTest::closeValuesShrinkTheDots() {
    QStringList tenths;
    for (int i = 0; i < 10; ++i)
        tenths.append(u"5.%1"_s.arg(i));
    const QList<double> values = Values(tenths);
    const DotScale scale{0, 0, 40};
    const DotStacks plot = StackDots(values, scale, {40, 10, 1});
    QCOMPARE(plot.dotSize, 4);
    QCOMPARE(plot.pitch, 5);
    QCOMPARE(plot.dots.size(), 10);
    for (const StackedDot& dot : plot.dots) {
        QCOMPARE(dot.row, 0);
        QVERIFY2(std::abs(dot.centre - scale.place(dot.value)) <= plot.pitch,
                 qPrintable(DotsText(plot)));
    }
    for (qsizetype i = 1; i < plot.dots.size(); ++i)
        QCOMPARE(plot.dots[i].centre - plot.dots[i - 1].centre, 5.0);
}

// 60 values 0.01 apart at 10 px a unit lie within 6 px: no size keeps them
// side by side near their values, so each 4 px column stacks its values
// (20 of them, then 40), and 20 px of room hold 5 rows: a dot for 8 values.
void DotStacksTest::valuesTooCloseShareColumns() {
    QStringList hundredths;
    for (int i = 0; i < 60; ++i)
        hundredths.append(u"7.%1"_s.arg(i, 2, 10, QChar(u'0')));
    const QList<double> values = Values(hundredths);
    const DotStacks plot = StackDots(values, {0, 0, 10}, {20, 10, 1});
    QCOMPARE(plot.dotSize, 3);
    QCOMPARE(plot.valuesPerDot, 8);
    QCOMPARE(plot.key, u"● 1 個 = 8 個の資料"_s);
    int counted = 0;
    for (const StackedDot& dot : plot.dots) {
        QVERIFY(dot.row < 5);
        QCOMPARE(dot.firstIndex, counted);
        QCOMPARE(dot.value, values[dot.firstIndex]);
        QCOMPARE(dot.lastValue, values[dot.firstIndex + dot.valueCount - 1]);
        QVERIFY(std::abs(dot.centre - (70 + 10 * (dot.value - 7))) <= plot.pitch);
        counted += dot.valueCount;
    }
    QCOMPARE(counted, 60);
}

QTEST_GUILESS_MAIN(DotStacksTest)
#include "tst_dotstacks.moc"
