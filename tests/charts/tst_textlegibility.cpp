/*
 * Draws the frequency table and the histogram of many states on recording surfaces and looks for
 * text that could be misread: ink near the edge or near other ink, labels off their grid lines,
 * numbers that run together. WhatWasDrawn turns the recorded calls into a list of inks, and the
 * Faults functions apply the rules to that list, returning a description of what they find or an
 * empty string. The states come from written-out rows, from data files and from a seeded
 * generator, and all three end in the same Faults(state).
 */
#include "analysisstate.h"
#include "classcounting.h"
#include "countingstate.h"
#include "frequencytabledrawing.h"
#include "histogramdrawing.h"
#include "imageresolution.h"
#include "inkgap.h"
#include "japanesefont.h"
#include "loadedcounting.h"
#include "numberconversions.h"
#include "recordingsurface.h"
#include "surfacelook.h"
#include "textink.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets a test data column carry a whole AnalysisState, for addColumn and QFETCH below.
Q_DECLARE_METATYPE(AnalysisState)

namespace {

// The areas, in logical pixels, that the ink of the table and of the histogram must stay within;
// both have the same height.
constexpr double kTableWidth = 325;
constexpr double kHistogramWidth = 501;
constexpr double kHeight = 621;

// Characters of names and labels: kanji, kana, full-width and ASCII letters
// and digits, with descenders and marks that reach far up or down.
const QString kNameCharacters =
    u"年月日気温記録身長体重得点人数回ハンドボール投げ５０ｍ走の１２ｇｙｊＱabcxyzgjq"
    u"0123456789～・ー々ゃ"_s;
// A unit is put together from these without its parentheses, which RandomUnit adds.
const QString kUnitCharacters = u"℃cmkg点人回秒分時間ｍｇ%/"_s;

// A random state with the text that identifies it in a failure message.
struct Generated {
    AnalysisState state;
    QString description;
};

QString RandomText(QRandomGenerator& random, const QString& characters, int longest) {
    QString text;
    // bounded leaves out its upper end, so the 1 added makes longest itself possible; 0 is
    // possible too and gives an empty text. Characters are picked by UTF-16 unit, so the sets must
    // hold none outside the BMP.
    const int length = random.bounded(longest + 1);
    for (int i = 0; i < length; ++i)
        text += characters.at(random.bounded(static_cast<int>(characters.size())));
    return text;
}

// A unit of up to six characters, its parentheses included.
QString RandomUnit(QRandomGenerator& random) {
    // One unit in three has full-width parentheses. Four characters inside and two parentheses
    // make the six at most; the inside may be empty.
    const bool fullWidth = random.bounded(3) == 0;
    const QString inner = RandomText(random, kUnitCharacters, 4);
    return fullWidth ? u"（"_s + inner + u"）"_s : u"("_s + inner + u")"_s;
}

// Every bound of the table and every value label of the histogram has at
// most eight characters, such as 「-1234.56」 or 「1000000」.
bool BoundsShort(double firstValue, double classWidth, int classCount) {
    // Index classCount is the upper end of the last class, and one bound beyond it is checked as
    // well.
    for (int k = 0; k <= classCount + 1; ++k) {
        const double bound = ClassLowerBound(firstValue, classWidth, k);
        // A bound has to be short in all three patterns, so the result holds whichever of them a
        // drawing uses. 「-1234.56」 just passes with eight characters; 「-12345.67」 has nine and
        // would not.
        for (const NumberPattern pattern :
             {NumberPattern::TwoDecimals, NumberPattern::OneDecimal, NumberPattern::Width3})
            if (FormatNumber(bound, pattern).size() > 8)
                return false;
    }
    return true;
}

// Fills the counts directly instead of writing value lines: only DataLines[0], the header, gets
// text. The class count is settled first, then first value and width are drawn together again and
// again until BoundsShort accepts them.
Generated GenerateState(QRandomGenerator& random) {
    static const double kWidths[] = {0.05, 0.1, 0.125, 0.2, 0.25, 0.5, 1,    1.5,   2,     2.5,
                                     5,    10,  20,    25,  50,   100, 1000, 10000, 100000};
    AnalysisState state;
    const int classCount = 1 + random.bounded(40);
    double firstValue = 0;
    double classWidth = 1;
    do {
        classWidth = kWidths[random.bounded(static_cast<int>(std::size(kWidths)))];
        // Up to populations in the millions.
        const double magnitude = std::pow(10.0, random.bounded(8));
        // Puts the first value on a whole multiple of the width. With width 0.5, magnitude 10 and
        // a random 0.62, 0.24 × 10 / 0.5 = 4.8 rounds to 5, which gives 2.5.
        firstValue =
            std::round((random.generateDouble() * 2 - 1) * magnitude / classWidth) * classWidth;
        // One time in four the bounds lie half a width off those multiples, which gives them more
        // decimals to show.
        if (random.bounded(4) == 0)
            firstValue += classWidth / 2;
    } while (!BoundsShort(firstValue, classWidth, classCount));

    const int values = 1 + random.bounded(199);
    // The header takes a line too, so there is one line more than there are values; 199 values
    // make 200 lines.
    state.LineCount = values + 1;
    state.DataLoaded = 1;
    state.FirstValue = firstValue;
    state.ClassWidth = classWidth;
    state.ClassCount = classCount;
    // Whole pixels for each bar, with room for two more than the classes: 40 classes give 435 /
    // 42, rounded down to 10.
    state.BarWidth = std::floor(435.0 / (classCount + 2));
    // Now and then nearly every value in one class: the tall-bar scale.
    const bool tall = random.bounded(4) == 0;
    // Drawn even when the state is not tall, so this step takes the same share of the random
    // sequence either way.
    const int tallClass = random.bounded(classCount);
    for (int v = 0; v < values; ++v) {
        // In a tall state nine values in ten go straight to tallClass; the tenth may fall in any
        // class, that one included.
        const int k = tall && random.bounded(10) != 0 ? tallClass : random.bounded(classCount);
        ++state.Frequencies[k];
        ++state.TotalCount;
    }
    // Two labels, each a name and its unit, parted by the only space in the line, as neither
    // character set holds one. Either name may be empty.
    state.DataLines[0] = RandomText(random, kNameCharacters, 20) + RandomUnit(random) + u' ' +
                         RandomText(random, kNameCharacters, 20) + RandomUnit(random);

    QStringList counts;
    for (int k = 0; k < classCount; ++k)
        counts.append(QString::number(state.Frequencies[k]));
    // Header and counts go in through one arg call, so a % from a unit is not searched for a
    // placeholder. The first value is written with 15 digits so that the state can be set up again
    // from the message.
    const QString description =
        u"first value %1, width %2, %3 classes, LineCount %4, header 「%5」, counts %6"_s
            .arg(firstValue, 0, 'g', 15)
            .arg(classWidth)
            .arg(classCount)
            .arg(state.LineCount)
            .arg(state.DataLines[0], counts.join(u' '));
    return {state, description};
}

// Where a drawn text's ink lands when it is drawn again at a pixel ratio:
// measured at that many times 96 dpi, in logical pixels. Hinting at the
// larger size moves it by fractions of a pixel.
class ScaledInk {
public:
    // The image is never painted on. It is there to give the font metrics its resolution, so one
    // pixel is enough.
    explicit ScaledInk(int ratio)
        : ratio_(ratio)
        , device_(1, 1, QImage::Format_RGB32) {
        SetDotsPerInch(device_, kLayoutDotsPerInch * ratio);
    }

