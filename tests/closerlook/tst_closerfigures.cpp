/*
 * Checks two views of the same data: the cumulative polygon with its quartile readings, and the
 * sorted list with the quartiles' positions. For the polygon, values and two class fields go
 * through ReadClassFields and MakeDetailedTable to CumulativePolygonOf; for the list, a ValueGroup
 * goes straight into SortedValues. Random data is compared with the exact model, or with the
 * table's own quartile rows. Hand-worked rows pin down flat stretches of the polygon, small
 * counts, ties and numbers too long for fixed digits.
 */
#include "analysisstate.h"
#include "closerlook.h"
#include "countingstate.h"
#include "cumulativepolygon.h"
#include "exactmodel.h"
#include "sortedvalues.h"

#include <memory>
#include <QRandomGenerator>
#include <QTest>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The state only serves to load the lines and ends with this call; the group returned has to stand
// without it.
ValueGroup Group(const QStringList& valueLines, const QString& name = {}) {
    const auto state = std::make_unique<AnalysisState>();
    LoadValues(*state, valueLines);
    return ValueGroup(*state, name);
}

// ReadClassFields can refuse the fields, and then classes is empty and must not be dereferenced.
// This function returns a table, so it can't use QVERIFY, which returns nothing; qFatal ends the
// whole run instead.
DetailedTable TableOf(const ValueGroup& group, const QString& first, const QString& width) {
    const FieldReading reading = ReadClassFields(first, width, {&group, 1});
    if (!reading.classes)
        qFatal("fields %s %s refused", qPrintable(first), qPrintable(width));
    return MakeDetailedTable(*reading.classes, {&group, 1}, RelativeDecimals::Two);
}

// Enough decimals to tell a reading from another; a reading need not terminate.
QString Text(const mpq_class& value) {
    // Used only in a failure message, never in a comparison, so rounding to six decimals can't
    // hide a difference.
    return QString::fromStdString(model::Fixed(value, 6));
}

// count values of one decimal between low and low + span tenths, many ties.
QStringList RandomTenths(QRandomGenerator& random, int count, int low, int span) {
    // Whole tenths are split into quotient and remainder, so 1523 becomes 152.3 without passing
    // through a double. This holds for non-negative tenths only: -15 would give the parts -1 and
    // -5. The callers start at 1000 or more.
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        const int tenths = low + random.bounded(span + 1);
        lines.append(QString::number(tenths / 10) + u'.' + QString::number(tenths % 10));
    }
    return lines;
}

std::vector<std::string> Texts(const QStringList& lines) {
    std::vector<std::string> texts;
    for (const QString& line : lines)
        texts.push_back(line.toStdString());
    return texts;
}

// An absent row gives the text "missing", so the comparison fails with a readable value.
QString RowText(const GroupColumns& group, const QString& name) {
    for (const RepresentativeValue& value : group.representativeValues)
        if (value.name == name)
            return value.text;
    return u"missing"_s;
}

} // namespace

// Slots ending in _data supply the rows for the slot of the same name without that ending; the
// others run once.
class CloserFiguresTest : public QObject {
    Q_OBJECT

private slots:
    void polygonMatchesExactModel();
    void polygonReadings_data();
    void polygonReadings();
    void polygonWithoutValuesInTheClasses();
    void sortedPositions_data();
    void sortedPositions();
    void sortedQuartilesAreTheWindows();
    void sortedTexts();
    void sortedValuesPastFixedDigits_data();
    void sortedValuesPastFixedDigits();
    void sortedCopyText();
};

