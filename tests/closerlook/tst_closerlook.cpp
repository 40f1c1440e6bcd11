/*
 * Tests the detailed frequency table by comparing the texts it shows with an exact rational model
 * and with results worked by hand. Value lines become a ValueGroup, ReadClassFields turns the two
 * field texts into classes or a refusal, and MakeDetailedTable builds the table whose cells,
 * representative values, markers and copied text are compared. Random data comes from generators
 * with fixed seeds, so a failing set comes back on the next run. Tests named with _data fill rows
 * that the matching test reads, and no state is shared between tests.
 */
#include "analysisstate.h"
#include "classcounting.h"
#include "closerlook.h"
#include "countingstate.h"
#include "exactmodel.h"
#include "loadedcounting.h"
#include "numberconversions.h"
#include "representativevalues.h"
#include "valuesummary.h"

#include <memory>
#include <QRandomGenerator>
#include <QTest>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Builds a group the way loaded lines reach it: LoadValues fills a state and ValueGroup is made
// from that state. The state is destroyed on return, so the tests rely on ValueGroup holding on
// its own what it needs afterwards.
ValueGroup Group(const QStringList& valueLines, const QString& name = {}) {
    const auto state = std::make_unique<AnalysisState>();
    LoadValues(*state, valueLines);
    return ValueGroup(*state, name);
}

// Decodes the literals as UTF-8, because some rows hold full-width digits such as 「３」 that a
// Latin-1 reading would split into several characters.
QStringList Lines(std::initializer_list<const char*> values) {
    QStringList lines;
    // The order of the literals is kept, which the unsorted rows and the comparisons of whole
    // lists depend on.
    for (const char* value : values)
        lines.append(QString::fromUtf8(value));
    return lines;
}

// n hundredths-style units written with the given decimals, trailing zeros kept
// or not, as pupils write them.
QString UnitsText(qint64 units, int decimals, bool keepTrailingZeros) {
    // The sign is set aside because / and % on a negative number would each carry a minus. With 2
    // decimals, -1250 becomes 1250, splits into 12 and 50, and ends as "-12.5", or "-12.50" with
    // its zeros kept.
    const qint64 magnitude = units < 0 ? -units : units;
    // The scale stays an integer power of ten, so the split into whole part and fraction is exact
    // and no double is involved.
    qint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    QString text = QString::number(magnitude / scale);
    if (decimals > 0) {
        // The fraction is padded on the left to the full number of decimals: 5 units with 2
        // decimals give "05" and so "0.05", where a bare "5" would read as five tenths.
        QString fraction = QString::number(magnitude % scale).rightJustified(decimals, u'0');
        if (!keepTrailingZeros) {
            while (fraction.endsWith(u'0'))
                fraction.chop(1);
        }
        // A fraction that was only zeros is empty by now, and its point is left out too: 1200
        // units with 2 decimals are written "12", not "12.".
        if (!fraction.isEmpty())
            text += u'.' + fraction;
    }
    // The minus comes from the units and not from the whole part, which may be zero: -5 units with
    // 2 decimals are "-0.05". Zero units get no sign.
    return units < 0 ? u'-' + text : text;
}

// The model works on std::string, so texts cross over here before they are handed to it or
// compared with it.
std::string Std(const QString& text) {
    return text.toStdString();
}

// The first difference between the table of one group and the model's, or
// empty.
QString Difference(const DetailedTable& table, const model::Table& expected, int groupIndex = 0) {
    // The model table describes one group, so a table of several groups is compared by calling
    // this once per index. What the groups share, such as bounds and class count, is compared
    // again on each call.
    const GroupColumns& group = table.groups[groupIndex];
    // The counts are compared first because the loop below indexes the table's lists up to the
    // model's count; a shorter table would otherwise be read past its end.
    if (table.classes.classCount != expected.classCount)
        return u"class count %1, model %2"_s.arg(table.classes.classCount).arg(expected.classCount);
    for (int k = 0; k < expected.classCount; ++k) {
        // Compares one cell as text, character by character, so "0.2" against "0.20" is a
        // difference although the numbers are equal. An empty result means the cell agrees.
        const auto cell = [&](const char* column, const QString& got, const std::string& want) {
            return Std(got) == want
                       ? QString()
                       : u"class %1 %2: %3, model %4"_s.arg(k).arg(QLatin1StringView(column), got,
                                                                   QString::fromStdString(want));
        };
        // The whole list of cells is built before the first one is looked at, so the group's lists
        // need an entry for each class. When several cells differ, the order here decides which
        // one is reported.
        for (const QString& difference :
             {cell("lower", table.lowerBounds[k], expected.lower[k]),
              cell("upper", table.upperBounds[k], expected.upper[k]),
              cell("mark", table.classMarks[k], expected.marks[k]),
              cell("label", table.classLabels[k].whole(), expected.labels[k]),
              cell("frequency", QString::number(group.frequencies[k]),
                   std::to_string(expected.frequencies[k])),
              cell("cumulative", QString::number(group.cumulativeFrequencies[k]),
                   std::to_string(expected.cumulative[k])),
              cell("relative", group.relativeFrequencies[k], expected.relative[k]),
              cell("cumulative relative", group.cumulativeRelativeFrequencies[k],
                   expected.cumulativeRelative[k])}) {
            if (!difference.isEmpty())
                return difference;
        }
    }
    // The classes can agree while the two sides disagree on whether the last one takes in its
    // upper bound, so the flag is compared separately from the cells.
    if (table.lastClassClosed != expected.lastClosed)
        return u"last class closed %1, model %2"_s.arg(table.lastClassClosed)
            .arg(expected.lastClosed);
    if (group.total != expected.total)
        return u"total %1, model %2"_s.arg(group.total).arg(expected.total);
    // These two flags say whether the rounded texts add up, which is a different question from
    // whether the texts themselves are right, so they get their own comparisons.
    if (group.shownRelativeFrequenciesAddUp != expected.relativeAddUp)
        return u"adding up differs"_s;
    if (group.shownCumulativeAreSums != expected.cumulativeAreSums)
        return u"cumulative sums differ"_s;
    // Values below the first value stand in no class, so no cell above would show a wrong count of
    // them.
    if (group.belowFirstValue != expected.belowFirst)
        return u"below first value %1, model %2"_s.arg(group.belowFirstValue)
            .arg(expected.belowFirst);
    // The size is settled before the loop reads by the model's index; the cast brings the model's
    // unsigned size to the signed type of the Qt list.
    if (group.representativeValues.size() != qsizetype(expected.values.size()))
        return u"%1 representative values"_s.arg(group.representativeValues.size());
    // The values are matched by position as well as by name, so the order of the representative
    // values is part of what the model fixes.
    for (std::size_t i = 0; i < expected.values.size(); ++i) {
        const RepresentativeValue& value = group.representativeValues[qsizetype(i)];
        if (Std(value.name) != expected.values[i].first ||
            Std(value.text) != expected.values[i].second)
            return u"%1 %2, model %3 %4"_s.arg(value.name, value.text,
                                               QString::fromStdString(expected.values[i].first),
                                               QString::fromStdString(expected.values[i].second));
        // The shown name can differ from the plain one: it may say how many values were used, as
        // in 「中央値（資料の40個から）」, while name stays 「中央値（資料から）」.
        if (Std(value.shownName) != expected.shownNames[i])
            return u"shown as %1, model %2"_s.arg(value.shownName,
                                                  QString::fromStdString(expected.shownNames[i]));
    }
    return {};
}

// The main window's counts for the same lines and field texts, from a state of
// its own.
QList<int> MainWindowCounts(const QStringList& lines, const QString& firstText,
                            const QString& widthText) {
    // The steps depend on each other: LoadValues supplies MaxValue, the field texts supply the
    // first value and width, ClassCountFor needs all three, and the counting runs last on the
    // finished state.
    const auto state = std::make_unique<AnalysisState>();
    LoadValues(*state, lines);
    state->FirstValue = TextToNumber(firstText);
    state->ClassWidth = TextToNumber(widthText);
    state->ClassCount = ClassCountFor(state->MaxValue, state->FirstValue, state->ClassWidth);
    CountLoadedValues(*state);
    QList<int> counts;
    // UsableClassCount limits how many counts are copied, so the loop takes the used classes and
    // not whatever else Frequencies holds.
    for (int k = 0; k < UsableClassCount(state->ClassCount); ++k)
        counts.append(state->Frequencies[k]);
    return counts;
}

// One random data set in two spellings, with its extent kept as integers so that the tests can
// choose bounds without rounding.
struct RandomData {
    // Spelled with trailing zeros on some values and not on others; this goes to the group under
    // test.
    QStringList lines;
    // The same values in the same order as lines, with trailing zeros dropped; this goes to the
    // model.
    std::vector<std::string> texts;
    // Places behind the point of one unit: with 2, the 125 units of a value mean 1.25.
    int decimals = 0;
    // The smallest and largest values that were drawn, in units, not the limits they were drawn
    // between.
    qint64 smallestUnits = 0;
    qint64 largestUnits = 0;
};

// Draws one data set from the shared generator. Each draw moves the generator on, so adding,
// removing or reordering one changes the later sets of a test even though its seed stays the same.
RandomData RandomValues(QRandomGenerator& random) {
    RandomData data;
    // The upper limit of bounded is left out, so this gives 0 to 4 decimals.
    data.decimals = random.bounded(5);
    // Gives 1 to 199 values. Zero is kept out, so a data set has a smallest and a largest value.
    const int count = 1 + random.bounded(199);
    // Narrow spans give many ties, wide ones few.
    const qint64 span = std::array<qint64, 4>{0, 6, 120, 400}[random.bounded(4)];
    // Lows run from -3000 to 2999 units, so negative data and data on both sides of zero turn up.
    // With 4 decimals the lowest value is -0.3, with none it is -3000.
    const qint64 low = random.bounded(-3000, 3000);
    // Each extreme starts at the far end of the possible range, so the first value drawn replaces
    // or equals both. For low 10 and span 6 they start as smallest 16 and largest 10.
    data.smallestUnits = low + span;
    data.largestUnits = low;
    for (int i = 0; i < count; ++i) {
        // The added 1 makes the top of the span reachable, and for a span of 0 it keeps the limit
        // at 1, which gives equal values throughout.
        const qint64 units = low + random.bounded(span + 1);
        data.smallestUnits = std::min(data.smallestUnits, units);
        data.largestUnits = std::max(data.largestUnits, units);
        // The zeros are decided value by value, so one set can hold "2.50" beside "2.5" and the
        // table has to treat them as ties.
        const QString text = UnitsText(units, data.decimals, random.bounded(2) == 0);
        data.lines.append(text);
        data.texts.push_back(Std(UnitsText(units, data.decimals, false)));
    }
    return data;
}

// Rewrites units for a finer grid: 125 at 2 decimals is 1250 at 3. It only goes finer; with equal
// or fewer target decimals the loop does not run and the units come back unchanged.
qint64 ScaleUnits(qint64 units, int fromDecimals, int toDecimals) {
    for (int i = fromDecimals; i < toDecimals; ++i)
        units *= 10;
    return units;
}

// Scores out of 100 of a class of 20, two of them full marks.
QStringList Scores() {
    // From 0 in widths of 10 or 20, the score 100 falls on a class bound and opens a class of its
    // own unless the last class is closed. The 10th and 11th scores are 75 and 78, hence the
    // median 76.5 expected further down.
    return Lines({"0",  "35", "48", "52", "60", "64", "67", "70", "71",  "75",
                  "78", "80", "83", "85", "88", "90", "92", "95", "100", "100"});
}

// Converts a hand-written list for model::Build, keeping order and spelling.
std::vector<std::string> StdLines(const QStringList& lines) {
    std::vector<std::string> texts;
    for (const QString& line : lines)
        texts.push_back(Std(line));
    return texts;
}

} // namespace

// Qt Test finds the tests through the private slots. A slot named like another with _data added is
// run before it to fill a table of rows, and the other then runs once for each row, so both names
// have to stay in step. The class has no members, so the tests may run in any order or alone.
class CloserLookTest : public QObject {
    Q_OBJECT

private slots:
    void tableMatchesExactModel();
    void twoGroupsMatchExactModel();
    void quartilesMatchExactModel();
    void quartilesWorkedCases_data();
    void quartilesWorkedCases();
    void textbookCases_data();
    void textbookCases();
    void writtenAsTheirOwnData_data();
    void writtenAsTheirOwnData();
    void namesSayHowManyValuesTheyUse_data();
    void namesSayHowManyValuesTheyUse();
    void shownRelativeFrequenciesAddUp_data();
    void shownRelativeFrequenciesAddUp();
    void fieldReading_data();
    void fieldReading();
    void suggestion_data();
    void suggestion();
    void tablePastFixedDigits_data();
    void tablePastFixedDigits();
    void fieldsOfRun();
    void fieldsForAnotherGroup_data();
    void fieldsForAnotherGroup();
    void widthSteps_data();
    void widthSteps();
    void firstValueSteps_data();
    void firstValueSteps();
    void copyTextOfOneGroup();
    void copyTextOfTwoGroups();
    void closedLastClassOfScores_data();
    void closedLastClassOfScores();
    void copyOfClosedLastClass_data();
    void copyOfClosedLastClass();
    void lastClassStaysOpen_data();
    void lastClassStaysOpen();
    void classWritings_data();
    void classWritings();
    void copyOfTwoGroupsInWords();
    void verticalScale_data();
    void verticalScale();
    void boxPlotNumbers();
    void valuesThatAreNotFinite();
    void groupWithNoValueInTheClasses();
    void countsWithoutAValueBetweenTheBounds();
};

