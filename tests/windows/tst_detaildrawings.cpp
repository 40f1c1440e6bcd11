/*
 * Checks the layouts of the detail window's table and graph against random but repeatable data.
 * Generate fills a state and looks for class fields that ReadClassFields accepts. The test feeds
 * both into a window that lives through the whole run, then reads the pictures laid out by the two
 * surfaces back as plain shapes and texts. The fault finders return a text that is empty when
 * nothing is wrong, and the test puts the state's description in front of it. One test shows a
 * single group, the other adds a second from a file written anew for each state.
 */
#include "analysisstate.h"
#include "closerlook.h"
#include "countingstate.h"
#include "detailfixture.h"
#include "detailpicturefaults.h"
#include "detailsurface.h"
#include "detailwindow.h"
#include "fakeplatform.h"
#include "japanesefont.h"
#include "localfilesystem.h"
#include "stepfield.h"

#include <cmath>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Each header holds two titles with their units, parted by a space. The lengths differ widely,
// from x(y) to two long titles, so the layouts have to cope with very different widths.
const QStringList kHeaders = {
    u"身長(cm) 人数(人)"_s,
    u"１月の最低気温(℃) 日数(日)"_s,
    u"数学の得点(点) 人数(人)"_s,
    u"ハンドボール投げの記録(m) 人数(人)"_s,
    u"年ごとの１２月の気温(℃) 1901年～1950年(回)"_s,
    u"ハンドボール投げの記録ハンドボール投げの(km/h) １２月の気温年ごとの１２月の気温（ｍ／ｓ）"_s,
    u"x(y) 度数(人数)"_s,
};

struct Generated {
    AnalysisState state;
    QString firstValue;
    QString classWidth;
    // Index c belongs to index c of the choiceNames list in each test, so that list needs as many
    // names as there are entries here.
    std::array<bool, 9> choices{};
    // Enough of the state to recognise it in a failure message, since the values themselves are
    // not printed.
    QString description;
};

// 1 to 199 values with 0 to 4 decimals around a centre that may be
// negative or large, and fields that give 1 to 40 classes.
Generated Generate(QRandomGenerator& random) {
    // The draws come from the caller's generator, so adding, removing or moving one changes this
    // state and the ones after it.
    Generated g;
    const int count = 1 + random.bounded(199);
    const int decimals = random.bounded(5);
    const double centre = (random.generateDouble() * 2 - 1) * std::pow(10.0, random.bounded(4));
    // The spread lies between 0.5 and 150: 1, 10 or 100 times a factor from 0.5 up to 1.5. The
    // centre lies within 1000 of zero on either side, so some states hold values close together
    // but far from zero.
    const double spread = std::pow(10.0, random.bounded(3)) * (0.5 + random.generateDouble());
    g.state.DataLines[0] = kHeaders[random.bounded(int(kHeaders.size()))];
    for (int i = 1; i <= count; ++i) {
        const double value = centre + (random.generateDouble() * 2 - 1) * spread;
        g.state.DataLines[i] = QString::number(value, 'f', decimals);
    }
    g.state.LineCount = count + 1;
    g.state.DataLoaded = 1;
    ReadValueLines(g.state);
    const std::vector<ValueGroup> groups{ValueGroup(g.state)};

    static const double kWidths[] = {0.001, 0.01, 0.02, 0.05, 0.1, 0.2, 0.25, 0.5, 1,   2,
                                     2.5,   3,    5,    10,   20,  25,  50,   100, 200, 500};
    // There is a smallest value to take because count is at least 1.
    const double smallest = groups.front().sortedValues().front();
    // A width drawn blindly may not suit the values, so pairs are drawn until ReadClassFields
    // returns classes. After 200 misses the last pair stays.
    for (int attempt = 0; attempt < 200; ++attempt) {
        // The first value is a multiple of the width near the smallest value. For 143.2 and a
        // width of 5 the floor is 28, which gives 140; one step down gives 135, and one step up
        // gives 145, which leaves 143.2 below the first class.
        const double width = kWidths[random.bounded(int(std::size(kWidths)))];
        // Now and then a first value above the smallest: values below it.
        const double first =
            (std::floor(smallest / width) + (random.bounded(6) == 0 ? 1 : 0) - random.bounded(2)) *
            width;
        // Twelve significant digits drop the noise of the multiplication: 3 times 0.1 is written
        // as 0.3, not as 0.30000000000000004.
        g.firstValue = QString::number(first, 'g', 12);
        g.classWidth = QString::number(width, 'g', 12);
        if (ReadClassFields(g.firstValue, g.classWidth, groups).classes)
            break;
    }
    for (bool& choice : g.choices)
        choice = random.bounded(2) == 1;
    // The last three texts go through one arg call, which replaces them in a single pass, so a
    // percent sign in one of them would not be taken for a place marker.
    g.description =
        u"%1 values with %2 decimals around %3, header 「%4」, fields %5 / %6"_s.arg(count)
            .arg(decimals)
            .arg(centre)
            .arg(g.state.DataLines[0], g.firstValue, g.classWidth);
    return g;
}

