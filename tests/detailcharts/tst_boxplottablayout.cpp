/*
 * Checks the laid-out picture of a box plot tab by what is drawn in it. Each layout test builds a
 * BoxPlotTabContent, passes it with a size and a TextInkQuery to LayOutBoxPlotTab, then searches
 * the returned DetailPicture's texts and shapes. Parts of the picture carry no labels of their
 * own, so the tests recognise them by colour, wording and position: a horizontal black line is the
 * number line, a group's line and fill colours are its whiskers and box, and a known heading marks
 * the top of the table. The tick test skips the picture and questions NumberLineTicksFor directly.
 */
#include "boxplottablayout.h"
#include "detailpicturefaults.h"
#include "detailtablelayout.h"
#include "groupink.h"
#include "inkgap.h"
#include "numberconversions.h"
#include "numberlineticks.h"
#include "textinkquery.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Takes the five numbers in the order minimum, first quartile, median, third quartile, maximum;
// they are read by index with no check, so fewer than five is undefined behaviour. The whiskers
// are set to the minimum and maximum, and a test with outliers must shorten them itself.
// valueTexts stays empty, so a test that wants numbers written at the box fills it in afterwards.
BoxPlotTabContent::Plot Plot(const QString& name, std::size_t ink, std::vector<double> five,
                             std::vector<double> outliers = {}) {
    BoxPlotTabContent::Plot plot;
    plot.name = name;
    plot.ink = ink;
    plot.hasValues = true;
    plot.minimum = five[0];
    plot.firstQuartile = five[1];
    plot.median = five[2];
    plot.thirdQuartile = five[3];
    plot.maximum = five[4];
    plot.lowWhisker = five[0];
    plot.highWhisker = five[4];
    plot.outliers = std::move(outliers);
    return plot;
}

// Builds a table row of four cells for each plot, the name and then one cell for each of the three
// headings; the name column has no heading. The count is the same fixed text for each group.
BoxPlotTabContent Content(std::vector<BoxPlotTabContent::Plot> plots) {
    BoxPlotTabContent content;
    content.axisTitle = u"気温(℃)"_s;
    content.headings = {u"資料の個数"_s, u"最小値"_s, u"中央値"_s};
    for (const BoxPlotTabContent::Plot& plot : plots)
        content.rows.push_back(
            {plot.name, u"31"_s, QString::number(plot.minimum), QString::number(plot.median)});
    // Moved only after the loop above, which still reads the plots to write the rows.
    content.plots = std::move(plots);
    return content;
}

// The columns a group's line colour covers, from the leftmost to the rightmost.
std::pair<double, double> InkSpan(const DetailPicture& picture, QColor color) {
    // Starting values that any real position replaces. If no shape has the colour, they come back
    // as they are, with left greater than right.
    double left = 1e9;
    double right = -1e9;
    for (const auto& shape : picture.shapes) {
        const QRectF pixels = ShapePixels(shape);
        // A shape is taken to be either a box or a line. A third kind in the variant would make
        // std::get throw here, so this helper must grow with it.
        const QColor shapeColor = std::holds_alternative<PictureBox>(shape)
                                      ? std::get<PictureBox>(shape).color
                                      : std::get<PictureLine>(shape).color;
        // Colours are matched exactly, so each plot in a picture needs an ink of its own for its
        // span to be told from the others'.
        if (shapeColor != color)
            continue;
        left = std::min(left, pixels.left());
        right = std::max(right, pixels.right());
    }
    return {left, right};
}

// What is wrong with a tick's label, or nothing: a number that is not, or
// one of hundreds of digits.
QString LabelFault(const QString& text) {
    // These words are looked for before the text is parsed, and without regard to case, so that
    // "-INF" is reported as not a number rather than as unreadable.
    for (const QString& word : {u"nan"_s, u"inf"_s, u"∞"_s})
        if (text.contains(word, Qt::CaseInsensitive))
            return u"not a number: 「%1」"_s.arg(text);
    // The longest label accepted has 24 characters. A plain 1 followed by 300 zeros parses as a
    // number but fails here on its length.
    if (text.size() > 24 || !WholeTextNumber(text))
        return u"unreadable: 「%1」"_s.arg(text);
    return {};
}

} // namespace

// Qt Test runs each private slot as a test and, where a slot of the same name ending in _data
// exists, once for each row that slot adds. A failed QVERIFY or QCOMPARE returns from the slot at
// once, so later checks in a slot may rely on the earlier ones.
class BoxPlotTabLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void whiskersAndOutliersInsideTheLine_data();
    void whiskersAndOutliersInsideTheLine();
    void valuesLeftOutWhenThereIsNoRoom();
    void valuesNearestTheirOwnBox_data();
    void valuesNearestTheirOwnBox();
    void tableRowsOnOneBaseline_data();
    void tableRowsOnOneBaseline();
    void longNamesTakeAFifth_data();
    void longNamesTakeAFifth();
    void wideNumbersWrittenInBands_data();
    void wideNumbersWrittenInBands();
    void ticksSpanTheValues_data();
    void ticksSpanTheValues();
    void extremeValuesOnTheNumberLine_data();
    void extremeValuesOnTheNumberLine();
    void message();
};

