#include "tablerows.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Whether a row's ink keeps within bounds, asked of the ratios in turn, must
// answer as the reach over every ratio does: a row that fits at 1 × but not
// when a larger picture hints it anew moves or shrinks, on the screen too.
class RowInkReachTest final : public QObject {
    Q_OBJECT

private slots:
    void keepsWithinAgreesWithTheReach_data();
    void keepsWithinAgreesWithTheReach();
};

void RowInkReachTest::keepsWithinAgreesWithTheReach_data() {
    QTest::addColumn<QString>("glyphs");
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("y");

    // The empty table's texts where its layout tries them, and class rows.
    QTest::newRow("合計 at 18 points, y 583") << u"合計"_s << 18.0 << 583.0;
    QTest::newRow("合計 at 17.5 points, y 584") << u"合計"_s << 17.5 << 584.0;
    QTest::newRow("以上 and 未満 at 10 points") << u"以上未満"_s << 10.0 << 66.0;
    QTest::newRow("bounds at 12 points") << u"0123456789.～"_s << 12.0 << 101.0;
    QTest::newRow("counts at 8.5 points") << u"0123456789"_s << 8.5 << 340.0;
}

void RowInkReachTest::keepsWithinAgreesWithTheReach() {
    QFETCH(QString, glyphs);
    QFETCH(double, points);
    QFETCH(double, y);

    const auto [top, bottom] = RowInkReach().at(glyphs, points, y);
    QVERIFY(top < bottom);
    // Each question on a reach of its own: no answer comes from another's
    // measuring.
    const auto keeps = [&](double above, double below) {
        return RowInkReach().keepsWithin(glyphs, points, y, above, below);
    };
    QVERIFY(keeps(y + top, y + bottom));
    QVERIFY(keeps(y + top - 1, y + bottom + 1));
    // A hair off either end, at whichever ratio reaches furthest.
    QVERIFY(!keeps(y + top + 0.01, y + bottom));
    QVERIFY(!keeps(y + top, y + bottom - 0.01));
    QVERIFY(!keeps(y + bottom, y + top));
}

QTEST_MAIN(RowInkReachTest)
#include "tst_rowinkreach.moc"