// Random tenths on random classes, some values below the first value: every
// corner and every reading as the model's polygon gives them.
void CloserFiguresTest::polygonMatchesExactModel() {
    QRandomGenerator random(2801);
    int readings = 0;
    for (int set = 0; set < 300; ++set) {
        // In tenths, so the lowest possible value lies between 100.0 and 149.9. The spans used
        // below reach 0, 0.8, 6 or 40 above it; a span of 0 makes all values equal.
        const int low = 1000 + random.bounded(500);
        const QStringList lines = RandomTenths(random, 1 + random.bounded(199), low,
                                               std::array{0, 8, 60, 400}[random.bounded(4)]);
        const ValueGroup group = Group(lines);
        const double smallest = group.sortedValues().front();
        const double largest = group.sortedValues().back();
        // The first class starts at a whole number at or up to two below the smallest value, and
        // in one set of five it is moved up by 1. For 123.4 this gives 121 to 124, and only 124
        // leaves values below the classes.
        const QString first = QString::number(std::floor(smallest) - random.bounded(3) +
                                              (random.bounded(5) == 0 ? 1 : 0));
        const QString width =
            std::array{u"0.5"_s, u"1"_s, u"2"_s, u"2.5"_s, u"5"_s, u"10"_s}[random.bounded(6)];
        const FieldReading reading = ReadClassFields(first, width, {&group, 1});
        // Sets whose fields are refused, or whose values all lie below the first class, are passed
        // over. The count checked at the end keeps this from emptying the test.
        if (!reading.classes || largest < first.toDouble())
            continue;
        const DetailedTable table =
            MakeDetailedTable(*reading.classes, {&group, 1}, RelativeDecimals::Two);
        const model::Table expected =
            model::Build(Texts(lines), first.toStdString(), width.toStdString(), 2);
        const CumulativePolygon polygon = CumulativePolygonOf(table, 0);
        // Holds the fields and all values, so a failure message contains what is needed to repeat
        // the set.
        const QByteArray context = (first + u' ' + width + u": "_s + lines.join(u' ')).toUtf8();

        // The polygon has a corner at the start of the first class and one at the end of each
        // class, hence one more than there are classes.
        QCOMPARE(polygon.vertices.size(), qsizetype(expected.classCount + 1));
        if (expected.total == 0) {
            QVERIFY2(polygon.readings.isEmpty(), context.constData());
            continue;
        }
        const model::Polygon model = model::PolygonOf(expected);
        for (qsizetype k = 0; k < polygon.vertices.size(); ++k) {
            const CumulativeVertex& vertex = polygon.vertices[k];
            mpq_class level(vertex.cumulativeFrequency, vertex.total);
            // GMP compares rationals correctly only in lowest terms, and the constructor doesn't
            // reduce: 2/4 has to become 1/2 first.
            level.canonicalize();
            // The fraction is compared exactly before the doubles, so a wrong count shows up even
            // if the rounded level would look right.
            QVERIFY2(level == model.levels[k], context.constData());
            QCOMPARE(vertex.level, model.levels[k].get_d());
            QCOMPARE(vertex.place, model.bounds[k].get_d());
        }
        QCOMPARE(polygon.readings.size(), 3);
        const int decimals = table.valueDecimals;
        for (int q = 0; q < 3; ++q) {
            const QuartileReading& read = polygon.readings[q];
            QVERIFY2(read.readText.toStdString() == model::Shown(model.read[q], decimals),
                     qPrintable(read.readText + u" ≠ "_s + Text(model.read[q]) + u' ' +
                                QString::fromUtf8(context)));
            // The place is a double for drawing, so a small tolerance is enough; the text above is
            // compared exactly.
            QVERIFY(qAbs(read.place - model.read[q].get_d()) < 1e-9);
            ++readings;
        }
        // The exact quartiles come from all the lines and don't depend on the classes, unlike the
        // readings, which change with the first value and the width.
        const model::Quartiles exact = model::QuartilesOf([&] {
            std::vector<mpq_class> values;
            for (const QString& line : lines)
                values.push_back(model::Parse(line.toStdString()));
            return values;
        }());
        // The polygon lists the first quartile, the median and the third. SortedValues puts the
        // median first, so an index must not be carried from one to the other.
        QCOMPARE(polygon.readings[0].exactText.toStdString(), model::Written(exact.q1, decimals));
        QCOMPARE(polygon.readings[1].exactText.toStdString(), model::Written(exact.q2, decimals));
        QCOMPARE(polygon.readings[2].exactText.toStdString(), model::Written(exact.q3, decimals));
    }
    // Each set that is compared in full adds three, so more than 500 means at least 167 of the 300
    // sets got through.
    QVERIFY(readings > 500);
}