void BoxPlotTabLayoutTest::whiskersAndOutliersInsideTheLine_data() {
    QTest::addColumn<BoxPlotTabContent>("content");
    QTest::newRow("negatives and a far group")
        << Content({Plot(u"旭川"_s, 0, {-15.2, -9.1, -7.3, -5.0, -1.2}),
                    Plot(u"那覇"_s, 1, {12.0, 15.5, 17.0, 19.0, 24.9})});
    // The outliers 2 and 99 are also the minimum and maximum, while the whiskers stop at 30 and
    // 80. The number line therefore has to reach past the whiskers to hold the outliers.
    QTest::newRow("outliers beyond the whiskers") << [] {
        BoxPlotTabContent::Plot plot = Plot(u"1組"_s, 2, {2, 40, 52, 61, 99}, {2, 99});
        plot.lowWhisker = 30;
        plot.highWhisker = 80;
        return Content({plot, Plot(u"2組"_s, 3, {35, 45, 50, 58, 70})});
    }();
    // Here the largest value minus the smallest is 0, so a scale computed straight from that span
    // would divide by zero.
    QTest::newRow("every value equal") << Content({Plot(u"1組"_s, 0, {5, 5, 5, 5, 5})});
}

// Nothing is cut: every whisker and ○ lies on the number line, every text
// keeps the rule, and the whiskers end where they were told.
void BoxPlotTabLayoutTest::whiskersAndOutliersInsideTheLine() {
    QFETCH(BoxPlotTabContent, content);
    // Content leaves these texts empty. With all five filled in, the layout has to find room for
    // the numbers as well as the boxes, and the check for the cut notice below has something to
    // test.
    for (BoxPlotTabContent::Plot& plot : content.plots)
        plot.valueTexts = {QString::number(plot.minimum), QString::number(plot.firstQuartile),
                           QString::number(plot.median), QString::number(plot.thirdQuartile),
                           QString::number(plot.maximum)};
    TextInkQuery query;
    const DetailPicture picture = LayOutBoxPlotTab(content, QSizeF(900, 500), query);
    // PictureTextFaults gives back an empty text when it finds nothing wrong. Comparing with an
    // empty QString rather than testing a flag makes a failure print the fault itself.
    QCOMPARE(PictureTextFaults(picture, NumberGapAt(query, 7)), QString());
    // The number line: its first and last tick labels stand for values at
    // or beyond every plot's ends.
    double axisLeft = 1e9;
    double axisRight = -1e9;
    for (const auto& shape : picture.shapes) {
        if (const auto* line = std::get_if<PictureLine>(&shape)) {
            // The number line is known by being exactly horizontal and pure black; no other
            // horizontal line may use that colour, or it would widen the range found. Left comes
            // from the start point and right from the end point, so the line must be drawn from
            // left to right.
            if (line->from.y() == line->to.y() && line->color == QColor(0, 0, 0)) {
                axisLeft = std::min(axisLeft, line->from.x());
                axisRight = std::max(axisRight, line->to.x());
            }
        }
    }
    for (const BoxPlotTabContent::Plot& plot : content.plots) {
        const auto [left, right] = InkSpan(picture, InkOfGroup(plot.ink).line);
        // The few units of slack are for ink centred on an end value: a stroke or an outlier's ○
        // covers some width on both sides of its point. A whisker from 12 placed exactly at the
        // line's left end would otherwise fail.
        QVERIFY2(left >= axisLeft - 5 && right <= axisRight + 6, qPrintable(plot.name));
        QVERIFY(left >= 0 && right <= picture.size.width());
    }
    const QStringList texts = [&] {
        QStringList all;
        for (const PictureText& text : picture.texts)
            all.append(text.text);
        return all;
    }();
    // The notice stands in the picture when values are left out, so its absence shows that the
    // layout did not drop them to make the other checks pass.
    QVERIFY(!texts.contains(kBoxPlotValuesCut.toString()));
    QVERIFY(texts.contains(u"気温(℃)"_s));
}

// The opposite of the test above: eight plots with five values each in a picture 260 high. The
// layout must leave things out, say so with both notices, and still keep the remaining texts free
// of faults.
void BoxPlotTabLayoutTest::valuesLeftOutWhenThereIsNoRoom() {
    std::vector<BoxPlotTabContent::Plot> plots;
    for (std::size_t g = 0; g < 8; ++g) {
        plots.push_back(Plot(QString::number(g + 1) + u"組"_s, g, {1, 2, 3, 4, 5}));
        plots.back().valueTexts = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s};
    }
    TextInkQuery query;
    const DetailPicture picture = LayOutBoxPlotTab(Content(plots), QSizeF(700, 260), query);
    QStringList texts;
    for (const PictureText& text : picture.texts)
        texts.append(text.text);
    QVERIFY(texts.contains(kBoxPlotValuesCut.toString()));
    // The table's rows that do not fit are left out, and it says so.
    QVERIFY(texts.contains(kDetailTableCut.toString()));
    QCOMPARE(PictureTextFaults(picture, NumberGapAt(query, 7)), QString());
}

