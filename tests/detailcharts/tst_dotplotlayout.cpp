#include "detailgraphlayout.h"
#include "detailpicture.h"
#include "detailpicturefaults.h"
#include "dotplotlayout.h"
#include "inkgap.h"
#include "textinkquery.h"
#include "textscale.h"

#include <QSet>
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
    LayOutDotPlot(values, kScale, QRectF(100, 0, 500, bandHeight), std::nullopt, kDetailGraphPoints,
                  picture, measure, chosen);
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
    void keyIsWrittenAtTheSizeAskedClearOfTheDots_data();
    void keyIsWrittenAtTheSizeAskedClearOfTheDots();
    void keyGrowsWithTheGraphsOtherTexts_data();
    void keyGrowsWithTheGraphsOtherTexts();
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

void DotPlotLayoutTest::keyIsWrittenAtTheSizeAskedClearOfTheDots_data() {
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("bandHeight");
    QTest::addColumn<int>("equalValues");
    // The graph's size at the window's first size, then as the window's text
    // scale makes it maximised and at full screen on 1600 × 1000 (16.5, 17)
    // and 1920 × 1080 (18, 18.5), and on a screen larger still.
    for (const double points : {12.0, 16.5, 17.0, 18.0, 18.5, 23.0}) {
        const QByteArray at = QByteArray::number(points) + " pt";
        QTest::newRow((at + ", the largest band, 60 values").constData()) << points << 80.0 << 60;
        QTest::newRow((at + ", the largest band, 190 values").constData()) << points << 80.0 << 190;
        QTest::newRow((at + ", a lower band, 60 values").constData()) << points << 48.0 << 60;
    }
}

// The key 「● 1 個 = n 個の資料」 at the size the graph asks for, inside the
// band and kInkGap from every dot: the dots stack under it, however tall it is.
void DotPlotLayoutTest::keyIsWrittenAtTheSizeAskedClearOfTheDots() {
    QFETCH(double, points);
    QFETCH(double, bandHeight);
    QFETCH(int, equalValues);
    TextInkQuery measure;
    // Room around the band, so that the picture's edges say nothing of it.
    DetailPicture picture{QSizeF(700, bandHeight + 40), Qt::white, {}, {}, {}};
    const QRectF band(100, 20, 500, bandHeight);
    std::vector<double> values(std::size_t(equalValues), 4.0);
    values.insert(values.begin(), {1, 2, 2, 3});
    LayOutDotPlot(values, kScale, band, std::nullopt, points, picture, measure);
    QCOMPARE(picture.texts.size(), std::size_t(1));
    const PictureText& key = picture.texts.front();
    QVERIFY2(key.text.startsWith(u"● 1 個 = "_s), qPrintable(key.text));
    QCOMPARE(key.points, points);
    QVERIFY2(band.contains(key.ink), qPrintable(DescribeText(key)));
    QVERIFY(!picture.dots.empty());
    const QString fault = PictureTextFaults(picture);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    for (const DetailPicture::Dot& dot : picture.dots)
        QVERIFY2(band.contains(dot.area) && InksApart(key.ink, dot.area),
                 qPrintable(u"dot at %1, %2"_s.arg(dot.area.x()).arg(dot.area.y())));
    // The band the graph plans for these values holds the key as it is drawn.
    const DotPlotHeight height = DotPlotHeightFor(values, kScale, bandHeight, points, measure);
    QVERIFY(height.band <= bandHeight);
    QVERIFY2(height.key >= key.ink.bottom() - band.top(),
             qPrintable(u"%1 for ink to %2"_s.arg(height.key).arg(key.ink.bottom() - band.top())));
}

void DotPlotLayoutTest::keyGrowsWithTheGraphsOtherTexts_data() {
    QTest::addColumn<double>("textScale");
    QTest::addColumn<QSizeF>("size");
    // The graph's picture in the detail window at its first size, then
    // maximised and at full screen: the scale is the window's width or
    // height over its first 1000 × 700, whichever is less.
    QTest::newRow("first size") << 1.0 << QSizeF(410, 445);
    QTest::newRow("first size, a wider graph") << 1.0 << QSizeF(560, 445);
    QTest::newRow("maximised on 1600 × 1000") << 1.38 << QSizeF(760, 690);
    QTest::newRow("full screen on 1600 × 1000") << 1.43 << QSizeF(780, 720);
    QTest::newRow("maximised on 1920 × 1080") << 1.5 << QSizeF(1040, 950);
    QTest::newRow("full screen on 1920 × 1080") << 1.54 << QSizeF(1060, 980);
    QTest::newRow("full screen, a narrow graph") << 1.54 << QSizeF(600, 980);
    QTest::newRow("full screen, a low graph") << 1.54 << QSizeF(1060, 400);
}

// In the graph, the dot plot's key at the size of the graph's other texts,
// at every text scale, and every text still clear of the rest.
void DotPlotLayoutTest::keyGrowsWithTheGraphsOtherTexts() {
    QFETCH(double, textScale);
    QFETCH(QSizeF, size);
    DetailGraphContent content;
    content.verticalTitle = u"度数(人)"_s;
    content.horizontalTitle = u"得点(点)"_s;
    // 190 scores of a 10-point test, in classes of 2: a dot has to stand for
    // several values.
    const std::vector<int> counts{0, 0, 2, 3, 22, 35, 57, 37, 22, 9, 3, 0};
    for (int bound = 0; bound <= 12; bound += 2) {
        content.bounds.push_back(bound);
        content.boundTexts.append(QString::number(bound));
    }
    for (std::size_t k = 0; k + 1 < content.bounds.size(); ++k)
        content.heights.push_back(counts[2 * k] + counts[2 * k + 1]);
    content.scaleTop = 100;
    content.scaleStep = 10;
    for (int label = 0; label <= 100; label += 10)
        content.scaleTexts.append(QString::number(label));
    for (std::size_t score = 0; score < counts.size(); ++score)
        content.dotValues.insert(content.dotValues.end(), std::size_t(counts[score]),
                                 double(score));
    content.textScale = textScale;
    TextInkQuery measure;
    const DetailPicture picture = LayOutDetailGraph(content, size, measure);

    const PictureText* key = nullptr;
    QSet<double> labelSizes;
    for (const PictureText& text : picture.texts) {
        if (text.text.startsWith(u"● 1 個 = "_s))
            key = &text;
        else if (content.boundTexts.contains(text.text) || content.scaleTexts.contains(text.text))
            labelSizes.insert(text.points);
    }
    QVERIFY(key);
    QVERIFY(!picture.dots.empty());
    QCOMPARE(labelSizes, QSet<double>{ScaledPoints(kDetailGraphPoints, textScale)});
    QCOMPARE(key->points, ScaledPoints(kDetailGraphPoints, textScale));
    const QString fault = PictureTextFaults(picture);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(DotPlotLayoutTest)
#include "tst_dotplotlayout.moc"
