/*
 * Lays out one fixed table at three widths and many heights, and checks each picture against the
 * content it was made from. The data function supplies only the width; the test steps through the
 * heights itself. ShowsAll judges completeness from the drawn texts and shapes alone, so its
 * answer can be held against the presence of kDetailTableCut. Counters kept across the heights
 * then show that the sweep met the outcomes expected at that width.
 */
#include "detailpicturefaults.h"
#include "detailtablelayout.h"
#include "textinkquery.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A table of 40 classes of width 2.5 from 0, with its 合計 and a few
// representative values.
DetailTableContent FortyClasses() {
    DetailTableContent content;
    content.headings = {{u"階級(点)"_s, u"以上 ～ 未満"_s},
                        {u"階級値"_s, u"(点)"_s},
                        {u"度数"_s, u"(人)"_s},
                        {u"相対"_s, u"度数"_s},
                        {u"累積度数"_s, u"(人)"_s},
                        {u"累積相対"_s, u"度数"_s}};
    // Five values a class keep the columns consistent: the last row runs from 97.5 to 100.0 with
    // 200 accumulated, the count given in the total.
    for (int c = 0; c < 40; ++c)
        content.rows.push_back(
            {QString::number(c * 2.5, 'f', 1),
             QString::number((c + 1) * 2.5, 'f', 1),
             {QString::number(c * 2.5 + 1.25, 'f', 2), QString::number(5), u"0.03"_s,
              QString::number(5 * (c + 1)), QString::number((c + 1) / 40.0, 'f', 2)}});
    content.total = {u"合計"_s, {}, {QString(), u"200"_s, u"1.00"_s, QString(), QString()}};
    content.values = {{u"資料の個数"_s, u"200"_s},
                      {u"最大値"_s, u"99"_s},
                      {u"最小値"_s, u"12"_s},
                      {u"平均値（資料から）"_s, u"約 55.5"_s}};
    return content;
}

// Whether every text of the content is in the picture, with the bottom rule.
bool ShowsAll(const DetailTableContent& content, const DetailPicture& picture) {
    QStringList texts;
    for (const PictureText& text : picture.texts)
        texts.append(text.text);
    QStringList wanted{content.total.lower};
    for (const auto& row : content.rows) {
        wanted << row.lower << row.upper;
        for (const QString& cell : row.cells)
            wanted << cell;
    }
    for (const auto& [name, value] : content.values)
        wanted << name << value;
    // Each match is used up, so a repeated text must be drawn as often as it occurs: "5" is wanted
    // 41 times, 40 as a count and once as the first running total.
    for (const QString& text : wanted)
        if (!text.isEmpty() && !texts.removeOne(text))
            return false;
    double lowestText = 0, lowestRule = 0;
    for (const PictureText& text : picture.texts)
        if (text.text == u"合計"_s)
            lowestText = text.ink.bottom();
    // y grows downwards, so the largest top belongs to the lowest shape. With no shapes it stays 0
    // and the result is false.
    for (const auto& shape : picture.shapes)
        lowestRule = std::max(lowestRule, ShapePixels(shape).top());
    return lowestRule > lowestText;
}

} // namespace

// The detail table in pictures from roomy to far too small: the line that
// says something is left out, exactly when something is.
class DetailTableLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void saysSoWhenSomethingIsLeftOut_data();
    void saysSoWhenSomethingIsLeftOut();
};

void DetailTableLayoutTest::saysSoWhenSomethingIsLeftOut_data() {
    QTest::addColumn<double>("width");
    QTest::newRow("narrower than the table at the least size") << 220.0;
    QTest::newRow("a narrow table surface") << 330.0;
    QTest::newRow("as wide as the smallest window gives it") << 460.0;
}

void DetailTableLayoutTest::saysSoWhenSomethingIsLeftOut() {
    QFETCH(double, width);
    const DetailTableContent content = FortyClasses();
    TextInkQuery measure;
    int cut = 0, whole = 0;
    // Steps of 25 are exact in a double, so 800 is included: 25 heights a width.
    for (double height = 200; height <= 800; height += 25) {
        const DetailPicture picture = LayOutDetailTable(content, {width, height}, measure);
        const QString where = u"%1 × %2: "_s.arg(width).arg(height);
        const QString faults = PictureTextFaults(picture);
        QVERIFY2(faults.isEmpty(), qPrintable(where + faults));
        bool said = false;
        for (const PictureText& text : picture.texts) {
            said = said || text.text == kDetailTableCut;
            QVERIFY2(text.points >= kDetailLeastPoints, qPrintable(where + DescribeText(text)));
        }
        // Fails both ways: the line beside a complete table, or silence over a missing text.
        QVERIFY2(said != ShowsAll(content, picture),
                 qPrintable(where + (said ? u"said"_s : u"silent"_s)));
        ++(said ? cut : whole);
    }
    // Both kinds of picture at each width but the narrowest.
    QVERIFY(cut > 0);
    // An equality, so a complete table at 220 fails too. The 220 must match the narrowest data
    // row.
    QCOMPARE(whole > 0, width > 220);
}

QTEST_MAIN(DetailTableLayoutTest)
#include "tst_detailtablelayout.moc"