void CloserFiguresTest::polygonReadings_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QStringList>("read"); // 第1四分位数, 中央値, 第3四分位数
    QTest::addColumn<QStringList>("exact");
    // A class includes its lower bound, so the counts are 1, 2 and 1 and the levels 0.25, 0.75 and
    // 1 at 2, 4 and 6. The quarters fall on corners, and 0.5 is halfway from 2 to 4.
    QTest::newRow("levels on the corners and within a class")
        << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s} << u"0"_s << u"2"_s
        << QStringList{u"2"_s, u"3"_s, u"4"_s} << QStringList{u"1.5"_s, u"2.5"_s, u"3.5"_s};
    // The levels are 1/3 at 1 and 1 at 2. The quarter lies at 0.75 and is shown as 約 0.8, the half
    // at 1.25 and the three quarters at 1.625: whole numbers as data allow one decimal.
    QTest::newRow("readings that need more decimals than the values have")
        << QStringList{u"0"_s, u"1"_s, u"1"_s} << u"0"_s << u"1"_s
        << QStringList{u"約 0.8"_s, u"約 1.3"_s, u"約 1.6"_s}
        << QStringList{u"0"_s, u"1"_s, u"1"_s};
    // The level is 0.5 from 2 to 4, so every place between them would do for the median. The
    // reading takes the first, 2, while the data's own median is 3.
    QTest::newRow("an empty class leaves the polygon flat: the first place at the level")
        << QStringList{u"1"_s, u"1"_s, u"5"_s, u"5"_s} << u"0"_s << u"2"_s
        << QStringList{u"1"_s, u"2"_s, u"5"_s} << QStringList{u"1"_s, u"3"_s, u"5"_s};
    // Seven values with two in the first class put the quarter at 1.75 values, so 145 + 5 × 1.75 /
    // 2 = 149.375, shown as 約 149.38. The median is 150 + 5 × 1.5 / 2 = 153.75, which needs no
    // 「約」.
    QTest::newRow("tenths read to hundredths")
        << QStringList{u"148.2"_s, u"149.1"_s, u"152.3"_s, u"153.9"_s,
                       u"156.0"_s, u"158.8"_s, u"161.4"_s}
        << u"145"_s << u"5"_s << QStringList{u"約 149.38"_s, u"153.75"_s, u"約 158.13"_s}
        << QStringList{u"149.1"_s, u"153.9"_s, u"158.8"_s};
}

void CloserFiguresTest::polygonReadings() {
    QFETCH(QStringList, values);
    QFETCH(QString, first);
    QFETCH(QString, width);
    QFETCH(QStringList, read);
    QFETCH(QStringList, exact);
    const ValueGroup group = Group(values);
    // The table is a temporary that ends with this statement, so the polygon must not keep
    // anything that points into it.
    const CumulativePolygon polygon = CumulativePolygonOf(TableOf(group, first, width), 0);
    QCOMPARE(polygon.readings.size(), 3);
    const QStringList names{u"第1四分位数"_s, u"中央値"_s, u"第3四分位数"_s};
    for (int q = 0; q < 3; ++q) {
        QCOMPARE(polygon.readings[q].name, names[q]);
        // 0.25, 0.5 and 0.75 are exact in binary, so no rounding comes into this comparison.
        QCOMPARE(polygon.readings[q].level, 0.25 * (q + 1));
        QCOMPARE(polygon.readings[q].readText, read[q]);
        QCOMPARE(polygon.readings[q].exactText, exact[q]);
    }
}

// Every value below the first value: the polygon lies on 0 and reads nothing.
void CloserFiguresTest::polygonWithoutValuesInTheClasses() {
    const ValueGroup low = Group({u"1"_s, u"2"_s});
    const ValueGroup high = Group({u"10"_s, u"12"_s});
    const std::array<ValueGroup, 2> groups{low, high};
    // Both groups share one set of classes. From 10 in steps of 1 up to the largest value, 12,
    // there are three classes and so four corners, for the group without values in them as well.
    const FieldReading reading = ReadClassFields(u"10", u"1", groups);
    QVERIFY(reading.classes);
    const DetailedTable table = MakeDetailedTable(*reading.classes, groups, RelativeDecimals::Two);
    const CumulativePolygon polygon = CumulativePolygonOf(table, 0);
    QCOMPARE(polygon.vertices.size(), 4);
    for (const CumulativeVertex& vertex : polygon.vertices)
        QCOMPARE(vertex.level, 0.0);
    QVERIFY(polygon.readings.isEmpty());
    // The same table gives the second group a polygon that reaches 1, so the flat one comes from
    // the first group's values and not from the classes.
    QCOMPARE(CumulativePolygonOf(table, 1).vertices.back().level, 1.0);
    QCOMPARE(CumulativePolygonOf(table, 1).readings.size(), 3);
}