// The labels under the axis, each centred by its ink on its tick, and at
// least two of them.
QString AxisLabelFaults(const DetailPicture& picture, const QStringList& boundTexts) {
    QList<double> ticks;
    // y grows downwards, so the axis is the horizontal line with the largest y, and the ticks are
    // the vertical lines that start below it.
    double axis = 0;
    for (const auto& shape : picture.shapes)
        if (const auto* line = std::get_if<PictureLine>(&shape))
            if (line->from.y() == line->to.y())
                axis = std::max(axis, line->from.y());
    // A label's ink has to be centred half a unit right of the line's stored x: a tick stored at
    // 100 wants its label centred on 100.5, give or take 0.01.
    for (const auto& shape : picture.shapes)
        if (const auto* line = std::get_if<PictureLine>(&shape))
            if (line->from.x() == line->to.x() && line->from.y() > axis)
                ticks.append(line->from.x() + 0.5);
    // The box plots' names stand lower, beside their plots.
    double boxPlotsTop = picture.size.height();
    // Boxes that start at or above the axis, such as bars, are passed over. With no box below the
    // axis the limit stays at the picture's height.
    for (const auto& shape : picture.shapes)
        if (const auto* box = std::get_if<PictureBox>(&shape))
            if (box->box.top() > axis)
                boxPlotsTop = std::min(boxPlotsTop, box->box.top());
    int shown = 0;
    for (const PictureText& text : picture.texts) {
        // A label is a text whose ink starts below the axis, more than four units above the box
        // plots, and that reads exactly like a class bound. Other texts in the same strip are not
        // judged.
        if (text.ink.top() <= axis || text.ink.top() >= boxPlotsTop - 4 ||
            !boundTexts.contains(text.text))
            continue;
        ++shown;
        const bool centred = std::any_of(ticks.begin(), ticks.end(), [&](double x) {
            return std::abs(x - text.ink.center().x()) < 0.01;
        });
        if (!centred)
            return u"not centred on a tick: "_s + DescribeText(text);
    }
    // Without this a graph that had dropped its labels would pass, as there would be none to find
    // off centre.
    if (shown < 2)
        return u"%1 labels under the axis"_s.arg(shown);
    return {};
}

// A check box, or a checkable entry of the figures' menu.
void SetChoice(const DetailWindow& window, const QString& name, bool checked) {
    // Check boxes are tried first, then actions; the name has to belong to one of the two kinds.
    if (auto* box = window.findChild<QCheckBox*>(name))
        box->setChecked(checked);
    else
        window.findChild<QAction*>(name)->setChecked(checked);
}

} // namespace

// Every drawing of the window, laid out for generated data at the window's
// default and smallest sizes, read from the layouts' plain data.
class DetailDrawingsTest : public QObject {
    Q_OBJECT

private slots:
    void noTextTouchesAnythingForGeneratedStates_data();
    void noTextTouchesAnythingForGeneratedStates();
    void noTextTouchesAnythingWhenComparing_data();
    void noTextTouchesAnythingWhenComparing();
};

void DetailDrawingsTest::noTextTouchesAnythingForGeneratedStates_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("the default size") << DetailWindow::kDefaultSize;
    QTest::newRow("the smallest size") << DetailWindow::kSmallestSize;
    // Where every text is larger by half.
    QTest::newRow("a projector's whole screen") << QSize(1920, 1080);
}