    QRectF of(const RecordingSurface::PlacedText& placed) {
        // Metrics are kept by size and stretch, as many texts of a drawing share both. The ratio
        // is not part of the key because it is fixed for the whole object.
        const auto key = std::pair{placed.points, placed.stretch};
        auto kept = metrics_.find(key);
        if (kept == metrics_.end()) {
            QFont font = JapaneseGothicFont(placed.points);
            font.setPointSizeF(placed.points);
            SetJapaneseGothicStretch(font, placed.stretch);
            kept = metrics_.insert(key, QFontMetricsF(font, &device_));
        }
        const QRectF ink = TextInkRect(*kept, placed.text);
        if (ink.isEmpty())
            return {};
        // The metrics measure in pixels of the larger picture and the position is in logical
        // pixels, so the division must come before the move. At ratio 3, ink that starts at 6 for
        // a text placed at x 100 lands at 102.
        return QRectF(ink.x() / ratio_, ink.y() / ratio_, ink.width() / ratio_,
                      ink.height() / ratio_)
            .translated(placed.position);
    }

private:
    int ratio_;
    QImage device_;
    QMap<std::pair<double, int>, QFontMetricsF> metrics_;
};

// One thing a drawing drew, in the order it drew them.
struct Drawn {
    // An Eraser is a box in the background colour: it is no ink to keep away from, but it can hide
    // what was drawn before it.
    enum class Kind { Text, Line, Box, Eraser } kind = Kind::Text;
    QRectF ink;
    // The place in the list since the last Clear, which HiddenNear compares to tell what was
    // painted later.
    int order = 0;
    // Filled in for texts only; other kinds leave it at its defaults and are described by what.
    RecordingSurface::PlacedText placed;
    // For a text: the grid line drawn just before it, whose label it is.
    std::optional<RecordingSurface::Call> line;
    QString what;
};

QString Describe(const Drawn& drawn) {
    const QString where = u"x %1 to %2, y %3 to %4"_s.arg(drawn.ink.left())
                              .arg(drawn.ink.right())
                              .arg(drawn.ink.top())
                              .arg(drawn.ink.bottom());
    if (drawn.kind != Drawn::Kind::Text)
        return drawn.what + u", "_s + where;
    return u"「%1」 at (%2, %3) %4 pt %5 %, ink "_s.arg(drawn.placed.text)
               .arg(drawn.placed.position.x())
               .arg(drawn.placed.position.y())
               .arg(drawn.placed.points)
               .arg(drawn.placed.stretch) +
           where;
}

// The pixels a line or a box covers, both ends included.
QRectF Pixels(const RecordingSurface::Call& call) {
    // The recorded line or box has a start and an extent, which LineBy joins into a line for
    // LinePixels.
    return LinePixels(LineBy(call.x, call.y, call.dx, call.dy));
}

// Everything the surface drew since its last Clear, texts with their ink at
// this ratio (0: as the layout's own query measures it).
QList<Drawn> WhatWasDrawn(RecordingSurface& surface, int ratio) {
    // Ratio 0 never asks scaled for anything, but the device still needs a resolution above zero.
    ScaledInk scaled(std::max(ratio, 1));
    QList<Drawn> drawn;
    // Runs on across a Clear, because surface.texts is read as one entry for each DrawText call in
    // the whole recording. Starting again at 0 would pair later calls with earlier texts.
    qsizetype text = 0;
    std::optional<RecordingSurface::Call> lastLine;
    for (const RecordingSurface::Call& call : surface.calls) {
        const int order = static_cast<int>(drawn.size());
        switch (call.kind) {
        case RecordingSurface::Kind::Clear:
            drawn.clear();
            lastLine.reset();
            break;
        case RecordingSurface::Kind::DrawLine:
            drawn.append(
                {Drawn::Kind::Line, Pixels(call), order, {}, {}, RecordingSurface::describe(call)});
            // Remembered until the next text, box or Clear. Calls that fall to the default case,
            // such as a change of stretch between a line and its label, leave it standing.
            lastLine = call;
            break;
        case RecordingSurface::Kind::FillBox:
            drawn.append({call.color == kSurfaceBackground ? Drawn::Kind::Eraser : Drawn::Kind::Box,
                          Pixels(call),
                          order,
                          {},
                          {},
                          RecordingSurface::describe(call)});
            // A box ends the link between a line and its label, so a text drawn after the box
            // belongs to no line.
            lastLine.reset();
            break;
        case RecordingSurface::Kind::DrawText: {
            const RecordingSurface::PlacedText& placed = surface.texts[text++];
            const QRectF ink = ratio == 0 ? surface.inkBounds(placed) : scaled.of(placed);
            // A text without ink is left out of the list, but it still uses up the line before it.
            if (!ink.isEmpty())
                drawn.append({Drawn::Kind::Text, ink, order, placed, lastLine, {}});
            lastLine.reset();
            break;
        }
        default:
            break;
        }
    }
    return drawn;
}

// The width of a digit 0's ink at points, at full width.
double ZeroWidth(double points) {
    // Taken from the layout's own measure, also when the inks compared with it were measured at 3
    // ×.
    TextInkQuery query;
    return NumberGapAt(query, points);
}

// Whether the part of other that comes near ink is hidden by a box of the
// background drawn after it.
bool HiddenNear(const Drawn& other, const QRectF& ink, const QList<Drawn>& drawn) {
    // Only the part of other within kInkGap of ink matters, so a grid line may go on in the open
    // further away. One single box has to cover that part; two boxes that cover half each do not
    // count.
    const QRectF near = other.ink.intersected(ink.adjusted(-kInkGap, -kInkGap, kInkGap, kInkGap));
    for (const Drawn& eraser : drawn)
        if (eraser.kind == Drawn::Kind::Eraser && eraser.order > other.order &&
            eraser.ink.contains(near))
            return true;
    return false;
}

// A grid line of the histogram other than its axes.
bool VerticalGridLine(const RecordingSurface::Call& line) {
    // Each axis is two lines side by side, at x 49 and 50 and at y 580 and 581. A text drawn right
    // after one of them is not held to the rules for labels.
    return line.dx == 0 && line.x != 49 && line.x != 50;
}
bool HorizontalGridLine(const RecordingSurface::Call& line) {
    return line.dy == 0 && line.y != 580 && line.y != 581;
}

// What breaks the rule on one drawing at one ratio, or nothing.
QString Faults(RecordingSurface& surface, QSizeF area, bool histogram, int ratio) {
    // The rules are tried in a fixed order and the first one broken is returned, so a message
    // names one fault even where there are more. The pointers gathered below point into this list,
    // which must stay unchanged while they are used.
    const QList<Drawn> drawn = WhatWasDrawn(surface, ratio);
    QList<const Drawn*> texts;
    for (const Drawn& d : drawn)
        if (d.kind == Drawn::Kind::Text)
            texts.append(&d);

    for (const Drawn* text : texts) {
        const QRectF& ink = text->ink;
        const int stretch = text->placed.stretch;
        // The steps allowed are 60, 65 and so on up to 100 percent.
        if (stretch < 60 || stretch > 100 || stretch % 5 != 0)
            return u"stretch out of its steps: "_s + Describe(*text);
        // kInkGap from the edge, so no ink touches a saved picture's last
        // row or column.
        if (!InkWithin(ink, area))
            return u"too near the edge: "_s + Describe(*text);
        // kInkGap from every other ink.
        for (const Drawn& other : drawn) {
            // Two texts meet here twice, once from either side, and each time the question is
            // whether the other one is hidden.
            if (&other == text || other.kind == Drawn::Kind::Eraser)
                continue;
            if (!InksApart(ink, other.ink) && !HiddenNear(other, ink, drawn))
                return u"a text touches other ink: "_s + Describe(*text) + u" and "_s +
                       Describe(other);
        }
    }
    // The rules from here on concern grid lines and their labels, which only the histogram is
    // checked for.
    if (!histogram)
        return {};

    QList<const Drawn*> valueLabels;
    for (const Drawn* text : texts) {
        // Texts with no line just before them, such as the corner unit, are not labels.
        if (!text->line)
            continue;
        const RecordingSurface::Call& line = *text->line;
        // A label centred on its own line by its ink.
        if (VerticalGridLine(line)) {
            valueLabels.append(text);
            // A line one pixel wide at x 100 covers 100 to 101, so its middle is 100.5. Ink from
            // 92 to 110 has its middle at 101 and is well within the 2 pixels allowed.
            if (std::abs(text->ink.center().x() - (line.x + 0.5)) > 2)
                return u"a value label off its line at x %1: "_s.arg(line.x) + Describe(*text);
        } else if (HorizontalGridLine(line)) {
            if (std::abs(text->ink.center().y() - (line.y + 0.5)) > 2)
                return u"a frequency label off its line at y %1: "_s.arg(line.y) + Describe(*text);
            // The ink may reach x 46 at most; ending at 46.5 leaves 2.5 pixels and is a fault.
            if (49 - text->ink.right() < 3)
                return u"a frequency label less than 3 px left of the axis: "_s + Describe(*text);
            // The corner unit a digit's width from a frequency label beside it.
            for (const Drawn* unit : texts)
                if (!unit->line && unit->placed.position.x() < 10 &&
                    unit->placed.position.y() < 10 && InksShareRows(unit->ink, text->ink) &&
                    !InksApart(unit->ink, text->ink,
                               ZeroWidth(std::max(unit->placed.points, text->placed.points))))
                    return u"the corner unit runs into a frequency label: "_s + Describe(*unit) +
                           u" and "_s + Describe(*text);
        }
    }
    // Neighbouring value labels a digit's width apart.
    std::sort(valueLabels.begin(), valueLabels.end(),
              [](const Drawn* a, const Drawn* b) { return a->ink.left() < b->ink.left(); });
    // Sorting by the left edge puts neighbours next to each other whatever order they were drawn
    // in. Labels that share no rows may overlap sideways, so the gap is asked only of those that
    // do.
    for (qsizetype k = 0; k + 1 < valueLabels.size(); ++k) {
        const Drawn& a = *valueLabels[k];
        const Drawn& b = *valueLabels[k + 1];
        if (InksShareRows(a.ink, b.ink) &&
            b.ink.left() - a.ink.right() < ZeroWidth(std::max(a.placed.points, b.placed.points)))
            return u"numbers run together: "_s + Describe(a) + u" and "_s + Describe(b);
    }
    // Every drawing leaves the surface at full width for the next one.
    const auto stretches = surface.callsOf(RecordingSurface::Kind::SetTextStretch);
    // The recorded x of this call is the stretch in percent. A drawing that never sets a stretch
    // passes.
    if (!stretches.isEmpty() && stretches.last().x != 100)
        return u"the drawing ends condensed"_s;
    return {};
}

// The rule on both drawings of a state, as drawn and replayed at 3 ×: the
// first fault of each drawing, or nothing.
QString Faults(AnalysisState state) {
    // Each drawing is made once on a surface of its own, and both ratios are measured from the
    // same recording. What the 3 × round sees is thus the layout chosen at 1 ×, with its texts
    // hinted anew.
    RecordingSurface table;
    RecordingSurface histogram;
    DrawFrequencyTable(state, table);
    DrawHistogram(state, histogram);
    QStringList faults;
    for (const bool isTable : {true, false}) {
        for (const int ratio : {0, 3}) {
            const QString fault =
                isTable ? Faults(table, QSizeF(kTableWidth, kHeight), false, ratio)
                        : Faults(histogram, QSizeF(kHistogramWidth, kHeight), true, ratio);
            if (!fault.isEmpty()) {
                faults.append((isTable ? u"table"_s : u"histogram"_s) +
                              (ratio == 0 ? u" at 1 ×: "_s : u" at 3 ×: "_s) + fault);
                // Leaves only the ratios of this drawing; the other drawing is still checked, so a
                // state can report two faults.
                break;
            }
        }
    }
    return faults.join(u"; "_s);
}

// A class's data file read as loading reads it, counted as the histogram
// action counts it.
AnalysisState StateFromFile(const QString& name, const QString& firstValue,
                            const QString& classWidth) {
    AnalysisState state;
    // The folder comes from a macro that must be a string literal, since it is joined to the "/"
    // at compile time.
    QFile file(QStringLiteral(DOSUBUNPU_LEGIBILITY_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return state;
    // Empty lines are dropped before counting, so they take up no place among the values. Trimming
    // below also removes the carriage return of files with Windows line ends.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    state.DataLoaded = 1;
    // One header and at most 199 values are taken; lines beyond the 200th are ignored.
    state.LineCount = static_cast<int>(std::min<qsizetype>(lines.size(), 200));
    for (int k = 0; k < state.LineCount; ++k) {
        state.DataLines[k] = lines[k].trimmed();
        // The maximum starts from the first value and not from 0, or a file with only negative
        // values would get a wrong one: -3 and -7 must give -3.
        if (k > 0)
            state.MaxValue = k == 1 ? TextToNumber(state.DataLines[k])
                                    : std::max(state.MaxValue, TextToNumber(state.DataLines[k]));
    }
    state.FirstValue = TextToNumber(firstValue);
    state.ClassWidth = TextToNumber(classWidth);
    // Needs the maximum from the loop and both numbers set just above, and the bar width in turn
    // needs this count.
    state.ClassCount = ClassCountFor(state.MaxValue, state.FirstValue, state.ClassWidth);
    state.BarWidth = std::floor(435.0 / (state.ClassCount + 2));
    ReadValueLines(state);
    CountLoadedValues(state);
    return state;
}

} // namespace

class TextLegibilityTest : public QObject {
    Q_OBJECT

private slots:
    void nothingCanBeMisread_data();
    void nothingCanBeMisread();
    void classesDataNothingCanBeMisread_data();
    void classesDataNothingCanBeMisread();
    void generatedStates();
};

void TextLegibilityTest::nothingCanBeMisread_data() {
    QTest::addColumn<AnalysisState>("state");

    const QString header = u"年ごとの１２月の気温(℃) 1901年～1950年(回)"_s;
    QTest::newRow("the hints example")
        << CountedState(2, 0.5, {1, 2, 5, 8, 10, 9, 7, 4, 2, 1, 1}, header);
    QTest::newRow("January minimum temperatures, -3.5 / 1") << CountedState(
        -3.5, 1, {1, 2, 4, 3, 5, 4, 3, 2, 3, 2, 1, 1}, u"１月の最低気温(℃) 日数(日)"_s);
    QTest::newRow("40 heights, 140 / 5")
        << CountedState(140, 5, {1, 2, 5, 8, 10, 8, 4, 1, 1}, u"身長(cm) 人数(人)"_s);
    QTest::newRow("test scores, 0 / 10")
        << CountedState(0, 10, {1, 1, 2, 3, 5, 8, 9, 7, 5, 3, 1}, u"得点(点) 人数(人)"_s);
    QTest::newRow("50-m times, 6.5 / 0.5")
        << CountedState(6.5, 0.5, {1, 2, 4, 6, 8, 7, 5, 3, 2}, u"50m走(秒) 人数(人)"_s);
    // Forty classes of 3 values make the 120 scores; the rows with long bounds use the same counts
    // again.
    QList<int> forty(40, 3);
    QTest::newRow("120 scores, 0 / 2.5: 40 classes")
        << CountedState(0, 2.5, forty, u"数学の得点(点) 人数(人)"_s);
    QTest::newRow("the long header")
        << CountedState(0, 5, {2, 5, 9, 12, 8, 3, 1}, u"ハンドボール投げの記録(m) 人数(人)"_s);
    QTest::newRow("150 of 199 values in one class")
        << CountedState(0, 1, {10, 9, 150, 12, 18}, u"読書時間(時間) 人数(人)"_s);
    QTest::newRow("two values in one class: the top label in the unit's corner")
        << CountedState(0, 1, {2}, u"x(y) 度数(人数)"_s);
    QTest::newRow("few values: 「(人)」 beside the top label")
        << CountedState(0, 1, {1, 3, 2}, u"x(y) 度数(人)"_s);
    QTest::newRow("seven-character bounds, 40 classes")
        << CountedState(-1234.5, 0.5, forty, u"x(y) 度数(人)"_s);
    QTest::newRow("eight-character bounds, 40 classes")
        << CountedState(-1234.56, 0.01, forty, u"x(y) 度数(人)"_s);
    QTest::newRow("populations in the millions, 1000000 / 1000000")
        << CountedState(1000000, 1000000, {3, 5, 9, 4, 2}, u"人口(人) 市の数(市)"_s);
    QTest::newRow("three-digit frequency labels: 150 of 199 in one of 40 classes") << CountedState(
        0, 1,
        [] {
            QList<int> counts(40, 1);
            counts[20] = 160;
            return counts;
        }(),
        u"通学時間(分) 人数(人)"_s);
    // U+FFFD, an undecodable byte, rises above its line into the heading's.
    QTest::newRow("a replacement character in the unit under a descending name")
        << CountedState(10, 5, {1, 2, 3}, u"ハンドボールの記録gj)(\uFFFD19) 人数(人)"_s);
    QTest::newRow("twenty-character labels and six-character units")
        << CountedState(-1234.5, 100, {1, 2, 3},
                        u"ハンドボール投げの記録ハンドボール投げの(km/h) "
                        u"１２月の気温年ごとの１２月の気温年ご（ｍ／ｓ）"_s);
}

void TextLegibilityTest::nothingCanBeMisread() {
    QFETCH(AnalysisState, state);
    const QString fault = Faults(state);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TextLegibilityTest::classesDataNothingCanBeMisread_data() {
    QTest::addColumn<AnalysisState>("state");

    // The same file is counted with four widths, so the number of labels changes while the values
    // stay the same.
    QTest::newRow("199 scores, 0 / 2.5: 40 classes")
        << StateFromFile(u"scores199.txt"_s, u"0"_s, u"2.5"_s);
    QTest::newRow("199 scores, 0 / 4: 25 classes")
        << StateFromFile(u"scores199.txt"_s, u"0"_s, u"4"_s);
    QTest::newRow("199 scores, 0 / 3.5: 29 classes")
        << StateFromFile(u"scores199.txt"_s, u"0"_s, u"3.5"_s);
    QTest::newRow("199 scores, 0 / 3: 34 classes")
        << StateFromFile(u"scores199.txt"_s, u"0"_s, u"3"_s);
    QTest::newRow("city populations, 0 / 100000")
        << StateFromFile(u"populations.txt"_s, u"0"_s, u"100000"_s);
    QTest::newRow("40 heights, 135 / 5") << StateFromFile(u"heights40.txt"_s, u"135"_s, u"5"_s);
    QTest::newRow("the program's own example, 2 / 0.5")
        << StateFromFile(u"example.txt"_s, u"2"_s, u"0.5"_s);
    QTest::newRow("a bar taller than the usual scale, 0 / 5")
        << StateFromFile(u"tallbar.txt"_s, u"0"_s, u"5"_s);
    QTest::newRow("the handball header, 10 / 2")
        << StateFromFile(u"handball.txt"_s, u"10"_s, u"2"_s);
    QTest::newRow("temperatures below zero, -10 / 1")
        << StateFromFile(u"temps.txt"_s, u"-10"_s, u"1"_s);
}

void TextLegibilityTest::classesDataNothingCanBeMisread() {
    QFETCH(AnalysisState, state);
    // A file that cannot be opened gives a state with nothing counted, and its drawings might show
    // no fault; this keeps such a row from passing.
    QVERIFY2(state.TotalCount > 0, "the data file is read and counted");
    const QString fault = Faults(state);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TextLegibilityTest::generatedStates() {
    // A fixed seed: a failure names its state and happens again.
    QRandomGenerator random(20261222);
    constexpr int kStates = 400;
    QStringList failed;
    for (int n = 0; n < kStates; ++n) {
        // All states come from one random sequence, so any change to the number of draws in
        // GenerateState changes every state after it.
        const Generated generated = GenerateState(random);
        const QString fault = Faults(generated.state);
        // Failures are gathered instead of ending the test, so the message can tell how many of
        // the 400 states fail; it spells out the first three.
        if (!fault.isEmpty())
            failed.append(u"state %1 (%2), %3"_s.arg(n).arg(generated.description, fault));
    }
    QVERIFY2(failed.isEmpty(), qPrintable(u"%1 of %2 states: "_s.arg(failed.size()).arg(kStates) +
                                          failed.mid(0, 3).join(u"\n"_s)));
}

// Fonts and their metrics need the application object that this main creates, so they are made
// inside the tests and not as globals.
QTEST_MAIN(TextLegibilityTest)
#include "tst_textlegibility.moc"
