/*
 * Lays out box plots on an otherwise empty picture and judges them by what was put there: the
 * rectangles, lines and texts. GroupOf turns raw values into a group's five numbers, Laid has the
 * layout place the groups, and ReadBack finds whisker, box and median again by ink colour and
 * pixel size. Expected columns are worked out from the scale, so a test fails when a part moves by
 * one pixel. Fixed cases cover quartiles, stacking, names, hatching, cut whiskers and extreme
 * values; a seeded run of generated groups then checks legibility and bounds.
 */
#include "analysisstate.h"
#include "boxplotlayout.h"
#include "closerlook.h"
#include "detailpicturefaults.h"
#include "groupink.h"
#include "surfaceimage.h"
#include "textinkquery.h"

#include <algorithm>
#include <cmath>
#include <QList>
#include <QRandomGenerator>
#include <QTest>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// 50 pixels a unit from 100 at 0: every value of the worked cases falls on
// a whole column.
const HorizontalScale kScale{{0, 10}, 100, 600};
// The y at which the band for the plots begins; the tests expect no shape above it.
constexpr double kTop = 300;

// The group's five numbers as the window works them out, by the textbook's
// quartiles.
BoxPlotGroup GroupOf(const QStringList& values, const QString& name = u"1組"_s) {
    // The values go in the way loaded data lies: a heading line at index 0, then one value a line
    // from index 1.
    AnalysisState state;
    state.DataLines[0] = u"記録(m) 人数(人)"_s;
    for (qsizetype i = 0; i < values.size(); ++i) {
        state.DataLines[i + 1] = values[i];
        // Plain decimals, which toDouble reads as loading does.
        state.DataValues[i + 1] = values[i].toDouble();
    }
    // Counts the heading too, so seven values make eight lines.
    state.LineCount = int(values.size()) + 1;
    state.DataLoaded = 1;
    const std::vector<ValueGroup> groups{ValueGroup(state, name)};
    // The class fields are there to get the table made; what is kept of it are the group's five
    // numbers, which come from the values themselves.
    const FieldReading fields = ReadClassFields(u"0", u"1", groups);
    const GroupNumbers numbers =
        MakeDetailedTable(*fields.classes, groups, RelativeDecimals::Two).groups.front().numbers;
    // Leaves the two texts for a cut minimum and maximum at their defaults. That is enough while
    // the values lie within the scale's 0 to 10, as those passed in here do; a group reaching past
    // an end needs both texts.
    return {name,           numbers.minimum,       numbers.firstQuartile,
            numbers.median, numbers.thirdQuartile, numbers.maximum};
}

// The whole numbers from 1 to last as text, the form GroupOf takes; a last below 1 gives an empty
// list.
QStringList Counting(int last) {
    QStringList values;
    for (int value = 1; value <= last; ++value)
        values.append(QString::number(value));
    return values;
}

// What one group's plot is made of, read back from the shapes in its ink.
struct ReadPlot {
    // The widest line-coloured rectangle two pixels high. Width decides because other flat strokes
    // in the same ink may be two pixels high as well.
    QRectF whisker;
    // The rectangle in the fill colour. It reaches under the edges, so its left is the first
    // quartile's column and its right lies two past the third quartile's.
    QRectF box;
    // The left column of each upright mark (box edges, median), in order.
    QList<double> uprights;
    // Stays -1 when no upright mark was found, as for a plot wholly outside the scale.
    double medianX = -1;
    // The union of the line-coloured rectangles, without the fill and the slanted lines. Null
    // means nothing was drawn in this ink, which is how a test sees that a group is absent.
    QRectF all;
};

// Sorts the shapes by colour first and then by pixel size, so it depends on strokes being exactly
// two pixels thick. A change of stroke thickness in the layout has to be followed here, or the
// parts come back empty.
ReadPlot ReadBack(const DetailPicture& picture, const GroupInk& ink) {
    ReadPlot plot;
    double tallest = 0;
    for (const auto& shape : picture.shapes) {
        const auto* box = std::get_if<PictureBox>(&shape);
        if (!box)
            continue;
        const QRectF pixels = BoxPixels(*box);
        if (box->color == ink.fill) {
            plot.box = pixels;
        } else if (box->color == ink.line) {
            plot.all = plot.all.isNull() ? pixels : plot.all.united(pixels);
            if (pixels.height() == 2 && pixels.width() > plot.whisker.width())
                plot.whisker = pixels;
            // An upright is exactly two wide and more than two high, which leaves out the two by
            // two whisker of a single value. The tallest is taken for the median since it sticks
            // out of the box; its place among the uprights would not tell, as a quartile may share
            // its column.
            if (pixels.width() == 2 && pixels.height() > 2) {
                plot.uprights.append(pixels.left());
                if (pixels.height() > tallest) {
                    tallest = pixels.height();
                    plot.medianX = pixels.left();
                }
            }
        }
    }
    // Put in order from left to right so that the comparison does not depend on the order of
    // drawing.
    std::sort(plot.uprights.begin(), plot.uprights.end());
    return plot;
}