// One window goes through all the states, so each state sets both fields and all nine choices, and
// none of them is left over from the state before.
void DetailDrawingsTest::noTextTouchesAnythingForGeneratedStates() {
    QFETCH(QSize, size);
    LocalFileSystem fileSystem;
    FakePlatform platform(QString(), fileSystem);
    DetailWindow window(platform.services, nullptr);
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto* table = window.findChild<DetailSurface*>(u"DetailTable"_s);
    const auto* graph = window.findChild<DetailSurface*>(u"DetailGraph"_s);
    // The ink of a digit 0 in the graph's 12-point text, at 96 dpi.
    QImage device(1, 1, QImage::Format_RGB32);
    // 96 dots an inch are 96 / 0.0254 = 3779.5 dots a metre. The font metrics take their
    // resolution from this image, so the width does not depend on the screen the test runs on.
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    const double zeroWidth =
        QFontMetricsF(JapaneseGothicFont(12), &device).tightBoundingRect(u"0"_s).width();
    const QStringList choiceNames = {u"ThreeDecimals"_s,     u"RelativeAxis"_s,  u"Polygon"_s,
                                     u"MeanMarker"_s,        u"MedianMarker"_s,  u"ModeMarker"_s,
                                     u"CumulativePolygon"_s, u"ReadQuartiles"_s, u"DotPlot"_s};
    // A fixed seed: a failure names its state and happens again.
    QRandomGenerator random(20261222);
    for (int n = 0; n < 150; ++n) {
        const Generated g = Generate(random);
        window.followLoad(g.state);
        window.findChild<StepField*>(u"FirstValueField"_s)->setText(g.firstValue);
        window.findChild<StepField*>(u"ClassWidthField"_s)->setText(g.classWidth);
        for (std::size_t c = 0; c < g.choices.size(); ++c)
            SetChoice(window, choiceNames[qsizetype(c)], g.choices[c]);
        // This has to hold before the table is dereferenced further down.
        QVERIFY2(window.table(), qPrintable(g.description));
        const QString where = u"state %1 (%2): "_s.arg(n).arg(g.description);

        const QString tableFault = PictureTextFaults(table->laidOut(), 2);
        QVERIFY2(tableFault.isEmpty(), qPrintable(where + u"table: "_s + tableFault));
        const QString graphFault = PictureTextFaults(graph->laidOut(), zeroWidth);
        QVERIFY2(graphFault.isEmpty(), qPrintable(where + u"graph: "_s + graphFault));
        const DetailedTable& shown = *window.table();
        // The lower bound of each class and the last upper one: five classes from 140 by 5 give
        // 140, 145, 150, 155, 160 and 165.
        QStringList bounds = shown.lowerBounds;
        bounds.append(shown.upperBounds.back());
        const QString uncentred = AxisLabelFaults(graph->laidOut(), bounds);
        QVERIFY2(uncentred.isEmpty(), qPrintable(where + uncentred));

        // At the default size the table's text, up to 20 classes, reads at
        // 12 points at least; every text at 9 at least, unless the table
        // needs less at the smallest size to show every class and its 合計.
        const double smallest =
            shown.classes.classCount <= 20 && size == DetailWindow::kDefaultSize ? 12 : 9;
        const QStringList texts = DetailFixture::texts(table->laidOut());
        const auto shownAll = [&](const QStringList& bounds) {
            return std::all_of(bounds.begin(), bounds.end(),
                               [&](const QString& bound) { return texts.contains(bound); });
        };
        // The table counts as whole when 合計 and both bounds of every class are among its texts.
        const bool whole =
            texts.contains(u"合計"_s) && shownAll(shown.lowerBounds) && shownAll(shown.upperBounds);
        // The least size depends on the window and the text. At the default size 合計 and 階級値 need
        // 12 points with 12 classes but only 9 with 25, and other texts need 9. At the other sizes
        // a whole table may go down to kDetailLeastPoints, while one that lost rows must keep 9,
        // as shrinking further is only accepted for showing everything.
        for (const PictureText& text : table->laidOut().texts) {
            const bool inTheTable = text.text == u"合計"_s || text.text == u"階級値"_s;
            const double least = size == DetailWindow::kDefaultSize ? (inTheTable ? smallest : 9)
                                 : whole                            ? kDetailLeastPoints
                                                                    : 9;
            QVERIFY2(text.points >= least,
                     qPrintable(where + u"too small: "_s + DescribeText(text)));
        }
        // Never a table short of some classes without a word.
        QVERIFY2(whole || texts.contains(kDetailTableCut),
                 qPrintable(where + u"the table lost rows silently"_s));
        // At the other sizes the notice may stand in for lost rows; at the default size 合計 itself
        // has to be there.
        if (size == DetailWindow::kDefaultSize)
            QVERIFY2(DetailFixture::texts(table->laidOut()).contains(u"合計"_s),
                     qPrintable(where + u"the table does not fit"_s));
    }
}

void DetailDrawingsTest::noTextTouchesAnythingWhenComparing_data() {
    noTextTouchesAnythingForGeneratedStates_data();
}

