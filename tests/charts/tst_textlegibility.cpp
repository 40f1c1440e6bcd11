#include "analysisstate.h"
#include "classcounting.h"
#include "frequencytabledrawing.h"
#include "histogramdrawing.h"
#include "numberconversions.h"
#include "recordingsurface.h"

#include <cmath>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(AnalysisState)

namespace {

constexpr double kTableWidth = 325;
constexpr double kHistogramWidth = 501;

// Characters of names and labels: kanji, kana, full-width and ASCII letters
// and digits, with descenders and marks that reach far up or down.
const QString kNameCharacters =
    u"年月日気温記録身長体重得点人数回ハンドボール投げ５０ｍ走の１２ｇｙｊＱabcxyzgjq"
    u"0123456789～・ー々ゃ"_s;
const QString kUnitCharacters = u"℃cmkg点人回秒分時間ｍｇ%/"_s;

struct Generated {
    AnalysisState state;
    QString description;
};

QString RandomText(QRandomGenerator& random, const QString& characters, int longest) {
    QString text;
    const int length = random.bounded(longest + 1);
    for (int i = 0; i < length; ++i)
        text += characters.at(random.bounded(static_cast<int>(characters.size())));
    return text;
}

// A unit of up to six characters, its parentheses included.
QString RandomUnit(QRandomGenerator& random) {
    const bool fullWidth = random.bounded(3) == 0;
    const QString inner = RandomText(random, kUnitCharacters, 4);
    return fullWidth ? u"（"_s + inner + u"）"_s : u"("_s + inner + u")"_s;
}

// Every bound of the table and every value label of the histogram has at
// most seven characters.
bool BoundsShort(double firstValue, double classWidth, int classCount) {
    for (int k = 0; k <= classCount + 1; ++k) {
        const double bound = ClassLowerBound(firstValue, classWidth, k);
        for (const NumberPattern pattern :
             {NumberPattern::TwoDecimals, NumberPattern::OneDecimal, NumberPattern::Width3})
            if (FormatNumber(bound, pattern).size() > 7)
                return false;
    }
    return true;
}

Generated GenerateState(QRandomGenerator& random) {
    static const double kWidths[] = {0.05, 0.1, 0.125, 0.2, 0.25, 0.5, 1,  1.5,
                                     2,    2.5, 5,     10,  20,   25,  50, 100};
    AnalysisState state;
    const int classCount = 1 + random.bounded(40);
    double firstValue = 0;
    double classWidth = 1;
    do {
        classWidth = kWidths[random.bounded(static_cast<int>(std::size(kWidths)))];
        const double magnitude = std::pow(10.0, random.bounded(5));
        firstValue =
            std::round((random.generateDouble() * 2 - 1) * magnitude / classWidth) * classWidth;
        if (random.bounded(4) == 0)
            firstValue += classWidth / 2;
    } while (!BoundsShort(firstValue, classWidth, classCount));

    const int values = 1 + random.bounded(199);
    state.LineCount = values + 1;
    state.DataLoaded = 1;
    state.FirstValue = firstValue;
    state.ClassWidth = classWidth;
    state.ClassCount = classCount;
    state.BarWidth = std::floor(435.0 / (classCount + 2));
    // Now and then nearly every value in one class: the tall-bar scale.
    const bool tall = random.bounded(4) == 0;
    const int tallClass = random.bounded(classCount);
    for (int v = 0; v < values; ++v) {
        const int k = tall && random.bounded(10) != 0 ? tallClass : random.bounded(classCount);
        ++state.Frequencies[k];
        ++state.TotalCount;
    }
    state.DataLines[0] = RandomText(random, kNameCharacters, 20) + RandomUnit(random) + u' ' +
                         RandomText(random, kNameCharacters, 20) + RandomUnit(random);

    QStringList counts;
    for (int k = 0; k < classCount; ++k)
        counts.append(QString::number(state.Frequencies[k]));
    const QString description =
        u"first value %1, width %2, %3 classes, LineCount %4, header 「%5」, counts %6"_s
            .arg(firstValue, 0, 'g', 15)
            .arg(classWidth)
            .arg(classCount)
            .arg(state.LineCount)
            .arg(state.DataLines[0], counts.join(u' '));
    return {state, description};
}

struct Ink {
    RecordingSurface::PlacedText placed;
    QRectF rect;
};

QString Describe(const Ink& ink) {
    return u"「%1」 at (%2, %3) %4 pt %5 %, ink x %6 to %7, y %8 to %9"_s.arg(ink.placed.text)
        .arg(ink.placed.position.x())
        .arg(ink.placed.position.y())
        .arg(ink.placed.points)
        .arg(ink.placed.stretch)
        .arg(ink.rect.left())
        .arg(ink.rect.right())
        .arg(ink.rect.top())
        .arg(ink.rect.bottom());
}

// Two inks with less than two pixels of background between them, both across
// and down.
bool Touch(const QRectF& a, const QRectF& b) {
    return a.left() - b.right() < 2 && b.left() - a.right() < 2 && a.top() - b.bottom() < 2 &&
           b.top() - a.bottom() < 2;
}

// What is wrong with the texts of one drawing, or nothing. The frequency
// labels of the usual vertical scale stand 16 pixels apart in 16-point
// text, touching but never overlapping one another.
QString Collisions(RecordingSurface& surface, double width, bool usualFrequencyScale) {
    QList<Ink> inks;
    for (const auto& placed : surface.texts) {
        const QRectF rect = surface.inkBounds(placed);
        if (!rect.isEmpty())
            inks.append({placed, rect});
    }
    for (const Ink& ink : inks) {
        if (ink.rect.left() < 0 || ink.rect.right() > width)
            return u"off the surface: "_s + Describe(ink);
        if (ink.placed.stretch < 60 || ink.placed.stretch > 100 || ink.placed.stretch % 5 != 0)
            return u"stretch out of its steps: "_s + Describe(ink);
    }
    for (qsizetype a = 0; a < inks.size(); ++a) {
        for (qsizetype b = a + 1; b < inks.size(); ++b) {
            const bool frequencyLabels = usualFrequencyScale && inks[a].placed.position.x() == 22 &&
                                         inks[b].placed.position.x() == 22;
            const bool clash = frequencyLabels ? inks[a].rect.intersects(inks[b].rect)
                                               : Touch(inks[a].rect, inks[b].rect);
            if (clash)
                return u"texts touch: "_s + Describe(inks[a]) + u" and "_s + Describe(inks[b]);
            // The histogram's value labels stand at y 580; neighbours there keep
            // more than the 2 px between a number's own digits, or 「140」「145」
            // read as 「140145」.
            const bool valueLabels = width == kHistogramWidth &&
                                     inks[a].placed.position.y() == 580 &&
                                     inks[b].placed.position.y() == 580;
            const double across = std::max(inks[b].rect.left() - inks[a].rect.right(),
                                           inks[a].rect.left() - inks[b].rect.right());
            if (valueLabels && across < 6)
                return u"numbers run together: "_s + Describe(inks[a]) + u" and "_s +
                       Describe(inks[b]);
        }
    }
    // Every drawing leaves the surface at full width for the next one.
    const auto stretches = surface.callsOf(RecordingSurface::Kind::SetTextStretch);
    if (!stretches.isEmpty() && stretches.last().x != 100)
        return u"the drawing ends condensed"_s;
    return {};
}

// A state as counting leaves it: these counts in classes from firstValue on.
AnalysisState CountedState(double firstValue, double classWidth, QList<int> counts,
                           const QString& header) {
    AnalysisState state;
    state.DataLines[0] = header;
    state.DataLoaded = 1;
    state.FirstValue = firstValue;
    state.ClassWidth = classWidth;
    state.ClassCount = counts.size();
    state.BarWidth = std::floor(435.0 / (counts.size() + 2));
    for (qsizetype k = 0; k < counts.size(); ++k) {
        state.Frequencies[k] = counts[k];
        state.TotalCount += counts[k];
    }
    state.LineCount = state.TotalCount + 1;
    return state;
}

} // namespace

