/*
 * Checks the histogram drawing by replaying it on a recording surface and comparing the recorded
 * calls with expected geometry, texts, colours and order. A test builds an AnalysisState, hands it
 * to DrawHistogram, and reads back the calls, the placed texts and the UnitHeight that the drawing
 * stores in the record. The helpers at the top sort those calls into axes, grid lines, bars,
 * labels and title by coordinates, colour and neighbouring calls. They therefore depend on the
 * plot's fixed frame: x from 50 to 485, y from 580 up to 10. Larger cases are tables of expected
 * numbers, and one test compares the drawing with the layout it is meant to carry out.
 */
#include "analysisstate.h"
#include "examplestates.h"
#include "histogramdrawing.h"
#include "inkgap.h"
#include "recordingsurface.h"
#include "surfacelook.h"

#include <cmath>
#include <limits>
#include <optional>
#include <QTest>

using namespace Qt::StringLiterals;

// The test tables carry whole records in a column, and addColumn and QFETCH pass their values
// through Qt's meta-type system.
Q_DECLARE_METATYPE(AnalysisState)

namespace {

using Kind = RecordingSurface::Kind;

// Both the bars and the title text use this colour. Bars() and Title() stay distinct because one
// looks at filled boxes and the other at texts.
const QColor kOrange(0xFF, 0x80, 0x00);
// The fill of the box behind the title. Being different from the bars' orange, it lets a test make
// sure that the last filled box is the title's.
const QColor kBackground(0xFF, 0xFF, 0x80);

// Builds a loaded record whose classes start at 0 and are 1 wide; tests overwrite the fields they
// care about. lineCount includes the header line, so 51 stands for 50 values. barWidth is taken as
// given, not derived, so callers must pass the value that fits the class count: floor(435 /
// (classCount + 2)), for example floor(435 / 13) = 33 for 11 classes.
AnalysisState HistogramState(double classCount, double barWidth, int lineCount,
                             std::initializer_list<int> counts = {}) {
    AnalysisState state;
    state.LineCount = lineCount;
    state.DataLoaded = 1;
    state.FirstValue = 0;
    state.ClassWidth = 1;
    state.ClassCount = classCount;
    state.BarWidth = barWidth;
    // Only the leading entries are overwritten, and nothing checks the length: counts must not
    // hold more entries than Frequencies has room for.
    std::copy(counts.begin(), counts.end(), state.Frequencies.begin());
    state.FrequencyLabel = u"1901年～1950年"_s;
    state.VariableUnit = u"(℃)"_s;
    state.FrequencyUnit = u"(回)"_s;
    return state;
}

// Upright lines other than the two of the vertical axis.
QList<double> VerticalGridXs(const RecordingSurface& surface) {
    QList<double> xs;
    for (const auto& line : surface.callsOf(Kind::DrawLine))
        if (line.dx == 0 && line.x != 49 && line.x != 50) {
            // A full grid line starts on the axis at y 580 and runs 570 up to y 10. A line that
            // does not gives the one-element list {-1}, which no expected list equals, so the
            // caller's comparison fails instead of the odd line being skipped.
            if (line.y != 580 || line.dy != -570)
                return {-1}; // a grid line that does not span the plot
            xs.append(line.x);
        }
    return xs;
}

// Level lines other than the rows of the horizontal axis.
QList<double> HorizontalGridYs(const RecordingSurface& surface) {
    QList<double> ys;
    for (const auto& line : surface.callsOf(Kind::DrawLine))
        if (line.dy == 0 && line.y != 580 && line.y != 581) {
            // The same sentinel as for the upright lines: a level line must run from x 50 to x
            // 485, or the result is {-1}.
            if (line.x != 50 || line.dx != 435)
                return {-1};
            ys.append(line.y);
        }
    return ys;
}

// Tells a value grid line from the vertical axis by position alone. This works because the first
// grid line stands a whole bar width right of x 50, at x 60 for the narrowest bars used here,
// which are 10 wide.
bool IsVerticalGridLine(const RecordingSurface::Call& line) {
    return line.dx == 0 && line.x != 49 && line.x != 50;
}
// Rows 580 and 581 belong to the horizontal axis. The upper row is drawn a second time after the
// grid, and this test keeps that repeat from being taken for a grid line of frequency 0.
bool IsHorizontalGridLine(const RecordingSurface::Call& line) {
    return line.dy == 0 && line.y != 580 && line.y != 581;
}

// A label and the grid line drawn just before it, whose label it is.
struct GridLabel {
    RecordingSurface::PlacedText placed;
    RecordingSurface::Call line;
};

// The labels of the upright or the level grid lines, and how many text
// positions were set for them, drawn or not.
struct GridLabels {
    QList<GridLabel> drawn;
    int positions = 0;
};

// Pairs labels with lines by walking the calls in order and remembering the last grid line of the
// wanted direction. A text drawn while such a line is remembered is its label. Any other line, a
// filled box or a drawn text ends the pairing, so the units and the title are not taken for
// labels. It depends on the drawing setting the label's position after its line and before the
// next one.
GridLabels LabelsOf(const RecordingSurface& surface, bool upright) {
    GridLabels labels;
    qsizetype text = 0;
    std::optional<RecordingSurface::Call> line;
    for (const auto& call : surface.calls) {
        if (call.kind == Kind::DrawLine) {
            line = call;
            // A line of the other direction, or an axis line, must clear the memory. Otherwise an
            // upright grid line whose label was left out would claim the label of the first level
            // line.
            if (!(upright ? IsVerticalGridLine(call) : IsHorizontalGridLine(call)))
                line.reset();
        } else if (call.kind == Kind::SetTextPosition && line) {
            // Counted even when no text follows, since a label that is left out still has its
            // position set. This is how the tests tell a label that was left out from a grid line
            // that was never handled.
            ++labels.positions;
        } else if (call.kind == Kind::DrawText) {
            // The index into surface.texts has to advance for every drawn text, label or not,
            // because that list runs parallel to the DrawText calls. Advancing it only for labels
            // would pair later lines with the wrong texts.
            if (line)
                labels.drawn.append({surface.texts[text], *line});
            ++text;
            line.reset();
        } else if (call.kind == Kind::FillBox) {
            // The title comes after a filled box, so clearing here keeps it from being read as the
            // label of the last grid line.
            line.reset();
        }
    }
    return labels;
}

// The labels come in drawing order, which is from left to right, so neighbours in the list are
// neighbours under the axis.
QList<GridLabel> ValueLabels(const RecordingSurface& surface) {
    return LabelsOf(surface, true).drawn;
}

// Drawing order here is from the bottom up: the first entry belongs to the lowest labelled grid
// line and has the largest y.
QList<GridLabel> FrequencyLabels(const RecordingSurface& surface) {
    return LabelsOf(surface, false).drawn;
}

// The bars: the boxes filled orange.
QList<RecordingSurface::Call> Bars(const RecordingSurface& surface) {
    QList<RecordingSurface::Call> bars;
    for (const auto& box : surface.callsOf(Kind::FillBox))
        if (box.color == kOrange)
            bars.append(box);
    return bars;
}

// How far the centre of a label's ink lies from its line's pixels.
double OffCentre(RecordingSurface& surface, const GridLabel& label) {
    // A line at x covers the pixel from x to x + 1, so its centre lies at x + 0.5. For a line at x
    // 83, ink from 72 to 95 has its centre at 83.5 and is off by 0. The tests accept up to 0.5,
    // the most that rounding a text's position to a whole pixel can cost.
    const QRectF ink = surface.inkBounds(label.placed);
    return label.line.dx == 0 ? std::abs(ink.center().x() - (label.line.x + 0.5))
                              : std::abs(ink.center().y() - (label.line.y + 0.5));
}

// The text drawn in orange: the title.
RecordingSurface::PlacedText Title(const RecordingSurface& surface) {
    // Returns the first orange text. If there is none, the default value comes back, and a
    // comparison with the expected title then fails rather than reading past the list.
    for (const auto& placed : surface.texts)
        if (placed.color == kOrange)
            return placed;
    return {};
}

// What the histogram draws, in its order: each line and bar where it stands,
// the title's box, and each text with its colour. Where a text stands and
// how large it is are the layout's to choose; where the order is behaviour
// (a label after its line, the title over its box) it shows here.
QStringList DrawnInOrder(const RecordingSurface& surface) {
    QStringList parts;
    qsizetype text = 0;
    for (const auto& call : surface.calls) {
        // Whole numbers print without decimals, so a bar at x 195 reads "195", and the expected
        // strings can be written by hand. For bars dy is negative, since they are filled upwards
        // from y 580.
        const QString at = u"%1 %2 %3 %4"_s.arg(call.x).arg(call.y).arg(call.dx).arg(call.dy);
        if (call.kind == Kind::DrawLine)
            parts << u"line "_s + at;
        else if (call.kind == Kind::FillBox)
            parts << (call.color == kOrange ? u"bar "_s + at : u"title box"_s);
        else if (call.kind == Kind::DrawText)
            parts << u"text %1 %2"_s.arg(surface.texts[text++].color.name(), call.text);
    }
    return parts;
}

// How the drawing leaves the surface for what is drawn on it next: black,
// at 100 %, at the value labels' size.
void LeavesTheSurfaceAsFound(const RecordingSurface& surface) {
    // A failed check here returns only from this helper, not from the test that called it. Both
    // callers therefore call it as their last step.
    const auto colors = surface.callsOf(Kind::SetForeColor);
    QVERIFY(!colors.isEmpty());
    QCOMPARE(colors.last().color, QColor(Qt::black));
    const auto stretches = surface.callsOf(Kind::SetTextStretch);
    // The surface may never have had its stretch set, in which case there is nothing to restore;
    // if it was set, the last setting has to be 100. For these calls x carries the percentage, as
    // it carries the points for a font size.
    QVERIFY(stretches.isEmpty() || stretches.last().x == 100);
    const auto labels = ValueLabels(surface);
    // Needed before first() below, which must not be called on an empty list. The helper thus
    // suits only drawings that show at least one value label.
    QVERIFY(!labels.isEmpty());
    QCOMPARE(surface.callsOf(Kind::SetFontSize).last().x, labels.first().placed.points);
}

bool AllNumbersFinite(const RecordingSurface& surface) {
    // Catches an infinity or NaN that leaks from a division into any coordinate, including calls
    // that the helpers for lines and labels would pass over.
    for (const auto& call : surface.calls)
        for (double v : {call.x, call.y, call.dx, call.dy})
            if (!std::isfinite(v))
                return false;
    return true;
}

} // namespace