// The first text that matches exactly, or null. The pointer leads into the picture's own list, so
// the picture has to outlive it and stay unchanged.
const PictureText* TextNamed(const DetailPicture& picture, const QString& text) {
    for (const PictureText& placed : picture.texts)
        if (placed.text == text)
            return &placed;
    return nullptr;
}

// The picture starts with no shapes or texts, so whatever a test counts in it came from the box
// plots. The default scale and top are the ones the worked columns are reckoned from.
DetailPicture Laid(const std::vector<BoxPlotGroup>& groups, TextInkQuery& measure,
                   const HorizontalScale& scale = kScale, QSizeF size = {1000, 700},
                   double top = kTop) {
    DetailPicture picture{size, QColor(0xFF, 0xFF, 0x80), {}, {}, {}};
    LayOutBoxPlots(groups, scale, top, picture, measure);
    return picture;
}

// Mixes narrow and full-width characters so that names differ much in width for the same length.
// Both kinds of space are among them, so a name can come out blank.
const QString kNameCharacters =
    u"1234567890組年月日の記録身長体重ハンドボール投げ平均前今ABCxyzＡＢＣ（）・ 　-_"_s;

// One to twenty characters. Each is a single UTF-16 unit, so picking by index cannot split one in
// two.
QString RandomName(QRandomGenerator& random) {
    QString name;
    const int length = 1 + random.bounded(20);
    for (int i = 0; i < length; ++i)
        name += kNameCharacters[random.bounded(int(kNameCharacters.size()))];
    return name;
}

// Five numbers within spread of the centre, put in order so that they can stand as minimum,
// quartiles and maximum. The numbers are drawn before the name; changing the order or count of
// draws changes what the fixed seed generates from there on.
BoxPlotGroup RandomGroup(QRandomGenerator& random, double centre, double spread) {
    std::array<double, 5> five{};
    for (double& number : five)
        number = centre + (random.generateDouble() * 2 - 1) * spread;
    // Now and then every number equal: one value.
    if (random.bounded(8) == 0)
        five.fill(five[0]);
    // The layout is given its numbers in rising order, and the draws come in no order.
    std::sort(five.begin(), five.end());
    return {RandomName(random),
            five[0],
            five[1],
            five[2],
            five[3],
            five[4],
            QString::number(five[0]),
            QString::number(five[4])};
}

} // namespace

// Qt Test runs a slot ending in _data first and then its namesake once for each row. The slots
// share no picture: each lays out its own, and only the text measuring is common to them.
class BoxPlotLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void drawsTheFiveNumbersWhereTheAxisHasThem_data();
    void drawsTheFiveNumbersWhereTheAxisHasThem();
    void aSingleValueLeavesAVisibleMark();
    void stacksTwoGroupsEachInItsInk();
    void namesItsGroupAtItsLeft();
    void secondBoxDiffersInGrey_data();
    void secondBoxDiffersInGrey();
    void cutsAWhiskerAtTheScalesEnd_data();
    void cutsAWhiskerAtTheScalesEnd();
    void staysLegibleForGeneratedGroups();
    void boxesWhereTheScaleHasTheirValues_data();
    void boxesWhereTheScaleHasTheirValues();

private:
    // Kept across the slots and handed to the layout and to the height and room queries alike, so
    // a band's height is reckoned with the same measuring as the texts placed in it.
    TextInkQuery measure_;
};