class TextLegibilityTest : public QObject {
    Q_OBJECT

private slots:
    void noTextTouchesAnotherOrLeavesTheSurface_data();
    void noTextTouchesAnotherOrLeavesTheSurface();
    void generatedStates();
};

void TextLegibilityTest::noTextTouchesAnotherOrLeavesTheSurface_data() {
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
    QList<int> forty(40, 3);
    QTest::newRow("120 scores, 0 / 2.5: 40 classes")
        << CountedState(0, 2.5, forty, u"数学の得点(点) 人数(人)"_s);
    QTest::newRow("the long header")
        << CountedState(0, 5, {2, 5, 9, 12, 8, 3, 1}, u"ハンドボール投げの記録(m) 人数(人)"_s);
    QTest::newRow("150 of 199 values in one class")
        << CountedState(0, 1, {10, 9, 150, 12, 18}, u"読書時間(時間) 人数(人)"_s);
    QTest::newRow("two values in one class: the top label in the unit's corner")
        << CountedState(0, 1, {2}, u"x(y) 度数(人数)"_s);
    QTest::newRow("seven-character bounds, 40 classes")
        << CountedState(-1234.5, 0.5, forty, u"x(y) 度数(人)"_s);
    // U+FFFD, an undecodable byte, rises above its line into the heading's.
    QTest::newRow("a replacement character in the unit under a descending name")
        << CountedState(10, 5, {1, 2, 3}, u"ハンドボールの記録gj)(\uFFFD19) 人数(人)"_s);
    QTest::newRow("twenty-character labels and six-character units")
        << CountedState(-1234.5, 100, {1, 2, 3},
                        u"ハンドボール投げの記録ハンドボール投げの(km/h) "
                        u"１２月の気温年ごとの１２月の気温年ご（ｍ／ｓ）"_s);
}