// Qt Test runs the private slots one by one. A slot with a matching _data slot runs once per row
// of that table, and QFETCH gives it its own copy of the row's values, so a test may change the
// fetched record freely.
class HistogramDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void startUpDrawsTheAxesOnly();
    void emptyContentDrawsTheAxesWithoutARecord_data();
    void emptyContentDrawsTheAxesWithoutARecord();
    void oneClassDrawsEveryCallInOrder();
    void hintsExample();
    void hintsExampleDrawsEveryCallInOrder();
    void valueLabelsAreTheCountedBounds();
    void valueLabelSpacing_data();
    void valueLabelSpacing();
    void frequencyLabelSpacing_data();
    void frequencyLabelSpacing();
    void tallBarRescalesTheFrequencyAxis_data();
    void tallBarRescalesTheFrequencyAxis();
    void unusableClassCount_data();
    void unusableClassCount();
    void crowdedValueLabelsYield_data();
    void crowdedValueLabelsYield();
    void titlesEndAtTheEdge_data();
    void titlesEndAtTheEdge();
    void topLabelYieldsToTheCornerUnit();
    void drawingCarriesOutItsLayout_data();
    void drawingCarriesOutItsLayout();
    void valueLabelsKeepTheFirstValuesDecimals_data();
    void valueLabelsKeepTheFirstValuesDecimals();
};

void HistogramDrawingTest::emptyContentDrawsTheAxesWithoutARecord_data() {
    QTest::addColumn<AnalysisState>("state");

    // Ordinary settings and a stored frequency are left in these records on purpose: with
    // ClassCount 0 none of them may show up in the drawing.
    QTest::newRow("start-up") << HistogramState(0, 33, 51, {4});
    AnalysisState hints = HintsExampleState();
    hints.ClassCount = 0;
    QTest::newRow("the hints example, its classes gone") << hints;
    AnalysisState forty = FortyClassesState();
    forty.ClassCount = 0;
    QTest::newRow("forty classes, gone") << forty;
}

// A run without classes draws the empty axes from a content of no classes,
// as a record whose ClassCount is 0 draws them, and leaves UnitHeight be.
void HistogramDrawingTest::emptyContentDrawsTheAxesWithoutARecord() {
    QFETCH(AnalysisState, state);
    // An arbitrary mark that an empty drawing would not produce, so that the last check can tell
    // an untouched field from one rewritten with 0.
    state.UnitHeight = 7;
    RecordingSurface fromRecord;
    DrawHistogram(state, fromRecord);
    RecordingSurface fromContent;
    // Painting an empty content returns a unit height of 0, while the record keeps its 7. The zero
    // must therefore not be written back when there are no classes.
    QCOMPARE(PaintHistogram(HistogramContent{}, fromContent), 0.0);
    QCOMPARE(fromContent.log(), fromRecord.log());
    // Equal logs alone would also hold for two blank surfaces. The four lines are the two rows and
    // the two columns of the axes.
    QCOMPARE(fromContent.callsOf(Kind::DrawLine).size(), 4);
    QCOMPARE(state.UnitHeight, 7.0);
}

void HistogramDrawingTest::startUpDrawsTheAxesOnly() {
    AnalysisState state = HistogramState(0, 33, 51, {4});
    state.UnitHeight = 7;
    RecordingSurface surface;
    DrawHistogram(state, surface);

    // The whole log is compared here, so even a harmless extra call, such as setting a font size
    // or a colour, fails the test.
    QCOMPARE(surface.log(), (QStringList{
                                u"Clear"_s,
                                u"DrawLine 50 580 435 0 #030000"_s,
                                u"DrawLine 50 581 435 0 #030000"_s,
                                u"DrawLine 50 580 0 -570 #030000"_s,
                                u"DrawLine 49 580 0 -570 #030000"_s,
                            }));
    QCOMPARE(state.UnitHeight, 7.0);
}