// Each row holds values too close to be written side by side, so that some number has to move to a
// line over its box, where it comes nearer to the plot above.
void BoxPlotTabLayoutTest::valuesNearestTheirOwnBox_data() {
    QTest::addColumn<BoxPlotTabContent>("content");
    QTest::addColumn<QSizeF>("size");
    // 64.5 and 69 would touch on one line: one of them takes a second line.
    const BoxPlotTabContent close = Content({Plot(u"2組"_s, 0, {24, 42, 53.5, 63, 76}),
                                             Plot(u"3組"_s, 1, {22, 43, 64.5, 69, 84}),
                                             Plot(u"4組"_s, 2, {44, 58.5, 67, 76.5, 95})});
    QTest::newRow("a second line in the middle plot") << close << QSizeF(620, 460);
    QTest::newRow("a second line in the first plot")
        << Content({Plot(u"3組"_s, 1, {22, 43, 64.5, 69, 84}),
                    Plot(u"4組"_s, 2, {44, 58.5, 67, 76.5, 95})})
        << QSizeF(620, 460);
    // Quartiles here lie 0.5 apart and the values run from 10 to 32. Even if those 22 units filled
    // the whole width of 620, one unit would be about 28 wide and neighbouring quartiles about 14
    // apart, in each of the three plots.
    QTest::newRow("every plot crowded") << Content({Plot(u"1組"_s, 0, {10, 11, 11.5, 12, 30}),
                                                    Plot(u"2組"_s, 1, {13, 13.5, 14, 14.5, 31}),
                                                    Plot(u"3組"_s, 2, {15, 15.5, 16, 16.5, 32})})
                                        << QSizeF(620, 460);
}

// A value written at a box stands nearer that box than any other plot's,
// so that it reads as that group's.
void BoxPlotTabLayoutTest::valuesNearestTheirOwnBox() {
    QFETCH(BoxPlotTabContent, content);
    QFETCH(QSizeF, size);
    for (BoxPlotTabContent::Plot& plot : content.plots)
        plot.valueTexts = {QString::number(plot.minimum), QString::number(plot.firstQuartile),
                           QString::number(plot.median), QString::number(plot.thirdQuartile),
                           QString::number(plot.maximum)};
    TextInkQuery query;
    const DetailPicture picture = LayOutBoxPlotTab(content, size, query);
    QCOMPARE(PictureTextFaults(picture, NumberGapAt(query, 7)), QString());
    // Falls back to the bottom of the picture when the heading is not found. The table repeats
    // each minimum and median, so the search for a value at its box must stop above this line.
    double tableTop = picture.size.height();
    for (const PictureText& text : picture.texts)
        if (text.text == u"資料の個数"_s)
            tableTop = text.ink.top();
    // Each plot's box, from its fill.
    std::vector<QRectF> boxes;
    for (const BoxPlotTabContent::Plot& plot : content.plots) {
        // The pieces with the plot's fill colour are joined into one rectangle. QRectF::united
        // passes over a null rectangle, so the empty start does not pull the box towards the
        // origin.
        QRectF box;
        for (const auto& shape : picture.shapes)
            if (const auto* filled = std::get_if<PictureBox>(&shape))
                if (filled->color == InkOfGroup(plot.ink).fill)
                    box = box.united(ShapePixels(shape));
        QVERIFY2(!box.isEmpty(), qPrintable(plot.name));
        boxes.push_back(box);
    }
    // The vertical distance between a text and a box, or 0 where their heights overlap. For a box
    // from 100 to 120, ink from 80 to 92 gives 100 - 92 = 8, and ink from 105 to 115 gives 0.
    const auto apart = [](const QRectF& ink, const QRectF& box) {
        return std::max({0.0, box.top() - ink.bottom(), ink.top() - box.bottom()});
    };
    // Counts the values written wholly above their own box. It must end above 0, or the row has
    // stopped producing the crowding it was chosen for and the distance checks prove little.
    int seconds = 0;
    for (std::size_t p = 0; p < content.plots.size(); ++p) {
        for (const QString& value : content.plots[p].valueTexts) {
            // The first text with this wording is taken, so the plots of one row must not share a
            // value, or another plot's number could be measured instead.
            const auto text =
                std::find_if(picture.texts.begin(), picture.texts.end(), [&](const auto& t) {
                    return t.text == value && t.ink.bottom() < tableTop;
                });
            QVERIFY2(text != picture.texts.end(), qPrintable(value));
            if (apart(text->ink, boxes[p]) > 0)
                seconds += text->ink.bottom() < boxes[p].top();
            // Strictly nearer: a number halfway between two boxes could be read as belonging to
            // either, so a tie fails too.
            for (std::size_t other = 0; other < boxes.size(); ++other)
                if (other != p)
                    QVERIFY2(apart(text->ink, boxes[p]) < apart(text->ink, boxes[other]),
                             qPrintable(content.plots[p].name + u' ' + value));
        }
    }
    // The case this is about: a value on a line over its box.
    QVERIFY(seconds > 0);
}

// Each row gives three cells, one for each heading in Content. They mix digits, minus signs,
// decimal points and 約, whose inks differ in height, so lining up the inks instead of the
// baselines would show.
void BoxPlotTabLayoutTest::tableRowsOnOneBaseline_data() {
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("whole numbers beside a class's name")
        << QStringList{u"40"_s, u"23"_s, u"52"_s} << QSizeF(900, 500);
    QTest::newRow("約 and decimals")
        << QStringList{u"40"_s, u"139.8"_s, u"約 151.70"_s} << QSizeF(900, 500);
    QTest::newRow("negatives, small picture")
        << QStringList{u"12"_s, u"-7.5"_s, u"約 -0.83"_s} << QSizeF(600, 420);
}