void TextLegibilityTest::noTextTouchesAnotherOrLeavesTheSurface() {
    QFETCH(AnalysisState, state);

    RecordingSurface table;
    RecordingSurface histogram;
    DrawFrequencyTable(state, table);
    DrawHistogram(state, histogram);
    const QString tableFault = Collisions(table, kTableWidth, true);
    QVERIFY2(tableFault.isEmpty(), qPrintable(u"table: "_s + tableFault));
    const QString histogramFault = Collisions(histogram, kHistogramWidth, state.UnitHeight >= 4);
    QVERIFY2(histogramFault.isEmpty(), qPrintable(u"histogram: "_s + histogramFault));
}

void TextLegibilityTest::generatedStates() {
    // A fixed seed: a failure names its state and happens again.
    QRandomGenerator random(20261222);
    for (int n = 0; n < 400; ++n) {
        Generated generated = GenerateState(random);
        RecordingSurface table;
        RecordingSurface histogram;
        DrawFrequencyTable(generated.state, table);
        DrawHistogram(generated.state, histogram);
        const QString tableFault = Collisions(table, kTableWidth, true);
        QVERIFY2(tableFault.isEmpty(), qPrintable(u"state %1 (%2), table: %3"_s.arg(n).arg(
                                           generated.description, tableFault)));
        const QString histogramFault =
            Collisions(histogram, kHistogramWidth, generated.state.UnitHeight >= 4);
        QVERIFY2(histogramFault.isEmpty(), qPrintable(u"state %1 (%2), histogram: %3"_s.arg(n).arg(
                                               generated.description, histogramFault)));
    }
}

QTEST_MAIN(TextLegibilityTest)
#include "tst_textlegibility.moc"