void HistogramDrawingTest::oneClassDrawsEveryCallInOrder() {
    // Three values, two of them in the one class: UnitHeight floor(570 / 2.67).
    AnalysisState state = HistogramState(1, 145, 4, {2});
    // Worked through: LineCount 4 gives 4 / 1.5 = 2.67 units over 570 pixels, so UnitHeight is 213
    // and two whole grid lines fit, at 580 - 213 = 367 and 580 - 426 = 154. The class holds 2
    // values, so its bar is 426 high. The bar width of 145 puts the value lines at 195, 340 and
    // 485, labelled 10, 10 + 5 and 10 + 10.
    state.FirstValue = 10;
    state.ClassWidth = 5;
    RecordingSurface surface;
    DrawHistogram(state, surface);

    QCOMPARE(DrawnInOrder(surface), (QStringList{
                                        u"line 50 580 435 0"_s,
                                        u"line 50 581 435 0"_s,
                                        u"line 50 580 0 -570"_s,
                                        u"line 49 580 0 -570"_s,
                                        u"bar 195 580 145 -426"_s,
                                        u"text #000000 (℃)"_s,
                                        u"text #000000 (回)"_s,
                                        // Each value label after its line.
                                        u"line 195 580 0 -570"_s,
                                        u"text #000000  10"_s,
                                        u"line 340 580 0 -570"_s,
                                        u"text #000000  15"_s,
                                        u"line 485 580 0 -570"_s,
                                        u"text #000000  20"_s,
                                        u"line 50 367 435 0"_s,
                                        u"text #000000  1"_s,
                                        u"line 50 154 435 0"_s,
                                        u"text #000000  2"_s,
                                        // The axis' upper row again, over the bars' bottom edge.
                                        u"line 50 580 435 0"_s,
                                        // The title last, over a box that hides the grid.
                                        u"title box"_s,
                                        u"text #ff8000 1901年～1950年"_s,
                                    }));
    QCOMPARE(state.UnitHeight, 213.0);
    // 「 20」 centred on x 485 would end too near the edge: the row is
    // condensed, every label alike, each still centred on its line.
    const auto labels = ValueLabels(surface);
    // The count must be checked first, because the loop compares with labels.first() and would
    // pass without testing anything if no label were drawn.
    QCOMPARE(labels.size(), 3);
    for (const auto& label : labels) {
        QCOMPARE_LT(label.placed.stretch, 100);
        QCOMPARE(label.placed.stretch, labels.first().placed.stretch);
        QCOMPARE(label.placed.points, labels.first().placed.points);
        QVERIFY(OffCentre(surface, label) <= 0.5);
        QCOMPARE_LE(surface.inkBounds(label.placed).right(), kHistogramAreaWidth - kInkGap);
    }
    // The unit under the axis condensed clear of 「 20」, the corner one
    // inside the corner.
    QCOMPARE_LT(surface.texts[0].stretch, 100);
    // The units are drawn before any label, so texts[0] is the variable's unit under the axis and
    // texts[1] the frequency's unit in the upper corner.
    QCOMPARE_LE(surface.inkBounds(surface.texts[0]).bottom(), kSurfaceAreaHeight - kInkGap);
    QVERIFY(InkWithin(surface.inkBounds(surface.texts[1]),
                      QSizeF(kHistogramAreaWidth, kSurfaceAreaHeight)));
    LeavesTheSurfaceAsFound(surface);
}

void HistogramDrawingTest::hintsExample() {
    const int counts[] = {1, 2, 5, 8, 10, 9, 7, 4, 2, 1, 1};
    AnalysisState state = HistogramState(11, 33, 51, {1, 2, 5, 8, 10, 9, 7, 4, 2, 1, 1});
    // Eleven classes from 2 in steps of 0.5 end at 7.5. There are 13 upright lines, one more than
    // the 12 class bounds, so the last label is 2 + 12 × 0.5 = 8, at x 83 + 33 × 12 = 479.
    state.FirstValue = 2;
    state.ClassWidth = 0.5;
    RecordingSurface surface;
    DrawHistogram(state, surface);

    // 50 values: 34 grid lines 16 pixels apart, the top one just below the
    // title's box.
    QCOMPARE(state.UnitHeight, 16.0);

    const auto bars = Bars(surface);
    QCOMPARE(bars.size(), 11);
    for (int k = 0; k < 11; ++k) {
        // One bar width is left free between the axis and the first bar, hence 50 + 33 = 83. The
        // heights are exact multiples of UnitHeight: the tallest class, 10 values, gives 160
        // pixels.
        QCOMPARE(bars[k].x, 83.0 + 33 * k);
        QCOMPARE(bars[k].y, 580.0);
        QCOMPARE(bars[k].dx, 33.0);
        QCOMPARE(bars[k].dy, -16.0 * counts[k]);
    }

    QList<double> gridXs;
    for (int k = 0; k < 13; ++k)
        gridXs.append(83 + 33 * k);
    QCOMPARE(VerticalGridXs(surface), gridXs);

    const QStringList values = {u"  2"_s, u"2.5"_s, u"  3"_s, u"3.5"_s, u"  4"_s,
                                u"4.5"_s, u"  5"_s, u"5.5"_s, u"  6"_s, u"6.5"_s,
                                u"  7"_s, u"7.5"_s, u"  8"_s};
    const auto valueLabels = ValueLabels(surface);
    QCOMPARE(valueLabels.size(), 13);
    for (int k = 0; k < 13; ++k) {
        const auto& label = valueLabels[k];
        // Whole numbers are padded on the left to three characters, so "2" is expected with two
        // spaces in front. OffCentre measures the ink, so the padding must not shift the digits
        // away from their line.
        QCOMPARE(label.placed.text, values[k]);
        QCOMPARE(label.line.x, 83.0 + 33 * k);
        QCOMPARE(label.placed.points, 16.0);
        // A digit's width apart, with a pixel to spare, only at 85 %.
        QCOMPARE(label.placed.stretch, 85);
        QCOMPARE(label.placed.color, QColor(Qt::black));
        QVERIFY(OffCentre(surface, label) <= 0.5);
        // Off the axis, whose lower row is 581.
        QCOMPARE_GE(surface.inkBounds(label.placed).top(), 584.0);
    }

    QList<double> gridYs;
    for (int j = 1; j <= 34; ++j)
        gridYs.append(580 - 16 * j);
    QCOMPARE(HorizontalGridYs(surface), gridYs);
    // 580 - 16 × 34 = 36, the highest row a grid line may take while the title's box is there.
    QCOMPARE(gridYs.last(), 36.0);

    // All 34 labels, smaller until they stand apart.
    const auto frequencyLabels = FrequencyLabels(surface);
    QCOMPARE(frequencyLabels.size(), 34);
    for (int j = 1; j <= 34; ++j) {
        const auto& label = frequencyLabels[j - 1];
        // Frequencies are padded to two characters, unlike the three of the value labels.
        QCOMPARE(label.placed.text, QString::number(j).rightJustified(2));
        QCOMPARE(label.line.y, 580.0 - 16 * j);
        QCOMPARE(label.placed.points, 13.0);
        QVERIFY(OffCentre(surface, label) <= 0.5);
        // Labels go upwards and y grows downwards, so the gap is the top of the previous label
        // minus the bottom of this one.
        if (j > 1)
            QCOMPARE_GE(surface.inkBounds(frequencyLabels[j - 2].placed).top() -
                            surface.inkBounds(label.placed).bottom(),
                        kInkGap);
    }

    // The units inside the edges, the title unchanged; 「(℃)」 made smaller to
    // stay clear of 「7.5」 and above the bottom edge.
    QCOMPARE(surface.texts.mid(0, 2), (QList<RecordingSurface::PlacedText>{
                                          {{450, 604}, 9, Qt::black, u"(℃)"_s},
                                          {{2, 3}, 12, Qt::black, u"(回)"_s},
                                      }));
    // The title is the last text drawn, so last() finds it without a search by colour, and the
    // whole placement is compared: position, size, colour and wording.
    QCOMPARE(surface.texts.last(),
             (RecordingSurface::PlacedText{{180, 10}, 18, kOrange, u"1901年～1950年"_s}));
}

