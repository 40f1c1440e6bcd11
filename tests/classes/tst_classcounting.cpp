#include "analysisstate.h"
#include "classcounting.h"
#include "countingstate.h"
#include "numberconversions.h"
#include "samenumber.h"
#include "showndecimal.h"

#include <cmath>
#include <limits>
#include <QRandomGenerator>
#include <QTest>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Integer floor division, toward minus infinity.
qint64 FloorDivide(qint64 numerator, qint64 denominator) {
    qint64 quotient = numerator / denominator;
    if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0)))
        --quotient;
    return quotient;
}

// A number in hundredths written the way a pupil might type it.
QString HundredthsText(qint64 hundredths, bool keepTrailingZeros) {
    const qint64 magnitude = hundredths < 0 ? -hundredths : hundredths;
    QString text = QString::number(magnitude / 100);
    const qint64 fraction = magnitude % 100;
    if (fraction != 0 || keepTrailingZeros) {
        text += u'.' + QString::number(fraction).rightJustified(2, u'0');
        if (!keepTrailingZeros) {
            while (text.endsWith(u'0'))
                text.chop(1);
        }
    }
    return hundredths < 0 ? u'-' + text : text;
}

} // namespace

class ClassCountingTest : public QObject {
    Q_OBJECT

private slots:
    void classLowerBound_data();
    void classLowerBound();
    void classCountFor_data();
    void classCountFor();
    void countingMatchesExactDecimalArithmetic();
};

void ClassCountingTest::classLowerBound_data() {
    QTest::addColumn<double>("firstValue");
    QTest::addColumn<double>("classWidth");
    QTest::addColumn<int>("classIndex");
    QTest::addColumn<double>("expected");

    QTest::newRow("0 + 3 x 0.1 is 0.3") << 0.0 << 0.1 << 3 << 0.3;
    QTest::newRow("2 + 1 x 0.5") << 2.0 << 0.5 << 1 << 2.5;
    QTest::newRow("0 + 40 x 2.5") << 0.0 << 2.5 << 40 << 100.0;
    // In binary the sum is 2.7400000000000091: the first value's own
    // representation error survives the cancellation.
    QTest::newRow("cancellation near zero") << -359.02 << 19.04 << 19 << 2.74;
    QTest::newRow("bound lands on zero") << -100.01 << 0.01 << 10001 << 0.0;
    QTest::newRow("negative width") << 10.0 << -0.3 << 7 << 7.9;
    QTest::newRow("first value of 17 digits") << 0.30000000000000004 << 0.1 << 1 << 0.4;
    QTest::newRow("magnitudes too far apart to add exactly") << 1e20 << 0.01 << 1 << 1e20;
    QTest::newRow("class 0 of an infinite width") << 5.0 << kInfinity << 0 << 5.0;
    QTest::newRow("class 1 of an infinite width") << 5.0 << kInfinity << 1 << kInfinity;
    QTest::newRow("class 0 of an infinite first value") << -kInfinity << 1.0 << 0 << -kInfinity;
    QTest::newRow("infinities that cancel") << kInfinity << -kInfinity << 1 << kNaN;
    QTest::newRow("sum beyond the double range") << 1e308 << 1e308 << 1 << kInfinity;
}

void ClassCountingTest::classLowerBound() {
    QFETCH(double, firstValue);
    QFETCH(double, classWidth);
    QFETCH(int, classIndex);
    QFETCH(double, expected);
    const double bound = ClassLowerBound(firstValue, classWidth, classIndex);
    QVERIFY2(SameNumber(bound, expected), DescribeMismatch(bound, expected).constData());
}

void ClassCountingTest::classCountFor_data() {
    QTest::addColumn<double>("maxValue");
    QTest::addColumn<double>("firstValue");
    QTest::addColumn<double>("classWidth");
    QTest::addColumn<double>("expected");

    QTest::newRow("maximum 100, width 2.5") << 100.0 << 0.0 << 2.5 << 41.0;
    QTest::newRow("maximum 99, width 2.5") << 99.0 << 0.0 << 2.5 << 40.0;
    QTest::newRow("maximum 100, width 10") << 100.0 << 0.0 << 10.0 << 11.0;
    QTest::newRow("maximum 0.5, width 0.1") << 0.5 << 0.0 << 0.1 << 6.0;
    QTest::newRow("maximum 0.3 on a bound, width 0.1") << 0.3 << 0.0 << 0.1 << 4.0;
    // In binary 335.02 - 332.95 is 2.0699999999999932, one class short.
    QTest::newRow("maximum on a bound after cancellation") << 335.02 << 332.95 << 0.23 << 10.0;
    QTest::newRow("first value on the maximum") << 7.5 << 7.5 << 0.5 << 1.0;
    QTest::newRow("first value above by less than a width") << 10.0 << 10.5 << 1.0 << 0.0;
    QTest::newRow("first value above by one width") << 10.0 << 11.0 << 1.0 << 0.0;
    QTest::newRow("first value above by two widths") << 10.0 << 12.0 << 1.0 << -1.0;
    QTest::newRow("first value above by three widths") << 10.0 << 13.0 << 1.0 << -2.0;
    QTest::newRow("first value above by four widths") << 10.0 << 14.0 << 1.0 << -3.0;
    QTest::newRow("negative width") << 10.0 << 0.0 << -1.0 << -9.0;
    QTest::newRow("negative width, first above") << 10.0 << 20.0 << -1.0 << 11.0;
    QTest::newRow("infinite maximum") << kInfinity << 0.0 << 1.0 << kInfinity;
    QTest::newRow("infinite first value") << 10.0 << kInfinity << 1.0 << -kInfinity;
    QTest::newRow("infinite width") << 10.0 << 0.0 << kInfinity << 1.0;
    QTest::newRow("infinite width, first above") << 10.0 << 20.0 << kInfinity << 1.0;
    QTest::newRow("infinite maximum and first value") << kInfinity << kInfinity << 1.0 << kNaN;
    QTest::newRow("infinite difference and width") << 10.0 << -kInfinity << kInfinity << kNaN;
}

