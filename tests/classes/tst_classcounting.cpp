#include "analysisstate.h"
#include "classcounting.h"
#include "countingstate.h"
#include "loadedcounting.h"
#include "numberconversions.h"
#include "samenumber.h"
#include "showndecimal.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <QRandomGenerator>
#include <QTest>
#include <string>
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

// Exact decimals for the long-digit runs: 38 digits hold every number of a
// run on one grid of powers of ten.
__extension__ typedef __int128 Wide;

Wide TenTo(int exponent) {
    Wide power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

int DigitsOf(Wide magnitude) {
    int digits = 1;
    for (; magnitude >= 10; magnitude /= 10)
        ++digits;
    return digits;
}

// The number rounded to the given significant digits, halves away from zero;
// the grid stays the same.
Wide RoundedToDigits(Wide number, int digits) {
    const Wide magnitude = number < 0 ? -number : number;
    const int excess = DigitsOf(magnitude) - digits;
    if (excess <= 0)
        return number;
    const Wide unit = TenTo(excess);
    const Wide rounded = (magnitude / unit + (magnitude % unit * 2 >= unit ? 1 : 0)) * unit;
    return number < 0 ? -rounded : rounded;
}

QString WideText(Wide magnitude) {
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    return digits;
}

// number × 10^grid written out without an exponent, as a pupil would type it.
QString GridText(Wide number, int grid) {
    QString digits = WideText(number < 0 ? -number : number);
    if (grid >= 0) {
        digits += QString(grid, u'0');
    } else {
        if (digits.size() <= -grid)
            digits.prepend(QString(-grid - digits.size() + 1, u'0'));
        digits.insert(digits.size() + grid, u'.');
        while (digits.endsWith(u'0'))
            digits.chop(1);
        if (digits.endsWith(u'.'))
            digits.chop(1);
    }
    return number < 0 ? u'-' + digits : digits;
}

// The double nearest to number × 10^grid.
double GridDouble(Wide number, int grid) {
    const QByteArray text = (GridText(number, 0) + u'e' + QString::number(grid)).toLatin1();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The value's exact binary value rounded to 15 significant digits, halves
// away from zero, as a number on the grid; nothing where the value lies on or
// next to a halfway point, where only the rounding rule for ties decides.
std::optional<Wide> ShownOnGrid(double value, int grid) {
    if (value == 0)
        return Wide{0};
    // 26 correctly rounded digits: 15 shown, the rest tell the rounding.
    std::array<char, 64> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), std::fabs(value),
                                       std::chars_format::scientific, 25);
    const std::string form(text.data(), written.ptr);
    const std::string digits = form.substr(0, 1) + form.substr(2, 25);
    const int exponent = std::stoi(form.substr(form.find('e') + 1));
    const std::string rest = digits.substr(15);
    if (rest == "50000000000" || rest == "49999999999")
        return std::nullopt;
    Wide mantissa = 0;
    for (int i = 0; i < 15; ++i)
        mantissa = mantissa * 10 + (digits[i] - '0');
    if (rest[0] >= '5')
        ++mantissa;
    const int shift = exponent - 14 - grid;
    if (shift < 0)
        return std::nullopt;
    mantissa *= TenTo(shift);
    return value < 0 ? -mantissa : mantissa;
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
    void countingMatchesExactDecimalsAtShownPrecision();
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
    QTest::newRow("magnitudes far apart") << 1e20 << 0.01 << 1 << 1e20;
    // In binary the sum lies just below the halfway point at the 15th digit;
    // the decimals are exactly on it and round up.
    QTest::newRow("digits 25 places apart, halfway at the 15th")
        << 12345.6789012345 << 5.00000000000001e-11 << 1 << 12345.6789012346;
    // 4999999999999995 alone would round up; the tiny first value decides.
    QTest::newRow("a tiny first value below a halfway sum")
        << -1e-30 << 999999999999999.0 << 5 << 4999999999999990.0;
    QTest::newRow("a tiny first value above a halfway sum")
        << 1e-30 << 999999999999999.0 << 5 << 5000000000000000.0;
    QTest::newRow("width of 17 digits taken at 15")
        << 0.0 << 0.5555555555555554 << 1 << 0.555555555555555;
    QTest::newRow("bound of 16 digits near 1e15")
        << 1000000000000000.0 << 0.5 << 9 << 1000000000000000.0;
    QTest::newRow("bound of 16 digits near 1e15, halfway rounds up")
        << 1000000000000000.0 << 0.5 << 10 << 1000000000000010.0;
    QTest::newRow("class index in the millions") << 0.5 << 0.25 << 4'000'001 << 1000000.75;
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
    // The quotient of the numbers as shown: 0.555555555555555 / 0.555555555555555.
    QTest::newRow("maximum and width of 16 digits")
        << 0.5555555555555554 << 0.0 << 0.5555555555555554 << 2.0;
    // 39.99999999999996 would round to 40 at 15 digits; its floor is 39.
    QTest::newRow("maximum 99.9999999999999, width 2.5") << 99.9999999999999 << 0.0 << 2.5 << 40.0;
    QTest::newRow("maximum that shows as the first value")
        << 2.0 << 1.9999999999999998 << 1.0 << 1.0;
    // 1 + 1.4e-14 shows as 1.00000000000001, the maximum itself.
    QTest::newRow("maximum on a bound rounded down to it")
        << 1.00000000000001 << 1.0 << 1.4e-14 << 2.0;
    QTest::newRow("negative width, maximum on a bound rounded up to it")
        << 1.00000000000001 << 1.00000000000002 << -1.4e-14 << 2.0;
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

        CountLoadedValues(state);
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

// Numbers typed with 14 to 17 significant digits, mostly near 1e15 where 15
// digits reach the units, against exact decimals: every number taken at its 15
// digits, the bounds the exact sums rounded to 15 digits. Widths run from far
// below what 15 digits tell apart at the first value to far above it.
void ClassCountingTest::countingMatchesExactDecimalsAtShownPrecision() {
    QRandomGenerator random(20261222);
    constexpr int kRuns = 20000;
    int countedRuns = 0;
    int refusedForMeetingBounds = 0;
    int skippedRuns = 0;
    const std::array<int, 7> digitChoices{1, 2, 14, 15, 16, 17, 17};
    const auto typedDigits = [&] {
        return 14 + random.bounded(4);
    };
    for (int run = 0; run < kRuns; ++run) {
        const int firstLead =
            random.bounded(4) != 0 ? 14 + random.bounded(2) : -3 + random.bounded(20);
        const int grid = firstLead - 35;
        const auto randomNumber = [&](int lead, int digits) {
            const Wide leading = 1 + random.bounded(9);
            Wide mantissa = leading;
            for (int i = 1; i < digits; ++i)
                mantissa = mantissa * 10 + random.bounded(10);
            return mantissa * TenTo(lead - digits + 1 - grid);
        };
        const Wide first =
            (random.bounded(5) == 0 ? -1 : 1) * randomNumber(firstLead, typedDigits());
        // Mostly around the unit of the 15th digit of the first value.
        const int widthLead =
            firstLead - (random.bounded(2) == 0 ? 12 + random.bounded(6) : random.bounded(18));
        const Wide width = randomNumber(widthLead, digitChoices[random.bounded(7)]);

        const int lastClass = random.bounded(43);
        const int valueCount = 1 + random.bounded(40);
        QStringList lines;
        std::vector<Wide> shownValues;
        for (int i = 0; i < valueCount; ++i) {
            const int k = i == 0 ? lastClass : random.bounded(lastClass + 3) - 2;
            const Wide bound = first + k * width;
            Wide value = bound;
            switch (random.bounded(3)) {
            case 0: // on a bound, as typed
                break;
            case 1: // a unit of the 17th digit below it
                value -= TenTo(std::max(0, DigitsOf(bound < 0 ? -bound : bound) - 17));
                break;
            default: // anywhere in the class
                value += static_cast<Wide>(random.generateDouble() * double(width));
            }
            // The run as exact decimals at 15 digits; a value on a halfway
            // point is left out.
            const QString line = GridText(RoundedToDigits(value, typedDigits()), grid);
            if (const auto shown = ShownOnGrid(TextToNumber(line), grid)) {
                lines << line;
                shownValues.push_back(*shown);
            }
        }
        const QString firstText = GridText(first, grid);
        const QString widthText = GridText(width, grid);

        AnalysisState state;
        LoadValues(state, lines);
        state.FirstValue = TextToNumber(firstText);
        state.ClassWidth = TextToNumber(widthText);

        const auto shownFirst = ShownOnGrid(state.FirstValue, grid);
        const auto shownWidth = ShownOnGrid(state.ClassWidth, grid);
        if (!shownFirst || !shownWidth || lines.isEmpty()) {
            ++skippedRuns;
            continue;
        }
        const Wide maximum = *std::max_element(shownValues.begin(), shownValues.end());
        std::array<Wide, AnalysisState::kMaxClassCount + 2> bounds{};
        for (int k = 0; k < int(bounds.size()); ++k)
            bounds[k] = RoundedToDigits(*shownFirst + k * *shownWidth, 15);
        const auto bound = [&](int k) {
            return bounds[k];
        };
        // 1 + the last class whose lower bound the maximum reaches.
        int expectedCount = 0;
        while (expectedCount <= AnalysisState::kMaxClassCount && bound(expectedCount) <= maximum)
            ++expectedCount;
        bool boundsMeet = false;
        for (int k = 0; k < std::min(expectedCount, AnalysisState::kMaxClassCount); ++k)
            boundsMeet = boundsMeet || bound(k) == bound(k + 1);
        const bool expectRefused = expectedCount > AnalysisState::kMaxClassCount || boundsMeet;

        const QByteArray runText = "run " + QByteArray::number(run) + ": first " +
                                   firstText.toLatin1() + ", width " + widthText.toLatin1() +
                                   ", values " + lines.join(u' ').toLatin1();
        state.ClassCount = ClassCountFor(state.MaxValue, state.FirstValue, state.ClassWidth);
        const bool refused =
            state.ClassCount > AnalysisState::kMaxClassCount ||
            NeighbouringBoundsMeet(state.FirstValue, state.ClassWidth, state.ClassCount);
        QVERIFY2(refused == expectRefused,
                 (runText + (refused ? ": refused" : ": not refused")).constData());
        if (refused) {
            refusedForMeetingBounds += boundsMeet;
            continue;
        }
        if (expectedCount == 0) {
            // The first value above the maximum: no class, however many
            // widths lie between them.
            QVERIFY2(
                state.ClassCount <= 0,
                (runText + ": ClassCount " + QByteArray::number(state.ClassCount)).constData());
            continue;
        }
        QVERIFY2(state.ClassCount == expectedCount,
                 (runText + ": ClassCount " + QByteArray::number(state.ClassCount) +
                  " instead of " + QByteArray::number(expectedCount))
                     .constData());
        for (int k = 0; k <= expectedCount; ++k) {
            const double shown = ClassLowerBound(state.FirstValue, state.ClassWidth, k);
            const double exact = GridDouble(bound(k), grid);
            QVERIFY2(SameNumber(shown, exact), (runText + ": bound " + QByteArray::number(k) +
                                                " is " + DescribeMismatch(shown, exact))
                                                   .constData());
        }
        ++countedRuns;

        CountLoadedValues(state);
        std::array<int, AnalysisState::kMaxClassCount> expected{};
        int fromTheFirstBound = 0;
        for (Wide value : shownValues) {
            fromTheFirstBound += value >= bound(0);
            for (int k = 0; k < expectedCount; ++k)
                expected[k] += bound(k) <= value && value < bound(k + 1);
        }
        for (int k = 0; k < AnalysisState::kMaxClassCount; ++k) {
            QVERIFY2(state.Frequencies[k] == expected[k],
                     (runText + ": class " + QByteArray::number(k) + " holds " +
                      QByteArray::number(state.Frequencies[k]) + " instead of " +
                      QByteArray::number(expected[k]))
                         .constData());
        }
        // Every value from the first bound on is counted, the maximum too.
        QCOMPARE(state.TotalCount, fromTheFirstBound);
    }
    // The generator must reach the counting and the meeting bounds often
    // enough to mean something.
    QVERIFY2(countedRuns > kRuns / 4, QByteArray::number(countedRuns).constData());
    QVERIFY2(refusedForMeetingBounds > kRuns / 20,
             QByteArray::number(refusedForMeetingBounds).constData());
    QVERIFY2(skippedRuns < kRuns / 10, QByteArray::number(skippedRuns).constData());
}

QTEST_GUILESS_MAIN(ClassCountingTest)
#include "tst_classcounting.moc"