void CloserFiguresTest::sortedPositions_data() {
    QTest::addColumn<int>("count");
    // The quartiles' 1-based positions: median, 第1, 第3, each "a" or "a-b".
    QTest::addColumn<QStringList>("positions");
    // L, M (set apart) or U per position.
    QTest::addColumn<QString>("halves");
    // With a single value there are no halves to take a median of, so all three quartiles fall
    // back on that value.
    QTest::newRow("1: all three quartiles") << 1 << QStringList{u"1"_s, u"1"_s, u"1"_s} << u"M"_s;
    QTest::newRow("2") << 2 << QStringList{u"1-2"_s, u"1"_s, u"2"_s} << u"LU"_s;
    QTest::newRow("3") << 3 << QStringList{u"2"_s, u"1"_s, u"3"_s} << u"LMU"_s;
    QTest::newRow("4") << 4 << QStringList{u"2-3"_s, u"1-2"_s, u"3-4"_s} << u"LLUU"_s;
    // An odd count sets the middle value apart, leaving halves of three whose middles are the 2nd
    // and the 6th.
    QTest::newRow("7") << 7 << QStringList{u"4"_s, u"2"_s, u"6"_s} << u"LLLMUUU"_s;
    QTest::newRow("8") << 8 << QStringList{u"4-5"_s, u"2-3"_s, u"6-7"_s} << u"LLLLUUUU"_s;
    // Without the 5th value the halves have four values each, so both outer quartiles are means of
    // two neighbours.
    QTest::newRow("9") << 9 << QStringList{u"5"_s, u"2-3"_s, u"7-8"_s} << u"LLLLMUUUU"_s;
    QTest::newRow("10") << 10 << QStringList{u"5-6"_s, u"3"_s, u"8"_s} << u"LLLLLUUUUU"_s;
    QTest::newRow("40") << 40 << QStringList{u"20-21"_s, u"10-11"_s, u"30-31"_s}
                        << QString(20, u'L') + QString(20, u'U');
}

// The positions depend on the count alone; ties on the cut between the
// halves (every value 7) change none of them.
void CloserFiguresTest::sortedPositions() {
    QFETCH(int, count);
    QFETCH(QStringList, positions);
    QFETCH(QString, halves);
    for (const bool ties : {false, true}) {
        QStringList lines;
        // Without ties the lines run from count down to 1, the reverse of the sorted order, so the
        // sorting is tested too.
        for (int i = 0; i < count; ++i)
            lines.append(ties ? u"7"_s : QString::number(count - i));
        // The group passed in is a temporary, so SortedValues must keep its own copy of what it
        // shows.
        const SortedValues sorted(Group(lines), 0);
        QCOMPARE(sorted.count(), count);
        QStringList got;
        for (const QuartilePosition& quartile : sorted.quartiles())
            got.append(quartile.firstPosition == quartile.lastPosition
                           ? QString::number(quartile.firstPosition)
                           : u"%1-%2"_s.arg(quartile.firstPosition).arg(quartile.lastPosition));
        QCOMPARE(got, positions);
        QString gotHalves;
        // halfOf takes an index from 0, whereas the quartiles' positions count from 1. Its result
        // is used as an index into LMU, so the order of the enumerators matters.
        for (int i = 0; i < count; ++i)
            gotHalves += u"LMU"_s[static_cast<int>(sorted.halfOf(i))];
        QCOMPARE(gotHalves, halves);
        // Smallest first, whatever the file's order.
        if (!ties && count > 1)
            QCOMPARE(sorted.valueText(0), u"1"_s);
    }
}

// The values beside the positions are the window's own quartiles.
void CloserFiguresTest::sortedQuartilesAreTheWindows() {
    QRandomGenerator random(2802);
    for (int set = 0; set < 200; ++set) {
        const QStringList lines = RandomTenths(random, 1 + random.bounded(199), 1400,
                                               std::array{0, 5, 80, 300}[random.bounded(4)]);
        const ValueGroup group = Group(lines);
        const DetailedTable table = TableOf(group, u"140"_s, u"5"_s);
        // The table's own number of decimals is passed on, because the two sides are compared as
        // text and would differ if they rounded differently.
        const SortedValues sorted(group, table.valueDecimals);
        const GroupColumns& columns = table.groups.front();
        // The order in SortedValues is median, first quartile, third quartile.
        QCOMPARE(sorted.quartiles()[0].value, RowText(columns, u"第2四分位数（中央値）"_s));
        QCOMPARE(sorted.quartiles()[1].value, RowText(columns, u"第1四分位数"_s));
        QCOMPARE(sorted.quartiles()[2].value, RowText(columns, u"第3四分位数"_s));
    }
}