// The rows show the quartile rule: with an odd count the median belongs to neither half. For 1 to
// 9 the halves are 1 to 4 and 6 to 9, giving 2.5 and 7.5; for 1 to 10 they are 1 to 5 and 6 to 10,
// giving 3 and 8.
void BoxPlotLayoutTest::drawsTheFiveNumbersWhereTheAxisHasThem_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QList<double>>("five");
    QTest::newRow("1 … 7 → 2, 4, 6") << Counting(7) << QList<double>{1, 2, 4, 6, 7};
    QTest::newRow("1 … 8 → 2.5, 4.5, 6.5") << Counting(8) << QList<double>{1, 2.5, 4.5, 6.5, 8};
    QTest::newRow("1 … 9 → 2.5, 5, 7.5") << Counting(9) << QList<double>{1, 2.5, 5, 7.5, 9};
    QTest::newRow("1 … 10 → 3, 5.5, 8") << Counting(10) << QList<double>{1, 3, 5.5, 8, 10};
    // First quartile and median coincide at 3, so two uprights are expected at column 250 and the
    // median has to be known by its height.
    QTest::newRow("3, 3, 3, 5, 5 → 3, 3, 5")
        << QStringList{u"5"_s, u"3"_s, u"3"_s, u"5"_s, u"3"_s} << QList<double>{3, 3, 3, 5, 5};
    // In order these are 0.6, 2, 4.2, 5.4, 7, 9.8: the median is the mean of 4.2 and 5.4, and the
    // quartiles are the middles of the halves.
    QTest::newRow("unsorted with decimals")
        << QStringList{u"4.2"_s, u"0.6"_s, u"9.8"_s, u"2"_s, u"7"_s, u"5.4"_s}
        << QList<double>{0.6, 2, 4.8, 7, 9.8};
}

void BoxPlotLayoutTest::drawsTheFiveNumbersWhereTheAxisHasThem() {
    QFETCH(QStringList, values);
    QFETCH(QList<double>, five);
    // Works the column out by hand instead of asking the scale, so an error in the scale's own
    // reckoning shows here too.
    const auto x = [](double value) {
        return 100 + 50 * value;
    };

    const DetailPicture picture = Laid({GroupOf(values)}, measure_);
    const ReadPlot plot = ReadBack(picture, kFirstGroupInk);

    // Every part two columns wide, from the value's own column.
    QCOMPARE(plot.whisker.left(), std::round(x(five[0])));
    // A rectangle's right lies one past its last pixel. For 1 to 7 the maximum's mark covers
    // columns 450 and 451, so the whisker ends at 452, and the box, by the same rule, at 402.
    QCOMPARE(plot.whisker.right(), std::round(x(five[4])) + 2);
    QCOMPARE(plot.box.left(), std::round(x(five[1])));
    QCOMPARE(plot.box.right(), std::round(x(five[3])) + 2);
    QCOMPARE(plot.medianX, std::round(x(five[2])));
    QList<double> uprights{std::round(x(five[1])), std::round(x(five[2])), std::round(x(five[3]))};
    std::sort(uprights.begin(), uprights.end());
    QCOMPARE(plot.uprights, uprights);
    // The whisker through the box's middle; the box and the median about it.
    QVERIFY(plot.box.top() < plot.whisker.top() && plot.whisker.bottom() < plot.box.bottom());
    QVERIFY(plot.box.height() >= 16);
    // The whisker runs inside the box's height, so the extra height is the median reaching past
    // the box, which ReadBack relies on to recognise it.
    QVERIFY(plot.all.height() > plot.box.height());
    // The textbook's plot: nothing of the group's ink beyond the whiskers.
    QCOMPARE(plot.all.left(), plot.whisker.left());
    QCOMPARE(plot.all.right(), plot.whisker.right());
}

// With one value the five numbers are equal, and whisker, box and median fall on the same two
// columns: 100 + 50 × 4.5 = 325. A whisker two pixels high would hardly be seen there, hence the
// least height asked for.
void BoxPlotLayoutTest::aSingleValueLeavesAVisibleMark() {
    const DetailPicture picture = Laid({GroupOf({u"4.5"_s})}, measure_);
    const ReadPlot plot = ReadBack(picture, kFirstGroupInk);
    QCOMPARE(plot.all.left(), 325);
    QCOMPARE(plot.all.width(), 2);
    QVERIFY2(plot.all.height() >= 16, qPrintable(QString::number(plot.all.height())));
    QCOMPARE(plot.medianX, 325);
}

