#include "groupink.h"
#include "surfacelook.h"

#include <cmath>
#include <QTest>

namespace {

double Linear(double channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// WCAG's relative luminance.
double Luminance(QColor color) {
    return 0.2126 * Linear(color.red()) + 0.7152 * Linear(color.green()) +
           0.0722 * Linear(color.blue());
}

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// CIE L*: how light grey paper prints the colour, 0 black to 100 white.
double Lightness(QColor color) {
    const double y = Luminance(color);
    return y > 216.0 / 24389 ? 116 * std::cbrt(y) - 16 : y * 24389.0 / 27;
}

} // namespace

class GroupInkTest : public QObject {
    Q_OBJECT

private slots:
    void readableOnTheGraph_data();
    void readableOnTheGraph();
    void everyPairApartWithoutColour();
    void firstTwoAsBefore();
};

void GroupInkTest::readableOnTheGraph_data() {
    QTest::addColumn<int>("group");
    for (std::size_t g = 0; g < kGroupInkCount; ++g)
        QTest::addRow("group %zu", g + 1) << int(g);
}

void GroupInkTest::readableOnTheGraph() {
    QFETCH(int, group);
    const GroupInk& ink = InkOfGroup(std::size_t(group));
    QVERIFY2(Contrast(ink.line, kSurfaceBackground) >= 3.0,
             qPrintable(QString::number(Contrast(ink.line, kSurfaceBackground))));
    // No yellow, which would vanish into the graph's own yellow.
    const int hue = ink.line.hslHue();
    const bool coloured = ink.line.hslSaturation() > 40;
    QVERIFY2(!coloured || hue < 40 || hue > 80, qPrintable(QString::number(hue)));
    // The box is lighter than its outline and median line.
    QVERIFY(Lightness(ink.fill) > Lightness(ink.line) + 30);
}

// On grey paper and for any colour vision, every two groups still differ
// in their dashes and their vertex, and their greys stay a visible step apart.
void GroupInkTest::everyPairApartWithoutColour() {
    for (std::size_t a = 0; a < kGroupInkCount; ++a) {
        for (std::size_t b = a + 1; b < kGroupInkCount; ++b) {
            const GroupInk& first = kGroupInks[a];
            const GroupInk& second = kGroupInks[b];
            const QByteArray pair = QByteArray::number(a + 1) + " and " + QByteArray::number(b + 1);
            QVERIFY2(first.dashes != second.dashes, pair.constData());
            QVERIFY2(first.vertex != second.vertex, pair.constData());
            QVERIFY2(std::abs(Lightness(first.line) - Lightness(second.line)) >= 4,
                     pair.constData());
            QVERIFY2(first.fill != second.fill, pair.constData());
        }
    }
}

void GroupInkTest::firstTwoAsBefore() {
    QCOMPARE(kFirstGroupInk.line, QColor(0x00, 0x68, 0xB0));
    QCOMPARE(kFirstGroupInk.dashes[0], 0);
    QCOMPARE(kFirstGroupInk.vertex, GroupInk::Vertex::Square);
    QCOMPARE(kSecondGroupInk.line, QColor(0xC8, 0x4E, 0x00));
    QVERIFY(kSecondGroupInk.dashes[0] > 0);
    QCOMPARE(kSecondGroupInk.vertex, GroupInk::Vertex::Triangle);
    QCOMPARE(&InkOfGroup(8), &InkOfGroup(0));
}

QTEST_GUILESS_MAIN(GroupInkTest)
#include "tst_groupink.moc"