void HistogramDrawingTest::hintsExampleDrawsEveryCallInOrder() {
    AnalysisState state = HistogramState(11, 33, 51, {1, 2, 5, 8, 10, 9, 7, 4, 2, 1, 1});
    state.FirstValue = 2;
    state.ClassWidth = 0.5;
    RecordingSurface surface;
    DrawHistogram(state, surface);

    // The expected list is built from the same steps as the drawing: axes, bars, units, value
    // lines with labels, frequency lines with labels, the axis row again, then the title. Changing
    // the order of any two of these groups fails here even if every position stays right.
    QStringList expected = {
        u"line 50 580 435 0"_s,
        u"line 50 581 435 0"_s,
        u"line 50 580 0 -570"_s,
        u"line 49 580 0 -570"_s,
    };
    const int counts[] = {1, 2, 5, 8, 10, 9, 7, 4, 2, 1, 1};
    for (int i = 1; i <= 11; ++i)
        expected << u"bar %1 580 33 %2"_s.arg(50 + 33 * i).arg(-16 * counts[i - 1]);
    expected << u"text #000000 (℃)"_s << u"text #000000 (回)"_s;
    const QStringList values = {u"  2"_s, u"2.5"_s, u"  3"_s, u"3.5"_s, u"  4"_s,
                                u"4.5"_s, u"  5"_s, u"5.5"_s, u"  6"_s, u"6.5"_s,
                                u"  7"_s, u"7.5"_s, u"  8"_s};
    for (int i = 1; i <= 13; ++i)
        expected << u"line %1 580 0 -570"_s.arg(50 + 33 * i) << u"text #000000 "_s + values[i - 1];
    for (int j = 1; j <= 34; ++j)
        expected << u"line 50 %1 435 0"_s.arg(580 - 16 * j)
                 << u"text #000000 "_s + QString::number(j).rightJustified(2);
    expected << u"line 50 580 435 0"_s << u"title box"_s << u"text #ff8000 1901年～1950年"_s;
    QCOMPARE(DrawnInOrder(surface), expected);
    LeavesTheSurfaceAsFound(surface);
}

void HistogramDrawingTest::valueLabelsAreTheCountedBounds() {
    // In binary, -0.3 + 3 × 0.1 is 5.55e-17, not the 0 the classes start at.
    AnalysisState state = HistogramState(5, 62, 51);
    state.FirstValue = -0.3;
    state.ClassWidth = 0.1;
    RecordingSurface surface;
    DrawHistogram(state, surface);

    QStringList labels;
    for (const auto& label : ValueLabels(surface))
        labels.append(label.placed.text);
    QCOMPARE(labels, (QStringList{u"-0.3"_s, u"-0.2"_s, u"-0.1"_s, u"  0"_s, u"0.1"_s, u"0.2"_s,
                                  u"0.3"_s}));
}

void HistogramDrawingTest::valueLabelSpacing_data() {
    QTest::addColumn<int>("classCount");
    QTest::addColumn<double>("barWidth");
    QTest::addColumn<int>("labelEvery");

    QTest::newRow("12 classes, width 31: every line labelled") << 12 << 31.0 << 1;
    QTest::newRow("13 classes, width 29: odd lines") << 13 << 29.0 << 2;
    QTest::newRow("15 classes, width 25: odd lines") << 15 << 25.0 << 2;
    QTest::newRow("18 classes, width 21: odd lines") << 18 << 21.0 << 2;
    QTest::newRow("19 classes, width 20: lines 1, 5, 9, ...") << 19 << 20.0 << 4;
    QTest::newRow("40 classes, width 10: lines 1, 5, ..., 41") << 40 << 10.0 << 4;
}

void HistogramDrawingTest::valueLabelSpacing() {
    QFETCH(int, classCount);
    QFETCH(double, barWidth);
    QFETCH(int, labelEvery);

    AnalysisState state = HistogramState(classCount, barWidth, 51);
    RecordingSurface surface;
    DrawHistogram(state, surface);

    // Every line is drawn and every position set; only the labels thin out.
    QList<double> gridXs;
    for (int i = 1; i <= classCount + 2; ++i)
        gridXs.append(50 + i * barWidth);
    QCOMPARE(VerticalGridXs(surface), gridXs);
    // One position per grid line, so a step larger than 1 shows up only in the drawn texts and not
    // in this count.
    QCOMPARE(LabelsOf(surface, true).positions, classCount + 2);

    QList<QPair<double, QString>> expected;
    for (int i = 1; i <= classCount + 2; i += labelEvery)
        expected.append({50 + i * barWidth, QString::number(i - 1).rightJustified(3)});
    QList<QPair<double, QString>> drawn;
    for (const auto& label : ValueLabels(surface)) {
        drawn.append({label.line.x, label.placed.text});
        QVERIFY(OffCentre(surface, label) <= 0.5);
    }
    QCOMPARE(drawn, expected);
}

void HistogramDrawingTest::frequencyLabelSpacing_data() {
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<double>("unitHeight");
    QTest::addColumn<int>("lineEvery");
    QTest::addColumn<int>("gridLines");
    // The usual height is floor(570 / (lineCount / 1.5)), lowered where the top grid line would
    // land above row 36. For 53 lines that is 16, but 580 - 35 × 16 = 20 runs into the title, so
    // 15 is expected, with the top line at 55. gridLines is the highest frequency with a line, and
    // lineEvery and labelEvery are steps in frequency.
    QTest::addColumn<int>("labelEvery");

    // The title's box ends at row 35: no grid line above 36.
    QTest::newRow("53 lines: 35 lines of 16 would reach the title, so 15, even lines")
        << 53 << 15.0 << 1 << 35 << 2;
    QTest::newRow("54 lines: height 15, even lines") << 54 << 15.0 << 1 << 36 << 2;
    QTest::newRow("57 lines: 38 lines of 15 would reach the title, so 14")
        << 57 << 14.0 << 1 << 38 << 2;
    QTest::newRow("77 lines: 51 lines of 11 would reach the title, so 10, multiples of 5")
        << 77 << 10.0 << 1 << 51 << 5;
    QTest::newRow("78 lines: height 10, multiples of 5") << 78 << 10.0 << 1 << 52 << 5;
    QTest::newRow("100 lines: height 8, 5 to 65") << 100 << 8.0 << 1 << 66 << 5;
    QTest::newRow("200 lines: height 4, a line every 2, a label every 10")
        << 200 << 4.0 << 2 << 132 << 10;
    // With only the header, 1 / 1.5 is less than one unit, so no whole grid line fits although the
    // height comes to 855. With no line at all the expected height is 0, not the infinity that the
    // division would give.
    QTest::newRow("header only: height 855, no grid") << 1 << 855.0 << 1 << 0 << 1;
    QTest::newRow("no line stored: height 0, no grid") << 0 << 0.0 << 1 << 0 << 1;
}