// The second group's 3, 8, 9 puts its minimum at 250 and its median at 500, away from the first
// group's marks, so a mix-up of the two inks would show in the columns.
void BoxPlotLayoutTest::stacksTwoGroupsEachInItsInk() {
    const std::vector<BoxPlotGroup> groups{GroupOf(Counting(7), u"1組"_s),
                                           GroupOf({u"3"_s, u"8"_s, u"9"_s}, u"2組"_s)};
    const DetailPicture two = Laid(groups, measure_);
    const ReadPlot first = ReadBack(two, kFirstGroupInk);
    const ReadPlot second = ReadBack(two, kSecondGroupInk);
    QCOMPARE(first.whisker.left(), 150);
    QCOMPARE(second.whisker.left(), 250);
    QCOMPARE(second.medianX, 500);
    QVERIFY(first.all.bottom() < second.all.top());
    // Both inside the height the layout asks for.
    const double bottom = kTop + BoxPlotsHeight(groups, kScale.range, measure_);
    for (const auto& shape : two.shapes)
        QVERIFY(ShapePixels(shape).top() >= kTop && ShapePixels(shape).bottom() <= bottom);
    QVERIFY(kFirstGroupInk.line != kSecondGroupInk.line);
    // The inks differ in their dashes as well as in colour, so the groups can be told apart
    // without colour.
    QVERIFY(kFirstGroupInk.dashes[0] == 0 && kSecondGroupInk.dashes[0] > 0);

    // One group alone: the first ink only, in the first row.
    const DetailPicture one = Laid({groups.front()}, measure_);
    // A second group must not shift the first: its row is the same whether or not another follows.
    QCOMPARE(ReadBack(one, kFirstGroupInk).all, first.all);
    QVERIFY(ReadBack(one, kSecondGroupInk).all.isNull());
    // Nothing is cut on this scale, so the name is the one text.
    QCOMPARE(one.texts.size(), 1u);
    QVERIFY(BoxPlotsHeight(std::span(groups).first(1), kScale.range, measure_) <
            BoxPlotsHeight(groups, kScale.range, measure_));
}

void BoxPlotLayoutTest::secondBoxDiffersInGrey_data() {
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");

    QTest::newRow("wide boxes") << Counting(9) << Counting(10);
    // Quartiles 4.95 and 5.15 stand ten pixels apart. Edges and median take six of the box's
    // twelve or so columns, leaving about six in which the hatching still has to show.
    QTest::newRow("a box a few columns wide")
        << Counting(7) << QStringList{u"4.9"_s, u"5"_s, u"5"_s, u"5.1"_s, u"5.2"_s};
}

// Printed in grey the two fills come out alike; the second box's inside is
// crossed by lines of its edge's colour, the first's is one even grey, and
// nothing of the lines leaves the box.
void BoxPlotLayoutTest::secondBoxDiffersInGrey() {
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);

    const std::vector<BoxPlotGroup> groups{GroupOf(first, u"1組"_s), GroupOf(second, u"2組"_s)};
    const DetailPicture picture = Laid(groups, measure_);
    // Drawn to real pixels, because the list of shapes does not tell which shape ends up on top or
    // how much of the box the slanted lines darken.
    SurfaceImage image(picture.size.toSize(), picture.background, Qt::black, 12);
    DrawDetailPicture(picture, image);
    // The share of the box's inside, the median's columns left out, in the
    // grey its edges print in.
    const auto darkShare = [&](const GroupInk& ink) {
        const ReadPlot plot = ReadBack(picture, ink);
        const int edgeGrey = qGray(ink.line.rgb());
        int inside = 0, dark = 0;
        // The ink rectangle's right and bottom lie one past its last pixel.
        for (int y = int(plot.box.top()) + 2; y <= int(plot.box.bottom()) - 3; ++y) {
            // For the box of 1 to 9, from 225 to 477, the edges cover columns 225, 226 and 475,
            // 476, so the loop runs from 227 to 474.
            for (int x = int(plot.box.left()) + 2; x <= int(plot.box.right()) - 3; ++x) {
                if (x == plot.medianX || x == plot.medianX + 1)
                    continue;
                ++inside;
                dark += qGray(image.image().pixel(x, y)) == edgeGrey ? 1 : 0;
            }
        }
        // A box with no inside gives -1, which fails both checks below instead of passing as an
        // even grey.
        return inside > 0 ? double(dark) / inside : -1.0;
    };
    // A single dark pixel fails this. The whisker is one rectangle from minimum to maximum in the
    // same ink as the edges, so the fill has to be painted after it and hide it inside the box.
    QCOMPARE(darkShare(kFirstGroupInk), 0.0);
    const double hatched = darkShare(kSecondGroupInk);
    // The lower bound asks for lines dense enough to be noticed, the upper one keeps at least half
    // of the inside in another grey than the edges.
    QVERIFY2(hatched >= 1.0 / 6 && hatched <= 0.5, qPrintable(QString::number(hatched)));

    // The slanted lines keep within the box's inside.
    const QRectF box = ReadBack(picture, kSecondGroupInk).box;
    // This loop passes when there are no lines; it is the share above that demands the hatching.
    for (const auto& shape : picture.shapes) {
        const auto* line = std::get_if<PictureLine>(&shape);
        if (!line || line->color != kSecondGroupInk.line)
            continue;
        QVERIFY(line->from.x() != line->to.x() && line->from.y() != line->to.y());
        // Two pixels off each side are the edges' thickness, so a line may touch an edge from
        // within but not run over it.
        QVERIFY(box.adjusted(2, 2, -2, -2).contains(LinePixels(*line)));
    }
}