// Every width on a grid of the data's decimals, and one finer, that gives 1
// to 40 classes, from a first value at or below the smallest value or above
// some values.
void CloserLookTest::tableMatchesExactModel() {
    // The fixed seed gives the same sets on each run, and the failure message prints the values,
    // so a case can be repeated by hand.
    QRandomGenerator random(20261222);
    // Both counters are checked after the loops, so a change that makes the test skip its work, or
    // stop reaching closed classes, fails instead of passing unnoticed.
    int tables = 0;
    int closed = 0;
    for (int set = 0; set < 60; ++set) {
        const RandomData data = RandomValues(random);
        const ValueGroup group = Group(data.lines);
        // A finer grid than the values' only where the widths stay few.
        const int fieldDecimals =
            data.decimals + (data.largestUnits - data.smallestUnits <= 120 ? random.bounded(2) : 0);
        // Both ends move to the grid of the fields, so the first value, the width and the reach
        // are integers in the same unit. A smallest value of 125 at 1 decimal is 1250 when the
        // fields have 2.
        const qint64 smallest = ScaleUnits(data.smallestUnits, data.decimals, fieldDecimals);
        const qint64 largest = ScaleUnits(data.largestUnits, data.decimals, fieldDecimals);
        // Usually at or below the smallest value; now and then above a few.
        const qint64 first = random.bounded(4) == 0
                                 ? smallest + random.bounded(largest - smallest + 1)
                                 : smallest - random.bounded(30);
        const QString firstText = UnitsText(first, fieldDecimals, false);
        // The reach cannot be negative: the first value is either drawn between smallest and
        // largest or lies at or below the smallest.
        const qint64 reach = largest - first;
        // The largest value lies in class reach / width, counted from 0, so the count is that
        // quotient plus 1. The start keeps it at 40 or less: for reach 80 the loop begins at width
        // 3 with 27 classes, while width 2 would give 41. The last width, reach + 1, leaves a
        // single class.
        for (qint64 width = reach / 40 + 1; width <= reach + 1; ++width) {
            const QString widthText = UnitsText(width, fieldDecimals, false);
            // The texts go through the same reader as typed fields, and {&group, 1} hands over a
            // list of one group.
            const FieldReading reading = ReadClassFields(firstText, widthText, {&group, 1});
            // Has to come before the classes are used: a failed check leaves the test here, while
            // going on would dereference an empty optional. The refusal's own line is part of the
            // message.
            QVERIFY2(reading.classes,
                     qPrintable(firstText + u' ' + widthText + u' ' + reading.line));
            // The format options hang on the remainders of the width and draw nothing from the
            // generator. Width 5 gives three decimals, asks for closing since 5 % 4 is 1, and
            // writes ～ since 5 % 3 is 2; over twelve consecutive widths each combination appears.
            const RelativeDecimals decimals =
                width % 2 == 0 ? RelativeDecimals::Two : RelativeDecimals::Three;
            // Closing asked for on every other width: it takes where the
            // largest value lies on a bound.
            const model::Classes form{width % 4 < 2, width % 3 == 0};
            // Asking for the closing is a request: the table's own flag says whether it took
            // place, and the comparison with the model covers both outcomes.
            const DetailedTable table = MakeDetailedTable(
                *reading.classes, {&group, 1}, decimals,
                {form.closeLast, form.inWords ? ClassWriting::Words : ClassWriting::Tilde});
            // The model starts from the texts and not from the group's doubles, so an error made
            // while reading or adding doubles shows up as a difference.
            const model::Table expected =
                model::Build(data.texts, Std(firstText), Std(widthText),
                             decimals == RelativeDecimals::Two ? 2 : 3, 0, -1, form);
            const QString difference = Difference(table, expected);
            QVERIFY2(difference.isEmpty(),
                     qPrintable(u"first %1 width %2 values %3: %4"_s.arg(
                         firstText, widthText, data.lines.join(u' '), difference)));
            // A closed table has one class fewer than the main window counts for the same fields,
            // so the two lists can be compared only while the last class is open.
            if (!table.lastClassClosed)
                QCOMPARE(table.groups.front().frequencies,
                         MainWindowCounts(data.lines, firstText, widthText));
            closed += table.lastClassClosed ? 1 : 0;
            ++tables;
        }
    }
    // These floors are low enough to survive small changes to the random data, yet they fail if
    // the loops nearly stop producing tables or closed last classes.
    QVERIFY(tables > 1000);
    QVERIFY(closed > 50);
}

// Two groups of different sizes on the suggested classes of both: each
// group's columns and values as the model gives them on those classes alone.
void CloserLookTest::twoGroupsMatchExactModel() {
    // A seed of its own keeps these pairs unaffected by changes to the draws of the other tests.
    QRandomGenerator random(1819);
    for (int pair = 0; pair < 100; ++pair) {
        // Braced initialisers are evaluated from left to right, so the two draws from one
        // generator have a fixed order. As arguments of an ordinary call their order would be
        // open.
        const std::array<RandomData, 2> data{RandomValues(random), RandomValues(random)};
        const std::array<ValueGroup, 2> groups{Group(data[0].lines, u"1組"_s),
                                               Group(data[1].lines, u"2組"_s)};
        // The suggestion sees both groups at once, so the classes reach from the smaller minimum
        // to the larger maximum.
        const FieldTexts fields = SuggestClasses(groups);
        const FieldReading reading = ReadClassFields(fields.firstValue, fields.classWidth, groups);
        QVERIFY2(reading.classes, qPrintable(fields.firstValue + u' ' + fields.classWidth));
        // An accepted reading can still carry a line that counts values below the first value. The
        // empty line shows that the suggested first value lies at or below the values of both
        // groups.
        QCOMPARE(reading.line, QString());
        const DetailedTable table =
            MakeDetailedTable(*reading.classes, groups, RelativeDecimals::Two);
        // Each group with its own values' decimals, whatever the other's.
        for (int g = 0; g < 2; ++g) {
            // The class count is passed in because the model sees one group's values. If the other
            // group reaches higher, the shared table has further classes at the end that this
            // group's values alone would not call for.
            const model::Table expected =
                model::Build(data[g].texts, Std(fields.firstValue), Std(fields.classWidth), 2,
                             reading.classes->classCount);
            const QString difference = Difference(table, expected, g);
            QVERIFY2(difference.isEmpty(),
                     qPrintable(u"group %1, first %2 width %3: %4"_s.arg(g + 1).arg(
                         fields.firstValue, fields.classWidth, difference)));
        }
    }
}

void CloserLookTest::quartilesMatchExactModel() {
    // Sets of 1 to 199 values bring odd and even counts, ties, and groups too small to have two
    // halves.
    QRandomGenerator random(1812);
    for (int set = 0; set < 300; ++set) {
        const RandomData data = RandomValues(random);
        const ValueGroup group = Group(data.lines);
        // Starting at the smallest value keeps the whole set in the classes, so no value is left
        // below them.
        const QString firstText = UnitsText(data.smallestUnits, data.decimals, false);
        // The widest span drawn is 400 units, at most 400 in value, so a width of 1000 gives one
        // class. The quartiles come from the values, and the classes are here only because a table
        // needs them.
        const FieldReading reading = ReadClassFields(firstText, u"1000", {&group, 1});
        QVERIFY(reading.classes);
        const DetailedTable table =
            MakeDetailedTable(*reading.classes, {&group, 1}, RelativeDecimals::Two);
        // mpq_class holds fractions exactly, so halving the sum of two middle values loses nothing
        // before the result is written.
        std::vector<mpq_class> values;
        int decimals = 0;
        for (const std::string& text : data.texts) {
            values.push_back(model::Parse(text));
            // The places are taken from the parsed number and not from its spelling; the set uses
            // the most that any value needs, so 2.5 and 3 together give 1.
            decimals = std::max(decimals, model::DecimalsOf(values.back()));
        }
        const model::Quartiles q = model::QuartilesOf(values);
        const QList<RepresentativeValue>& shown = table.groups.front().representativeValues;
        // Looks the value up by name, so this test does not depend on its position in the list. An
        // absent name gives "missing", which matches no number and fails the comparison with the
        // data printed.
        const auto text = [&](const QString& name) {
            for (const RepresentativeValue& value : shown) {
                if (value.name == name)
                    return Std(value.text);
            }
            return std::string("missing");
        };
        // Kept in a named array so that the pointers from constData stay valid through the checks
        // below.
        const QByteArray context = data.lines.join(u' ').toUtf8();
        QVERIFY2(text(u"第1四分位数"_s) == model::Written(q.q1, decimals), context.constData());
        QVERIFY2(text(u"第2四分位数（中央値）"_s) == model::Written(q.q2, decimals),
                 context.constData());
        QVERIFY2(text(u"第3四分位数"_s) == model::Written(q.q3, decimals), context.constData());
        // The exact quartiles are subtracted first and the difference is written afterwards, so no
        // rounding of the two texts enters the range.
        QVERIFY2(text(u"四分位範囲"_s) == model::Written(q.q3 - q.q1, decimals),
                 context.constData());
    }
}

// Each row gives the values and three texts, for Q1, Q2 and Q3. The test also reads these texts as
// numbers to check the figures behind the box plot.
void CloserLookTest::quartilesWorkedCases_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("expected"); // Q1, Q2, Q3, then the box's five numbers
    // With an odd count the middle value belongs to neither half: 4 is left out, 1 2 3 gives 2 and
    // 5 6 7 gives 6.
    QTest::newRow("1..7, halves leave 4 out")
        << Lines({"1", "2", "3", "4", "5", "6", "7"}) << Lines({"2", "4", "6"});
    // With an even count nothing is left out: 1 to 4 has its middle at 2.5, and 5 to 8 at 6.5.
    QTest::newRow("1..8") << Lines({"1", "2", "3", "4", "5", "6", "7", "8"})
                          << Lines({"2.5", "4.5", "6.5"});
    // Nine values leave halves of four, 1 to 4 and 6 to 9, so both outer quartiles are means of
    // two values while the median is a value itself.
    QTest::newRow("1..9") << Lines({"1", "2", "3", "4", "5", "6", "7", "8", "9"})
                          << Lines({"2.5", "5", "7.5"});
    QTest::newRow("1..10") << Lines({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"})
                           << Lines({"3", "5.5", "8"});
    // One place is left out, not the number standing there: the third 3 goes, the lower half is 3
    // 3 and the upper half 5 5.
    QTest::newRow("3,3,3,5,5 with ties")
        << Lines({"3", "3", "3", "5", "5"}) << Lines({"3", "3", "5"});
    // Quartiles belong to the sorted values 1 3 5 7 9, whose halves 1 3 and 7 9 give 2 and 8.
    // Taken in file order, the middle value would be 5 as well, but the halves would be wrong.
    QTest::newRow("unsorted file") << Lines({"9", "1", "5", "3", "7"}) << Lines({"2", "5", "8"});
    // Leaving out the middle of one value leaves both halves empty, so the value itself has to
    // stand for all three quartiles.
    QTest::newRow("single value") << Lines({"4.2"}) << Lines({"4.2", "4.2", "4.2"});
    // Each half is a single value, which is its own median: Q1 is 1 and Q3 is 4.
    QTest::newRow("two values") << Lines({"1", "4"}) << Lines({"1", "2.5", "4"});
}

void CloserLookTest::quartilesWorkedCases() {
    QFETCH(QStringList, values);
    QFETCH(QStringList, expected);
    const ValueGroup group = Group(values);
    // One set of fields serves all rows, whose values lie between 1 and 10.
    const FieldReading reading = ReadClassFields(u"0", u"10", {&group, 1});
    QVERIFY(reading.classes);
    const DetailedTable table =
        MakeDetailedTable(*reading.classes, {&group, 1}, RelativeDecimals::Two);
    const QList<RepresentativeValue>& shown = table.groups.front().representativeValues;
    // The positions are fixed: 10 to 12 hold the quartiles and 6 the median of the data. Checking
    // the name before the text makes a moved row fail with its name instead of a puzzling number.
    QCOMPARE(shown[10].name, u"第1四分位数"_s);
    QCOMPARE(shown[10].text, expected[0]);
    QCOMPARE(shown[11].name, u"第2四分位数（中央値）"_s);
    QCOMPARE(shown[11].text, expected[1]);
    // The median stands in the list twice, once among the averages and once as the second
    // quartile, and the two texts must agree.
    QCOMPARE(shown[6].text, expected[1]);
    QCOMPARE(shown[12].name, u"第3四分位数"_s);
    QCOMPARE(shown[12].text, expected[2]);
    const GroupNumbers& numbers = table.groups.front().numbers;
    // The numbers are doubles for drawing, compared with what the expected text reads as. QCOMPARE
    // allows doubles a small relative difference.
    QCOMPARE(numbers.firstQuartile, TextToNumber(expected[0]));
    QCOMPARE(numbers.median, TextToNumber(expected[1]));
    QCOMPARE(numbers.thirdQuartile, TextToNumber(expected[2]));
}

// Each row lists a whole result: marks, counts, both relative columns and the 14 representative
// values in their order.
void CloserLookTest::textbookCases_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QStringList>("classMarks");
    QTest::addColumn<QList<int>>("frequencies");
    QTest::addColumn<QStringList>("relative");
    QTest::addColumn<QStringList>("cumulativeRelative");
    QTest::addColumn<QStringList>("values14"); // from 資料の個数 to 四分位範囲

    // The two means differ because the table's mean puts each value at its class mark: the data
    // sum to 1564, giving 156.4, while the marks weighted 2, 1, 4, 2, 1 sum to 1570, giving 157.
    QTest::newRow("even count, two modes of values")
        << Lines({"152", "155", "158", "161", "149", "163", "158", "155", "147", "166"}) << u"145"_s
        << u"5"_s << Lines({"147.5", "152.5", "157.5", "162.5", "167.5"})
        << QList<int>{2, 1, 4, 2, 1} << Lines({"0.20", "0.10", "0.40", "0.20", "0.10"})
        << Lines({"0.20", "0.30", "0.70", "0.90", "1.00"})
        << Lines({"10", "166", "147", "19", "156.4", "157", "156.5", "155 ～ 160", "157.5",
                  "155、158", "152", "156.5", "161", "9"});
    // Cumulative texts come from the counts and not from adding the rounded column: 4 of 7 is
    // 0.571 and shows 0.57, although 0.29 + 0.29 is 0.58. The means 18 / 7 and 19.5 / 7 do not
    // end, hence 「約」, and three classes tie with 2 values each.
    QTest::newRow("odd count, three modal classes, approximate means")
        << Lines({"1.2", "1.5", "2.3", "2.8", "3.1", "3.1", "4.0"}) << u"1"_s << u"1"_s
        << Lines({"1.5", "2.5", "3.5", "4.5"}) << QList<int>{2, 2, 2, 1}
        << Lines({"0.29", "0.29", "0.29", "0.14"}) << Lines({"0.29", "0.57", "0.86", "1.00"})
        << Lines({"7", "4.0", "1.2", "2.8", "約 2.57", "約 2.79", "2.8", "2 ～ 3", "1.5、2.5、3.5",
                  "3.1", "1.5", "2.8", "3.1", "1.6"});
    // Data and bounds keep separate decimals: the largest value is written 3.00 because 2.25 has
    // two places, while the class reads 2.5 ～ 3.0 because the width 0.5 has one.
    QTest::newRow("every value once, bounds with one decimal")
        << Lines({"2.5", "2.25", "3", "2.75"}) << u"2"_s << u"0.5"_s
        << Lines({"2.25", "2.75", "3.25"}) << QList<int>{1, 2, 1} << Lines({"0.25", "0.50", "0.25"})
        << Lines({"0.25", "0.75", "1.00"})
        << Lines({"4", "3.00", "2.25", "0.75", "2.625", "2.75", "2.625", "2.5 ～ 3.0", "2.75",
                  "なし（どの値も1個ずつ）", "2.375", "2.625", "2.875", "0.50"});
    // The table divides by the 4 values it counts and the data figures by all 5: the first
    // relative frequency is 3 / 4, the table's mean (7.5 + 12.5) / 4 = 5.0, and the mean of the
    // data 12.2 / 5 = 2.44 with -8.3 included.
    QTest::newRow("values below the first value still count 資料から")
        << Lines({"-8.3", "0", "12.5", "4", "4"}) << u"0"_s << u"5"_s
        << Lines({"2.5", "7.5", "12.5"}) << QList<int>{3, 0, 1} << Lines({"0.75", "0.00", "0.25"})
        << Lines({"0.75", "0.75", "1.00"})
        << Lines({"5", "12.5", "-8.3", "20.8", "2.44", "5.0", "4.0", "0 ～ 5", "2.5", "4.0",
                  "-4.15", "4.0", "8.25", "12.4"});
}

