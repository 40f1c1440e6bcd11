/*
 * Checks the list of Japanese Gothic families against the fonts installed on the machine, and that
 * a font built from it resolves to the first entry. The results therefore depend on the installed
 * fonts.
 */
#include "japanesefont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>

using namespace Qt::StringLiterals;

class JapaneseFontTest : public QObject {
    Q_OBJECT

private slots:
    void familiesAreInstalledProportionalJapaneseFaces();
    void fontResolvesToTheFirstFamily_data();
    void fontResolvesToTheFirstFamily();
};

void JapaneseFontTest::familiesAreInstalledProportionalJapaneseFaces() {
    const QStringList families = JapaneseGothicFamilies();
    QVERIFY(!families.isEmpty());
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families) {
        // Family names are compared without regard to case, here and below, so a different
        // spelling in the font database does not count as missing.
        QVERIFY2(installed.contains(family, Qt::CaseInsensitive), qPrintable(family));
        // Only a face that writes Japanese and is not of fixed pitch stands in.
        QVERIFY2(QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese),
                 qPrintable(family));
        QVERIFY2(!QFontDatabase::isFixedPitch(family), qPrintable(family));
    }
    // MS PGothic, under either of its names, comes before any stand-in.
    const QStringList msGothic = {u"MS PGothic"_s, u"ＭＳ Ｐゴシック"_s};
    // The order is checked only where one of the two names is installed; elsewhere the loop
    // asserts nothing.
    for (const QString& name : msGothic) {
        if (installed.contains(name, Qt::CaseInsensitive))
            QVERIFY2(msGothic.contains(families.first()), qPrintable(families.first()));
    }
    // The set-up scripts install the IPA face.
    QVERIFY(families.contains(u"IPAPGothic"_s));
}

void JapaneseFontTest::fontResolvesToTheFirstFamily_data() {
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::newRow("window default") << 9.0 << false;
    QTest::newRow("bold label") << 12.0 << true;
    QTest::newRow("title") << 36.0 << false;
}

void JapaneseFontTest::fontResolvesToTheFirstFamily() {
    QFETCH(double, points);
    QFETCH(bool, bold);
    const QFont font = JapaneseGothicFont(points, bold);
    // QFontInfo tells which face was really chosen, whereas QFont would only repeat the family
    // that was asked for.
    QCOMPARE(QFontInfo(font).family(), JapaneseGothicFamilies().first());
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
    // Bold is the one style a caller can ask for, so the others must stay off.
    QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
}

QTEST_MAIN(JapaneseFontTest)
#include "tst_japanesefont.moc"