// Checks the names twice: with room to spare, where they stay whole and uncondensed, and with a
// long name on a scale that starts further left.
void BoxPlotLayoutTest::namesItsGroupAtItsLeft() {
    const std::vector<BoxPlotGroup> groups{GroupOf(Counting(7), u"1組"_s),
                                           GroupOf({u"3"_s, u"8"_s, u"9"_s}, u"2組"_s)};
    const DetailPicture picture = Laid(groups, measure_);
    const PictureText* first = TextNamed(picture, u"1組"_s);
    const PictureText* second = TextNamed(picture, u"2組"_s);
    QVERIFY(first && second);
    QCOMPARE(first->stretch, 100);
    // In one column, level with its own whisker, left of every whisker.
    QCOMPARE(first->ink.left(), second->ink.left());
    const ReadPlot one = ReadBack(picture, kFirstGroupInk);
    const ReadPlot two = ReadBack(picture, kSecondGroupInk);
    // One pixel of leeway, since the name's ink and the whisker may differ in whether their height
    // is odd or even, and their centres then lie half a pixel apart.
    QVERIFY(std::abs(first->ink.center().y() - one.whisker.center().y()) <= 1);
    QVERIFY(std::abs(second->ink.center().y() - two.whisker.center().y()) <= 1);
    QVERIFY(first->ink.right() < one.whisker.left() - 2);
    // The room reported as needed on the left has to take in the whole name; 1000 is the width
    // Laid gives the picture.
    QVERIFY(BoxPlotsLeftNeeded(groups, 1000, measure_) > first->ink.right());

    // Too long for the room left of the whiskers: condensed, then cut.
    const HorizontalScale narrow{{0, 10}, 60, 600};
    const QString longName = u"ハンドボール投げの記録（2025年）"_s;
    const DetailPicture cut = Laid({GroupOf(Counting(7), longName)}, measure_, narrow);
    QCOMPARE(cut.texts.size(), 1u);
    const PictureText& shown = cut.texts.front();
    // A name is condensed down to 60 before characters are dropped, so a cut name is expected at
    // that stretch.
    QCOMPARE(shown.stretch, 60);
    QVERIFY2(shown.text.endsWith(u'…') && longName.startsWith(shown.text.chopped(1)),
             qPrintable(shown.text));
    QVERIFY(shown.ink.right() < narrow.xOf(1) - 2);
    QCOMPARE(PictureTextFaults(cut), QString());
}