// Runs one row through fields and table. The result is compared as whole lists, so a class too
// many fails as surely as a wrong cell.
void CloserLookTest::textbookCases() {
    QFETCH(QStringList, values);
    QFETCH(QString, first);
    QFETCH(QString, width);
    QFETCH(QStringList, classMarks);
    QFETCH(QList<int>, frequencies);
    QFETCH(QStringList, relative);
    QFETCH(QStringList, cumulativeRelative);
    QFETCH(QStringList, values14);
    const ValueGroup group = Group(values);
    const FieldReading reading = ReadClassFields(first, width, {&group, 1});
    QVERIFY(reading.classes);
    const DetailedTable table =
        MakeDetailedTable(*reading.classes, {&group, 1}, RelativeDecimals::Two);
    QCOMPARE(table.classMarks, classMarks);
    const GroupColumns& columns = table.groups.front();
    QCOMPARE(columns.frequencies, frequencies);
    QCOMPARE(columns.relativeFrequencies, relative);
    QCOMPARE(columns.cumulativeRelativeFrequencies, cumulativeRelative);
    // The texts are gathered before comparing, so one QCOMPARE covers their number, their order
    // and their spelling, and on failure names the first index that differs.
    QStringList shown;
    for (const RepresentativeValue& value : columns.representativeValues)
        shown.append(value.text);
    QCOMPARE(shown, values14);
}

namespace {

// The text of the named value in a group's column.
QString ValueText(const GroupColumns& group, const QString& name) {
    // Takes the first value with that name, so the names have to be distinct within a group.
    for (const RepresentativeValue& value : group.representativeValues)
        if (value.name == name)
            return value.text;
    // An absent name must not look like an empty text, because an empty text is a real result: a
    // group with no value in the classes has some.
    return u"missing"_s;
}

} // namespace

// Each row names one representative value and the text it must have. Where a second group is
// given, it is there to show that its decimals do not spill over.
void CloserLookTest::writtenAsTheirOwnData_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("other"); // a group compared with it, or none
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Written with one decimal throughout, including 12.0, so the largest value has to come back
    // as "12.0".
    const QStringList tenths = Lines({"11.5", "12.0", "10.2"});
    // Seven whole numbers with sum 125: the mean 17.857… is shown as 「約 17.9」, one place more than
    // the data have.
    const QStringList wholes = Lines({"17", "18", "19", "17", "18", "18", "18"});
    QTest::newRow("12.0 keeps its zero") << tenths << QStringList() << u"最大値"_s << u"12.0"_s;
    // 3.5 - 1.5 is a whole number, but it is written with the place its data have.
    QTest::newRow("a whole range of tenths")
        << Lines({"1.5", "3.5"}) << QStringList() << u"範囲"_s << u"2.0"_s;
    QTest::newRow("Q3 of 159.0 and 159.0") << Lines({"151.5", "153.0", "159.0", "159.0"})
                                           << QStringList() << u"第3四分位数"_s << u"159.0"_s;
    QTest::newRow("more decimals where the value needs them")
        << tenths << QStringList() << u"中央値（資料から）"_s << u"11.5"_s;
    QTest::newRow("means of whole numbers alone")
        << wholes << QStringList() << u"平均値（資料から）"_s << u"約 17.9"_s;
    // The second group has two decimals. If the places were chosen for the whole table, the first
    // group's mean would change from its text in the row above.
    QTest::newRow("the same beside data with a decimal")
        << wholes << Lines({"1.5", "2.25"}) << u"平均値（資料から）"_s << u"約 17.9"_s;
    // When several different values all occur equally often, none is the most frequent, and the
    // text says how often each one occurs: 2 here and 1 in the next row.
    QTest::newRow("every value twice") << Lines({"1", "1", "2", "2", "3", "3"}) << QStringList()
                                       << u"最頻値（資料から）"_s << u"なし（どの値も2個ずつ）"_s;
    QTest::newRow("every value once") << Lines({"1", "2", "3"}) << QStringList()
                                      << u"最頻値（資料から）"_s << u"なし（どの値も1個ずつ）"_s;
    // Four values occur twice and 5.5 once, so there are modes. Three are spelled out in ascending
    // order and the rest is covered by the number of all modes, 4.
    QTest::newRow("four of nine twice: three and how many")
        << Lines({"-2.5", "-2.5", "0.0", "0.0", "1.5", "1.5", "3.0", "3.0", "5.5"}) << QStringList()
        << u"最頻値（資料から）"_s << u"-2.5、0.0、1.5 など 4 個"_s;
    // Three modes are still listed in full. The 4, which occurs once, is what keeps this from
    // being the case where all occur equally often.
    QTest::newRow("three twice: all three")
        << Lines({"1", "1", "2", "2", "3", "3", "4"}) << QStringList() << u"最頻値（資料から）"_s
        << u"1、2、3"_s;
    // A single distinct value also satisfies "all equally often", yet it is the mode; the 「なし」
    // text is for two or more distinct values.
    QTest::newRow("one value only, twice")
        << Lines({"7", "7"}) << QStringList() << u"最頻値（資料から）"_s << u"7"_s;
}

void CloserLookTest::writtenAsTheirOwnData() {
    QFETCH(QStringList, values);
    QFETCH(QStringList, other);
    QFETCH(QString, name);
    QFETCH(QString, text);
    // A vector, because the row decides whether one or two groups are compared. The group under
    // test is the first.
    std::vector<ValueGroup> groups{Group(values)};
    if (!other.isEmpty())
        groups.push_back(Group(other));
    const FieldTexts fields = SuggestClasses(groups);
    const FieldReading reading = ReadClassFields(fields.firstValue, fields.classWidth, groups);
    QVERIFY(reading.classes);
    const DetailedTable table = MakeDetailedTable(*reading.classes, groups, RelativeDecimals::Two);
    QCOMPARE(ValueText(table.groups.front(), name), text);
}

namespace {

// 40 heights, 14 of them below 150: the data's median (153.35) lies in
// 150～155, the median of the 26 counted ones in 155～160.
QStringList HeightsAroundTheFirstValue() {
    QStringList lines;
    // Runs from 140.0 to 146.5 in halves, so these 14 values lie below 150 and above 140.
    for (int i = 0; i < 14; ++i)
        lines.append(QString::number(140 + i * 0.5, 'f', 1));
    // These 14 values place both medians. Of all 40, the 20th and 21st are 153.3 and 153.4, which
    // gives 153.35; of the 26 from 150 up, the 13th and 14th are 156.0 and 156.2.
    lines << Lines({"150.2", "151.0", "151.8", "152.5", "153.0", "153.3", "153.4", "153.8", "154.1",
                    "154.5", "154.9", "155.3", "156.0", "156.2"});
    // Adds 157.0 to 168.0, which brings the total to 40.
    for (int i = 0; i < 12; ++i)
        lines.append(QString::number(157 + i, 'f', 1));
    return lines;
}

} // namespace

// Both rows use the same 40 heights and differ in the first value alone, so a change in the names
// comes from the values left out below it.
void CloserLookTest::namesSayHowManyValuesTheyUse_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("shown"); // 中央値（資料から）, 中央値のある階級, 最大値
    QTest::addColumn<QStringList>("marks"); // the markers' labels
    // Figures taken from the data name 40 values and those taken from the table name 26. The
    // largest value keeps its plain name although it is read from the data too.
    QTest::newRow("14 of 40 below 150")
        << u"150"_s
        << QStringList{u"中央値（資料の40個から）"_s, u"中央値のある階級（度数分布表の26個から）"_s,
                       u"最大値"_s}
        << QStringList{u"平均値（資料の40個から）"_s, u"中央値（資料の40個から）"_s,
                       u"最頻値（度数分布表の26個から）"_s};
    // From 140 the table counts all 40 values, so data and table use the same ones and the names
    // need no number.
    QTest::newRow("every value in the classes")
        << u"140"_s << QStringList{u"中央値（資料から）"_s, u"中央値のある階級"_s, u"最大値"_s}
        << QStringList{u"平均値"_s, u"中央値"_s, u"最頻値"_s};
}

void CloserLookTest::namesSayHowManyValuesTheyUse() {
    QFETCH(QString, first);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, marks);
    const ValueGroup group = Group(HeightsAroundTheFirstValue());
    const FieldReading reading = ReadClassFields(first, u"5", {&group, 1});
    QVERIFY(reading.classes);
    const DetailedTable table =
        MakeDetailedTable(*reading.classes, {&group, 1}, RelativeDecimals::Two);
    const GroupColumns& columns = table.groups.front();
    // Position 6 is the median of the data and 7 its class. name stays the same in both rows,
    // while shownName, compared below, changes with the first value.
    QCOMPARE(columns.representativeValues[6].name, u"中央値（資料から）"_s);
    QCOMPARE(columns.representativeValues[6].text, u"153.35"_s);
    QCOMPARE(columns.representativeValues[7].name, u"中央値のある階級"_s);
    // The class holds the median of the counted values, so it moves with the first value although
    // the median of the data stays 153.35.
    QCOMPARE(columns.representativeValues[7].text,
             first == u"150"_s ? u"155 ～ 160"_s : u"150 ～ 155"_s);
    // The outer parentheses are needed: QCOMPARE is a macro, and without them the commas in the
    // braces would split the list into further macro arguments.
    QCOMPARE((QStringList{columns.representativeValues[6].shownName,
                          columns.representativeValues[7].shownName,
                          columns.representativeValues[1].shownName}),
             shown);
    QStringList labels;
    // The markers carry labels of their own, built separately from the shown names, so they are
    // compared as well.
    for (const ValueMarker& marker : columns.markers)
        labels.append(marker.label);
    QCOMPARE(labels, marks);
    // The copy's rows keep their names whatever the classes.
    const QString copy = TableCopyText(table);
    QVERIFY(copy.contains(u"\n中央値（資料から）\t153.35\n中央値のある階級\t"_s));
    QVERIFY(!copy.contains(u"個から"_s));
}

namespace {

// Each value written as often as its count says, from 1 up.
QStringList Repeated(std::initializer_list<int> counts) {
    // {1, 2, 3, 25} gives one 1, two 2s, three 3s and twenty-five 4s, 31 values in all. A count of
    // 0 would skip its number, since value moves on regardless.
    QStringList lines;
    int value = 1;
    for (const int count : counts) {
        for (int i = 0; i < count; ++i)
            lines.append(QString::number(value));
        ++value;
    }
    return lines;
}

} // namespace