// Every row of the table, the headings' too, writes its texts on one
// baseline, each between the row's rules.
void BoxPlotTabLayoutTest::tableRowsOnOneBaseline() {
    QFETCH(QStringList, cells);
    QFETCH(QSizeF, size);
    BoxPlotTabContent content = Content(
        {Plot(u"1組"_s, 0, {23, 40, 52, 57, 75}), Plot(u"ハンドボール"_s, 1, {-7.5, 2, 5, 9, 14})});
    // Keeps the group's name in front and replaces the figures after it.
    for (QStringList& row : content.rows)
        row = QStringList{row.front()} + cells;
    TextInkQuery query;
    const DetailPicture picture = LayOutBoxPlotTab(content, size, query);
    // Stays at -1 when the heading is missing, which the check below turns into a failure instead
    // of searching for rules in the wrong place.
    double tableTop = -1;
    for (const PictureText& text : picture.texts)
        if (text.text == u"資料の個数"_s)
            tableTop = text.ink.top();
    QVERIFY(tableTop > 0);
    // The table's rules across, top to bottom.
    std::vector<double> rules;
    // Looks for horizontal lines from 20 above the heading's ink to 160 below it. Black is left
    // out because the number line has that colour. The window must cover the whole table, so more
    // or taller rows would need a larger one.
    for (const auto& shape : picture.shapes)
        if (const auto* line = std::get_if<PictureLine>(&shape))
            if (line->from.y() == line->to.y() && line->from.y() < tableTop + 40 * 4 &&
                line->from.y() >= tableTop - 20 && line->color != QColor(0, 0, 0))
                rules.push_back(line->from.y());
    std::sort(rules.begin(), rules.end());
    // A table of n rows under one row of headings has n + 1 rows and so n + 2 rules: 4 for the two
    // groups here.
    QCOMPARE(rules.size(), content.rows.size() + 2);
    for (std::size_t r = 0; r + 1 < rules.size(); ++r) {
        QStringList inRow;
        QList<double> baselines;
        for (const PictureText& text : picture.texts) {
            // A text belongs to the row that holds the middle of its ink. One that crosses a rule
            // is thus still assigned to a row, and the check below then reports it.
            if (text.ink.center().y() <= rules[r] || text.ink.center().y() >= rules[r + 1])
                continue;
            inRow.append(text.text);
            baselines.append(text.position.y());
            QVERIFY2(text.ink.top() > rules[r] && text.ink.bottom() < rules[r + 1],
                     qPrintable(text.text));
        }
        // Row 0 holds the three headings. The others hold four texts, the name and three cells, so
        // a cell that was lost or slipped into another row is noticed.
        QCOMPARE(inRow.size(), r == 0 ? content.headings.size() : cells.size() + 1);
        // The doubles are compared exactly, so the texts of a row must be given the very same y,
        // not merely one that rounds to the same pixel.
        for (const double baseline : baselines)
            QVERIFY2(baseline == baselines.front(), qPrintable(inRow.join(u' ')));
    }
}

void BoxPlotTabLayoutTest::longNamesTakeAFifth_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QSizeF>("size");
    const QString spring = u"2年1組男子ハンドボール投げ記録（春の測定）"_s;
    // The number goes in front, not at the end, so that the names still differ after their ends
    // are cut off.
    const auto eight = [](const QString& name) {
        QStringList names;
        for (int g = 1; g <= 8; ++g)
            names.append(QString::number(g) + name);
        return names;
    };
    QTest::newRow("one long name among short ones")
        << QStringList{u"1組"_s, spring, u"3組"_s} << QSizeF(900, 500);
    QTest::newRow("eight long names") << eight(spring) << QSizeF(1000, 700);
    // A fifth of 600 leaves 120 for a name of 81 characters, so it has to be cut.
    QTest::newRow("eight of 80 あ, narrow") << eight(QString(80, u'あ')) << QSizeF(600, 700);
    // 𠮷 takes two UTF-16 units in a QString. A cut counted in units could fall between them and
    // leave half a character.
    QTest::newRow("outside the BMP") << eight(u"𠮷野家"_s.repeated(30)) << QSizeF(900, 600);
}

// As in every drawing, a name takes at most a fifth of the picture's width,
// beside its plot and in the table, cut with 「…」; the whiskers stay whole.
void BoxPlotTabLayoutTest::longNamesTakeAFifth() {
    QFETCH(QStringList, names);
    QFETCH(QSizeF, size);
    std::vector<BoxPlotTabContent::Plot> plots;
    // The lower four numbers move up with the group while the maximum stays 12: the first plot has
    // 1, 2, 3, 4, 12 and the eighth 8, 9, 10, 11, 12. With eight groups at most they remain in
    // ascending order.
    for (qsizetype g = 0; g < names.size(); ++g)
        plots.push_back(Plot(names[g], std::size_t(g), {1.0 + g, 2.0 + g, 3.0 + g, 4.0 + g, 12.0}));
    TextInkQuery query;
    const BoxPlotTabContent content = Content(plots);
    const DetailPicture picture = LayOutBoxPlotTab(content, size, query);
    QCOMPARE(PictureTextFaults(picture, NumberGapAt(query, 7)), QString());
    for (const QString& name : names) {
        int shown = 0;
        for (const PictureText& text : picture.texts) {
            // A name counts as shown if it is written whole, or as a beginning of itself followed
            // by 「…」. A lone 「…」 would match any name, so at least one more character is required.
            const bool whole = text.text == name;
            const bool cut = text.text.endsWith(u'…') && text.text.size() > 1 &&
                             name.startsWith(text.text.chopped(1));
            if (!whole && !cut)
                continue;
            ++shown;
            QVERIFY2(text.ink.width() <= 0.2 * size.width(), qPrintable(text.text));
        }
        // Beside its plot and in its row of the table.
        QVERIFY2(shown >= 2, qPrintable(name));
    }
    double axisLeft = 1e9;
    double axisRight = -1e9;
    for (const auto& shape : picture.shapes)
        if (const auto* line = std::get_if<PictureLine>(&shape);
            line && line->from.y() == line->to.y() && line->color == QColor(0, 0, 0)) {
            axisLeft = std::min(axisLeft, line->from.x());
            axisRight = std::max(axisRight, line->to.x());
        }
    // Checked here as well because a wide name beside the plot takes its room from the number
    // line, and must not push the whiskers off it.
    for (const BoxPlotTabContent::Plot& plot : content.plots) {
        const auto [left, right] = InkSpan(picture, InkOfGroup(plot.ink).line);
        QVERIFY2(left >= axisLeft - 5 && right <= axisRight + 6, qPrintable(plot.name));
    }
    // The number line keeps what the names leave.
    QVERIFY2(axisRight - axisLeft >= 0.5 * size.width(),
             qPrintable(u"%1 .. %2"_s.arg(axisLeft).arg(axisRight)));
}