// Values of 0 and 10 themselves count as on the scale. The texts are what should be written over
// the left and right end; an empty one means that end is not cut.
void BoxPlotLayoutTest::cutsAWhiskerAtTheScalesEnd_data() {
    QTest::addColumn<QList<double>>("five");
    QTest::addColumn<QString>("leftText");
    QTest::addColumn<QString>("rightText");
    // Whether the box's two edges and the median lie on the scale, 0 to 10.
    QTest::addColumn<QList<bool>>("uprights");
    const QList<bool> all{true, true, true};
    QTest::newRow("inside: nothing cut")
        << QList<double>{1, 2, 4, 6, 9} << QString() << QString() << all;
    QTest::newRow("at the ends: nothing cut")
        << QList<double>{0, 2, 4, 6, 10} << QString() << QString() << all;
    QTest::newRow("far below") << QList<double>{-1e9, 2, 4, 6, 9} << u"-1000000000"_s << QString()
                               << all;
    QTest::newRow("far above") << QList<double>{1, 2, 4, 6, 123456789012345.6} << QString()
                               << u"123456789012345.6"_s << all;
    QTest::newRow("both") << QList<double>{-3, 2, 4, 6, 14} << u"-3"_s << u"14"_s << all;
    // First quartile -7 and median -2 lie below 0, so the one upright left is the third
    // quartile's, at 5 or column 350.
    QTest::newRow("box and median below too") << QList<double>{-9, -7, -2, 5, 8} << u"-9"_s
                                              << QString() << QList<bool>{false, false, true};
    // With the whole plot past one end, minimum and maximum are written together over that end,
    // and no upright is drawn.
    QTest::newRow("wholly below") << QList<double>{-9, -8, -7, -6, -5} << u"-9 ～ -5"_s << QString()
                                  << QList<bool>{false, false, false};
    QTest::newRow("wholly above") << QList<double>{11, 12, 13, 14, 15} << QString() << u"11 ～ 15"_s
                                  << QList<bool>{false, false, false};
}

// The scale stays the histogram's: a whisker past an end stops there with an
// arrowhead and its value over that end, the plot's other parts where they are.
void BoxPlotLayoutTest::cutsAWhiskerAtTheScalesEnd() {
    QFETCH(QList<double>, five);
    QFETCH(QString, leftText);
    QFETCH(QString, rightText);
    QFETCH(QList<bool>, uprights);
    // Whole values without decimals, others with one. The 'f' format keeps -1e9 as -1000000000,
    // where the default would write an exponent.
    const auto written = [](double value) {
        return QString::number(value, 'f', value == std::floor(value) ? 0 : 1);
    };
    const std::vector<BoxPlotGroup> groups{{u"1組"_s, five[0], five[1], five[2], five[3], five[4],
                                            written(five[0]), written(five[4])}};
    const DetailPicture picture = Laid(groups, measure_);
    const double bottom = kTop + BoxPlotsHeight(groups, kScale.range, measure_);
    for (const auto& shape : picture.shapes) {
        const QRectF pixels = ShapePixels(shape);
        // A mark at the scale's last column, 600, is two wide and covers 600 and 601, so shapes
        // may reach 602.
        QVERIFY2(pixels.left() >= kScale.leftX && pixels.right() <= kScale.rightX + 2 &&
                     pixels.top() >= kTop && pixels.bottom() <= bottom,
                 qPrintable(u"a shape at %1, %2"_s.arg(pixels.left()).arg(pixels.top())));
    }
    QCOMPARE(PictureTextFaults(picture), QString());

    const ReadPlot plot = ReadBack(picture, kFirstGroupInk);
    // Where a whisker's end should stand once cut: 14 would be at column 800 and is held at 600,
    // -3 would be at -50 and is held at 100. Values on the scale keep their own column.
    const auto column = [](double value) {
        return std::clamp(std::round(kScale.xOf(value)), kScale.leftX, kScale.rightX);
    };
    QCOMPARE(plot.whisker.left(), column(five[0]));
    QCOMPARE(plot.whisker.right(), column(five[4]) + 2);
    // An arrowhead is taller than the whisker at the end it is cut at, and
    // only there.
    const auto tallestAt = [&](double x) {
        double tallest = 0;
        for (const auto& shape : picture.shapes) {
            const QRectF pixels = ShapePixels(shape);
            if (pixels.left() <= x && x < pixels.right() && pixels.width() <= 2)
                tallest = std::max(tallest, pixels.height());
        }
        return tallest;
    };
    const bool boxAtLeft = five[1] <= 0 && five[3] >= 0;
    const bool boxAtRight = five[1] <= 10 && five[3] >= 10;
    // Both ends are probed three columns in from the outermost pixel, at 103 and 598. A box
    // reaching over an end is left out, as its own strokes could be taken for an arrowhead.
    if (!boxAtLeft)
        QCOMPARE(tallestAt(kScale.leftX + 3) > 2, !leftText.isEmpty());
    if (!boxAtRight)
        QCOMPARE(tallestAt(kScale.rightX - 2) > 2, !rightText.isEmpty());

    // Marks off the scale are left out, not moved to its end. The comparison is exact, so an
    // arrowhead must not contain strokes two wide and more than two high, which ReadBack would
    // count as uprights.
    QList<double> expected;
    for (int k = 0; k < 3; ++k)
        if (uprights[k])
            expected.append(std::round(kScale.xOf(five[k + 1])));
    std::sort(expected.begin(), expected.end());
    QCOMPARE(plot.uprights, expected);

    // The name, then each cut value over its end in the group's ink.
    QStringList values;
    // Cut values are told from the name by colour: they take the group's ink, the name does not.
    // Their order is left before right.
    for (const PictureText& text : picture.texts)
        if (text.color == kFirstGroupInk.line)
            values.append(text.text);
    QStringList cutValues;
    for (const QString& text : {leftText, rightText})
        if (!text.isEmpty())
            cutValues.append(text);
    QCOMPARE(values, cutValues);
    // The lookup runs for an empty text too, but its result is used just when a value is expected
    // at this end.
    if (const PictureText* left = TextNamed(picture, leftText); !leftText.isEmpty()) {
        QVERIFY(left);
        QCOMPARE(left->ink.left(), kScale.leftX);
        QVERIFY(left->ink.bottom() < plot.all.top());
    }
    if (const PictureText* right = TextNamed(picture, rightText); !rightText.isEmpty()) {
        QVERIFY(right);
        // Flush with the last mark's right side, so the text does not stick out past the plot.
        QCOMPARE(right->ink.right(), kScale.rightX + 2);
        QVERIFY(right->ink.bottom() < plot.all.top());
    }
    QVERIFY(TextNamed(picture, u"1組"_s));
}