void ClassCountingTest::classCountFor() {
    QFETCH(double, maxValue);
    QFETCH(double, firstValue);
    QFETCH(double, classWidth);
    QFETCH(double, expected);
    const double count = ClassCountFor(maxValue, firstValue, classWidth);
    QVERIFY2(SameNumber(count, expected), DescribeMismatch(count, expected).constData());
}

// Values, first value and width of at most two decimals, counted once by the
// program and once exactly in whole hundredths. The values lean towards class
// bounds and the maximum towards the last bound, where rounding would show.
void ClassCountingTest::countingMatchesExactDecimalArithmetic() {
    QRandomGenerator random(20240611);
    constexpr int kRuns = 20000;
    int countedRuns = 0;
    for (int run = 0; run < kRuns; ++run) {
        const qint64 range =
            std::array<qint64, 4>{100, 10'000, 100'000, 10'000'000}[random.bounded(4)];
        const qint64 width = random.bounded(2) == 0 ? 1 + random.bounded(qint64{100})
                                                    : 1 + random.bounded(range / 4 + 1);
        const qint64 first = -range + random.bounded(2 * range + 1);
        // Most runs end near the 40-class limit, some far beyond it.
        const qint64 lastClass =
            random.bounded(10) == 0 ? random.bounded(qint64{1000}) : random.bounded(43);
        const int valueCount = 1 + random.bounded(60);
        std::vector<qint64> values;
        for (int i = 0; i < valueCount; ++i) {
            const qint64 k = random.bounded(lastClass + 3) - 2;
            switch (random.bounded(3)) {
            case 0: // on a bound
                values.push_back(first + k * width);
                break;
            case 1: // one hundredth below a bound
                values.push_back(first + k * width - 1);
                break;
            default: // anywhere in the classes
                values.push_back(first + k * width + random.bounded(width));
            }
        }

        const bool trailingZeros = random.bounded(2) == 0;
        QStringList lines;
        for (qint64 value : values)
            lines << HundredthsText(value, trailingZeros);
        const QString firstText = HundredthsText(first, trailingZeros);
        const QString widthText = HundredthsText(width, trailingZeros);

        AnalysisState state;
        LoadValues(state, lines);
        state.FirstValue = TextToNumber(firstText);
        state.ClassWidth = TextToNumber(widthText);
        state.ClassCount = ClassCountFor(state.MaxValue, state.FirstValue, state.ClassWidth);

        const qint64 maximum = *std::max_element(values.begin(), values.end());
        const qint64 expectedCount = FloorDivide(maximum - first, width) + 1;
        const QByteArray runText = "run " + QByteArray::number(run) + ": first " +
                                   firstText.toLatin1() + ", width " + widthText.toLatin1() +
                                   ", values " + lines.join(u' ').toLatin1();
        QVERIFY2(state.ClassCount == static_cast<double>(expectedCount),
                 (runText + ": ClassCount " + QByteArray::number(state.ClassCount) +
                  " instead of " + QByteArray::number(expectedCount))
                     .constData());
        if (expectedCount > AnalysisState::kMaxClassCount)
            continue;
        ++countedRuns;

        CountValuesIntoClasses(state);
        std::array<int, AnalysisState::kMaxClassCount> expected{};
        int expectedTotal = 0;
        for (qint64 value : values) {
            const qint64 k = value >= first ? FloorDivide(value - first, width) : -1;
            if (k >= 0 && k < expectedCount) {
                ++expected[k];
                ++expectedTotal;
            }
        }
        for (int k = 0; k < AnalysisState::kMaxClassCount; ++k) {
            QVERIFY2(state.Frequencies[k] == expected[k],
                     (runText + ": class " + QByteArray::number(k) + " holds " +
                      QByteArray::number(state.Frequencies[k]) + " instead of " +
                      QByteArray::number(expected[k]))
                         .constData());
        }
        QCOMPARE(state.TotalCount, expectedTotal);
        // Every value from the first value on lies in some class.
        if (expectedCount >= 1) {
            const auto counted = std::count_if(values.begin(), values.end(),
                                               [first](qint64 v) { return v >= first; });
            QCOMPARE(state.TotalCount, static_cast<int>(counted));
        }
    }
    // The generator must reach the counting often enough to mean something.
    QVERIFY(countedRuns > kRuns / 4);
}

QTEST_GUILESS_MAIN(ClassCountingTest)
#include "tst_classcounting.moc"
