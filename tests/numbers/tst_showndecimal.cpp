/*
 * Table-driven tests of rounding a double to a limited number of decimal digits. Each _data
 * function lists rows, and the test function of the same name runs once per row, so a new case is
 * just a new row. The first pair goes from double to double at 15 significant digits; the second
 * turns the value into a ShownDecimal, rounds that, and takes it back through NearestDouble before
 * comparing.
 */
#include "samenumber.h"
#include "showndecimal.h"

#include <cmath>
#include <limits>
#include <QTest>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

class ShownDecimalTest : public QObject {
    Q_OBJECT

private slots:
    void roundToShownPrecision_data();
    void roundToShownPrecision();
    void roundedToDecimals_data();
    void roundedToDecimals();
};

void ShownDecimalTest::roundToShownPrecision_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    QTest::newRow("three tenths summed in binary") << 0.1 + 0.2 << 0.3;
    QTest::newRow("short decimal unchanged") << 154.99999 << 154.99999;
    // The value has 16 significant digits, three before the point and thirteen after; cutting to
    // 15 carries through all the nines to 155.
    QTest::newRow("16th digit rounds up to a whole") << 154.9999999999999 << 155.0;
    QTest::newRow("15th digit kept") << 154.999999999999 << 154.999999999999;
    QTest::newRow("negative") << -(0.1 + 0.2) << -0.3;
    QTest::newRow("tiny") << 1e-300 / 3 << 3.33333333333333e-301;
    // To 15 digits 1.7976931348623157e308 becomes 1.79769313486232e308, which is above the largest
    // double, so infinity is the result.
    QTest::newRow("largest double rounds past the range")
        << std::numeric_limits<double>::max() << kInfinity;
    QTest::newRow("infinity") << kInfinity << kInfinity;
    QTest::newRow("minus infinity") << -kInfinity << -kInfinity;
    QTest::newRow("NaN") << kNaN << kNaN;
}

void ShownDecimalTest::roundToShownPrecision() {
    QFETCH(double, value);
    QFETCH(double, expected);
    const double rounded = RoundToShownPrecision(value);
    // NaN is unequal to itself under ==, so the comparison goes through SameNumber, which lets the
    // NaN row pass.
    QVERIFY2(SameNumber(rounded, expected), DescribeMismatch(rounded, expected).constData());
}

void ShownDecimalTest::roundedToDecimals_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("down");
    QTest::addColumn<double>("expected");

    QTest::newRow("a half away from zero") << 0.125 << 2 << false << 0.13;
    QTest::newRow("a negative half away from zero") << -0.125 << 2 << false << -0.13;
    QTest::newRow("below a half") << 0.1249 << 2 << false << 0.12;
    QTest::newRow("down") << 0.129 << 2 << true << 0.12;
    // Down means towards minus infinity, not towards zero: -0.121 lies between -0.13 and -0.12 and
    // goes to -0.13.
    QTest::newRow("down below zero, away from it") << -0.121 << 2 << true << -0.13;
    QTest::newRow("down on the grid stays") << -0.12 << 2 << true << -0.12;
    QTest::newRow("a carry into a new digit") << 9.96 << 1 << false << 10.0;
    QTest::newRow("fewer decimals than allowed stay") << 2.5 << 3 << true << 2.5;
    QTest::newRow("no decimals") << 141.7 << 0 << true << 141.0;
    // Every one of the value's 15 digits lies past the kept decimal.
    QTest::newRow("a tiny value rounds to zero") << 1.5e-30 << 2 << false << 0.0;
    QTest::newRow("a tiny value goes down to zero") << 1.5e-30 << 2 << true << 0.0;
    QTest::newRow("a tiny negative value goes down a step") << -1.5e-30 << 2 << true << -0.01;
}

void ShownDecimalTest::roundedToDecimals() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(bool, down);
    QFETCH(double, expected);
    const ShownDecimal rounded =
        RoundedToDecimals(ToShownDecimal(value), decimals,
                          down ? DecimalRounding::Down : DecimalRounding::HalfAwayFromZero);
    const double result = NearestDouble(rounded);
    QVERIFY2(SameNumber(result, expected), DescribeMismatch(result, expected).constData());
    // A result may need fewer decimals than allowed, as 2.5 does with 3, so this is an upper limit
    // and not an equality.
    QCOMPARE_LE(DecimalsOf(rounded), decimals);
}

QTEST_GUILESS_MAIN(ShownDecimalTest)
#include "tst_showndecimal.moc"
