/*
 * Holds RowInkReach::laidOut to the ink rectangle that InkAt measures for the same characters at
 * the origin, comparing top and bottom for exact equality. The reach and the measurement each get
 * a TextInkQuery of their own, so neither can answer from what the other measured. Glyphs without
 * any ink must give a top equal to the bottom.
 */
#include "tablerows.h"
#include "textfitting.h"
#include "textinkquery.h"

#include <QGuiApplication>
#include <QTest>

using namespace Qt::StringLiterals;

class TableRowsTest : public QObject {
    Q_OBJECT

private slots:
    void laidOutReachIsTheInkAsLaidOut_data();
    void laidOutReachIsTheInkAsLaidOut();
    void glyphsWithoutInkReachNowhere();
};

void TableRowsTest::laidOutReachIsTheInkAsLaidOut_data() {
    QTest::addColumn<QString>("glyphs");
    // Each as a fit gathers it: every character its rows use, once.
    QTest::newRow("bounds and counts") << u"0123456789.～"_s;
    QTest::newRow("negative bounds") << u"-5.0～"_s;
    QTest::newRow("the total row") << u"合計"_s;
    QTest::newRow("a count alone") << u"3"_s;
    QTest::newRow("a heading in two scripts") << u"体重(kg)"_s;
}

void TableRowsTest::laidOutReachIsTheInkAsLaidOut() {
    QFETCH(QString, glyphs);
    // Half points are exact in binary, so the loop ends on 18 itself and tries 29 sizes.
    for (double points = 4; points <= 18; points += 0.5) {
        TextInkQuery layout;
        RowInkReach reach(layout);
        const auto [top, bottom] = reach.laidOut(glyphs, points);
        TextInkQuery measured;
        const QRectF ink = InkAt(measured, glyphs, {0, 0}, points);
        QVERIFY2(!ink.isEmpty(), qPrintable(u"%1 pt"_s.arg(points)));
        QVERIFY2(top == ink.top() && bottom == ink.bottom(),
                 qPrintable(u"%1 pt: %2 to %3, laid out %4 to %5"_s.arg(points)
                                .arg(top)
                                .arg(bottom)
                                .arg(ink.top())
                                .arg(ink.bottom())));
    }
}

void TableRowsTest::glyphsWithoutInkReachNowhere() {
    TextInkQuery layout;
    RowInkReach reach(layout);
    // The zero-width space is a character without ink, so it tests more than the empty string
    // does.
    for (const QString& glyphs : {QString(), u"\u200b"_s}) {
        const auto [top, bottom] = reach.laidOut(glyphs, 18);
        QCOMPARE(top, bottom);
        QVERIFY(InkAt(layout, glyphs, {0, 0}, 18).isEmpty());
    }
}

QTEST_MAIN(TableRowsTest)
#include "tst_tablerows.moc"