void HistogramDrawingTest::frequencyLabelSpacing() {
    QFETCH(int, lineCount);
    QFETCH(double, unitHeight);
    QFETCH(int, lineEvery);
    QFETCH(int, gridLines);
    QFETCH(int, labelEvery);

    // Five empty classes: every bar still gets its box, of height 0.
    AnalysisState state = HistogramState(5, 62, lineCount);
    RecordingSurface surface;
    DrawHistogram(state, surface);

    QCOMPARE(state.UnitHeight, unitHeight);
    const auto bars = Bars(surface);
    QCOMPARE(bars.size(), 5);
    for (const auto& bar : bars)
        QCOMPARE(bar.dy, 0.0);

    QList<double> gridYs;
    for (int j = lineEvery; j <= gridLines; j += lineEvery)
        gridYs.append(580 - j * unitHeight);
    QCOMPARE(HorizontalGridYs(surface), gridYs);
    QCOMPARE(LabelsOf(surface, false).positions, int(gridYs.size()));
    // Neighbouring grid lines stay at least 8 pixels apart. At height 4 single units would be too
    // dense, so a line every 2 units gives exactly 2 × 4 = 8.
    for (qsizetype k = 1; k < gridYs.size(); ++k)
        QCOMPARE_GE(gridYs[k - 1] - gridYs[k], 8.0);

    QList<QPair<double, QString>> expected;
    for (int j = labelEvery; j <= gridLines; j += labelEvery)
        expected.append({580 - j * unitHeight, QString::number(j).rightJustified(2)});
    QList<QPair<double, QString>> drawn;
    for (const auto& label : FrequencyLabels(surface)) {
        drawn.append({label.line.y, label.placed.text});
        QVERIFY(OffCentre(surface, label) <= 0.5);
    }
    QCOMPARE(drawn, expected);
    // The row with LineCount 0 is the one that could divide by zero, and an infinite or undefined
    // number would otherwise reach the surface unnoticed.
    QVERIFY(AllNumbersFinite(surface));
}

void HistogramDrawingTest::tallBarRescalesTheFrequencyAxis_data() {
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QList<int>>("counts");
    // The expected height keeps the tallest bar at or below row 36, which leaves 580 - 36 = 544
    // pixels: floor(544 / 8) = 68, floor(544 / 10) = 54, floor(544 / 2) = 272 and floor(544 / 143)
    // = 3. In the last row 34 × 16 is exactly 544, so the usual height of 16 already fits and
    // stays.
    QTest::addColumn<double>("unitHeight");
    // At 3 pixels a unit, a line every 2 units would be only 6 pixels apart, so the step becomes
    // 5, which is 15 pixels. The grid then has to end on a multiple of 5 at or above the tallest
    // bar, as 145 does for both 142 and 143.
    QTest::addColumn<int>("lineEvery");
    QTest::addColumn<int>("gridLines");
    QTest::addColumn<int>("labelEvery");

    QTest::newRow("8 of 10 values in one class: scaled to 8, below the title")
        << 11 << QList<int>{1, 8, 1} << 68.0 << 1 << 8 << 1;
    QTest::newRow("every value in one class: the bar ends below the title")
        << 11 << QList<int>{10} << 54.0 << 1 << 10 << 1;
    QTest::newRow("two values in one class: not 285 but below the title")
        << 3 << QList<int>{2} << 272.0 << 1 << 2 << 1;
    QTest::newRow("142 in one class: height 3, a line every 5, a label every 10")
        << 200 << QList<int>{142, 57} << 3.0 << 5 << 145 << 10;
    QTest::newRow("143 in one class: the grid reaches 145, over the bar")
        << 200 << QList<int>{143, 56} << 3.0 << 5 << 145 << 10;
    QTest::newRow("150 of 199 in one class: a line every 5, a label every 10")
        << 200 << QList<int>{20, 150, 29} << 3.0 << 5 << 150 << 10;
    QTest::newRow("199 values in one class: height 2, the grid reaches 200")
        << 200 << QList<int>{0, 199, 0} << 2.0 << 5 << 200 << 10;
    QTest::newRow("tallest bar on the top grid line: scale as usual")
        << 51 << QList<int>{34, 16} << 16.0 << 1 << 34 << 1;
}

void HistogramDrawingTest::tallBarRescalesTheFrequencyAxis() {
    QFETCH(int, lineCount);
    QFETCH(QList<int>, counts);
    QFETCH(double, unitHeight);
    QFETCH(int, lineEvery);
    QFETCH(int, gridLines);
    QFETCH(int, labelEvery);

    const int classCount = int(counts.size());
    AnalysisState state =
        HistogramState(classCount, std::floor(435.0 / (classCount + 2)), lineCount);
    // The counts come from the table as a QList, which cannot be passed as the helper's
    // initializer list, so they are copied in afterwards.
    std::copy(counts.begin(), counts.end(), state.Frequencies.begin());
    RecordingSurface surface;
    DrawHistogram(state, surface);

    // The bars keep the exact scale, below the title's box.
    QCOMPARE(state.UnitHeight, unitHeight);
    const auto bars = Bars(surface);
    // The title's box is filled after the bars, so it is the last box. The colour check that
    // follows matters: without a title box, last() would return a bar and the limits below would
    // mean nothing.
    const auto titleBox = surface.callsOf(Kind::FillBox).last();
    QCOMPARE(titleBox.color, kBackground);
    QCOMPARE(bars.size(), classCount);
    for (int k = 0; k < classCount; ++k) {
        QCOMPARE(bars[k].dy, -unitHeight * counts[k]);
        // dy is negative for a bar, so y + dy is its top edge, while for the title's box the same
        // sum is its bottom edge.
        QVERIFY2(bars[k].y + bars[k].dy > titleBox.y + titleBox.dy, "the bar reaches the title");
    }

    QList<double> gridYs;
    for (int j = lineEvery; j <= gridLines; j += lineEvery)
        gridYs.append(580 - j * unitHeight);
    QCOMPARE(HorizontalGridYs(surface), gridYs);
    // The grid covers the tallest bar, below the title.
    const int tallest = *std::max_element(counts.begin(), counts.end());
    // A smaller y is higher up. For 143 values at height 3 the bar ends at 580 - 429 = 151 and the
    // top grid line stands at 580 - 435 = 145, just above it.
    QCOMPARE_LE(gridYs.last(), 580 - tallest * unitHeight);
    QCOMPARE_GT(gridYs.last(), titleBox.y + titleBox.dy);
    QList<QPair<double, QString>> expected;
    for (int j = labelEvery; j <= gridLines; j += labelEvery)
        expected.append({580 - j * unitHeight, QString::number(j).rightJustified(2)});
    QList<QPair<double, QString>> drawn;
    for (const auto& label : FrequencyLabels(surface))
        drawn.append({label.line.y, label.placed.text});
    QCOMPARE(drawn, expected);
}