void BoxPlotLayoutTest::staysLegibleForGeneratedGroups() {
    // A fixed seed: a failure names its case and happens again.
    QRandomGenerator random(20261222);
    for (int n = 0; n < 400; ++n) {
        // Pictures from 800 by 560 up to 1200 by 840.
        const QSizeF size(800 + random.bounded(401), 560 + random.bounded(281));
        // Centres reach up to 1000 either side of zero and spreads run from 0.5 to 150, so the
        // numbers vary in sign, size and length as text.
        const double centre = (random.generateDouble() * 2 - 1) * std::pow(10.0, random.bounded(4));
        const double spread = std::pow(10.0, random.bounded(3)) * (0.5 + random.generateDouble());
        std::vector<BoxPlotGroup> groups(random.bounded(3) == 0 ? 1 : 2);
        for (BoxPlotGroup& group : groups)
            group = RandomGroup(random, centre, spread);
        // As the graph lays its axis out: the scale's labels on the left, the
        // classes with one beyond on either side, which may cut a whisker.
        const double margin = spread / 4;
        // The axis reaches three quarters of the spread to either side, while the numbers may lie
        // a whole spread away. With centre 0 and spread 8 the axis runs from -6 to 6, and a
        // minimum of -7 is cut.
        const AxisRange range{centre - spread / 2 - margin, centre + spread / 2 + margin};
        const HorizontalScale scale{range, double(30 + random.bounded(40)),
                                    size.width() - 6 - random.bounded(20)};
        // Sets the band so that it ends 6 pixels above the picture's bottom, the limit the shapes
        // are held to below. The height must be asked for with the same range as the layout gets.
        const double top = size.height() - 6 - BoxPlotsHeight(groups, range, measure_);
        const DetailPicture picture = Laid(groups, measure_, scale, size, top);

        // Holds the case number, size and numbers of the groups, so a failure can be followed
        // without running the earlier cases.
        QString where = u"case %1, %2 × %3:"_s.arg(n).arg(size.width()).arg(size.height());
        for (const BoxPlotGroup& group : groups)
            where += u" 「%1」 %2 %3 %4 %5 %6"_s.arg(group.name)
                         .arg(group.minimum)
                         .arg(group.firstQuartile)
                         .arg(group.median)
                         .arg(group.thirdQuartile)
                         .arg(group.maximum);
        const QString faults = PictureTextFaults(picture);
        QVERIFY2(faults.isEmpty(), qPrintable(where + u": "_s + faults));
        for (const auto& shape : picture.shapes) {
            const QRectF ink = ShapePixels(shape);
            QVERIFY2(ink.top() >= top && ink.bottom() <= size.height() - 6 &&
                         ink.left() >= scale.leftX && ink.right() <= scale.rightX + 2,
                     qPrintable(where + u": a shape outside its band"_s));
        }
        // Every name shown, whole where it fits, otherwise cut from its start;
        // a blank name leaves nothing to read.
        QStringList names;
        for (const BoxPlotGroup& group : groups)
            if (!group.name.trimmed().isEmpty())
                names.append(group.name);
        QStringList shownNames;
        // Names are picked by their colour, which leaves out the values written over cut ends.
        for (const PictureText& text : picture.texts)
            if (text.color == kTextColor)
                shownNames.append(text.text);
        QVERIFY2(shownNames.size() == names.size(), qPrintable(where));
        // Pairs by position, so the names have to be placed in the groups' order; two equal names
        // do no harm.
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QString& shown = shownNames[i];
            QVERIFY2(shown == names[i] ||
                         (shown.endsWith(u'…') && names[i].startsWith(shown.chopped(1))),
                     qPrintable(where + u": shown 「"_s + shown + u"」"_s));
        }
    }
}