void BoxPlotTabLayoutTest::wideNumbersWrittenInBands_data() {
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<int>("groups");
    QTest::addColumn<QSizeF>("size");
    // Nine texts for the nine headings of the test: the count first, then eight figures. The
    // longest have over twenty characters, which is what makes a single row too wide.
    const QStringList subnormal{u"5"_s,
                                u"2.47032822920623E-323"_s,
                                u"3.70549234380935E-323"_s,
                                u"7.4109846876187E-323"_s,
                                u"約 1.23516411460312E-322"_s,
                                u"1.48219693752374E-322"_s,
                                u"約 1.23516411460312E-322"_s,
                                u"約 8.64614880222182E-323"_s,
                                u"約 7.90505033345995E-323"_s};
    const QStringList negative{
        u"5"_s,       u"約 -1.23456789012346E-300"_s, u"-3E-300"_s,
        u"-2E-300"_s, u"約 -1.23456789012346E-300"_s, u"-1E-300"_s,
        u"7E-300"_s,  u"約 2.46913578024691E-300"_s,  u"約 -3.41975308641975E-300"_s};
    const QStringList heights{u"40"_s,    u"138.4"_s, u"145.6"_s, u"152.75"_s,   u"159.95"_s,
                              u"166.5"_s, u"28.1"_s,  u"14.35"_s, u"約 152.67"_s};
    QTest::newRow("subnormal values, one group") << subnormal << 1 << QSizeF(780, 420);
    QTest::newRow("negatives, three groups") << negative << 3 << QSizeF(780, 420);
    // The groups repeat the same numbers, so more of them make the bands taller, not wider: this
    // row is about height, the narrow picture below about width.
    QTest::newRow("negatives, eight groups") << negative << 8 << QSizeF(980, 560);
    QTest::newRow("negatives in a narrow picture") << negative << 2 << QSizeF(420, 420);
    QTest::newRow("heights, in one band as ever") << heights << 3 << QSizeF(780, 420);
}

// Numbers too wide for one row of the table even at the smallest size are
// written whole in bands of columns, one under another, each with the
// groups' names, inside the picture and apart from every other ink.
void BoxPlotTabLayoutTest::wideNumbersWrittenInBands() {
    QFETCH(QStringList, numbers);
    QFETCH(int, groups);
    QFETCH(QSizeF, size);
    BoxPlotTabContent content;
    content.axisTitle = u"値(x)"_s;
    content.headings = {u"資料の個数"_s, u"最小値"_s,      u"第1四分位数"_s,
                        u"中央値"_s,     u"第3四分位数"_s, u"最大値"_s,
                        u"範囲"_s,       u"四分位範囲"_s,  u"平均値"_s};
    for (int g = 0; g < groups; ++g) {
        const QString name = QString::number(g + 1) + u"組"_s;
        // The plotted values are plain 1 to 5 and have no texts of their own. The wide numbers
        // thus appear in the table alone, and their count is not raised by labels at the boxes.
        content.plots.push_back(Plot(name, std::size_t(g), {1, 2, 3, 4, 5}));
        content.rows.push_back(QStringList{name} + numbers);
    }
    TextInkQuery query;
    const DetailPicture picture = LayOutBoxPlotTab(content, size, query);
    QCOMPARE(PictureTextFaults(picture), QString());
    QStringList texts;
    for (const PictureText& text : picture.texts)
        texts.append(text.text);
    QVERIFY(!texts.contains(kDetailTableCut.toString()));
    // At least once for each group, not exactly: a number may stand twice in one row, as 約
    // -1.23456789012346E-300 does, giving 6 for three groups, and "5" may also be a tick label.
    for (const QString& number : numbers)
        QVERIFY2(texts.count(number) >= groups, qPrintable(number));
    // Exactly once: a column belongs to one band, so a heading written twice would mean that a
    // column was repeated.
    for (const QString& heading : content.headings)
        QCOMPARE(texts.count(heading), 1);
    // Each band names the groups again: as often as there are bands.
    const qsizetype bands = texts.count(u"1組"_s) - 1;
    QVERIFY(bands >= 1);
    for (int g = 0; g < groups; ++g)
        QCOMPARE(texts.count(QString::number(g + 1) + u"組"_s), bands + 1);
}