// The two flags answer different questions: whether the shown relative frequencies add to 1, and
// whether each shown cumulative text is the sum of the shown texts so far. The first can hold
// without the second.
void CloserLookTest::shownRelativeFrequenciesAddUp_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("first");
    QTest::addColumn<RelativeDecimals>("decimals");
    QTest::addColumn<QStringList>("relative");
    QTest::addColumn<bool>("addUp");
    QTest::addColumn<bool>("cumulativeAreSums");
    // Three times 0.33 is 0.99, and the second cumulative value, 2 / 3, shows 0.67 where the sum
    // gives 0.66, so both flags are false.
    QTest::newRow("thirds add to 0.99") << Lines({"1", "2", "3"}) << u"1"_s << RelativeDecimals::Two
                                        << Lines({"0.33", "0.33", "0.33"}) << false << false;
    // Rounding can also overshoot: 1 / 6 shows 0.17 twice and 4 / 6 shows 0.67, together 1.01.
    QTest::newRow("sixths add to 1.01")
        << Lines({"1", "2", "3", "3", "3", "3"}) << u"1"_s << RelativeDecimals::Two
        << Lines({"0.17", "0.17", "0.67"}) << false << false;
    QTest::newRow("thirds add to 0.999 with three decimals")
        << Lines({"1", "2", "3"}) << u"1"_s << RelativeDecimals::Three
        << Lines({"0.333", "0.333", "0.333"}) << false << false;
    QTest::newRow("quarters add up")
        << Lines({"1", "2", "2", "3"}) << u"1"_s << RelativeDecimals::Two
        << Lines({"0.25", "0.50", "0.25"}) << true << true;
    // Both quotients end in an exact half, 0.125 and 0.875, and both are rounded up. Rounding
    // halves to the even digit would give 0.12 and 0.88, which add to 1.00 and would turn the
    // flag.
    QTest::newRow("half up at the third place")
        << Lines({"1", "2", "2", "2", "2", "2", "2", "2"}) << u"1"_s << RelativeDecimals::Two
        << Lines({"0.13", "0.88"}) << false << false;
    // 0.03 + 0.06 = 0.09 where 3 ÷ 31 shows 0.10, though all four add to 1.00.
    QTest::newRow("31 values: add up, but not to the second 累積相対度数")
        << Repeated({1, 2, 3, 25}) << u"1"_s << RelativeDecimals::Two
        << Lines({"0.03", "0.06", "0.10", "0.81"}) << true << false;
    // One place more repairs the row above: 0.032 + 0.065 is 0.097, which is what 3 / 31 shows,
    // then 0.194 for 6 / 31, and 1.000 at the end.
    QTest::newRow("31 values with three decimals: every row a sum")
        << Repeated({1, 2, 3, 25}) << u"1"_s << RelativeDecimals::Three
        << Lines({"0.032", "0.065", "0.097", "0.806"}) << true << true;
}

void CloserLookTest::shownRelativeFrequenciesAddUp() {
    QFETCH(QStringList, values);
    QFETCH(QString, first);
    QFETCH(RelativeDecimals, decimals);
    QFETCH(QStringList, relative);
    QFETCH(bool, addUp);
    QFETCH(bool, cumulativeAreSums);
    const ValueGroup group = Group(values);
    // With width 1 and whole values, each number gets a class of its own, so a row's counts can be
    // read straight from its values.
    const FieldReading reading = ReadClassFields(first, u"1", {&group, 1});
    QVERIFY(reading.classes);
    const DetailedTable table = MakeDetailedTable(*reading.classes, {&group, 1}, decimals);
    const GroupColumns& columns = table.groups.front();
    QCOMPARE(columns.relativeFrequencies, relative);
    QCOMPARE(columns.shownRelativeFrequenciesAddUp, addUp);
    QCOMPARE(columns.shownCumulativeAreSums, cumulativeAreSums);
    // The last cumulative text comes from the full count over the total, so it is exactly one even
    // where the shown column adds to 0.99 or 1.01.
    QCOMPARE(columns.cumulativeRelativeFrequencies.last(),
             decimals == RelativeDecimals::Two ? u"1.00"_s : u"1.000"_s);
    // The total row states the same one and not the sum of the rounded column.
    QCOMPARE(columns.totalRelativeFrequency, columns.cumulativeRelativeFrequencies.last());
}

// Rows come in the order of the checks: what is wrong with the first value is reported before the
// width is looked at. A count of 0 stands for a refusal and goes with the field at fault and the
// line shown for it.
void CloserLookTest::fieldReading_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("width");
    QTest::addColumn<int>("classCount"); // 0: refused
    QTest::addColumn<ClassField>("field");
    QTest::addColumn<QString>("line");
    // Smallest -8.3 and largest 12.5; the counts below follow from these two. From -10 the reach
    // is 22.5.
    const QStringList values = Lines({"-8.3", "0", "12.5"});
    const QString notNumber = u"最初の値を数で書きましょう。"_s;
    const QString notPositive = u"階級の幅は 0 より大きい数にしましょう。"_s;
    const QString tooMany = u"階級が 40 をこえます。階級の幅を大きくしましょう。"_s;
    QTest::newRow("empty first value")
        << values << u""_s << u"5"_s << 0 << ClassField::FirstValue << notNumber;
    // The text is an ordinary space followed by a full-width one; neither makes a number.
    QTest::newRow("blank first value")
        << values << u" 　"_s << u"5"_s << 0 << ClassField::FirstValue << notNumber;
    QTest::newRow("lone minus being typed")
        << values << u"-"_s << u"5"_s << 0 << ClassField::FirstValue << notNumber;
    QTest::newRow("letters") << values << u"abc"_s << u"5"_s << 0 << ClassField::FirstValue
                             << notNumber;
    // 1e400 lies beyond the doubles, so it is refused with the same line as letters, before it can
    // become an infinite bound.
    QTest::newRow("beyond doubles")
        << values << u"1e400"_s << u"5"_s << 0 << ClassField::FirstValue << notNumber;
    // Both fields are at fault here, and one line appears, the one for the first value.
    QTest::newRow("first value before an empty width")
        << values << u""_s << u""_s << 0 << ClassField::FirstValue << notNumber;
    // A first value of 13 leaves nothing to count, since the largest value is 12.5. This is
    // reported although the width is still empty, and the line names the smallest value as the
    // limit.
    QTest::newRow("first value above the largest")
        << values << u"13"_s << u""_s << 0 << ClassField::FirstValue
        << u"最初の値を -8.3 以下にしましょう。"_s;
    // A typed 0 is a proper first value, different from a text that is no number. One value, -8.3,
    // lies below it, and 12.5 / 5 = 2.5 gives 3 classes.
    QTest::newRow("zero read as a number") << values << u"0"_s << u"5"_s << 3 << ClassField::None
                                           << u"最初の値より小さい資料が 1 個あります。"_s;
    QTest::newRow("point then digit") << values << u".5"_s << u"5"_s << 3 << ClassField::None
                                      << u"最初の値より小さい資料が 2 個あります。"_s;
    // The first value may equal the largest. The reach is then 0, so there is one class, and the
    // other two values are counted as lying below.
    QTest::newRow("first value at the largest")
        << values << u"12.5"_s << u"1"_s << 1 << ClassField::None
        << u"最初の値より小さい資料が 2 個あります。"_s;
    QTest::newRow("empty width") << values << u"-10"_s << u""_s << 0 << ClassField::ClassWidth
                                 << notPositive;
    QTest::newRow("zero width") << values << u"-10"_s << u"0"_s << 0 << ClassField::ClassWidth
                                << notPositive;
    QTest::newRow("negative width")
        << values << u"-10"_s << u"-2"_s << 0 << ClassField::ClassWidth << notPositive;
    // 22.5 / 0.5 is 45, and the largest value, lying on a bound, opens a 46th class, past the
    // limit of 40.
    QTest::newRow("46 classes") << values << u"-10"_s << u"0.5"_s << 0 << ClassField::ClassWidth
                                << tooMany;
    QTest::newRow("38 classes") << values << u"-10"_s << u"0.6"_s << 38 << ClassField::None
                                << u""_s;
    // 20.8 / 0.53 is a little over 39, so the count is exactly 40, the largest that is accepted.
    QTest::newRow("40 classes") << values << u"-8.3"_s << u"0.53"_s << 40 << ClassField::None
                                << u""_s;
    // Full-width minus and digits read like the ordinary ones: from -10 in steps of 2, the
    // quotient 11.25 gives 12 classes.
    QTest::newRow("full-width forms")
        << values << u"－１０"_s << u"２"_s << 12 << ClassField::None << u""_s;
    // A bound the table cannot write whole would stand for another number.
    const QString notWhole = u"階級の区切りの値を 15 けたで書けません。階級の幅を変えましょう。"_s;
    // The upper bound would be 1000000000000000.5, 17 digits long. Written with 15 it reads the
    // same as the lower bound, so the class would appear to have no width.
    QTest::newRow("bounds meet at 15 digits")
        << Lines({"1000000000000000"}) << u"1000000000000000"_s << u"0.5"_s << 0
        << ClassField::ClassWidth << notWhole;
    QTest::newRow("a bound of 16 digits") << Lines({"1000000000000000"}) << u"0.5"_s << u"1e15"_s
                                          << 0 << ClassField::ClassWidth << notWhole;
    // -10 + 1e16 is 9999999999999990, 15 digits and a zero.
    QTest::newRow("the widest width whose bound is written whole")
        << values << u"-10"_s << u"1e16"_s << 1 << ClassField::None << u""_s;
    // -10 + 1e17 is 99999999999999990, sixteen nines and a zero, one digit more than can be
    // written.
    QTest::newRow("one width wider")
        << values << u"-10"_s << u"1e17"_s << 0 << ClassField::ClassWidth << notWhole;
    // The sum of 2 and 1e308 would need more than 300 digits. Rounded to 15 it loses the 2 and
    // stands for another number.
    QTest::newRow("a width of 1e308")
        << values << u"2"_s << u"1e308"_s << 0 << ClassField::ClassWidth << notWhole;
    // The limit counts significant digits and not places: 1000000000000010 has 16 places, but its
    // last zero carries nothing, so 15 digits give it whole.
    QTest::newRow("bounds of 16 places, 15 digits")
        << Lines({"1000000000000000", "1000000000000020"}) << u"1e15"_s << u"10"_s << 3
        << ClassField::None << u""_s;
    // The single class would end at 1.8e308, above the largest double of about 1.797e308. In the
    // next row the classes end at 1.75e308, which still fits, but one width further is 1.8e308
    // again.
    QTest::newRow("the last bound beyond the doubles")
        << Lines({"1e308", "1.7e308"}) << u"1.7e308"_s << u"1e307"_s << 0 << ClassField::ClassWidth
        << notWhole;
    // The graph draws the empty class on either side.
    QTest::newRow("the empty class after the last beyond the doubles")
        << Lines({"1e308", "1.7e308"}) << u"1e308"_s << u"5e306"_s << 0 << ClassField::ClassWidth
        << notWhole;
    // The same limit at the lower end: one width below the first value is -1.89e308, which no
    // double holds.
    QTest::newRow("the empty class before the first beyond the doubles")
        << Lines({"-1.79e308", "-1.7e308"}) << u"-1.79e308"_s << u"1e307"_s << 0
        << ClassField::ClassWidth << notWhole;
    // Subnormal doubles lie about 4.9e-324 apart whatever their size, so near 1e-320 they carry
    // only a few digits and cannot hold bounds built from a width of nine digits.
    QTest::newRow("bounds among the subnormal doubles")
        << Lines({"1e-320", "3e-320"}) << u"1e-320"_s << u"1.23456789e-321"_s << 0
        << ClassField::ClassWidth << notWhole;
}

// The count is compared only for an accepted reading, since a refused one has no classes. Field
// and line are compared either way, because an accepted reading may still carry a line.
void CloserLookTest::fieldReading() {
    QFETCH(QStringList, values);
    QFETCH(QString, first);
    QFETCH(QString, width);
    QFETCH(int, classCount);
    QFETCH(ClassField, field);
    QFETCH(QString, line);
    const ValueGroup group = Group(values);
    const FieldReading reading = ReadClassFields(first, width, {&group, 1});
    QCOMPARE(reading.classes.has_value(), classCount > 0);
    if (reading.classes)
        QCOMPARE(reading.classes->classCount, classCount);
    QCOMPARE(reading.refusedField, field);
    QCOMPARE(reading.line, line);
}

namespace {

// count values from one to the other, evenly apart, in a shuffled order.
QStringList Spread(int count, double from, double to, int decimals) {
    // Stepping by 7 modulo count visits each position once as long as count is not a multiple of
    // 7. Position 0 gives from and position count - 1 gives to, so both ends appear. The divisor
    // count - 1 asks for at least 2 values.
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(
            QString::number(from + (to - from) * (i * 7 % count) / (count - 1), 'f', decimals));
    return lines;
}

} // namespace