void BoxPlotLayoutTest::boxesWhereTheScaleHasTheirValues_data() {
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    // 最小値, the quartiles and 最大値, and the columns they stand at on a
    // scale from 100 to 600.
    QTest::addColumn<QList<double>>("five");
    QTest::addColumn<QList<double>>("columns");
    // 4.94065645841247E-324 a step: halving every value would round away
    // the step that is all a subnormal value has.
    constexpr double tiny = 4.94065645841247e-324;
    // 500 pixels over 202 steps is about 2.475 a step, and columns are whole: step 1 falls at
    // 102.475 and gives 102, step 201 at 597.52 and gives 598.
    QTest::newRow("subnormal values")
        << 0.0 << 202 * tiny
        << QList<double>{1 * tiny, 51 * tiny, 101 * tiny, 151 * tiny, 201 * tiny}
        << QList<double>{102, 226, 350, 474, 598};
    QTest::newRow("the smallest subnormal steps")
        << 0.0 << 4 * tiny << QList<double>{1 * tiny, 1 * tiny, 2 * tiny, 3 * tiny, 3 * tiny}
        << QList<double>{225, 225, 350, 475, 475};
    // The width of this range, 2e308, is more than a double can hold, so a plain right minus left
    // would be infinite and no column could be worked out from it.
    QTest::newRow("1e308 either side of zero")
        << -1e308 << 1e308 << QList<double>{-1e308, -5e307, 0, 5e307, 1e308}
        << QList<double>{100, 225, 350, 475, 600};
    QTest::newRow("1e300") << 0.0 << 1e301 << QList<double>{1e300, 2e300, 5e300, 8e300, 9e300}
                           << QList<double>{150, 200, 350, 500, 550};
    QTest::newRow("heights") << 130.0 << 180.0 << QList<double>{138.5, 145, 152.5, 160, 167.5}
                             << QList<double>{185, 250, 325, 400, 475};
}

// The whisker's ends, the box's edges and the median stand at the columns
// the scale gives their values, however small or large those are.
void BoxPlotLayoutTest::boxesWhereTheScaleHasTheirValues() {
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(QList<double>, five);
    QFETCH(QList<double>, columns);
    const HorizontalScale scale{{left, right}, 100, 600};
    // The scale is checked by itself first, so a wrong column is traced to the scale or to the
    // layout by the line that fails.
    for (qsizetype i = 0; i < five.size(); ++i)
        QCOMPARE(scale.xOf(five[i]), columns[i]);
    // The texts for cut ends stay empty because the values lie within the range, in one row right
    // at both ends.
    const BoxPlotGroup group{u"1組"_s, five[0], five[1], five[2], five[3], five[4], {}, {}};
    const DetailPicture picture = Laid({group}, measure_, scale);
    const ReadPlot plot = ReadBack(picture, InkOfGroup(0));
    QCOMPARE(plot.whisker.left(), columns[0]);
    QCOMPARE(plot.whisker.right(), columns[4] + 2);
    QCOMPARE(plot.box.left(), columns[1]);
    QCOMPARE(plot.box.right(), columns[3] + 2);
    QCOMPARE(plot.medianX, columns[2]);
}

// Runs with a GUI application, which Qt's font handling needs for measuring and drawing the names.
QTEST_MAIN(BoxPlotLayoutTest)
#include "tst_boxplotlayout.moc"