// 40 heights whose 10th and 11th, 20th and 21st values are 148.9 and 149.0,
// 153.3 and 153.4, and the 30th and 31st 162 and 163; without the last, 39
// of them, the quartiles fall on one position each.
void CloserFiguresTest::sortedTexts() {
    QStringList heights;
    // The heights are appended in ascending order, so each one's position can be counted here:
    // these nine take 1 to 9, and the two after them 10 and 11.
    for (int i = 0; i < 9; ++i)
        heights.append(QString::number(140 + i * 0.5, 'f', 1));
    heights << u"148.9"_s << u"149.0"_s;
    // Positions 12 to 19, from 149.5 to 153.0, followed by the pair at 20 and 21.
    for (int i = 0; i < 8; ++i)
        heights.append(QString::number(149.5 + i * 0.5, 'f', 1));
    heights << u"153.3"_s << u"153.4"_s;
    // Positions 22 to 40, from 154 to 172, which puts 162 at 30 and 163 at 31.
    for (int i = 0; i < 19; ++i)
        heights.append(QString::number(154 + i));
    QCOMPARE(heights.size(), 40);
    const ValueGroup forty = Group(heights, u"1組"_s);
    const SortedValues even(forty, 1);
    QCOMPARE(even.groupName(), u"1組"_s);
    QCOMPARE(even.quartiles()[0].line(),
             u"第2四分位数（中央値）：20番目と21番目の値の平均 153.35"_s);
    QCOMPARE(even.quartiles()[1].line(), u"第1四分位数：10番目と11番目の値の平均 148.95"_s);
    QCOMPARE(even.quartiles()[2].line(), u"第3四分位数：30番目と31番目の値の平均 162.5"_s);
    // The argument counts from 0 and the text from 1.
    QCOMPARE(SortedValues::positionText(9), u"10番目"_s);
    // A value in the list is written in its shortest form, so 149.0 loses its zero, while a
    // quartile's line keeps the data's decimals, as in 162.0 below.
    QCOMPARE(even.valueText(10), u"149"_s);

    // With 39 values the 20th stands alone between halves of nineteen, whose middles are the 10th
    // and the 30th.
    heights.removeLast();
    const SortedValues odd(Group(heights), 1);
    QCOMPARE(odd.quartiles()[0].line(), u"第2四分位数（中央値）：20番目の値 153.3"_s);
    QCOMPARE(odd.quartiles()[1].line(), u"第1四分位数：10番目の値 148.9"_s);
    // With the data's one decimal, as the table's row writes it.
    QCOMPARE(odd.quartiles()[2].line(), u"第3四分位数：30番目の値 162.0"_s);
    QCOMPARE(odd.halfOf(19), SortedHalf::Middle);
    QCOMPARE(SortedHalfText(odd.halfOf(18)), u"前半"_s);
    QCOMPARE(SortedHalfText(odd.halfOf(20)), u"後半"_s);
}