// Each row gives the texts to suggest and the number of classes they lead to. The suggested first
// values are multiples of the width at or below the smallest value, except where all the values
// are equal or the numbers are extreme.
void CloserLookTest::suggestion_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("second"); // empty: one group
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("width");
    QTest::addColumn<int>("classCount");
    // 1 + log2 n: 3.32 for 5 values, 6.32 for 40, 8.64 for 199.
    QTest::newRow("5 values: 3 classes, not 10")
        << Lines({"12", "15", "19", "23", "31"}) << QStringList() << u"10"_s << u"10"_s << 3;
    // 135 is the multiple of 5 below 138.4, and 32.2 / 5 = 6.44 gives 7 classes, near the 6.32
    // aimed at. A width of 10 would start at 130 and give 4.
    QTest::newRow("40 heights: 7 classes of 5")
        << Spread(40, 138.4, 167.2, 1) << QStringList() << u"135"_s << u"5"_s << 7;
    QTest::newRow("199 scores: 9 classes of 10")
        << Spread(199, 1, 89, 0) << QStringList() << u"0"_s << u"10"_s << 9;
    // Ten values aim at 4.32. Width 5 from 145 gives 5 classes and width 10 from 140 gives 3; 5 is
    // 0.68 away and 3 is 1.32 away.
    QTest::newRow("10 heights: 5 classes beat 3")
        << Lines({"152", "155", "158", "161", "149", "163", "158", "155", "147", "166"})
        << QStringList() << u"145"_s << u"5"_s << 5;
    // The aim is 3.81. Width 2 starts at 0, a multiple of 2 below 1, and 7 / 2 = 3.5 gives 4
    // classes; width 1 would give 7 and width 5 only 2.
    QTest::newRow("1 to 7: 4 classes of 2")
        << Lines({"1", "2", "3", "4", "5", "6", "7"}) << QStringList() << u"0"_s << u"2"_s << 4;
    // The multiple is taken downwards for negatives too: -8.3 leads to -10, not to 0, which would
    // leave a value below the classes.
    QTest::newRow("negatives, first a multiple below")
        << Lines({"-8.3", "0", "12.5"}) << QStringList() << u"-10"_s << u"10"_s << 3;
    QTest::newRow("hundredths") << Lines({"0.12", "0.15", "0.31"}) << QStringList() << u"0.1"_s
                                << u"0.1"_s << 3;
    // 1 and 3 classes lie equally near 2; 3 would be more than the values.
    QTest::newRow("two values: never more classes than values")
        << Lines({"0", "0.4"}) << QStringList() << u"0"_s << u"0.5"_s << 1;
    // n is the larger group's 8 (aim 4), not both groups' 16 (aim 5).
    QTest::newRow("two groups: the larger group's count")
        << Spread(8, 0, 1, 2) << Spread(8, 0.1, 0.9, 2) << u"0"_s << u"0.5"_s << 3;
    // Equal values have no reach to divide, so they get one class, one unit of the last needed
    // place wide. That place is the tenth although 2.50 is written with two, so the width is 0.1
    // and not 0.01.
    QTest::newRow("equal values with a decimal")
        << Lines({"2.50", "2.5", "2.5"}) << QStringList() << u"2.5"_s << u"0.1"_s << 1;
    // With whole values the unit is 1, and the first value is the value itself, not a rounded
    // multiple.
    QTest::newRow("equal whole values")
        << Lines({"7", "7"}) << QStringList() << u"7"_s << u"1"_s << 1;
    QTest::newRow("single negative hundredth")
        << Lines({"-0.03"}) << QStringList() << u"-0.03"_s << u"0.01"_s << 1;
    // Widths of 1e307 and more would take the last bound beyond the doubles,
    // and 5e306 the end of the empty class after it: no width gives two
    // classes or fewer, so the fewest there are.
    QTest::newRow("near the largest double")
        << Lines({"1e308", "1.7e308"}) << QStringList() << u"1E+308"_s << u"2E+306"_s << 36;
    // Past fixed digits' reach in the general form, as the table writes its
    // bounds, and typed in that form they read back as the same number.
    QTest::newRow("ten values around 1e300")
        << Lines({"1e300", "1.2e300", "1.5e300", "2e300", "2.3e300", "2.5e300", "3e300", "3.7e300",
                  "4e300", "4.6e300"})
        << QStringList() << u"1E+300"_s << u"1E+300"_s << 4;
    // The bounds pass exactly through zero: -1E+300 plus two widths of 5E+299 is 0. The largest
    // value sits on a bound and opens the fifth class.
    QTest::newRow("1e300 either side of zero")
        << Lines({"-1e300", "-8e299", "-5e299", "-2e299", "0", "1e299", "3e299", "5e299", "8e299",
                  "1e300"})
        << QStringList() << u"-1E+300"_s << u"5E+299"_s << 5;
    QTest::newRow("subnormal values")
        << Lines({"2.6e-323", "5e-323", "7.5e-323", "1e-322", "1.24e-322", "1.5e-322", "2e-322",
                  "2.5e-322", "3e-322", "3.5e-322"})
        << QStringList() << u"0"_s << u"5E-322"_s << 1;
    // Small magnitudes follow the same rule as ordinary numbers: the values reach over 7e-300, and
    // 7 / 2 = 3.5 gives 4 classes near the aim of 3.32.
    QTest::newRow("-1e-300") << Lines({"-1e-300", "-2e-300", "-3e-300", "-5e-300", "-8e-300"})
                             << QStringList() << u"-8E-300"_s << u"2E-300"_s << 4;
    // Four values aim at 3 classes. A width of 500000000000000 gives 2 and one of 200000000000000
    // gives 5, so the wider one is nearer.
    QTest::newRow("fifteen places, in fixed digits as always")
        << Lines({"100000000000000", "300000000000000", "600000000000000", "900000000000000"})
        << QStringList() << u"0"_s << u"500000000000000"_s << 2;
}

// Suggests fields and reads them back with the ordinary reader, so a suggestion that a pupil could
// not have typed would be refused here.
void CloserLookTest::suggestion() {
    QFETCH(QStringList, values);
    QFETCH(QStringList, second);
    QFETCH(QString, first);
    QFETCH(QString, width);
    QFETCH(int, classCount);
    std::vector<ValueGroup> groups{Group(values)};
    if (!second.isEmpty())
        groups.push_back(Group(second));
    const FieldTexts suggested = SuggestClasses(groups);
    QCOMPARE(suggested.firstValue, first);
    QCOMPARE(suggested.classWidth, width);
    // The reading uses the suggested texts and no hidden numbers, which shows that the texts alone
    // carry the classes.
    const FieldReading reading =
        ReadClassFields(suggested.firstValue, suggested.classWidth, groups);
    QVERIFY(reading.classes);
    QCOMPARE(reading.classes->classCount, classCount);
    QCOMPARE(reading.line, QString());
    // Typable: a sign and at most 21 characters, and what the main window's
    // run would write back for the same numbers.
    QVERIFY2(suggested.firstValue.size() <= 22, qPrintable(suggested.firstValue));
    QVERIFY2(suggested.classWidth.size() <= 22, qPrintable(suggested.classWidth));
    // Writing the numbers that were read must give the suggested text again, so the field does not
    // change its spelling after a run.
    QCOMPARE(FieldsOfRun(reading.classes->firstValue, reading.classes->classWidth).firstValue,
             first);
}

// Rows pair ordinary data with very large and very small data, so that the change of notation is
// checked together with what must not change.
void CloserLookTest::tablePastFixedDigits_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QStringList>("bounds"); // every lower bound, then the last upper one
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QString>("medianClass");
    QTest::addColumn<QString>("modes");
    // Written as they always were.
    QTest::newRow("heights") << Lines({"138.4", "142.0", "145.5", "149.9", "150.0", "152.3",
                                       "155.25", "160.0"})
                             << u"135"_s << u"10"_s
                             << QStringList{u"135"_s, u"145"_s, u"155"_s, u"165"_s}
                             << QStringList{u"140"_s, u"150"_s, u"160"_s} << u"145 ～ 155"_s
                             << u"150"_s;
    // The table is not asked to close its last class, so 100 opens 100 to 150. The counts are 3, 5
    // and 1, which makes 75 the mode, and the median 60 lies in 50 to 100.
    QTest::newRow("scores out of 100")
        << Lines({"0", "35", "48", "52", "60", "64", "67", "70", "100"}) << u"0"_s << u"50"_s
        << QStringList{u"0"_s, u"50"_s, u"100"_s, u"150"_s}
        << QStringList{u"25"_s, u"75"_s, u"125"_s} << u"50 ～ 100"_s << u"75"_s;
    // All bounds share the place that the width needs, so -8 and 2 are written -8.0 and 2.0. The
    // marks lie halfway and need a second place, as in -6.75.
    QTest::newRow("temperatures below zero")
        << Lines({"-7.8", "-3.5", "-1.2", "-0.05", "0.4"}) << u"-8"_s << u"2.5"_s
        << QStringList{u"-8.0"_s, u"-5.5"_s, u"-3.0"_s, u"-0.5"_s, u"2.0"_s}
        << QStringList{u"-6.75"_s, u"-4.25"_s, u"-1.75"_s, u"0.75"_s} << u"-3.0 ～ -0.5"_s
        << u"0.75"_s;
    // 0.3 lies on a bound and belongs to the class above it. Added up in doubles, 0.1 + 0.2 comes
    // out slightly above 0.3, which would put the value one class too low and change both the mode
    // and its count.
    QTest::newRow("steps of 0.1") << Lines({"0.1", "0.2", "0.3", "0.35"}) << u"0.1"_s << u"0.1"_s
                                  << QStringList{u"0.1"_s, u"0.2"_s, u"0.3"_s, u"0.4"_s}
                                  << QStringList{u"0.15"_s, u"0.25"_s, u"0.35"_s} << u"0.2 ～ 0.3"_s
                                  << u"0.35"_s;
    // The change of form falls inside one table: 500000000000000 has 15 places and stays in fixed
    // digits, while the next bound has 16 and becomes 1E+15.
    QTest::newRow("fifteen places, in fixed digits as always")
        << Lines({"100000000000000", "300000000000000", "600000000000000"}) << u"0"_s
        << u"500000000000000"_s << QStringList{u"0"_s, u"500000000000000"_s, u"1E+15"_s}
        << QStringList{u"250000000000000"_s, u"750000000000000"_s} << u"0 ～ 500000000000000"_s
        << u"250000000000000"_s;

    // Past the reach of fixed digits, as the representative values write them.
    QTest::newRow("ten values around 1e300")
        << Lines({"1e300", "1.2e300", "1.5e300", "2e300", "2.3e300", "2.5e300", "3e300", "3.7e300",
                  "4e300", "4.6e300"})
        << u"1E+300"_s << u"1E+300"_s
        << QStringList{u"1E+300"_s, u"2E+300"_s, u"3E+300"_s, u"4E+300"_s, u"5E+300"_s}
        << QStringList{u"1.5E+300"_s, u"2.5E+300"_s, u"3.5E+300"_s, u"4.5E+300"_s}
        << u"2E+300 ～ 3E+300"_s << u"1.5E+300、2.5E+300"_s;
    // Zero stays "0" between bounds written with exponents. The five classes count 2, 2, 3, 2 and
    // 1 values, so the mode is the third mark.
    QTest::newRow("1e300 either side of zero")
        << Lines({"-1e300", "-8e299", "-5e299", "-2e299", "0", "1e299", "3e299", "5e299", "8e299",
                  "1e300"})
        << u"-1E+300"_s << u"5E+299"_s
        << QStringList{u"-1E+300"_s, u"-5E+299"_s, u"0"_s, u"5E+299"_s, u"1E+300"_s, u"1.5E+300"_s}
        << QStringList{u"-7.5E+299"_s, u"-2.5E+299"_s, u"2.5E+299"_s, u"7.5E+299"_s, u"1.25E+300"_s}
        << u"0 ～ 5E+299"_s << u"2.5E+299"_s;
    // 5E-322 reads as the subnormal double 4.99006302299659E-322, whose
    // half no 15 digits hold.
    QTest::newRow("subnormal values")
        << Lines({"2.6e-323", "5e-323", "7.5e-323", "1e-322", "1.24e-322", "1.5e-322", "2e-322",
                  "2.5e-322", "3e-322", "3.5e-322"})
        << u"0"_s << u"5E-322"_s << QStringList{u"0"_s, u"4.99006302299659E-322"_s}
        << QStringList{u"約 2.4950315114983E-322"_s} << u"0 ～ 4.99006302299659E-322"_s
        << u"約 2.4950315114983E-322"_s;
    // Three values in three different classes, each counted once, so three marks are listed as
    // modes while the empty classes between them are left out.
    QTest::newRow("near the largest double")
        << Lines({"1e308", "1.2e308", "1.5e308"}) << u"1E+308"_s << u"1E+307"_s
        << QStringList{u"1E+308"_s,   u"1.1E+308"_s, u"1.2E+308"_s, u"1.3E+308"_s,
                       u"1.4E+308"_s, u"1.5E+308"_s, u"1.6E+308"_s}
        << QStringList{u"1.05E+308"_s, u"1.15E+308"_s, u"1.25E+308"_s,
                       u"1.35E+308"_s, u"1.45E+308"_s, u"1.55E+308"_s}
        << u"1.2E+308 ～ 1.3E+308"_s << u"1.05E+308、1.25E+308、1.55E+308"_s;
}

// Every bound and 階級値 of the table, and the representative values that
// write them, in fixed digits as long as the general form writes a number
// so, past that in the general form: never more than 「約 」, a sign and 21
// characters, and never a nan or an infinity.
void CloserLookTest::tablePastFixedDigits() {
    QFETCH(QStringList, values);
    QFETCH(QString, first);
    QFETCH(QString, width);
    QFETCH(QStringList, bounds);
    QFETCH(QStringList, marks);
    QFETCH(QString, medianClass);
    QFETCH(QString, modes);
    const ValueGroup group = Group(values);
    const FieldReading reading = ReadClassFields(first, width, {&group, 1});
    QVERIFY(reading.classes);
    const DetailedTable table =
        MakeDetailedTable(*reading.classes, {&group, 1}, RelativeDecimals::Two);
    QCOMPARE(table.classes.classCount, marks.size());
    // The lower bounds and the last upper one are all the edges of the classes, so this one list
    // covers the table's outline.
    QCOMPARE(table.lowerBounds + QStringList{table.upperBounds.back()}, bounds);
    // Each upper bound has to be the very text of the next lower bound, or one edge would be
    // written in two ways.
    QCOMPARE(table.upperBounds, bounds.mid(1));
    QCOMPARE(table.classMarks, marks);
    // Returns an empty text for an unknown name, which no row expects, so a renamed value fails
    // the comparison.
    const auto valueOf = [&](QStringView name) {
        for (const RepresentativeValue& value : table.groups.front().representativeValues)
            if (value.name == name)
                return value.text;
        return QString();
    };
    QCOMPARE(valueOf(u"中央値のある階級"), medianClass);
    QCOMPARE(valueOf(u"最頻値（度数分布表から）"), modes);
    // Collects the written numbers of the table in one list, so that a single loop can check the
    // rules that hold for each of them.
    QStringList written = table.lowerBounds + table.upperBounds + table.classMarks;
    for (const ClassLabel& label : table.classLabels)
        written << label.lower << label.upper;
    // The mode text may join several numbers with 「、」 and the class text joins two with 「～」. They
    // are taken apart first because the length limit is meant for one number.
    for (const RepresentativeValue& value : table.groups.front().representativeValues)
        for (const QString& part : value.text.split(u"、"_s))
            for (const QString& end : part.split(u" ～ "_s))
                written << end;
    for (const QString& text : written) {
        // 24 is the sum of 2 characters for 「約 」, 1 for a sign and 21 for the number.
        QVERIFY2(text.size() <= 24, qPrintable(text));
        QVERIFY2(!text.contains(u"nan"_s, Qt::CaseInsensitive), qPrintable(text));
        QVERIFY2(!text.contains(u"inf"_s, Qt::CaseInsensitive), qPrintable(text));
    }
}