// Two generated groups compared through the window: the polygons in two
// inks, the legend, the box plots under the axis and the values side by side.
void DetailDrawingsTest::noTextTouchesAnythingWhenComparing() {
    QFETCH(QSize, size);
    const TempProgramFolder folder;
    const QString second = folder.path() + u"/2組のきろく.txt"_s;
    LocalFileSystem fileSystem;
    FakePlatform platform(folder.path(), fileSystem);
    // The compare button gets this path from the fake chooser. The path stays the same for the
    // whole run while the file behind it changes.
    platform.dataFileChooser.answer = second;
    DetailWindow window(platform.services, nullptr);
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto* table = window.findChild<DetailSurface*>(u"DetailTable"_s);
    const auto* graph = window.findChild<DetailSurface*>(u"DetailGraph"_s);
    auto* compare = window.findChild<QPushButton*>(u"CompareButton"_s);
    // Differs from the list of the other test in its third name only: Histogram instead of
    // Polygon.
    const QStringList choiceNames = {u"ThreeDecimals"_s,     u"RelativeAxis"_s,  u"Histogram"_s,
                                     u"MeanMarker"_s,        u"MedianMarker"_s,  u"ModeMarker"_s,
                                     u"CumulativePolygon"_s, u"ReadQuartiles"_s, u"DotPlot"_s};
    QRandomGenerator random(20261223);
    for (int n = 0; n < 80; ++n) {
        const Generated g = Generate(random);
        // The second near the first now and then, far from it other times.
        Generated h = Generate(random);
        // Only the lines and the description of h are used. The fields come from g, so values of
        // the second group may lie outside the classes, which the layouts have to bear as well.
        QFile file(second);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (int i = 0; i < h.state.LineCount; ++i)
            file.write(h.state.DataLines[i].toUtf8() + '\n');
        file.close();
        window.followLoad(g.state);
        window.findChild<StepField*>(u"FirstValueField"_s)->setText(g.firstValue);
        window.findChild<StepField*>(u"ClassWidthField"_s)->setText(g.classWidth);
        compare->click();
        for (std::size_t c = 0; c < g.choices.size(); ++c)
            SetChoice(window, choiceNames[qsizetype(c)], g.choices[c]);
        const QString where =
            u"state %1 (%2; second %3): "_s.arg(n).arg(g.description, h.description);
        // Exactly two in every round: the groups compared in earlier rounds must not pile up in
        // the window that is used again.
        QVERIFY2(window.table() && window.table()->groups.size() == 2, qPrintable(where));
        QVERIFY2(platform.messageBox.messages.isEmpty(), qPrintable(where));

        const QString tableFault = PictureTextFaults(table->laidOut());
        QVERIFY2(tableFault.isEmpty(), qPrintable(where + u"table: "_s + tableFault));
        const QString graphFault = PictureTextFaults(graph->laidOut());
        QVERIFY2(graphFault.isEmpty(), qPrintable(where + u"graph: "_s + graphFault));
        const DetailedTable& shown = *window.table();
        QStringList bounds = shown.lowerBounds;
        bounds.append(shown.upperBounds.back());
        const QString uncentred = AxisLabelFaults(graph->laidOut(), bounds);
        QVERIFY2(uncentred.isEmpty(), qPrintable(where + uncentred));
        // Both named in the legend and beside their box plots.
        const QStringList texts = DetailFixture::texts(graph->laidOut());
        // The name is the file's without its ending. A count of one would mean that the legend or
        // the box plots lack it.
        QVERIFY2(texts.count(u"2組のきろく"_s) == 2, qPrintable(where + texts.join(u' ')));
        // Never a table short of some classes or a group's 合計 without a word.
        const QStringList tableTexts = DetailFixture::texts(table->laidOut());
        bool whole = tableTexts.contains(u"合計"_s);
        for (const QStringList& bounds : {shown.lowerBounds, shown.upperBounds})
            for (const QString& bound : bounds)
                whole = whole && tableTexts.contains(bound);
        // Each group has its own total, so 合計 alone does not prove that both groups' sums are
        // shown.
        for (const GroupColumns& group : shown.groups)
            whole = whole && tableTexts.contains(QString::number(group.total));
        QVERIFY2(whole || tableTexts.contains(kDetailTableCut),
                 qPrintable(where + u"the table lost rows silently"_s));
    }
}

// The macro makes the QApplication that the widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(DetailDrawingsTest)
#include "tst_detaildrawings.moc"
