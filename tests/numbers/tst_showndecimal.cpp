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
};

void ShownDecimalTest::roundToShownPrecision_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    QTest::newRow("three tenths summed in binary") << 0.1 + 0.2 << 0.3;
    QTest::newRow("short decimal unchanged") << 154.99999 << 154.99999;
    QTest::newRow("16th digit rounds up to a whole") << 154.9999999999999 << 155.0;
    QTest::newRow("15th digit kept") << 154.999999999999 << 154.999999999999;
    QTest::newRow("negative") << -(0.1 + 0.2) << -0.3;
    QTest::newRow("tiny") << 1e-300 / 3 << 3.33333333333333e-301;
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
    QVERIFY2(SameNumber(rounded, expected), DescribeMismatch(rounded, expected).constData());
}

QTEST_GUILESS_MAIN(ShownDecimalTest)
#include "tst_showndecimal.moc"