// Numbers from a run are doubles: 0.1 + 0.2 is 0.30000000000000004 and has to appear as 0.3. 1e-5
// has to appear in fixed digits, where Qt's default number format would use an exponent.
void CloserLookTest::fieldsOfRun() {
    const FieldTexts fields = FieldsOfRun(0.1 + 0.2, 1e-5);
    QCOMPARE(fields.firstValue, u"0.3"_s);
    QCOMPARE(fields.classWidth, u"0.00001"_s);
    QCOMPARE(FieldsOfRun(-135, 2.5).firstValue, u"-135"_s);
    QCOMPARE(FieldsOfRun(-135, 2.5).classWidth, u"2.5"_s);
}

// The fields 145 and 5 already fit a first group reaching from 147 to 166. The rows add a second
// group inside, above and below those classes.
void CloserLookTest::fieldsForAnotherGroup_data() {
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("width");
    // 169 lies in the class from 165 to 170 that the first group already needs, so nothing has to
    // change.
    QTest::newRow("inside: kept") << Lines({"150", "151", "169"}) << u"145"_s << u"5"_s;
    // 172 adds the class from 170 to 175. Values above never force new fields in this way, as the
    // count of classes simply grows.
    QTest::newRow("above: kept, one class more") << Lines({"150", "172"}) << u"145"_s << u"5"_s;
    // 120 and 130 would fall below 145 and go uncounted, so the fields are suggested afresh: from
    // 120 in tens, 166 lies in the fifth class.
    QTest::newRow("below: suggested from both") << Lines({"120", "130"}) << u"120"_s << u"10"_s;
}

void CloserLookTest::fieldsForAnotherGroup() {
    QFETCH(QStringList, second);
    QFETCH(QString, first);
    QFETCH(QString, width);
    const std::array<ValueGroup, 2> groups{
        Group(Lines({"152", "155", "158", "161", "149", "163", "158", "155", "147", "166"})),
        Group(second)};
    const FieldTexts fields = FieldsForGroups({u"145"_s, u"5"_s}, groups);
    QCOMPARE(fields.firstValue, first);
    QCOMPARE(fields.classWidth, width);
}

// Widths step along 1, 2, 5 and their multiples by powers of ten. From any width, up is the next
// larger of these and down the next smaller, so 3 goes to 5 or 2 and does not have to be on the
// ladder itself.
void CloserLookTest::widthSteps_data() {
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("up");
    QTest::addColumn<QString>("down");
    QTest::newRow("3 between 2 and 5") << u"3"_s << u"5"_s << u"2"_s;
    // The ladder goes on across powers of ten: below 1 comes 0.5, and in the row for 5 the next
    // one up is 10.
    QTest::newRow("1") << u"1"_s << u"2"_s << u"0.5"_s;
    QTest::newRow("2") << u"2"_s << u"5"_s << u"1"_s;
    QTest::newRow("5 to 10") << u"5"_s << u"10"_s << u"2"_s;
    QTest::newRow("0.1") << u"0.1"_s << u"0.2"_s << u"0.05"_s;
    QTest::newRow("0.3") << u"0.3"_s << u"0.5"_s << u"0.2"_s;
    QTest::newRow("2.5") << u"2.5"_s << u"5"_s << u"2"_s;
    // The neighbours are found from the exact number. 9.99 must not be taken for 10 first, which
    // would send it up to 20.
    QTest::newRow("9.99") << u"9.99"_s << u"10"_s << u"5"_s;
    QTest::newRow("full-width 7") << u"７"_s << u"10"_s << u"5"_s;
    QTest::newRow("1000") << u"1000"_s << u"2000"_s << u"500"_s;
    QTest::newRow("fifteen places")
        << u"100000000000000"_s << u"200000000000000"_s << u"50000000000000"_s;
    // Past fixed digits' reach in the general form, as the table writes them.
    QTest::newRow("1e300") << u"1e300"_s << u"2E+300"_s << u"5E+299"_s;
    // A step up can leave fixed digits behind: twice 500000000000000 has 16 places and is written
    // 1E+15, while the step down keeps its digits.
    QTest::newRow("500000000000000 up to 1E+15")
        << u"500000000000000"_s << u"1E+15"_s << u"200000000000000"_s;
    // 3E-322 reads as the subnormal double 3.01380043963161E-322.
    QTest::newRow("3E-322") << u"3E-322"_s << u"5E-322"_s << u"2E-322"_s;
    QTest::newRow("1e-300") << u"1e-300"_s << u"2E-300"_s << u"5E-301"_s;
    // No width of zero or less has a place on the ladder, so these rows and the empty text expect
    // no result in either direction.
    QTest::newRow("zero: no step") << u"0"_s << u""_s << u""_s;
    QTest::newRow("negative: no step") << u"-2"_s << u""_s << u""_s;
    QTest::newRow("empty: no step") << u""_s << u""_s << u""_s;
}

// value_or turns an absent result into an empty text, so one column can state both kinds of row.
// The last line then tells an absent result from a present but empty one.
void CloserLookTest::widthSteps() {
    QFETCH(QString, width);
    QFETCH(QString, up);
    QFETCH(QString, down);
    QCOMPARE(SteppedClassWidth(width, Step::Up).value_or(QString()), up);
    QCOMPARE(SteppedClassWidth(width, Step::Down).value_or(QString()), down);
    QCOMPARE(SteppedClassWidth(width, Step::Up).has_value(), !up.isEmpty());
}

// The first value moves by one class width, up or down, and is not rounded to a multiple of it.
void CloserLookTest::firstValueSteps_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("up");
    QTest::addColumn<QString>("down");
    QTest::newRow("by a whole width") << u"135"_s << u"5"_s << u"140"_s << u"130"_s;
    // In doubles 0.1 + 0.2 is 0.30000000000000004; the step has to give the 0.3 that adding the
    // decimals gives.
    QTest::newRow("tenths stay exact") << u"0.1"_s << u"0.2"_s << u"0.3"_s << u"-0.1"_s;
    // Arriving at zero from below must give "0" without a minus sign or a spare decimal.
    QTest::newRow("through zero") << u"-0.5"_s << u"0.5"_s << u"0"_s << u"-1"_s;
    QTest::newRow("full-width") << u"１５０"_s << u"１０"_s << u"160"_s << u"140"_s;
    // Without a first value there is nothing to move, and in the next row a width of 0 gives no
    // distance to move by; both expect no result.
    QTest::newRow("no first value") << u""_s << u"5"_s << u""_s << u""_s;
    QTest::newRow("no width") << u"135"_s << u"0"_s << u""_s << u""_s;
    // Past fixed digits' reach in the general form, as the table writes them.
    QTest::newRow("1e300") << u"1E+300"_s << u"1E+300"_s << u"2E+300"_s << u"0"_s;
    QTest::newRow("through 1e15") << u"900000000000000"_s << u"100000000000000"_s << u"1E+15"_s
                                  << u"800000000000000"_s;
    QTest::newRow("-1e300") << u"-1E+300"_s << u"5E+299"_s << u"-5E+299"_s << u"-1.5E+300"_s;
    // 1.8E+308 is above the largest double, about 1.797E+308, so this sum cannot come from adding
    // doubles. The step writes the text, and judging it as a first value is left to
    // ReadClassFields.
    QTest::newRow("near the largest double")
        << u"1.7E+308"_s << u"1E+307"_s << u"1.8E+308"_s << u"1.6E+308"_s;
    QTest::newRow("tenths of 1e-300") << u"1E-300"_s << u"1E-301"_s << u"1.1E-300"_s << u"9E-301"_s;
}

void CloserLookTest::firstValueSteps() {
    QFETCH(QString, first);
    QFETCH(QString, width);
    QFETCH(QString, up);
    QFETCH(QString, down);
    QCOMPARE(SteppedFirstValue(first, width, Step::Up).value_or(QString()), up);
    QCOMPARE(SteppedFirstValue(first, width, Step::Down).value_or(QString()), down);
}

// Fixes the copied text to the character: cells divided by tabs, one line per class, the total, an
// empty line and then the 14 values.
void CloserLookTest::copyTextOfOneGroup() {
    const ValueGroup group =
        Group(Lines({"152", "155", "158", "161", "149", "163", "158", "155", "147", "166"}));
    const FieldReading reading = ReadClassFields(u"145", u"5", {&group, 1});
    QVERIFY(reading.classes);
    // Each line of the class part has seven cells, so the total row keeps empty ones: three before
    // the 10, which puts it under 度数, and two behind the 1.00.
    const QString expected = u"以上\t未満\t階級値\t度数\t相対度数\t累積度数\t累積相対度数\n"
                             "145\t150\t147.5\t2\t0.20\t2\t0.20\n"
                             "150\t155\t152.5\t1\t0.10\t3\t0.30\n"
                             "155\t160\t157.5\t4\t0.40\t7\t0.70\n"
                             "160\t165\t162.5\t2\t0.20\t9\t0.90\n"
                             "165\t170\t167.5\t1\t0.10\t10\t1.00\n"
                             "合計\t\t\t10\t1.00\t\t\n"
                             "\n"
                             "資料の個数\t10\n"
                             "最大値\t166\n"
                             "最小値\t147\n"
                             "範囲\t19\n"
                             "平均値（資料から）\t156.4\n"
                             "平均値（度数分布表から）\t157\n"
                             "中央値（資料から）\t156.5\n"
                             "中央値のある階級\t155 ～ 160\n"
                             "最頻値（度数分布表から）\t157.5\n"
                             "最頻値（資料から）\t155、158\n"
                             "第1四分位数\t152\n"
                             "第2四分位数（中央値）\t156.5\n"
                             "第3四分位数\t161\n"
                             "四分位範囲\t9\n"_s;
    QCOMPARE(TableCopyText(MakeDetailedTable(*reading.classes, {&group, 1}, RelativeDecimals::Two)),
             expected);
    // The three-decimal table is built from the same classes. Only the relative columns change,
    // 0.20 to 0.200, while bounds, marks and counts stay as they were.
    const QString three =
        TableCopyText(MakeDetailedTable(*reading.classes, {&group, 1}, RelativeDecimals::Three));
    QVERIFY(three.contains(u"145\t150\t147.5\t2\t0.200\t2\t0.200\n"_s));
    QVERIFY(three.contains(u"合計\t\t\t10\t1.000\t\t\n"_s));
}

// With two groups the column 累積度数 is dropped, so each group takes three columns behind the three
// for the class.
void CloserLookTest::copyTextOfTwoGroups() {
    const std::array<ValueGroup, 2> groups{
        Group(Lines({"152", "155", "158", "161", "149", "163", "158", "155", "147", "166"}),
              u"1組"_s),
        Group(Lines({"150", "160", "151"}), u"2組"_s)};
    const FieldReading reading = ReadClassFields(u"145", u"5", groups);
    QVERIFY(reading.classes);
    // The top line has nine cells like the lines below it, each name standing over its group's 度数.
    // In 2組 the value 160 lies on a bound and counts in 160 to 165, giving 2 / 3 and 1 / 3, shown
    // as 0.67 and 0.33.
    const QString expected =
        u"\t\t\t1組\t\t\t2組\t\t\n"
        "以上\t未満\t階級値\t度数\t相対度数\t累積相対度数\t度数\t相対度数\t累積相対度数\n"
        "145\t150\t147.5\t2\t0.20\t0.20\t0\t0.00\t0.00\n"
        "150\t155\t152.5\t1\t0.10\t0.30\t2\t0.67\t0.67\n"
        "155\t160\t157.5\t4\t0.40\t0.70\t0\t0.00\t0.67\n"
        "160\t165\t162.5\t2\t0.20\t0.90\t1\t0.33\t1.00\n"
        "165\t170\t167.5\t1\t0.10\t1.00\t0\t0.00\t1.00\n"
        "合計\t\t\t10\t1.00\t\t3\t1.00\t\n"
        "\n"
        "資料の個数\t10\t3\n"
        "最大値\t166\t160\n"
        "最小値\t147\t150\n"
        "範囲\t19\t10\n"
        "平均値（資料から）\t156.4\t約 153.7\n"
        "平均値（度数分布表から）\t157\t約 155.8\n"
        "中央値（資料から）\t156.5\t151\n"
        "中央値のある階級\t155 ～ 160\t150 ～ 155\n"
        "最頻値（度数分布表から）\t157.5\t152.5\n"
        "最頻値（資料から）\t155、158\tなし（どの値も1個ずつ）\n"
        "第1四分位数\t152\t150\n"
        "第2四分位数（中央値）\t156.5\t151\n"
        "第3四分位数\t161\t160\n"
        "四分位範囲\t9\t10\n"_s;
    QCOMPARE(TableCopyText(MakeDetailedTable(*reading.classes, groups, RelativeDecimals::Two)),
             expected);
}