// Each row gives the smallest and largest value and the exact labels expected. The ends show the
// rounding outwards: for 1e300 to 9.1e300 the first tick is the low value itself, while 9E+300
// falls short of the high one, so 1E+301 follows.
void BoxPlotTabLayoutTest::ticksSpanTheValues_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("1e300") << 1e300 << 9.1e300
                           << QStringList{u"1E+300"_s, u"2E+300"_s, u"3E+300"_s, u"4E+300"_s,
                                          u"5E+300"_s, u"6E+300"_s, u"7E+300"_s, u"8E+300"_s,
                                          u"9E+300"_s, u"1E+301"_s};
    // Stored as 5 and 61 times the smallest subnormal double.
    QTest::newRow("subnormal values")
        << 2.6e-323 << 3e-322
        << QStringList{u"0"_s,      u"5E-323"_s,   u"1E-322"_s, u"1.5E-322"_s,
                       u"2E-322"_s, u"2.5E-322"_s, u"3E-322"_s, u"3.5E-322"_s};
    // As doubles, 4E-324, 5E-324, 6E-324 and 7E-324 are one and the same number. The test still
    // wants their places to rise strictly, so ticks.at cannot return the plain value; places are
    // kept in units of the ticks' own.
    QTest::newRow("the two smallest subnormal doubles")
        << 4.9e-324 << 9.9e-324 << QStringList{u"4E-324"_s, u"5E-324"_s, u"6E-324"_s, u"7E-324"_s,
                                               u"8E-324"_s, u"9E-324"_s, u"1E-323"_s};
    QTest::newRow("1e300 either side of zero")
        << -1e300 << 1e300
        << QStringList{u"-1E+300"_s, u"-5E+299"_s, u"0"_s, u"5E+299"_s, u"1E+300"_s};
    QTest::newRow("1e308 up to the double's limit")
        << 1e308 << 1.797e308
        << QStringList{u"1E+308"_s,   u"1.1E+308"_s, u"1.2E+308"_s, u"1.3E+308"_s, u"1.4E+308"_s,
                       u"1.5E+308"_s, u"1.6E+308"_s, u"1.7E+308"_s, u"1.8E+308"_s};
    // The highest minus the lowest value overflows to infinity here, and the end labels ±2E+308
    // name numbers that no double can hold. Both the step and the labels must come out without
    // forming those as doubles.
    QTest::newRow("the largest doubles either side of zero")
        << -DBL_MAX << DBL_MAX
        << QStringList{u"-2E+308"_s, u"-1E+308"_s, u"0"_s, u"1E+308"_s, u"2E+308"_s};
    // Equal values are widened by one unit on either side, and the unit follows their size: 1e300
    // here, which gives 0 to 2E+300.
    QTest::newRow("every value 1e300")
        << 1e300 << 1e300
        << QStringList{u"0"_s, u"5E+299"_s, u"1E+300"_s, u"1.5E+300"_s, u"2E+300"_s};
    QTest::newRow("every value subnormal")
        << 2.5e-323 << 2.5e-323 << QStringList{u"1E-323"_s,   u"1.5E-323"_s, u"2E-323"_s,
                                               u"2.5E-323"_s, u"3E-323"_s,   u"3.5E-323"_s};
    QTest::newRow("sixteen places")
        << 1e15 << 3e15
        << QStringList{u"1E+15"_s, u"1.5E+15"_s, u"2E+15"_s, u"2.5E+15"_s, u"3E+15"_s};

    // As the line has always written them.
    QTest::newRow("heights") << 138.4 << 166.5
                             << QStringList{u"135"_s, u"140"_s, u"145"_s, u"150"_s,
                                            u"155"_s, u"160"_s, u"165"_s, u"170"_s};
    QTest::newRow("scores out of 100")
        << 0.0 << 100.0 << QStringList{u"0"_s,  u"10"_s, u"20"_s, u"30"_s, u"40"_s, u"50"_s,
                                       u"60"_s, u"70"_s, u"80"_s, u"90"_s, u"100"_s};
    QTest::newRow("temperatures below zero")
        << -7.8 << 0.4 << QStringList{u"-8"_s, u"-7"_s, u"-6"_s, u"-5"_s, u"-4"_s,
                                      u"-3"_s, u"-2"_s, u"-1"_s, u"0"_s,  u"1"_s};
    // Both ends should fall on ticks although 0.1 and 0.7 are not exact in binary. Rounding
    // outwards without any tolerance could add a needless tick at 0 or 0.8.
    QTest::newRow("steps of 0.1") << 0.1 << 0.7
                                  << QStringList{u"0.1"_s, u"0.2"_s, u"0.3"_s, u"0.4"_s,
                                                 u"0.5"_s, u"0.6"_s, u"0.7"_s};
    // The value 5 is widened to 4 and 6 and divided in steps of 0.2, which makes eleven ticks.
    // Labels keep the same number of decimals, so 5 is written as 5.0.
    QTest::newRow("every value 5")
        << 5.0 << 5.0 << QStringList{u"4.0"_s, u"4.2"_s, u"4.4"_s, u"4.6"_s, u"4.8"_s, u"5.0"_s,
                                     u"5.2"_s, u"5.4"_s, u"5.6"_s, u"5.8"_s, u"6.0"_s};
}