void HistogramDrawingTest::unusableClassCount_data() {
    QTest::addColumn<double>("classCount");
    QTest::addColumn<double>("barWidth");
    QTest::addColumn<QList<double>>("gridXs");
    QTest::addColumn<QStringList>("valueLabels");

    // The bar widths in this table are what 435 / (classCount + 2) gives: 435 / 1 for -1, a
    // division by zero for -2, a negative width for -3 and NaN for NaN. Only -1 leaves one usable
    // line, at 50 + 435 = 485.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("-1: one line at 485, labelled with the first value")
        << -1.0 << 435.0 << QList<double>{485} << QStringList{u"2.5"_s};
    QTest::newRow("-2: infinite bar width, no vertical grid")
        << -2.0 << std::numeric_limits<double>::infinity() << QList<double>{} << QStringList{};
    QTest::newRow("-3: negative bar width, no vertical grid")
        << -3.0 << -435.0 << QList<double>{} << QStringList{};
    QTest::newRow("NaN") << nan << nan << QList<double>{} << QStringList{};
}

void HistogramDrawingTest::unusableClassCount() {
    QFETCH(double, classCount);
    QFETCH(double, barWidth);
    QFETCH(QList<double>, gridXs);
    QFETCH(QStringList, valueLabels);

    // Ten values, none counted, and an infinite width: the first label must
    // not be 2.5 + 0 × ∞.
    AnalysisState state = HistogramState(classCount, barWidth, 11, {5});
    state.FirstValue = 2.5;
    state.ClassWidth = -std::numeric_limits<double>::infinity();
    RecordingSurface surface;
    DrawHistogram(state, surface);

    // The record does hold a frequency of 5, but no class is there to own it, so it must not turn
    // into a bar.
    QVERIFY(Bars(surface).isEmpty());
    QCOMPARE(VerticalGridXs(surface), gridXs);
    QStringList drawn;
    for (const auto& label : ValueLabels(surface)) {
        drawn.append(label.placed.text);
        QVERIFY(OffCentre(surface, label) <= 0.5);
    }
    QCOMPARE(drawn, valueLabels);

    // Unlike a ClassCount of 0, which leaves bare axes, these counts still bring the units, the
    // frequency grid and the title. Only the parts that depend on the classes are missing.
    QCOMPARE(surface.textStrings().mid(0, 2), (QStringList{u"(℃)"_s, u"(回)"_s}));
    QCOMPARE(Title(surface).text, u"1901年～1950年"_s);
    // floor(570 / (11 / 1.5)): seven grid lines, each labelled.
    QCOMPARE(state.UnitHeight, 77.0);
    QCOMPARE(HorizontalGridYs(surface).size(), 7);
    QCOMPARE(FrequencyLabels(surface).size(), 7);
    QVERIFY(AllNumbersFinite(surface));
}

void HistogramDrawingTest::crowdedValueLabelsYield_data() {
    QTest::addColumn<double>("firstValue");
    QTest::addColumn<double>("classWidth");
    QTest::addColumn<int>("classCount");
    QTest::addColumn<int>("every");
    // The number of the last line that bears a label, not the number of labels. Twelve classes
    // have 14 lines, and with every second one labelled the last is 13. In the row with one bar it
    // is 2 of 3, as the label at x 485 would run past the edge.
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("stretch");

    QTest::newRow("-3.5 / 1 temperatures: odd labels at full width")
        << -3.5 << 1.0 << 12 << 2 << 13 << 100;
    QTest::newRow("140 / 5 heights: a digit's width between 140 and 145 at 65 %")
        << 140.0 << 5.0 << 9 << 1 << 11 << 65;
    QTest::newRow("0 / 10 scores: odd labels at 95 %") << 0.0 << 10.0 << 11 << 2 << 13 << 95;
    QTest::newRow("6.5 / 0.5 times: 10.5 and 11 apart at 75 %") << 6.5 << 0.5 << 9 << 1 << 11 << 75;
    QTest::newRow("seven characters under 40 bars: every eighth at 80 %")
        << -1234.5 << 0.5 << 40 << 8 << 41 << 80;
    QTest::newRow("populations in the millions: every second at 65 %")
        << 0.0 << 100000.0 << 10 << 2 << 11 << 65;
    QTest::newRow("seven characters under one bar: the last label left out")
        << -1234.5 << 1.0 << 1 << 1 << 2 << 100;
}

void HistogramDrawingTest::crowdedValueLabelsYield() {
    QFETCH(double, firstValue);
    QFETCH(double, classWidth);
    QFETCH(int, classCount);
    QFETCH(int, every);
    QFETCH(int, last);
    QFETCH(int, stretch);

    // The width follows from the class count as the drawing expects it: 40 classes give floor(435
    // / 42) = 10 pixels, so a label on every eighth line has 80 pixels from centre to centre.
    const double barWidth = std::floor(435.0 / (classCount + 2));
    AnalysisState state = HistogramState(classCount, barWidth, 51);
    state.FirstValue = firstValue;
    state.ClassWidth = classWidth;
    RecordingSurface surface;
    DrawHistogram(state, surface);

    // Every grid line and position stays; the labels thin out evenly.
    QCOMPARE(VerticalGridXs(surface).size(), classCount + 2);
    QList<double> expectedXs;
    for (int i = 1; i <= last; i += every)
        expectedXs.append(50 + i * barWidth);
    const auto labels = ValueLabels(surface);
    QList<double> drawnXs;
    for (const auto& label : labels) {
        drawnXs.append(label.line.x);
        // The whole row shares one stretch. A label condensed on its own would look different from
        // its neighbours and fails here.
        QCOMPARE(label.placed.stretch, stretch);
        QVERIFY(OffCentre(surface, label) <= 0.5);
    }
    QCOMPARE(drawnXs, expectedXs);

    // Neighbours keep a digit's width apart; the row is condensed no more
    // than needed: 5 % wider, centred again, two would come closer than that
    // with a pixel to spare, or one would come within 3 px of the edge.
    TextInkQuery query;
    const double digit = query.ink(u"0"_s, 16).width();
    // Places a label's ink as it would stand at another stretch: measured at 16 points, centred on
    // its line again and rounded to a whole pixel, with the drawn y kept. For a line at x 83 and
    // ink centred at 12.5 the text starts at 83.5 - 12.5 = 71.
    const auto inkAt = [&](const GridLabel& label, int percent) {
        const QRectF ink = query.ink(label.placed.text, 16, percent);
        const double x = std::round(label.line.x + 0.5 - ink.center().x());
        return ink.translated(x, label.placed.position.y());
    };
    for (qsizetype k = 0; k + 1 < labels.size(); ++k)
        QCOMPARE_GE(inkAt(labels[k + 1], stretch).left() - inkAt(labels[k], stretch).right(),
                    digit);
    if (stretch < 100) {
        // Stretch goes in steps of 5 %, so trying the next step up proves that the chosen one is
        // the widest that fits. One crowded pair, or one label too near the edge, is enough to
        // rule the wider step out for the whole row.
        bool crowded = false;
        for (qsizetype k = 0; k < labels.size(); ++k) {
            const QRectF ink = inkAt(labels[k], stretch + 5);
            crowded = crowded || ink.right() > 501 - 3;
            if (k + 1 < labels.size())
                crowded = crowded || inkAt(labels[k + 1], stretch + 5).left() - ink.right() <
                                         digit + kReplayMargin;
        }
        QVERIFY(crowded);
    }
    // Back to full width before the frequency labels.
    const auto stretches = surface.callsOf(Kind::SetTextStretch);
    // At full width the stretch may never have been set, so last() is called only where condensing
    // must have set it. A stretch left behind would condense the frequency labels, which is what
    // the loop below looks for.
    if (stretch < 100)
        QCOMPARE(stretches.last().x, 100.0);
    for (const auto& label : FrequencyLabels(surface))
        QCOMPARE(label.placed.stretch, 100);
}