// The scores reach exactly 100, a bound for widths 10 and 20. Open, the two 100s would have a
// class to themselves; closed, they join the class below and the table has one class fewer.
void CloserLookTest::closedLastClassOfScores_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QList<int>>("frequencies");
    QTest::addColumn<QStringList>("relative");
    QTest::addColumn<QString>("lastClass");
    QTest::addColumn<QString>("medianClass");
    // The last count is 5: 90, 92, 95 and both 100s. Its relative frequency 0.25 is worked out
    // from that merged count.
    QTest::newRow("width 10: the 100s join 90 to 100")
        << Scores() << u"10"_s << QList<int>{1, 0, 0, 1, 1, 1, 3, 4, 4, 5}
        << Lines({"0.05", "0.00", "0.00", "0.05", "0.05", "0.05", "0.15", "0.20", "0.20", "0.25"})
        << u"90以上100以下"_s << u"70以上80未満"_s;
    // With 20 the last class holds 80, 83, 85, 88, 90, 92, 95 and both 100s, 9 of the 20 values.
    QTest::newRow("width 20: the 100s join 80 to 100")
        << Scores() << u"20"_s << QList<int>{1, 1, 2, 7, 9}
        << Lines({"0.05", "0.05", "0.10", "0.35", "0.45"}) << u"80以上100以下"_s
        << u"60以上80未満"_s;
    // The median is the third value, 100, the closed upper bound itself. It has to be found in the
    // closed class although an upper bound is otherwise left out.
    QTest::newRow("median on 100 lies in the closed class")
        << Lines({"40", "90", "100", "100", "100"}) << u"20"_s << QList<int>{0, 0, 1, 0, 4}
        << Lines({"0.00", "0.00", "0.20", "0.00", "0.80"}) << u"80以上100以下"_s
        << u"80以上100以下"_s;
    // The median 77.5 lies halfway between the two values, in a class that counts none. The class
    // is found from the median's place and not from a count.
    QTest::newRow("only 100s above 90")
        << Lines({"55", "100"}) << u"10"_s << QList<int>{1, 0, 0, 0, 1}
        << Lines({"0.50", "0.00", "0.00", "0.00", "0.50"}) << u"90以上100以下"_s
        << u"70以上80未満"_s;
}