void CloserFiguresTest::sortedValuesPastFixedDigits_data() {
    QTest::addColumn<QStringList>("values");
    // In order, as the list writes them.
    QTest::addColumn<QStringList>("texts");
    // Written as they always were.
    QTest::newRow("heights") << QStringList{u"152.3"_s, u"148.9"_s, u"160.0"_s, u"155.25"_s}
                             << QStringList{u"148.9"_s, u"152.3"_s, u"155.25"_s, u"160"_s};
    QTest::newRow("scores out of 100") << QStringList{u"100"_s, u"0"_s, u"75"_s, u"60"_s}
                                       << QStringList{u"0"_s, u"60"_s, u"75"_s, u"100"_s};
    // Each value keeps its own decimals: -0.05 needs two, but the others aren't padded to match
    // it.
    QTest::newRow("temperatures below zero")
        << QStringList{u"-3.5"_s, u"-1.2"_s, u"0.4"_s, u"-7.8"_s, u"-0.05"_s}
        << QStringList{u"-7.8"_s, u"-3.5"_s, u"-1.2"_s, u"-0.05"_s, u"0.4"_s};
    QTest::newRow("steps of 0.1") << QStringList{u"0.3"_s, u"0.1"_s, u"0.2"_s, u"0.7"_s}
                                  << QStringList{u"0.1"_s, u"0.2"_s, u"0.3"_s, u"0.7"_s};
    QTest::newRow("fifteen places and eighteen decimals, in fixed digits as always")
        << QStringList{u"999999999999999"_s, u"0.000000000000000001"_s, u"0.000001"_s}
        << QStringList{u"0.000000000000000001"_s, u"0.000001"_s, u"999999999999999"_s};

    // Past the reach of fixed digits, as the table writes them: 2.6e-323 is
    // stored as the subnormal double 2.47032822920623E-323, whose decimal has
    // 337 decimals.
    QTest::newRow("subnormal values")
        << QStringList{u"5e-323"_s, u"2.6e-323"_s, u"1.5e-322"_s}
        << QStringList{u"2.47032822920623E-323"_s, u"4.94065645841247E-323"_s,
                       u"1.48219693752374E-322"_s};
    QTest::newRow("1e300") << QStringList{u"3.5e300"_s, u"1e300"_s, u"7e300"_s}
                           << QStringList{u"1E+300"_s, u"3.5E+300"_s, u"7E+300"_s};
    // The order is by number and not by text or magnitude: -1E+300 comes before -2.5E+299.
    QTest::newRow("1e300 either side of zero")
        << QStringList{u"1e300"_s, u"-1e300"_s, u"0"_s, u"-2.5e299"_s}
        << QStringList{u"-1E+300"_s, u"-2.5E+299"_s, u"0"_s, u"1E+300"_s};
    // The distance between the outer two values is more than a double can hold, so listing them
    // must not depend on such a difference.
    QTest::newRow("near the double's limit")
        << QStringList{u"1.797e308"_s, u"-1.797e308"_s, u"1e308"_s}
        << QStringList{u"-1.797E+308"_s, u"1E+308"_s, u"1.797E+308"_s};
    QTest::newRow("-1e-300") << QStringList{u"-1e-300"_s, u"-3e-300"_s}
                             << QStringList{u"-3E-300"_s, u"-1E-300"_s};
    // Both values are one step past the row of fifteen places and eighteen decimals, and both
    // change to the general form.
    QTest::newRow("sixteen places and nineteen decimals")
        << QStringList{u"1000000000000000"_s, u"0.0000000000000000001"_s}
        << QStringList{u"1E-19"_s, u"1E+15"_s};
}

// Each value in its shortest fixed digits as long as the general form writes
// it so, otherwise as the table writes it: never more than a sign and 21
// characters. The copy writes the same.
void CloserFiguresTest::sortedValuesPastFixedDigits() {
    QFETCH(QStringList, values);
    QFETCH(QStringList, texts);
    // The 1 is the number of decimals for the quartiles. It doesn't limit the list, where 155.25
    // keeps both of its decimals.
    const SortedValues sorted(Group(values), 1);
    QStringList written;
    for (int i = 0; i < sorted.count(); ++i)
        written.append(sorted.valueText(i));
    QCOMPARE(written, texts);
    // The copy starts with one line per value, its position and a tab before it. The lines after
    // them hold the quartiles and aren't looked at here.
    const QStringList copied = sorted.copyText().split(u'\n');
    for (int i = 0; i < sorted.count(); ++i)
        QCOMPARE(copied[i], QString::number(i + 1) + u'\t' + texts[i]);
    for (const QString& text : written)
        QVERIFY2(text.size() <= 22, qPrintable(text));
}

void CloserFiguresTest::sortedCopyText() {
    const SortedValues sorted(Group({u"3.5"_s, u"1"_s, u"2.25"_s, u"1"_s, u"8"_s}), 2);
    // The list writes 1 in its shortest form, but the quartile beside it as 1.00, with the two
    // decimals passed in. The third quartile is (3.5 + 8) / 2 = 5.75, and an empty line separates
    // the two parts.
    QCOMPARE(sorted.copyText(), u"1\t1\n2\t1\n3\t2.25\n4\t3.5\n5\t8\n"
                                u"\n"
                                u"第2四分位数（中央値）\t3番目の値\t2.25\n"
                                u"第1四分位数\t1番目と2番目の値の平均\t1.00\n"
                                u"第3四分位数\t4番目と5番目の値の平均\t5.75\n"_s);
    // Without values there are neither list lines nor quartiles, and only the empty separating
    // line remains.
    QCOMPARE(SortedValues(Group({}), 0).copyText(), u"\n"_s);
}

QTEST_GUILESS_MAIN(CloserFiguresTest)
#include "tst_closerfigures.moc"