void HistogramDrawingTest::titlesEndAtTheEdge_data() {
    QTest::addColumn<QString>("frequencyLabel");
    QTest::addColumn<QString>("variableUnit");
    // The title expected on the surface. An empty string marks the row in which the text is cut,
    // where the test works out the expected length from the edge instead of from a fixed string.
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("titleStretch");
    QTest::addColumn<double>("titlePoints");

    QTest::newRow("the hints example: nothing to do")
        << u"1901年～1950年"_s << u"(℃)"_s << u"1901年～1950年"_s << 100 << 18.0;
    QTest::newRow("15 characters: the title condensed to 95 %")
        << u"年ごとの１２月の気温年ごと平均"_s << u"(cm)"_s << u"年ごとの１２月の気温年ごと平均"_s
        << 95 << 18.0;
    QTest::newRow("20 characters and a six-character unit: the title condensed to 75 %")
        << u"年ごとの１２月の気温年ごとの１２月の気温"_s << u"（ｍ／ｓ）"_s
        << u"年ごとの１２月の気温年ごとの１２月の気温"_s << 75 << 18.0;
    QTest::newRow("30 characters: smaller at 60 %, down to 15 points")
        << u"年ごとの１２月の気温年ごとの１２月の気温年ごとの１２月の気温"_s << u"(km/h)"_s
        << u"年ごとの１２月の気温年ごとの１２月の気温年ごとの１２月の気温"_s << 60 << 15.0;
    // An empty title: cut short, as long as fits.
    QTest::newRow("60 characters: cut short at 9 points and 60 %")
        << u"年ごとの１２月の気温年ごとの１２月の気温年ごとの１２月の気温"
           u"年ごとの１２月の気温年ごとの１２月の気温年ごとの１２月の気温"_s
        << u"(km/h)"_s << QString() << 60 << 9.0;
}

void HistogramDrawingTest::titlesEndAtTheEdge() {
    QFETCH(QString, frequencyLabel);
    QFETCH(QString, variableUnit);
    QFETCH(QString, title);
    QFETCH(int, titleStretch);
    QFETCH(double, titlePoints);

    AnalysisState state = HistogramState(11, 33, 51, {1, 2, 5, 8, 10, 9, 7, 4, 2, 1, 1});
    state.FrequencyLabel = frequencyLabel;
    state.VariableUnit = variableUnit;
    RecordingSurface surface;
    DrawHistogram(state, surface);

    // Copies, not references: the title's stretch is changed further down to try a wider version,
    // and the recorded text must stay as it was drawn.
    auto drawnTitle = Title(surface);
    auto drawnUnit = surface.texts[0];
    QCOMPARE(drawnTitle.position, QPointF(180, 10));
    if (title.isEmpty()) {
        QVERIFY(drawnTitle.text.endsWith(u'…'));
        const QString kept = drawnTitle.text.chopped(1);
        // What stands before the ellipsis must be an unchanged beginning of the label, with
        // nothing dropped from the middle.
        QVERIFY(frequencyLabel.startsWith(kept));
        // One character more would come too near the edge.
        auto longer = drawnTitle;
        // The trial text is one character longer and keeps the size, stretch and position of the
        // drawn one, so the check shows that the cut was made no earlier than the edge demanded.
        longer.text = frequencyLabel.first(kept.size() + 1) + u'…';
        QVERIFY(surface.inkBounds(longer).right() > 501 - kLayoutGap);
    } else {
        QCOMPARE(drawnTitle.text, title);
    }
    QCOMPARE(drawnTitle.stretch, titleStretch);
    QCOMPARE(drawnTitle.points, titlePoints);
    QCOMPARE(drawnUnit.position.x(), 450.0);
    // The unit keeps its x, but its y may be smaller: a smaller or moved text is accepted as long
    // as its ink stays inside the right and bottom edges, which the loop below checks.
    QCOMPARE_LE(drawnUnit.position.y(), 605.0);
    QCOMPARE(drawnUnit.text, variableUnit);
    for (auto* drawn : {&drawnTitle, &drawnUnit}) {
        QCOMPARE_LE(surface.inkBounds(*drawn).right(), 501 - kLayoutGap);
        QCOMPARE_LE(surface.inkBounds(*drawn).bottom(), 621 - kLayoutGap);
    }
    // 5 % wider, the title would come too near the edge.
    if (drawnTitle.stretch < 100) {
        drawnTitle.stretch += 5;
        QVERIFY(surface.inkBounds(drawnTitle).right() > 501 - kLayoutGap);
    }
}

void HistogramDrawingTest::topLabelYieldsToTheCornerUnit() {
    // Two values in one class and no title: the top grid line at y 10, its
    // label in the corner unit's rows.
    AnalysisState state = HistogramState(1, 145, 3, {2});
    // Without a title, the limit at row 36 does not apply: LineCount 3 gives 3 / 1.5 = 2 units, so
    // UnitHeight is 570 / 2 = 285 and the second grid line reaches the plot's top at 580 - 570 =
    // 10.
    state.FrequencyLabel.clear();
    state.FrequencyUnit = u"(人数)"_s;
    RecordingSurface surface;
    DrawHistogram(state, surface);

    QCOMPARE(state.UnitHeight, 285.0);
    // The unit keeps its place, 2 px inside the corner, and its size; it is
    // condensed to end clear of the axis.
    const auto unit = surface.texts[1];
    QCOMPARE(unit.text, u"(人数)"_s);
    QCOMPARE(unit.points, 12.0);
    const QRectF unitInk = surface.inkBounds(unit);
    QCOMPARE_GE(unitInk.left(), kInkGap);
    QCOMPARE_GE(unitInk.top(), kInkGap);
    // The left column of the vertical axis is x 49, so the unit's ink has to end the usual gap
    // before it.
    QCOMPARE_LE(unitInk.right(), 49 - kInkGap);
    // The label of the line at y 10 is left out, its position still set.
    const auto labels = FrequencyLabels(surface);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().placed.text, u" 1"_s);
    // Two grid lines and two positions but one drawn label: the yielding label loses only its
    // text, not its line or its position.
    QCOMPARE(LabelsOf(surface, false).positions, 2);
}

