#include "japanesefont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>

using namespace Qt::StringLiterals;

class JapaneseFontTest : public QObject {
    Q_OBJECT

private slots:
    void familiesAreInstalledFacesInPreferredOrder();
    void fontResolvesToTheFirstFamily_data();
    void fontResolvesToTheFirstFamily();
};

void JapaneseFontTest::familiesAreInstalledFacesInPreferredOrder() {
    const QStringList preferred = {u"MS PGothic"_s,    u"ＭＳ Ｐゴシック"_s, u"IPAPGothic"_s,
                                   u"IPA Pゴシック"_s, u"VL PGothic"_s,      u"Noto Sans CJK JP"_s,
                                   u"Noto Sans JP"_s};
    const QStringList families = JapaneseGothicFamilies();
    QVERIFY(!families.isEmpty());
    const QStringList installed = QFontDatabase::families();
    qsizetype previous = -1;
    for (const QString& family : families) {
        QVERIFY2(installed.contains(family, Qt::CaseInsensitive), qPrintable(family));
        const qsizetype rank = preferred.indexOf(family);
        QVERIFY2(rank > previous, qPrintable(family));
        previous = rank;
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
    QCOMPARE(QFontInfo(font).family(), JapaneseGothicFamilies().first());
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
    QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
}

QTEST_MAIN(JapaneseFontTest)
#include "tst_japanesefont.moc"