// Counted against the model and against the counts a teacher checks by hand.
void CloserLookTest::closedLastClassOfScores() {
    QFETCH(QStringList, values);
    QFETCH(QString, width);
    QFETCH(QList<int>, frequencies);
    QFETCH(QStringList, relative);
    QFETCH(QString, lastClass);
    QFETCH(QString, medianClass);
    const ValueGroup group = Group(values);
    // The row with two values starts at 50, which makes five classes from 50 to 100; the other
    // rows start at 0.
    const QString first = values.size() == 2 ? u"50"_s : u"0"_s;
    const FieldReading reading = ReadClassFields(first, width, {&group, 1});
    QVERIFY(reading.classes);
    // LastClassCanClose answers before any table is built. It has to agree with the
    // lastClassClosed flag of the table that was asked to close.
    QVERIFY(LastClassCanClose(*reading.classes, {&group, 1}));
    const DetailedTable table = MakeDetailedTable(
        *reading.classes, {&group, 1}, RelativeDecimals::Two, {true, ClassWriting::Words});
    QVERIFY(table.lastClassClosed);
    // The reading still holds the open count, because closing happens in the table and the reading
    // is left as it was.
    QCOMPARE(table.classes.classCount, reading.classes->classCount - 1);
    const GroupColumns& columns = table.groups.front();
    QCOMPARE(columns.frequencies, frequencies);
    QCOMPARE(columns.relativeFrequencies, relative);
    QCOMPARE(columns.cumulativeFrequencies.back(), int(values.size()));
    QCOMPARE(columns.cumulativeRelativeFrequencies.back(), u"1.00"_s);
    QCOMPARE(columns.total, int(values.size()));
    QCOMPARE(table.classLabels.back().whole(), lastClass);
    // The positions used for drawing have to end at the closed bound. An edge left over at the
    // next bound would draw the class that was merged away.
    QCOMPARE(table.boundPositions.back(), 100.0);
    QCOMPARE(table.classMarkPositions.size(), frequencies.size());
    QCOMPARE(columns.representativeValues[7].name, u"中央値のある階級"_s);
    QCOMPARE(columns.representativeValues[7].text, medianClass);
    QCOMPARE(LastClassNote(table), u"最後の階級は 100 をふくみます。"_s);

    // The same request goes to the model, so the cells not listed in the rows are covered too.
    const model::Table expected =
        model::Build(StdLines(values), Std(first), Std(width), 2, 0, -1, {true, true});
    const QString difference = Difference(table, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// The same closed table is copied in both writings; the rows hold the class part, and the 14
// values that follow are put together in the test.
void CloserLookTest::copyOfClosedLastClass_data() {
    QTest::addColumn<int>("writing");
    QTest::addColumn<QString>("classLines");
    // In this writing the two bounds are bare numbers under 以上 and 未満, so the last row looks like
    // the others. The note after the total is what says that 100 belongs to it.
    QTest::newRow("written ～: 以上 and 未満 as numbers, the note after 合計")
        << int(ClassWriting::Tilde)
        << u"以上\t未満\t階級値\t度数\t相対度数\t累積度数\t累積相対度数\n"
           "0\t20\t10\t1\t0.05\t1\t0.05\n"
           "20\t40\t30\t1\t0.05\t2\t0.10\n"
           "40\t60\t50\t2\t0.10\t4\t0.20\n"
           "60\t80\t70\t7\t0.35\t11\t0.55\n"
           "80\t100\t90\t9\t0.45\t20\t1.00\n"
           "合計\t\t\t20\t1.00\t\t\n"
           "最後の階級は 100 をふくみます。\n"
           "\n"_s;
    // The class takes one cell instead of two, so the total row has one empty cell fewer in front.
    // The last class already reads 以下, and the note is still written.
    QTest::newRow("in words: one column 階級")
        << int(ClassWriting::Words)
        << u"階級\t階級値\t度数\t相対度数\t累積度数\t累積相対度数\n"
           "0以上20未満\t10\t1\t0.05\t1\t0.05\n"
           "20以上40未満\t30\t1\t0.05\t2\t0.10\n"
           "40以上60未満\t50\t2\t0.10\t4\t0.20\n"
           "60以上80未満\t70\t7\t0.35\t11\t0.55\n"
           "80以上100以下\t90\t9\t0.45\t20\t1.00\n"
           "合計\t\t20\t1.00\t\t\n"
           "最後の階級は 100 をふくみます。\n"
           "\n"_s;
}

void CloserLookTest::copyOfClosedLastClass() {
    QFETCH(int, writing);
    QFETCH(QString, classLines);
    const ValueGroup group = Group(Scores());
    const FieldReading reading = ReadClassFields(u"0", u"20", {&group, 1});
    QVERIFY(reading.classes);
    const ClassWriting classWriting = static_cast<ClassWriting>(writing);
    // The median's class among the 14 values follows the writing chosen for the table, so the
    // expected text has to follow it too.
    const QString median = classWriting == ClassWriting::Words ? u"60以上80未満"_s : u"60 ～ 80"_s;
    // The two means differ: the scores sum to 1433, and 1433 / 20 = 71.65 is shown as 「約 71.7」,
    // while the marks give 1440 / 20 = 72 exactly.
    const QString expected = classLines +
                             u"資料の個数\t20\n"
                             "最大値\t100\n"
                             "最小値\t0\n"
                             "範囲\t100\n"
                             "平均値（資料から）\t約 71.7\n"
                             "平均値（度数分布表から）\t72\n"
                             "中央値（資料から）\t76.5\n"
                             "中央値のある階級\t"_s +
                             median +
                             u"\n"
                             "最頻値（度数分布表から）\t90\n"
                             "最頻値（資料から）\t100\n"
                             "第1四分位数\t62\n"
                             "第2四分位数（中央値）\t76.5\n"
                             "第3四分位数\t89\n"
                             "四分位範囲\t27\n"_s;
    QCOMPARE(TableCopyText(MakeDetailedTable(*reading.classes, {&group, 1}, RelativeDecimals::Two,
                                             {true, classWriting})),
             expected);
}

// Closing needs a last class that holds nothing above its lower bound and another class below it
// to join. Each row breaks one of these conditions.
void CloserLookTest::lastClassStaysOpen_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("secondGroup");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("width");
    // From 0 in tens, 99 lies inside the last class, 90 to 100, and no value stands on its upper
    // bound.
    QTest::newRow("largest 99 inside 90 to 100")
        << Lines({"12", "57", "99"}) << QStringList() << u"0"_s << u"10"_s;
    // From 5 the bounds end in 5, so 100 is an inner value of 95 to 105. A largest value of 100 is
    // not enough by itself.
    QTest::newRow("largest 100 inside 95 to 105")
        << Lines({"12", "57", "100"}) << QStringList() << u"5"_s << u"10"_s;
    // Both values start the only class. Closing would need a class below it to take them in.
    QTest::newRow("one class, none below it")
        << Lines({"100", "100"}) << QStringList() << u"100"_s << u"10"_s;
    // The first group alone could close at 100, but the classes are shared, and 105 lies above the
    // start of the last class.
    QTest::newRow("the other group reaches 105")
        << Lines({"12", "57", "100"}) << Lines({"40", "105"}) << u"0"_s << u"10"_s;
    // The value is above 100 by a millionth of a millionth. Treated as equal to the bound, it
    // would join a class whose upper end it exceeds.
    QTest::newRow("100 just above the bound at 15 digits")
        << Lines({"12", "57", "100.000000000001"}) << QStringList() << u"0"_s << u"10"_s;
}

// Asked to close, a table whose last class does not start at the largest
// value is the open one, cell for cell.
void CloserLookTest::lastClassStaysOpen() {
    QFETCH(QStringList, values);
    QFETCH(QStringList, secondGroup);
    QFETCH(QString, first);
    QFETCH(QString, width);
    std::vector<ValueGroup> groups{Group(values, u"1組"_s)};
    if (!secondGroup.isEmpty())
        groups.push_back(Group(secondGroup, u"2組"_s));
    const FieldReading reading = ReadClassFields(first, width, groups);
    QVERIFY(reading.classes);
    QVERIFY(!LastClassCanClose(*reading.classes, groups));
    // The open table is built without naming any options, so this also shows that the defaults
    // leave the last class open.
    const DetailedTable open = MakeDetailedTable(*reading.classes, groups, RelativeDecimals::Two);
    const DetailedTable asked =
        MakeDetailedTable(*reading.classes, groups, RelativeDecimals::Two, {true});
    QVERIFY(!asked.lastClassClosed);
    QCOMPARE(asked.classes.classCount, reading.classes->classCount);
    QCOMPARE(LastClassNote(asked), QString());
    // Comparing the copied text covers the cells and values at once, including the absence of the
    // note.
    QCOMPARE(TableCopyText(asked), TableCopyText(open));
}

// The rows list the five labels from 145 to 170. For an open table the test adds the sixth itself,
// the class that the value 170 starts.
void CloserLookTest::classWritings_data() {
    QTest::addColumn<int>("writing");
    QTest::addColumn<bool>("close");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("copiedFirstClass");
    QTest::addColumn<QString>("medianClass");
    QTest::newRow("～, as the window always wrote them")
        << int(ClassWriting::Tilde) << false
        << Lines({"145 ～ 150", "150 ～ 155", "155 ～ 160", "160 ～ 165", "165 ～ 170"})
        << u"145\t150\t147.5\t"_s << u"155 ～ 160"_s;
    QTest::newRow("in words") << int(ClassWriting::Words) << false
                              << Lines({"145以上150未満", "150以上155未満", "155以上160未満",
                                        "160以上165未満", "165以上170未満"})
                              << u"145以上150未満\t147.5\t"_s << u"155以上160未満"_s;
    QTest::newRow("～, closed: 165 ～ 170 and the note")
        << int(ClassWriting::Tilde) << true
        << Lines({"145 ～ 150", "150 ～ 155", "155 ～ 160", "160 ～ 165", "165 ～ 170"})
        << u"145\t150\t147.5\t"_s << u"155 ～ 160"_s;
    QTest::newRow("in words, closed")
        << int(ClassWriting::Words) << true
        << Lines({"145以上150未満", "150以上155未満", "155以上160未満", "160以上165未満",
                  "165以上170以下"})
        << u"145以上150未満\t147.5\t"_s << u"155以上160未満"_s;
}

// Heights whose largest, 170, starts a class of its own.
void CloserLookTest::classWritings() {
    // The row's int is turned back into ClassWriting below, and the same heights serve all four
    // combinations.
    QFETCH(int, writing);
    QFETCH(bool, close);
    QFETCH(QStringList, labels);
    QFETCH(QString, copiedFirstClass);
    QFETCH(QString, medianClass);
    const ValueGroup group =
        Group(Lines({"152", "155", "158", "161", "149", "163", "158", "155", "147", "170"}));
    const FieldReading reading = ReadClassFields(u"145", u"5", {&group, 1});
    QVERIFY(reading.classes);
    // 170 - 145 is exactly five widths, so the largest value stands on a bound and needs a sixth
    // class until the last one is closed.
    QCOMPARE(reading.classes->classCount, 6);
    const ClassWriting classWriting = static_cast<ClassWriting>(writing);
    const DetailedTable table = MakeDetailedTable(*reading.classes, {&group, 1},
                                                  RelativeDecimals::Two, {close, classWriting});
    QStringList written;
    for (const ClassLabel& label : table.classLabels)
        written.append(label.whole());
    if (!close)
        labels.append(classWriting == ClassWriting::Words ? u"170以上175未満"_s : u"170 ～ 175"_s);
    QCOMPARE(written, labels);
    // The drawn table sets the ends apart and puts ～ between them only in that writing.
    const ClassLabel& firstLabel = table.classLabels.front();
    // In words the two ends already carry 以上 and 未満, so the part between them is empty.
    QCOMPARE(firstLabel.between.isEmpty(), classWriting == ClassWriting::Words);
    QCOMPARE(table.groups.front().representativeValues[7].text, medianClass);
    const QString copy = TableCopyText(table);
    const QStringList lines = copy.split(u'\n');
    QVERIFY2(lines[1].startsWith(copiedFirstClass), qPrintable(lines[1]));
    QCOMPARE(copy.contains(u"最後の階級は 170 をふくみます。\n"_s), close);
    QCOMPARE(table.groups.front().frequencies.size(), close ? 5 : 6);
    // The last count is 1 either way: open, 170 is alone in 170 to 175; closed, it is the only
    // value in 165 to 170.
    QCOMPARE(table.groups.front().frequencies.back(), 1);
    QCOMPARE(table.groups.front().total, 10);
}

// The names stand over each group's first column, two columns in.
void CloserLookTest::copyOfTwoGroupsInWords() {
    // The largest value of both groups, 160, belongs to 2組 alone, and it closes the shared last
    // class for both of them.
    const std::array<ValueGroup, 2> groups{Group(Lines({"152", "155", "149"}), u"1組"_s),
                                           Group(Lines({"150", "160"}), u"2組"_s)};
    const FieldReading reading = ReadClassFields(u"145", u"5", groups);
    QVERIFY(reading.classes);
    const QString copy = TableCopyText(MakeDetailedTable(
        *reading.classes, groups, RelativeDecimals::Two, {true, ClassWriting::Words}));
    const QStringList lines = copy.split(u'\n');
    // Two tabs come before the first name because in words the class and its mark take two cells;
    // the ～ writing takes three.
    QCOMPARE(lines[0], u"\t\t1組\t\t\t2組\t\t"_s);
    QCOMPARE(lines[1],
             u"階級\t階級値\t度数\t相対度数\t累積相対度数\t度数\t相対度数\t累積相対度数"_s);
    QCOMPARE(lines[2], u"145以上150未満\t147.5\t1\t0.33\t0.33\t0\t0.00\t0.00"_s);
    // The closed class counts 155 for 1組 and 160 for 2組: one value each, but 1 / 3 and 1 / 2 of
    // their groups.
    QCOMPARE(lines[4], u"155以上160以下\t157.5\t1\t0.33\t1.00\t1\t0.50\t1.00"_s);
    QCOMPARE(lines[5], u"合計\t\t3\t1.00\t\t2\t1.00\t"_s);
    QCOMPARE(lines[6], u"最後の階級は 160 をふくみます。"_s);
}

// The top is the first multiple of the step at or above the highest bar, and the labels run from
// zero to the top with the decimals of the step.
void CloserLookTest::verticalScale_data() {
    QTest::addColumn<QList<int>>("frequencies");
    QTest::addColumn<bool>("relative");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("step");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("7 in steps of 1") << QList<int>{7, 3} << false << 7.0 << 1.0
                                     << Lines({"0", "1", "2", "3", "4", "5", "6", "7"});
    // Single steps would make 11 labels above zero. In twos, 11 lies between marks, so the scale
    // goes on to 12.
    QTest::newRow("11 in steps of 2")
        << QList<int>{11} << false << 12.0 << 2.0 << Lines({"0", "2", "4", "6", "8", "10", "12"});
    QTest::newRow("one value, never below 1")
        << QList<int>{1} << false << 1.0 << 1.0 << Lines({"0", "1"});
    // 199 in steps of 20 needs ten steps, up to 200.
    QTest::newRow("199 in steps of 20")
        << QList<int>{199} << false << 200.0 << 20.0
        << Lines({"0", "20", "40", "60", "80", "100", "120", "140", "160", "180", "200"});
    // The height is 7 of 10 values, so the scale ends exactly at the bar, at 0.7.
    QTest::newRow("0.7 in steps of 0.1")
        << QList<int>{7, 3} << true << 0.7 << 0.1
        << Lines({"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7"});
    // 4 of 10 is lower, so the steps are halved to 0.05 and the labels need two places.
    QTest::newRow("0.4 in steps of 0.05")
        << QList<int>{4, 3, 3} << true << 0.4 << 0.05
        << Lines({"0.00", "0.05", "0.10", "0.15", "0.20", "0.25", "0.30", "0.35", "0.40"});
    // 1 / 3 is 6.67 steps of 0.05, so seven steps are drawn and the scale ends at 0.35, a little
    // above the bars.
    QTest::newRow("one of three, top above the bar")
        << QList<int>{1, 1, 1} << true << 0.35 << 0.05
        << Lines({"0.00", "0.05", "0.10", "0.15", "0.20", "0.25", "0.30", "0.35"});
}

void CloserLookTest::verticalScale() {
    QFETCH(QList<int>, frequencies);
    QFETCH(bool, relative);
    QFETCH(double, top);
    QFETCH(double, step);
    QFETCH(QStringList, labels);
    // The table is filled by hand with nothing but counts and a total, which is all these two
    // scales need to give their results.
    DetailedTable table;
    GroupColumns group;
    group.frequencies = frequencies;
    // The total is the divisor of the relative heights; left at its starting value, 7 of 10 could
    // not come out as 0.7.
    for (const int frequency : frequencies)
        group.total += frequency;
    table.groups.append(group);
    const VerticalScale scale = relative ? RelativeScale(table) : CountScale(table);
    QCOMPARE(scale.top, top);
    QCOMPARE(scale.step, step);
    // One more label than steps, since zero has a label too.
    QCOMPARE(scale.stepCount, labels.size() - 1);
    QCOMPARE(scale.labels, labels);
}

void CloserLookTest::boxPlotNumbers() {
    // Sorted, these are 0.1, 0.1, 0.2 and 0.3: the halves give 0.1 and 0.25, and the median is
    // 0.15.
    const ValueGroup group = Group(Lines({"0.3", "0.1", "0.2", "0.1"}));
    const FieldReading reading = ReadClassFields(u"0", u"0.1", {&group, 1});
    QVERIFY(reading.classes);
    const DetailedTable table =
        MakeDetailedTable(*reading.classes, {&group, 1}, RelativeDecimals::Two);
    const GroupNumbers& numbers = table.groups.front().numbers;
    QCOMPARE(numbers.minimum, 0.1);
    QCOMPARE(numbers.firstQuartile, 0.1);
    QCOMPARE(numbers.median, 0.15);
    QCOMPARE(numbers.thirdQuartile, 0.25);
    QCOMPARE(numbers.maximum, 0.3);
    const QList<ValueMarker>& markers = table.groups.front().markers;
    QCOMPARE(markers.size(), 3);
    // The markers come in a fixed order: mean, median, mode. The mean is 0.7 / 4 = 0.175.
    QCOMPARE(markers[0].value, MarkedValue::Mean);
    QCOMPARE(markers[0].places, QList<double>{0.175});
    QCOMPARE(markers[1].value, MarkedValue::Median);
    QCOMPARE(markers[1].places, QList<double>{0.15});
    QCOMPARE(markers[2].value, MarkedValue::Mode);
    // The mode marker reads the table: the class from 0.1 to 0.2 has two values, so it stands at
    // the mark 0.15 and not at 0.1, the most frequent value of the data. places is a list because
    // classes can tie.
    QCOMPARE(markers[2].places, QList<double>{0.15});
    // 0.3 lies on a bound and starts the fourth class, so there are four lower bounds, and 0 is
    // written with the one place of the width.
    QCOMPARE(table.lowerBounds, Lines({"0.0", "0.1", "0.2", "0.3"}));
    QCOMPARE(table.classMarks, Lines({"0.05", "0.15", "0.25", "0.35"}));
}

// 「1e400」 reads as an infinity, which the main window counts nowhere and
// which would make every mean infinite.
void CloserLookTest::valuesThatAreNotFinite() {
    const QStringList lines = Lines({"1", "1e400", "３", "-1e400"});
    const ValueGroup group = Group(lines);
    // Both infinities are dropped and the full-width 3 is kept, so two of the four lines count as
    // data.
    QCOMPARE(group.sortedValues(), (QList<double>{1, 3}));
    const FieldReading reading = ReadClassFields(u"0", u"1", {&group, 1});
    QVERIFY(reading.classes);
    // The largest finite value, 3, decides the count: 3 / 1 and one more make 4 classes.
    QCOMPARE(reading.classes->classCount, 4);
    // -1e400 is not reported as lying below the first value, since it is not among the group's
    // values at all.
    QCOMPARE(reading.line, QString());
    const DetailedTable table =
        MakeDetailedTable(*reading.classes, {&group, 1}, RelativeDecimals::Two);
    // The main window's MaxValue is the infinity, so its own run would refuse;
    // on the same four classes it counts the same.
    const auto state = std::make_unique<AnalysisState>();
    LoadValues(*state, lines);
    // The three settings are given by hand, where MainWindowCounts would work out the class count
    // from MaxValue.
    state->FirstValue = 0;
    state->ClassWidth = 1;
    state->ClassCount = 4;
    CountLoadedValues(*state);
    // Only the first four entries belong to the classes in use.
    QCOMPARE(table.groups.front().frequencies,
             (QList<int>{state->Frequencies.begin(), state->Frequencies.begin() + 4}));
    // The infinities are missing from the total, from the number of data, 2, and from the mean, (1
    // + 3) / 2 = 2.
    QCOMPARE(table.groups.front().total, 2);
    QCOMPARE(table.groups.front().representativeValues[0].text, u"2"_s);
    QCOMPARE(table.groups.front().representativeValues[4].text, u"2"_s);
}

// A first value above every value of the second group (typed after it was
// added) leaves that group's table columns without relative frequencies.
void CloserLookTest::groupWithNoValueInTheClasses() {
    // The classes from 10 fit the first group, while 1, 2 and 2 of the second all lie below them.
    const std::array<ValueGroup, 2> groups{Group(Lines({"10", "12"}), u"1組"_s),
                                           Group(Lines({"1", "2", "2"}), u"2組"_s)};
    const FieldReading reading = ReadClassFields(u"10", u"1", groups);
    QVERIFY(reading.classes);
    // The line counts over all groups together, and the 3 here come from the second group alone.
    QCOMPARE(reading.line, u"最初の値より小さい資料が 3 個あります。"_s);
    const DetailedTable table = MakeDetailedTable(*reading.classes, groups, RelativeDecimals::Two);
    const GroupColumns& second = table.groups[1];
    QCOMPARE(second.total, 0);
    QCOMPARE(second.belowFirstValue, 3);
    // With a total of 0 there is nothing to divide by, so the three cells are empty rather than
    // 0.00, which would claim a frequency.
    QCOMPARE(second.relativeFrequencies, (QStringList{{}, {}, {}}));
    // What is read from the table is empty too, while the next lines show that what is read from
    // the data stays, such as the mode 2.
    QCOMPARE(second.representativeValues[5].text, QString()); // 平均値（度数分布表から）
    QCOMPARE(second.representativeValues[7].text, QString()); // 中央値のある階級
    QCOMPARE(second.representativeValues[9].text, u"2"_s);    // 最頻値（資料から）
    // The markers that read the values stand; the one that reads the table has no place.
    QCOMPARE(second.markers.size(), 3);
    // The place is the unrounded mean 5 / 3, not the rounded number that the text shows.
    QCOMPARE(second.markers[0].places, QList<double>{5.0 / 3});
    QCOMPARE(second.markers[1].places, QList<double>{2});
    // An empty list of places stands for a marker that is not drawn. The marker itself stays, so
    // the order of the three holds for each group.
    QCOMPARE(second.markers[2].places, QList<double>());
    QCOMPARE(second.representativeValues[11].text, u"2"_s); // 第2四分位数（中央値）
    // The first group has 1 of 2 values in two classes, hence 0.5. The empty group must not
    // disturb the top through a division by its total of 0.
    QCOMPARE(RelativeScale(table).top, 0.5);
}

// Counts that no value between the bounds stands for, as bounds beyond the
// doubles once gave: what reads the table is left empty, the rest stands.
void CloserLookTest::countsWithoutAValueBetweenTheBounds() {
    // 5 and 6 lie outside the one class from 0 to 1 set up below, although that class claims to
    // count two values.
    const ValueGroup group = Group(Lines({"5", "6"}));
    const QList<ClassLabel> labels{{u"0"_s, u" ～ "_s, u"1"_s}};
    const QStringList marks{u"0.5"_s};
    CountedClasses classes;
    // The classes are filled by hand because counts and values that contradict each other cannot
    // be reached through the fields. One class needs two bounds.
    classes.bounds = {Exact(0), Exact(1)};
    classes.classMarks = {Fraction(1, 2)};
    // Labels and mark texts are held by pointer, so both lists have to outlive classes; they are
    // locals declared before it.
    classes.classLabels = &labels;
    classes.classMarkTexts = &marks;
    // The count and the total agree with each other, so the contradiction can be noticed only
    // against the values.
    classes.frequencies = {2};
    classes.total = 2;
    GroupColumns columns;
    AddRepresentativeValues(group.summary(), classes, columns);
    // All 14 entries are present even when some are empty, which keeps the fixed positions used
    // throughout these tests valid.
    QCOMPARE(columns.representativeValues.size(), 14);
    QCOMPARE(columns.representativeValues[1].text, u"6"_s);    // 最大値
    QCOMPARE(columns.representativeValues[5].text, QString()); // 平均値（度数分布表から）
    QCOMPARE(columns.representativeValues[7].text, QString()); // 中央値のある階級
    QCOMPARE(columns.representativeValues[8].text, QString()); // 最頻値（度数分布表から）
    // With no mode from the table, its marker has no place to stand.
    QCOMPARE(columns.markers[2].places, QList<double>());
    QCOMPARE(columns.representativeValues[6].text, u"5.5"_s); // 中央値（資料から）
}

// Provides a main function with a QCoreApplication and no GUI, so the tests run without a display.
// The moc file is included below it because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_GUILESS_MAIN(CloserLookTest)
#include "tst_closerlook.moc"
