#include "detailpicture.h"
#include "dotplotlayout.h"
#include "inkgap.h"
#include "textinkquery.h"

#include <QStringList>
#include <QTest>
#include <vector>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// 50 pixels a unit from 100 at 0.
const HorizontalScale kScale{{0, 10}, 100, 600};

DetailPicture Dotted(const std::vector<double>& values, double bandHeight,
                     const std::vector<double>& chosen) {
    TextInkQuery measure;
    DetailPicture picture{QSizeF(700, 300), Qt::white, {}, {}, {}};
    LayOutDotPlot(values, kScale, QRectF(100, 0, 500, bandHeight), std::nullopt, picture, measure,
                  chosen);
    return picture;
}

// The colour of the shapes inside each dot's area, dot by dot.
std::vector<QColor> DotColours(const DetailPicture& picture) {
    std::vector<QColor> colours;
    for (const DetailPicture::Dot& dot : picture.dots) {
        QColor found;
        for (const auto& shape : picture.shapes)
            if (dot.area.contains(ShapePixels(shape)))
                found = std::visit([](const auto& drawn) { return drawn.color; }, shape);
        colours.push_back(found);
    }
    return colours;
}

} // namespace

class DotPlotLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void chosenValuesStandOutFromTheBottomOfTheirStack_data();
    void chosenValuesStandOutFromTheBottomOfTheirStack();
};

void DotPlotLayoutTest::chosenValuesStandOutFromTheBottomOfTheirStack_data() {
    QTest::addColumn<std::vector<double>>("values");
    QTest::addColumn<double>("bandHeight");
    QTest::addColumn<std::vector<double>>("chosen");
    // Each marked dot as value:row.
    QTest::addColumn<QStringList>("marked");
    const std::vector<double> some{1, 1, 1, 2, 3};
    QTest::newRow("none chosen") << some << 200.0 << std::vector<double>{} << QStringList();
    QTest::newRow("one of three equal values")
        << some << 200.0 << std::vector<double>{1} << QStringList{u"1:0"_s};
    QTest::newRow("two of three equal values, and another")
        << some << 200.0 << std::vector<double>{1, 1, 3}
        << QStringList{u"1:0"_s, u"1:1"_s, u"3:0"_s};
    QTest::newRow("every value") << some << 200.0 << some
                                 << QStringList{u"1:0"_s, u"1:1"_s, u"1:2"_s, u"2:0"_s, u"3:0"_s};
    // Too low a band for 60 dots in one stack: a dot stands for several
    // values, and the one chosen marks only the dot it is in.
    QTest::newRow("a dot for several values")
        << std::vector<double>(60, 4.0) << 24.0 << std::vector<double>{4} << QStringList{u"4:0"_s};
}

void DotPlotLayoutTest::chosenValuesStandOutFromTheBottomOfTheirStack() {
    QFETCH(std::vector<double>, values);
    QFETCH(double, bandHeight);
    QFETCH(std::vector<double>, chosen);
    QFETCH(QStringList, marked);
    const DetailPicture plain = Dotted(values, bandHeight, {});
    const DetailPicture picture = Dotted(values, bandHeight, chosen);
    QCOMPARE(picture.dots.size(), plain.dots.size());
    const std::vector<QColor> plainColours = DotColours(plain);
    const std::vector<QColor> colours = DotColours(picture);
    const double bottom = picture.dots.empty() ? 0 : picture.dots.front().area.bottom();
    QStringList standingOut;
    for (std::size_t i = 0; i < picture.dots.size(); ++i) {
        QVERIFY(colours[i].isValid());
        if (colours[i] == plainColours[i])
            continue;
        const DetailPicture::Dot& dot = picture.dots[i];
        const int row = qRound((bottom - dot.area.bottom()) / dot.area.height());
        standingOut.append(u"%1:%2"_s.arg(dot.value).arg(row));
    }
    QCOMPARE(standingOut, marked);
    if (values.size() == 60)
        QVERIFY(picture.dots.front().valueCount > 1);
}

QTEST_MAIN(DotPlotLayoutTest)
#include "tst_dotplotlayout.moc"