void HistogramDrawingTest::drawingCarriesOutItsLayout_data() {
    QTest::addColumn<AnalysisState>("state");

    // The rows are picked so that different branches of the layout are carried out: ordinary
    // labels, condensed ones, a thinned grid, a missing title with a label left out, and no plot
    // at all.
    AnalysisState hints = HistogramState(11, 33, 51, {1, 2, 5, 8, 10, 9, 7, 4, 2, 1, 1});
    hints.FirstValue = 2;
    hints.ClassWidth = 0.5;
    QTest::newRow("the hints example") << hints;
    AnalysisState crowded = HistogramState(12, 31, 51, {1, 2, 4, 3, 5, 4, 3, 2, 3, 2, 1, 1});
    crowded.FirstValue = -3.5;
    crowded.FrequencyLabel = u"年ごとの１２月の気温年ごとの１２月の気温"_s;
    crowded.VariableUnit = u"（ｍ／ｓ）"_s;
    QTest::newRow("condensed value labels and titles") << crowded;
    QTest::newRow("a tall bar's thinned grid") << HistogramState(3, 87, 200, {20, 150, 29});
    AnalysisState corner = HistogramState(1, 145, 3, {2});
    corner.FrequencyLabel.clear();
    corner.FrequencyUnit = u"(人数)"_s;
    QTest::newRow("the top label yielding to the unit, no title") << corner;
    QTest::newRow("empty axes") << HistogramState(0, 33, 51);
}

void HistogramDrawingTest::drawingCarriesOutItsLayout() {
    QFETCH(AnalysisState, state);

    TextInkQuery query;
    // The layout is computed separately from the same record and serves as the expectation. The
    // test says nothing on whether the layout is good, only that the drawing follows it to the
    // pixel.
    const HistogramLayout layout = LayOutHistogram(HistogramContentOf(state), query);
    RecordingSurface surface;
    DrawHistogram(state, surface);

    QList<PictureText> texts;
    QList<PictureLine> lines = layout.axes;
    QList<PictureBox> boxes;
    // For empty axes the lists of texts and boxes stay empty and UnitHeight is not compared, since
    // the drawing leaves that field alone when nothing is plotted.
    if (layout.plotted) {
        QCOMPARE(state.UnitHeight, layout.unitHeight);
        texts = {layout.variableUnit, layout.frequencyUnit};
        boxes = layout.bars;
        for (const auto* grid : {&layout.verticalGrid, &layout.horizontalGrid}) {
            for (const GridLineLayout& mark : *grid) {
                lines.append(mark.line);
                // A label that is left out still has an entry in the layout, so the flag must be
                // asked; adding it regardless would shift every later text against the drawn list.
                if (mark.label.drawn)
                    texts.append(mark.label);
            }
        }
        lines.append(layout.closingLine);
        if (layout.titleBoxed)
            boxes.append(layout.titleBox);
        texts.append(layout.title);
    }
    // Empty texts are taken out on both sides, as for a cleared title. Whether the drawing sends
    // an empty text or skips the call makes no difference here.
    texts.removeIf([](const PictureText& text) { return text.text.isEmpty(); });
    QStringList drawnTexts = surface.textStrings();
    drawnTexts.removeAll(QString());
    // Equal counts come first because the loop below indexes texts with k, which moves on only for
    // texts that are not empty.
    QCOMPARE(drawnTexts.size(), texts.size());
    qsizetype k = 0;
    for (const auto& drawn : surface.texts) {
        if (drawn.text.isEmpty())
            continue;
        QCOMPARE(drawn.text, texts[k].text);
        QCOMPARE(drawn.position, texts[k].position);
        QCOMPARE(drawn.points, texts[k].points);
        QCOMPARE(drawn.stretch, texts[k].stretch);
        // The ink recorded on the surface must equal the ink the layout measured. The layout's
        // gaps and edges are worked out from that ink, so they hold in the picture only if both
        // agree.
        QCOMPARE(surface.inkBounds(drawn), texts[k].ink);
        ++k;
    }
    QList<PictureLine> drawnLines;
    for (const auto& line : surface.callsOf(Kind::DrawLine)) {
        QCOMPARE(line.color, kLineColor);
        drawnLines.append(LineBy(line.x, line.y, line.dx, line.dy));
    }
    // Lines, boxes and texts are compared as three separate sequences. Their order relative to
    // each other is not covered here but in the tests that compare DrawnInOrder.
    QCOMPARE(drawnLines, lines);
    QList<PictureBox> drawnBoxes;
    for (const auto& box : surface.callsOf(Kind::FillBox))
        drawnBoxes.append({QRectF(box.x, box.y, box.dx, box.dy), box.color});
    QCOMPARE(drawnBoxes, boxes);
}

void HistogramDrawingTest::valueLabelsKeepTheFirstValuesDecimals_data() {
    QTest::addColumn<double>("firstValue");
    QTest::addColumn<double>("classWidth");
    QTest::addColumn<double>("classCount");
    QTest::addColumn<QStringList>("labels");

    // The first value has two decimals and the width one. Formatting by the width alone would
    // round 2.75 to 2.8, a bound at which no class starts or ends.
    QTest::newRow("2.25 by 0.5: 2.75, not 2.8")
        << 2.25 << 0.5 << 3.0 << QStringList{u"2.25"_s, u"2.75"_s, u"3.25"_s, u"3.75"_s, u"4.25"_s};
    // At fifteen significant digits the first label ends in 5 and has fifteen decimals, while
    // 1.0555555555555554 rounds up to end in 6 and has fourteen, because the leading 1 uses a
    // digit.
    QTest::newRow("0.5555555555555554 by 0.5: fifteen digits, not 0.6")
        << 0.5555555555555554 << 0.5 << 1.0
        << QStringList{u"0.555555555555555"_s, u"1.05555555555556"_s, u"1.55555555555556"_s};
}

// The labels are the bounds the table shows, none rounded to the width's
// decimals. Long labels may thin out; each one drawn stands under its line.
void HistogramDrawingTest::valueLabelsKeepTheFirstValuesDecimals() {
    QFETCH(double, firstValue);
    QFETCH(double, classWidth);
    QFETCH(double, classCount);
    QFETCH(QStringList, labels);

    AnalysisState state = HistogramState(classCount, std::floor(435 / (classCount + 2)), 51);
    state.FirstValue = firstValue;
    state.ClassWidth = classWidth;
    RecordingSurface surface;
    DrawHistogram(state, surface);

    const auto drawn = ValueLabels(surface);
    // One label alone would be just the first value. A second one is needed to see that a bound
    // computed from the width keeps its decimals too.
    QCOMPARE_GE(drawn.size(), 2);
    for (const auto& label : drawn) {
        // Recovers the line's number from x = 50 + i × BarWidth, since labels that were thinned
        // out leave gaps and the position in the list is not enough. With three classes the width
        // is 87, so x 224 gives 174 / 87 = 2, the second label. value() yields an empty string for
        // a number outside the list, so a stray line fails the comparison instead of the access.
        const int i = int((label.line.x - 50) / state.BarWidth);
        QCOMPARE(label.placed.text, labels.value(i - 1));
        QVERIFY(OffCentre(surface, label) <= 0.5);
    }
}

// Creates the application object before any test runs, which Qt's font handling needs. The moc
// include has to follow the class, because the class is declared in this source file rather than
// in a header.
QTEST_MAIN(HistogramDrawingTest)
#include "tst_histogramdrawing.moc"