// Ticks at finite places in order, from at or below the smallest value to at
// or above the largest, each labelled with the number it stands for in a
// form of at most 24 characters: never 「nan」, never hundreds of digits.
void BoxPlotTabLayoutTest::ticksSpanTheValues() {
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QStringList, labels);
    TextInkQuery query;
    const NumberLineTicks ticks = NumberLineTicksFor(low, high, 700, 12, query);
    QVERIFY(std::isfinite(ticks.step) && ticks.step > 0);
    QVERIFY(ticks.count >= 2 && ticks.count <= 12);
    QStringList written;
    for (int i = 0; i < ticks.count; ++i) {
        QVERIFY2(std::isfinite(ticks.at(i)), qPrintable(QString::number(i)));
        // Strictly rising: two ticks at one place would mean that the step was lost in rounding.
        if (i > 0)
            QVERIFY(ticks.at(i) > ticks.at(i - 1));
        written.append(ticks.text(i));
        // Checked label by label before the whole list is compared, so that a bad label is
        // reported by its own text.
        QCOMPARE(LabelFault(written.back()), QString());
    }
    QCOMPARE(written, labels);
    // first, last and step are in the ticks' units, so the values are converted before they are
    // compared with them. The plain values would be on another scale.
    const double lowUnits = ticks.unitsOf(low);
    const double highUnits = ticks.unitsOf(high);
    QVERIFY(std::isfinite(lowUnits) && std::isfinite(highUnits));
    // A billionth of a step is allowed for rounding, for a value that lies on the tick itself.
    QVERIFY2(ticks.first <= lowUnits + 1e-9 * ticks.step,
             qPrintable(u"%1 > %2"_s.arg(ticks.first).arg(lowUnits)));
    QVERIFY2(ticks.last() >= highUnits - 1e-9 * ticks.step,
             qPrintable(u"%1 < %2"_s.arg(ticks.last()).arg(highUnits)));
    // Less than a step beyond the values at either end; equal values are
    // widened by one unit first.
    const double widened = low == high ? 1 : 0;
    // Keeps the line from running on past the data. For heights from 138.4 to 166.5 in steps of 5
    // the first tick must lie above 133.4 and the last below 171.5; 135 and 170 do. Five equal
    // values of 5 may reach down to just above 5 - 1 - 0.2 = 3.8.
    QVERIFY(ticks.first > lowUnits - widened - ticks.step);
    QVERIFY(ticks.last() < highUnits + widened + ticks.step);
}

void BoxPlotTabLayoutTest::extremeValuesOnTheNumberLine_data() {
    QTest::addColumn<QList<double>>("five");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QSizeF>("size");
    const QList<QSizeF> sizes{QSizeF(900, 500), QSizeF(600, 420)};
    // Every case is laid out at both sizes. The size is added to the row's name so that the names
    // stay different and a failure tells which one it was.
    for (const QSizeF size : sizes) {
        const QString at = u" at %1 × %2"_s.arg(size.width()).arg(size.height());
        // addRow takes a printf format, so the name is passed through "%s" and not used as the
        // format itself.
        QTest::addRow("%s", qPrintable(u"1e300"_s + at))
            << QList<double>{1e300, 2e300, 3.75e300, 5.5e300, 9.1e300}
            << QStringList{u"1E+300"_s, u"2E+300"_s, u"3.75E+300"_s, u"5.5E+300"_s, u"9.1E+300"_s}
            << size;
        // The texts give the numbers as stored, not as typed. 2.6e-323 becomes 5 times the
        // smallest subnormal double, about 4.94e-324, which is 2.47032822920623E-323.
        QTest::addRow("%s", qPrintable(u"subnormal values"_s + at))
            << QList<double>{2.6e-323, 7.5e-323, 1.33e-322, 1.98e-322, 3e-322}
            << QStringList{u"2.47032822920623E-323"_s, u"7.4109846876187E-323"_s,
                           u"約 1.33397724377137E-322"_s, u"1.97626258336499E-322"_s,
                           u"3.0138004396316E-322"_s}
            << size;
        QTest::addRow("%s", qPrintable(u"1e300 either side of zero"_s + at))
            << QList<double>{-1e300, -5e299, 5e298, 5e299, 1e300}
            << QStringList{u"-1E+300"_s, u"-5E+299"_s, u"5E+298"_s, u"5E+299"_s, u"1E+300"_s}
            << size;
        // The span, 3.594e308, is larger than the largest double, so the position of a value
        // cannot be found by dividing by highest minus lowest directly.
        QTest::addRow("%s", qPrintable(u"the double's limit either side of zero"_s + at))
            << QList<double>{-1.797e308, -1e308, 0, 1e308, 1.797e308}
            << QStringList{u"-1.797E+308"_s, u"-1E+308"_s, u"0"_s, u"1E+308"_s, u"1.797E+308"_s}
            << size;
        QTest::addRow("%s", qPrintable(u"heights"_s + at))
            << QList<double>{138.4, 145.6, 152.75, 159.95, 166.5}
            << QStringList{u"138.4"_s, u"145.6"_s, u"152.75"_s, u"159.95"_s, u"166.5"_s} << size;
        QTest::addRow("%s", qPrintable(u"temperatures below zero"_s + at))
            << QList<double>{-7.8, -5.65, -2.35, -0.4, 0.4}
            << QStringList{u"-7.8"_s, u"-5.65"_s, u"-2.35"_s, u"-0.4"_s, u"0.4"_s} << size;
    }
}

