/*
 * Checks how BoundFormat, built from a first value and a class width, writes numbers: text for a
 * bound, and textAtOrBelow for a value that must not be rounded upwards. Each test takes its rows
 * from the matching _data function and runs once per locale row of initTestCase_data. init sets
 * Qt's default locale and the C library's before a row, and cleanup puts both back to C.
 */
#include "boundformat.h"

#include <clocale>
#include <limits>
#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

class BoundFormatTest : public QObject {
    Q_OBJECT

private slots:
    // What a pupil's desktop sets must not change a single character.
    void initTestCase_data();
    void init();
    void cleanup();

    void text_data();
    void text();
    void textAtOrBelow_data();
    void textAtOrBelow();
};

void BoundFormatTest::initTestCase_data() {
    QTest::addColumn<QLocale>("qtLocale");
    QTest::addColumn<QByteArray>("cLocale");

    QTest::newRow("C") << QLocale::c() << "C"_ba;
    QTest::newRow("C library German")
        << QLocale(QLocale::German, QLocale::Germany) << "de_DE.UTF-8"_ba;
}

void BoundFormatTest::init() {
    QFETCH_GLOBAL(QLocale, qtLocale);
    QFETCH_GLOBAL(QByteArray, cLocale);
    QLocale::setDefault(qtLocale);
    // setlocale returns null for a locale the machine lacks. The row is then skipped, because
    // running it under another locale would prove nothing about this one.
    if (!std::setlocale(LC_ALL, cLocale.constData()))
        QSKIP(qPrintable(
            u"the C library locale %1 is not installed"_s.arg(QString::fromLatin1(cLocale))));
}

void BoundFormatTest::cleanup() {
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
}

void BoundFormatTest::text_data() {
    QTest::addColumn<double>("firstValue");
    QTest::addColumn<double>("classWidth");
    QTest::addColumn<double>("bound");
    QTest::addColumn<QString>("expected");

    // The first value has no more decimals than the width: the width's
    // pattern, exactly as before.
    QTest::newRow("2 by 0.5: one decimal") << 2.0 << 0.5 << 2.5 << u"2.5"_s;
    QTest::newRow("2 by 0.5: a whole bound gets its decimal") << 2.0 << 0.5 << 3.0 << u"3.0"_s;
    QTest::newRow("1 by 0.25: two decimals") << 1.0 << 0.25 << 1.5 << u"1.50"_s;
    // The width has three decimals but its pattern stops at two, so 0.125 is written as 0.13, the
    // half going away from zero.
    QTest::newRow("0 by 0.125 still rounds to two decimals") << 0.0 << 0.125 << 0.125 << u"0.13"_s;
    // 0.005 and 0.125 both have three decimals. Only a first value with more decimals than the
    // width leaves the width's pattern.
    QTest::newRow("0.005 by 0.125: no more decimals than the width")
        << 0.005 << 0.125 << 0.13 << u"0.13"_s;
    QTest::newRow("0 by 2: right-aligned in three characters") << 0.0 << 2.0 << 2.0 << u"  2"_s;
    QTest::newRow("0.5 by 0.5: as many decimals") << 0.5 << 0.5 << 1.0 << u"1.0"_s;
    // 0.1 + 0.2 is 0.30000000000000004 in binary, which has a second decimal.
    QTest::newRow("0 by 0.1 + 0.2: the width's binary second decimal")
        << 0.0 << 0.1 + 0.2 << 0.3 << u"0.30"_s;
    // The first value has more decimals than the width.
    QTest::newRow("2.25 by 0.5: 2.75, not 2.8") << 2.25 << 0.5 << 2.75 << u"2.75"_s;
    QTest::newRow("2.25 by 0.5: the first bound") << 2.25 << 0.5 << 2.25 << u"2.25"_s;
    // 0.125 has three decimals against the two of 0.25, so even the whole bound 1 is written with
    // three.
    QTest::newRow("0.125 by 0.25: three decimals on every bound")
        << 0.125 << 0.25 << 1.0 << u"1.000"_s;
    QTest::newRow("0.0625 by 0.125: more decimals than a rounding width")
        << 0.0625 << 0.125 << 0.1875 << u"0.1875"_s;
    QTest::newRow("0.15 by 0.1 + 0.2: two decimals either way")
        << 0.15 << 0.1 + 0.2 << 0.45 << u"0.45"_s;
    // A whole width alone would give the padded form, but 2.5 has one decimal more than 5, so the
    // bound is fixed at one decimal.
    QTest::newRow("2.5 by 5: a whole width, fixed and unpadded") << 2.5 << 5.0 << 7.5 << u"7.5"_s;
    QTest::newRow("0.00001 by 1: plain, not 1E-05") << 0.00001 << 1.0 << 0.00001 << u"0.00001"_s;
    QTest::newRow("-3.25 by 1: negative") << -3.25 << 1.0 << -0.25 << u"-0.25"_s;
    QTest::newRow("-0.25 by 0.5: zero has no sign") << -0.25 << 0.5 << 0.0 << u"0.00"_s;
    // The first value has 16 digits. At 15 it is 0.555555555555555, and these fifteen decimals are
    // the ones that count.
    QTest::newRow("0.5555555555555554 by 0.5: fifteen digits, not 0.6")
        << 0.5555555555555554 << 0.5 << 0.555555555555555 << u"0.555555555555555"_s;
    // Fifteen decimals after the leading 1 would make 16 significant digits, so one decimal is
    // given up and fourteen remain.
    QTest::newRow("0.5555555555555554 by 0.5: not 1.1, and no sixteenth digit")
        << 0.5555555555555554 << 0.5 << 1.05555555555556 << u"1.05555555555556"_s;
    // The first value has one decimal, but this bound already uses all 15 digits before the full
    // stop.
    QTest::newRow("99999999999999.5 by 1: the decimal past 15 digits is dropped")
        << 99999999999999.5 << 1.0 << 100000000000001.0 << u"100000000000001"_s;
    // Infinity has no decimals to fix, so it is padded to three characters although 2.5 has more
    // decimals than the width.
    QTest::newRow("2.5 by 1: an infinite bound")
        << 2.5 << 1.0 << std::numeric_limits<double>::infinity() << u"  ∞"_s;
}