// Values of any size a double holds are drawn on a number line that spans
// them: each box as wide as its quartiles lie apart, whiskers within the
// line, tick labels readable numbers in order, every text inside the
// picture and apart from every other ink.
void BoxPlotTabLayoutTest::extremeValuesOnTheNumberLine() {
    QFETCH(QList<double>, five);
    QFETCH(QStringList, texts);
    QFETCH(QSizeF, size);
    BoxPlotTabContent content;
    content.axisTitle = u"値(x)"_s;
    content.headings = {u"最小値"_s, u"中央値"_s, u"最大値"_s};
    content.plots = {Plot(u"1組"_s, 0, {five.begin(), five.end()})};
    // Taken from the row and not made with QString::number, whose default six significant digits
    // would shorten the long subnormal texts.
    content.plots.front().valueTexts = texts;
    content.rows = {{u"1組"_s, texts[0], texts[2], texts[4]}};
    TextInkQuery query;
    const DetailPicture picture = LayOutBoxPlotTab(content, size, query);
    QCOMPARE(PictureTextFaults(picture, NumberGapAt(query, 7)), QString());

    double axisLeft = 1e9;
    double axisRight = -1e9;
    double axisY = -1;
    for (const auto& shape : picture.shapes)
        if (const auto* line = std::get_if<PictureLine>(&shape);
            line && line->from.y() == line->to.y() && line->color == QColor(0, 0, 0)) {
            axisLeft = std::min(axisLeft, line->from.x());
            axisRight = std::max(axisRight, line->to.x());
            axisY = line->from.y();
        }
    // axisY above 0 also proves that a number line was found; without one it is still -1.
    QVERIFY(axisY > 0 && axisRight - axisLeft >= 0.5 * size.width());
    // The tick labels: the texts on the line's first line under it.
    double tableTop = size.height();
    for (const PictureText& text : picture.texts)
        if (text.text == u"最小値"_s)
            tableTop = text.ink.top();
    std::vector<const PictureText*> labels;
    // What lies wholly between the number line and the table is a tick label, apart from the axis
    // title, which is left out by its wording. Any new text placed there would have to be left out
    // as well.
    for (const PictureText& text : picture.texts)
        if (text.ink.top() > axisY && text.ink.bottom() < tableTop && text.text != u"値(x)"_s)
            labels.push_back(&text);
    QVERIFY(labels.size() >= 2);
    // Sorted by position, since the order of the picture's texts need not run from left to right.
    std::sort(labels.begin(), labels.end(),
              [](const auto* a, const auto* b) { return a->ink.left() < b->ink.left(); });
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // LabelFault also fails a text that WholeTextNumber cannot read. Since QCOMPARE leaves the
        // test on a failure, the results dereferenced below are there, for this label and for the
        // one before it.
        QCOMPARE(LabelFault(labels[i]->text), QString());
        if (i > 0)
            QVERIFY2(*WholeTextNumber(labels[i]->text) > *WholeTextNumber(labels[i - 1]->text),
                     qPrintable(labels[i - 1]->text + u' ' + labels[i]->text));
    }
    // The whisker within the line, the box not drawn at one place: its
    // quartiles lie at least a quarter of the values' span apart.
    const auto [left, right] = InkSpan(picture, InkOfGroup(0).line);
    QVERIFY2(
        left >= axisLeft - 5 && right <= axisRight + 6,
        qPrintable(u"%1 .. %2 on %3 .. %4"_s.arg(left).arg(right).arg(axisLeft).arg(axisRight)));
    QRectF box;
    for (const auto& shape : picture.shapes)
        if (const auto* filled = std::get_if<PictureBox>(&shape))
            if (filled->color == InkOfGroup(0).fill)
                box = box.united(ShapePixels(shape));
    QVERIFY(!box.isEmpty());
    // The tightest row is 1e300: its quartiles 2e300 and 5.5e300 lie 3.5 apart in a span of 8.1,
    // about 0.43. A quarter therefore leaves room for pixel rounding but fails a box squeezed into
    // one place.
    QVERIFY2(box.width() >= 0.25 * (right - left),
             qPrintable(u"box %1 .. %2, whisker %3 .. %4"_s.arg(box.left())
                            .arg(box.right())
                            .arg(left)
                            .arg(right)));
    // The whisker reaches over at least a third of the line.
    QVERIFY2(
        right - left >= (axisRight - axisLeft) / 3,
        qPrintable(u"%1 .. %2 on %3 .. %4"_s.arg(left).arg(right).arg(axisLeft).arg(axisRight)));
}

// With a message and no plots, the picture must hold that one text and not a single shape: no
// number line, no table rules and no axis title.
void BoxPlotTabLayoutTest::message() {
    BoxPlotTabContent content;
    content.message = u"資料に値がありません。"_s;
    TextInkQuery query;
    const DetailPicture picture = LayOutBoxPlotTab(content, QSizeF(600, 300), query);
    QCOMPARE(picture.texts.size(), std::size_t(1));
    QCOMPARE(picture.texts.front().text, content.message);
    QVERIFY(picture.shapes.empty());
}

QTEST_MAIN(BoxPlotTabLayoutTest)
#include "tst_boxplottablayout.moc"