void BoundFormatTest::text() {
    QFETCH(double, firstValue);
    QFETCH(double, classWidth);
    QFETCH(double, bound);
    QFETCH(QString, expected);
    QCOMPARE(BoundFormat(firstValue, classWidth).text(bound), expected);
}

void BoundFormatTest::textAtOrBelow_data() {
    QTest::addColumn<double>("firstValue");
    QTest::addColumn<double>("classWidth");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("-8.3 with one decimal") << -3.5 << 1.0 << -8.3 << u"-8.3"_s;
    // The table would write 1.3, which lies above the value.
    QTest::newRow("1.25 with one decimal: down, not to the nearest")
        << 2.0 << 0.5 << 1.25 << u"1.2"_s;
    // Down means towards minus infinity: -1.2 would lie above -1.25, so the text is -1.3.
    QTest::newRow("-1.25 with one decimal: down, away from zero")
        << 2.0 << 0.5 << -1.25 << u"-1.3"_s;
    // Cutting the digits off would give 0.0, which lies above -0.04.
    QTest::newRow("-0.04 with one decimal: below zero") << 2.0 << 0.5 << -0.04 << u"-0.1"_s;
    QTest::newRow("-0 with one decimal: zero without a sign") << 2.0 << 0.5 << -0.0 << u"0.0"_s;
    // In binary 1.2 lies just below 1.2; its 15 digits are what is counted.
    QTest::newRow("1.2 with one decimal: itself") << 2.0 << 0.5 << 1.2 << u"1.2"_s;
    QTest::newRow("0.129 with two decimals") << 0.0 << 0.25 << 0.129 << u"0.12"_s;
    // Neither 150 nor 5 has decimals, so no number of decimals is imposed and the value keeps its
    // own.
    QTest::newRow("138.25 by a whole width: the general form")
        << 150.0 << 5.0 << 138.25 << u"138.25"_s;
    QTest::newRow("5 by a whole width: unpadded") << 150.0 << 5.0 << 5.0 << u"5"_s;
    // Rounding to the nearest would give 1.13, which is above the value.
    QTest::newRow("1.125 with the first value's two decimals") << 2.25 << 0.5 << 1.125 << u"1.12"_s;
    QTest::newRow("1.1 with the first value's two decimals") << 2.25 << 0.5 << 1.1 << u"1.10"_s;
    // 0.1234567890123456 shows as 0.123456789012346, and is counted so.
    QTest::newRow("a value of 16 digits at its 15")
        << 0.5555555555555554 << 0.5 << 0.1234567890123456 << u"0.123456789012346"_s;
    // Three digits before the full stop leave twelve after it. The value is first rounded to 15
    // digits, here upwards, and "at or below" holds for that decimal.
    QTest::newRow("123.456789012345678 within 15 digits")
        << 0.5555555555555554 << 0.5 << 123.456789012345678 << u"123.456789012346"_s;
}

void BoundFormatTest::textAtOrBelow() {
    QFETCH(double, firstValue);
    QFETCH(double, classWidth);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(BoundFormat(firstValue, classWidth).textAtOrBelow(value), expected);
}

QTEST_GUILESS_MAIN(BoundFormatTest)
#include "tst_boundformat.moc"
