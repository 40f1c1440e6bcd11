/*
 * Feeds lists of number texts through LoadValues into ValueGroup objects, builds a BoxPlotTable
 * from them and checks its row texts, copied texts, outliers and whisker ends. One test compares
 * random groups with a model that computes on exact rationals, so the expected figures carry no
 * binary rounding. The others compare with figures worked out by hand, for the limits of the
 * outlier rule, very large and very small numbers, the copied text, an empty group and the order
 * by median. The tests share no state: each builds its own groups and passes them to
 * MakeBoxPlotTable or OrderByMedian.
 */
#include "analysisstate.h"
#include "boxplottable.h"
#include "countingstate.h"
#include "exactmodel.h"
#include "numberconversions.h"

#include <cmath>
#include <memory>
#include <QRandomGenerator>
#include <QTest>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The AnalysisState is destroyed when this returns, so the ValueGroup has to hold its values
// itself. Loading must come before the group is constructed, since the group is built from the
// state as it then stands.
ValueGroup Group(const QStringList& lines, const QString& name = {}) {
    const auto state = std::make_unique<AnalysisState>();
    LoadValues(*state, lines);
    return ValueGroup(*state, name);
}

// A value's shortest exact form, as the model writes it.
QString ModelText(const mpq_class& value) {
    // The number of decimals is taken from the value itself, so Fixed has nothing to round. This
    // needs a decimal that ends; a third, for instance, has no such count.
    return QString::fromStdString(model::Fixed(value, model::DecimalsOf(value)));
}

// A drawn place's 15-digit form.
QString PlaceText(double place) {
    // Fifteen significant digits bring a decimal of that length back from its double unchanged, so
    // 24.9 is written as 24.9 and not with the binary tail. The g format also drops trailing
    // zeros, as ModelText does.
    return QString::number(place, 'g', 15);
}

QStringList PlaceTexts(const QList<double>& places) {
    QStringList texts;
    for (const double place : places)
        texts.append(PlaceText(place));
    return texts;
}

// 1 to 199 values of 0 to 3 decimals around a centre, a few of them far out
// so that the outliers have cases on both sides.
QStringList RandomLines(QRandomGenerator& random) {
    // The upper bound is exclusive, so this gives 0, 1, 2 or 3. With at most three decimals the
    // smallest non-zero value is 0.001, which PlaceText still writes without an exponent.
    const int decimals = random.bounded(4);
    const int count = 1 + random.bounded(199);
    // Centre and spread count units of the last decimal: with two decimals a centre of 1234 stands
    // for 12.34.
    const qint64 centre = random.bounded(-5000, 5000);
    // A spread of 0 puts nearly all values on the centre, so the quartiles usually coincide and
    // the 四分位範囲 is 0, a case of its own for the outlier rule.
    const qint64 spread = std::array<qint64, 4>{0, 3, 40, 900}[random.bounded(4)];
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        qint64 units = centre + random.bounded(spread + 1);
        // About one value in twenty is moved up or down by 0 to 5 × spread + 1 units: up to 201
        // for a spread of 40, and still up to 1 for a spread of 0, so even equal values can get a
        // stray neighbour.
        if (random.bounded(20) == 0)
            units += (random.bounded(2) == 0 ? -1 : 1) * random.bounded(5 * spread + 2);
        // The values are whole units until here, so each text has exactly the chosen decimals,
        // trailing zeros included: 1230 units with two decimals become 12.30.
        lines.append(QString::number(double(units) / std::pow(10.0, decimals), 'f', decimals));
    }
    return lines;
}

std::vector<std::string> Texts(const QStringList& lines) {
    std::vector<std::string> texts;
    for (const QString& line : lines)
        texts.push_back(line.toStdString());
    return texts;
}

} // namespace

// Qt Test runs each private slot as a test, and one with a namesake ending in _data once for every
// row that function adds. QFETCH looks a column up by its name and type, so an addColumn and its
// QFETCH have to change together.
class BoxPlotTableTest : public QObject {
    Q_OBJECT

private slots:
    void rowsMatchExactModel_data();
    void rowsMatchExactModel();
    void outlierBoundaries_data();
    void outlierBoundaries();
    void copyText();
    void numbersWrittenWithinTheGeneralFormsReach_data();
    void numbersWrittenWithinTheGeneralFormsReach();
    void groupWithoutValues();
    void medianOrder();
};

void BoxPlotTableTest::rowsMatchExactModel_data() {
    QTest::addColumn<int>("groupCount");
    for (int count = 3; count <= 8; ++count)
        QTest::addRow("%d groups", count) << count;
}

// Every row's texts, the copy's and the outliers against the textbook's
// definitions on GMP's rationals, with the decimals shared by all groups.
void BoxPlotTableTest::rowsMatchExactModel() {
    QFETCH(int, groupCount);
    // The seed depends on the row alone, 2030 for three groups up to 2035 for eight, so a row that
    // fails can be run by itself and draws the same sequence.
    QRandomGenerator random(2027 + groupCount);
    // Index c in this list stands for column c of a row's texts, so the order here has to follow
    // the table's. The model's figures are looked up by name, so their order doesn't matter.
    const QStringList modelNames{
        u"資料の個数"_s,        u"最小値"_s, u"第1四分位数"_s, u"第2四分位数（中央値）"_s,
        u"第3四分位数"_s,       u"最大値"_s, u"範囲"_s,        u"四分位範囲"_s,
        u"平均値（資料から）"_s};
    int outliers = 0;
    for (int set = 0; set < 40; ++set) {
        std::vector<QStringList> lines;
        std::vector<ValueGroup> groups;
        // The largest count of decimals over all groups has to be known before a single row is
        // compared, because one group with three decimals changes how the others are rounded. It
        // is taken from the parsed value, so 12.30 counts as one decimal.
        int decimals = 0;
        for (int g = 0; g < groupCount; ++g) {
            lines.push_back(RandomLines(random));
            groups.push_back(Group(lines.back(), QString::number(g + 1) + u"組"_s));
            for (const std::string& text : Texts(lines.back()))
                decimals = std::max(decimals, model::DecimalsOf(model::Parse(text)));
        }
        const BoxPlotTable table = MakeBoxPlotTable(groups);
        QCOMPARE(table.rows.size(), groupCount);
        for (int g = 0; g < groupCount; ++g) {
            const BoxPlotRow& row = table.rows[g];
            const std::vector<std::string> texts = Texts(lines[std::size_t(g)]);
            // Build also takes a first class value and a class width. The box plot table has no
            // classes, so these two must not influence the nine figures compared.
            const model::Table expected =
                model::Build(texts, texts.front(), "100000", 2, 0, decimals);
            QCOMPARE(row.name, QString::number(g + 1) + u"組"_s);
            QCOMPARE(row.texts.size(), modelNames.size());
            for (qsizetype c = 0; c < modelNames.size(); ++c) {
                QString want;
                for (const auto& [name, text] : expected.values) {
                    if (QString::fromStdString(name) == modelNames[c])
                        want = QString::fromStdString(text);
                }
                // A name the model doesn't have leaves want empty. Stopping here reports that
                // name, instead of a puzzling comparison with an empty text.
                QVERIFY2(!want.isEmpty(), qPrintable(modelNames[c]));
                // The text itself is compared, so a missing or needless 「約 」 fails here. The copy
                // is compared as a number, after the two characters of that prefix are cut off.
                QCOMPARE(row.texts[c], want);
                // Rounded for a spreadsheet, without 「約」 or trailing zeros.
                QCOMPARE(TextToNumber(row.copiedTexts[c]),
                         TextToNumber(want.startsWith(u"約 "_s) ? want.mid(2) : want));
                QVERIFY(!row.copiedTexts[c].startsWith(u"約"_s));
            }

            std::vector<mpq_class> values;
            for (const std::string& text : texts)
                values.push_back(model::Parse(text));
            const model::BoxPlot plot = model::BoxPlotOf(values);
            QStringList wantOutliers;
            for (const mpq_class& value : plot.outliers)
                wantOutliers.append(ModelText(value));
            // Whole lists are compared, so the order and the number of outliers count as well as
            // their values.
            QCOMPARE(PlaceTexts(row.outliers), wantOutliers);
            QCOMPARE(PlaceText(row.lowestUsual), ModelText(plot.lowWhisker));
            QCOMPARE(PlaceText(row.highestUsual), ModelText(plot.highWhisker));
            // Reached only when the comparisons above have passed, since a failing QCOMPARE leaves
            // the function. The sum runs over all forty sets of the row.
            outliers += int(row.outliers.size());
        }
    }
    // The data must reach the rule, or the comparison proves little.
    QVERIFY(outliers > 20);
}

void BoxPlotTableTest::outlierBoundaries_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("outliers");
    QTest::addColumn<QString>("lowestUsual");
    QTest::addColumn<QString>("highestUsual");
    // Q1 5, Q3 13, 四分位範囲 8: the limits are -7 and 25.
    const QStringList evens{u"2"_s, u"4"_s, u"6"_s, u"8"_s, u"10"_s, u"12"_s, u"14"_s};
    // The halves are 2, 4, 6, 8 and 10, 12, 14, 25, with medians 5 and 13. The limit is 13 + 1.5 ×
    // 8 = 25, and a value on the limit already counts as an outlier, so the whisker ends at 14.
    QTest::newRow("exactly at Q3 + 1.5 × 四分位範囲")
        << evens + QStringList{u"25"_s} << QStringList{u"25"_s} << u"2"_s << u"14"_s;
    // Q3 is still the mean of 12 and 14, so the limit stays 25 and 24.9 becomes the whisker's end.
    QTest::newRow("just inside the upper limit")
        << evens + QStringList{u"24.9"_s} << QStringList{} << u"2"_s << u"24.9"_s;
    // Q1 13, Q3 21: the lower limit is 1.
    const QStringList upper{u"12"_s, u"14"_s, u"16"_s, u"18"_s, u"20"_s, u"22"_s, u"24"_s};
    // The mirror case: 13 − 1.5 × 8 = 1, so the 1 is an outlier and the lower whisker starts at
    // 12.
    QTest::newRow("exactly at Q1 − 1.5 × 四分位範囲")
        << QStringList{u"1"_s} + upper << QStringList{u"1"_s} << u"12"_s << u"24"_s;
    QTest::newRow("just inside the lower limit")
        << QStringList{u"1.1"_s} + upper << QStringList{} << u"1.1"_s << u"24"_s;
    // In binary 2.7 + 1.5 × (2.7 − 0.1) passes 6.6 and 0.1 − 1.5 × (0.5 − 0.1)
    // falls short of -0.5; on the decimals each is the value itself.
    QTest::newRow("an upper limit binary arithmetic misses")
        << QStringList{u"0.1"_s, u"0.1"_s, u"1"_s, u"2.7"_s, u"2.7"_s, u"6.6"_s}
        << QStringList{u"6.6"_s} << u"0.1"_s << u"2.7"_s;
    // Each half has three values, so Q1 is the 2nd value, 0.1, and Q3 the 5th, 0.5. The limit 0.1
    // − 0.6 is exactly -0.5.
    QTest::newRow("a lower limit binary arithmetic misses")
        << QStringList{u"-0.5"_s, u"0.1"_s, u"0.1"_s, u"0.5"_s, u"0.5"_s, u"0.5"_s}
        << QStringList{u"-0.5"_s} << u"0.1"_s << u"0.5"_s;
    // Both limits fall on 5 here. Being on a limit would make every value an outlier, so values on
    // the box itself have to be exempt.
    QTest::newRow("every value equal")
        << QStringList{u"5"_s, u"5"_s, u"5"_s, u"5"_s} << QStringList{} << u"5"_s << u"5"_s;
    // Q1 and Q3 are both 5, and so are both limits. The 1 and the 9 lie outside the box and are
    // outliers, while the 5s remain and form both whisker ends.
    QTest::newRow("no 四分位範囲, values beyond the box")
        << QStringList{u"1"_s, u"5"_s, u"5"_s, u"5"_s, u"5"_s, u"5"_s, u"5"_s, u"9"_s}
        << QStringList{u"1"_s, u"9"_s} << u"5"_s << u"5"_s;
    QTest::newRow("one value") << QStringList{u"-3.5"_s} << QStringList{} << u"-3.5"_s << u"-3.5"_s;
    // Q1 is -3 and Q3 is 2, so the limits are -10.5 and 9.5. Both values of -40 lie beyond, but
    // the list holds the place once.
    QTest::newRow("negative values, repeated outliers once each")
        << QStringList{u"-40"_s, u"-40"_s, u"-3"_s, u"-2"_s, u"-1"_s,
                       u"0"_s,   u"1"_s,   u"2"_s,  u"3"_s,  u"4"_s}
        << QStringList{u"-40"_s} << u"-3"_s << u"4"_s;
}

void BoxPlotTableTest::outlierBoundaries() {
    QFETCH(QStringList, values);
    QFETCH(QStringList, outliers);
    QFETCH(QString, lowestUsual);
    QFETCH(QString, highestUsual);
    const ValueGroup group = Group(values);
    // The table is made from a span over one local group, so its only row belongs to that group.
    const BoxPlotTable table = MakeBoxPlotTable({&group, 1});
    const BoxPlotRow& row = table.rows.front();
    QCOMPARE(PlaceTexts(row.outliers), outliers);
    QCOMPARE(PlaceText(row.lowestUsual), lowestUsual);
    QCOMPARE(PlaceText(row.highestUsual), highestUsual);
    // The whiskers without ○ still run from the smallest to the largest.
    QCOMPARE(row.minimum, group.sortedValues().front());
    QCOMPARE(row.maximum, group.sortedValues().back());
}

void BoxPlotTableTest::numbersWrittenWithinTheGeneralFormsReach_data() {
    QTest::addColumn<QStringList>("values");
    // 資料の個数, 最小値, 第1四分位数, 中央値, 第3四分位数, 最大値, 範囲,
    // 四分位範囲 and 平均値, as the window writes them and as the copy does.
    QTest::addColumn<QStringList>("texts");
    // In every row below, the copied texts are the shown ones without 「約 」.
    QTest::addColumn<QStringList>("copied");

    // Written as they always were.
    QTest::newRow("heights") << QStringList{u"152.3"_s, u"148.9"_s, u"160.1"_s, u"155.0"_s,
                                            u"151.2"_s}
                             << QStringList{u"5"_s,     u"148.9"_s,  u"150.05"_s,
                                            u"152.3"_s, u"157.55"_s, u"160.1"_s,
                                            u"11.2"_s,  u"7.5"_s,    u"153.5"_s}
                             << QStringList{u"5"_s,     u"148.9"_s,  u"150.05"_s,
                                            u"152.3"_s, u"157.55"_s, u"160.1"_s,
                                            u"11.2"_s,  u"7.5"_s,    u"153.5"_s};
    // The sum 410 over 6 is 68.33…; data without decimals gets one more decimal for the mean, and
    // 「約」 marks that it was rounded.
    QTest::newRow("scores out of 100")
        << QStringList{u"0"_s, u"100"_s, u"75"_s, u"60"_s, u"85"_s, u"90"_s}
        << QStringList{u"6"_s,   u"0"_s,   u"60"_s, u"80"_s,     u"90"_s,
                       u"100"_s, u"100"_s, u"30"_s, u"約 68.3"_s}
        << QStringList{u"6"_s,   u"0"_s,   u"60"_s, u"80"_s,  u"90"_s,
                       u"100"_s, u"100"_s, u"30"_s, u"68.3"_s};
    // The mean is -12.1 / 4 = -3.025, a tie at two decimals, and it goes away from zero to -3.03.
    QTest::newRow("temperatures below zero")
        << QStringList{u"-3.5"_s, u"-1.2"_s, u"0.4"_s, u"-7.8"_s}
        << QStringList{u"4"_s,   u"-7.8"_s, u"-5.65"_s, u"-2.35"_s,   u"-0.4"_s,
                       u"0.4"_s, u"8.2"_s,  u"5.25"_s,  u"約 -3.03"_s}
        << QStringList{u"4"_s,   u"-7.8"_s, u"-5.65"_s, u"-2.35"_s, u"-0.4"_s,
                       u"0.4"_s, u"8.2"_s,  u"5.25"_s,  u"-3.03"_s};
    // On doubles 0.6 − 0.2 gives 0.39999999999999997. The 四分位範囲 has to come out as 0.4, without
    // 「約」.
    QTest::newRow("steps of 0.1") << QStringList{u"0.1"_s, u"0.2"_s, u"0.3"_s, u"0.4"_s,
                                                 u"0.5"_s, u"0.6"_s, u"0.7"_s}
                                  << QStringList{u"7"_s,   u"0.1"_s, u"0.2"_s, u"0.4"_s, u"0.6"_s,
                                                 u"0.7"_s, u"0.6"_s, u"0.4"_s, u"0.4"_s}
                                  << QStringList{u"7"_s,   u"0.1"_s, u"0.2"_s, u"0.4"_s, u"0.6"_s,
                                                 u"0.7"_s, u"0.6"_s, u"0.4"_s, u"0.4"_s};
    // The mean is 7/3 millionths. The data has six decimals, so the mean gets seven: 0.0000023.
    QTest::newRow("a millionth, in fixed digits as the values are")
        << QStringList{u"0.000001"_s, u"0.000002"_s, u"0.000004"_s}
        << QStringList{u"3"_s,        u"0.000001"_s, u"0.000001"_s, u"0.000002"_s,    u"0.000004"_s,
                       u"0.000004"_s, u"0.000003"_s, u"0.000003"_s, u"約 0.0000023"_s}
        << QStringList{u"3"_s,        u"0.000001"_s, u"0.000001"_s, u"0.000002"_s, u"0.000004"_s,
                       u"0.000004"_s, u"0.000003"_s, u"0.000003"_s, u"0.0000023"_s};

    // Past the reach of fixed digits: 2.6e-323 is stored as the subnormal
    // double 2.47032822920623E-323, whose decimal has 337 decimals.
    QTest::newRow("subnormal values")
        << QStringList{u"2.6e-323"_s, u"5e-323"_s, u"7.5e-323"_s, u"1e-322"_s, u"1.5e-322"_s}
        << QStringList{u"5"_s,
                       u"2.47032822920623E-323"_s,
                       u"3.70549234380935E-323"_s,
                       u"7.4109846876187E-323"_s,
                       u"約 1.23516411460312E-322"_s,
                       u"1.48219693752374E-322"_s,
                       u"約 1.23516411460312E-322"_s,
                       u"約 8.64614880222182E-323"_s,
                       u"約 7.90505033345995E-323"_s}
        << QStringList{u"5"_s,
                       u"2.47032822920623E-323"_s,
                       u"3.70549234380935E-323"_s,
                       u"7.4109846876187E-323"_s,
                       u"1.23516411460312E-322"_s,
                       u"1.48219693752374E-322"_s,
                       u"1.23516411460312E-322"_s,
                       u"8.64614880222182E-323"_s,
                       u"7.90505033345995E-323"_s};
    // The five values sum to 17.5 × 10^300, so the mean is exactly 3.5E+300; none of the nine
    // figures needs rounding and none carries 「約」.
    QTest::newRow("1e300") << QStringList{u"1e300"_s, u"2e300"_s, u"3.5e300"_s, u"4e300"_s,
                                          u"7e300"_s}
                           << QStringList{u"5"_s,        u"1E+300"_s,   u"1.5E+300"_s,
                                          u"3.5E+300"_s, u"5.5E+300"_s, u"7E+300"_s,
                                          u"6E+300"_s,   u"4E+300"_s,   u"3.5E+300"_s}
                           << QStringList{u"5"_s,        u"1E+300"_s,   u"1.5E+300"_s,
                                          u"3.5E+300"_s, u"5.5E+300"_s, u"7E+300"_s,
                                          u"6E+300"_s,   u"4E+300"_s,   u"3.5E+300"_s};
    // The smallest value is the one with the largest magnitude, -3E-300, and the 範囲 still comes
    // out positive.
    QTest::newRow("-1e-300") << QStringList{u"-1e-300"_s, u"-2e-300"_s, u"-3e-300"_s}
                             << QStringList{u"3"_s,       u"-3E-300"_s, u"-3E-300"_s,
                                            u"-2E-300"_s, u"-1E-300"_s, u"-1E-300"_s,
                                            u"2E-300"_s,  u"2E-300"_s,  u"-2E-300"_s}
                             << QStringList{u"3"_s,       u"-3E-300"_s, u"-3E-300"_s,
                                            u"-2E-300"_s, u"-1E-300"_s, u"-1E-300"_s,
                                            u"2E-300"_s,  u"2E-300"_s,  u"-2E-300"_s};
    // A zero and a 5 among them need none of their 337 decimals.
    QTest::newRow("zero and 5 beside a subnormal value")
        << QStringList{u"0"_s, u"2.6e-323"_s, u"5"_s}
        << QStringList{u"3"_s, u"0"_s, u"0"_s, u"2.47032822920623E-323"_s, u"5"_s,
                       u"5"_s, u"5"_s, u"5"_s, u"約 1.66666666666667"_s}
        << QStringList{u"3"_s, u"0"_s, u"0"_s, u"2.47032822920623E-323"_s, u"5"_s,
                       u"5"_s, u"5"_s, u"5"_s, u"1.66666666666667"_s};
    // 1000000000000000 has sixteen places, one more than fixed digits are used for.
    QTest::newRow("sixteen places")
        << QStringList{u"1000000000000000"_s, u"1500000000000000"_s, u"2000000000000000"_s}
        << QStringList{u"3"_s,     u"1E+15"_s, u"1E+15"_s, u"1.5E+15"_s, u"2E+15"_s,
                       u"2E+15"_s, u"1E+15"_s, u"1E+15"_s, u"1.5E+15"_s}
        << QStringList{u"3"_s,     u"1E+15"_s, u"1E+15"_s, u"1.5E+15"_s, u"2E+15"_s,
                       u"2E+15"_s, u"1E+15"_s, u"1E+15"_s, u"1.5E+15"_s};
    // With two values each half is a single value, so the quartiles are the values themselves and
    // the median is their mean.
    QTest::newRow("fifteen places, in fixed digits as always")
        << QStringList{u"100000000000000"_s, u"300000000000000"_s}
        << QStringList{u"2"_s,
                       u"100000000000000"_s,
                       u"100000000000000"_s,
                       u"200000000000000"_s,
                       u"300000000000000"_s,
                       u"300000000000000"_s,
                       u"200000000000000"_s,
                       u"200000000000000"_s,
                       u"200000000000000"_s}
        << QStringList{u"2"_s,
                       u"100000000000000"_s,
                       u"100000000000000"_s,
                       u"200000000000000"_s,
                       u"300000000000000"_s,
                       u"300000000000000"_s,
                       u"200000000000000"_s,
                       u"200000000000000"_s,
                       u"200000000000000"_s};
}

// Each number in fixed digits as long as they stay within what the general
// form writes so (15 places before the full stop, 18 after), otherwise in
// the general form: never more than 「約 」, a sign and 21 characters.
void BoxPlotTableTest::numbersWrittenWithinTheGeneralFormsReach() {
    QFETCH(QStringList, values);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, copied);
    const ValueGroup group = Group(values);
    const BoxPlotTable table = MakeBoxPlotTable({&group, 1});
    const BoxPlotRow& row = table.rows.front();
    QCOMPARE(row.texts, texts);
    QCOMPARE(row.copiedTexts, copied);
    // The bound 24 is two characters for 「約 」, one for a sign and 21 for the number:
    // 1.23516411460312E-322 is exactly 21 long.
    for (const QString& text : row.texts + row.copiedTexts)
        QVERIFY2(text.size() <= 24, qPrintable(text));
}

void BoxPlotTableTest::copyText() {
    const std::array<ValueGroup, 3> groups{
        Group({u"1"_s, u"2"_s, u"4"_s}, u"1組"_s),
        Group({u"1.5"_s, u"2"_s}, u"2組"_s),
        Group({u"10"_s, u"20"_s, u"30"_s, u"40"_s, u"50"_s, u"60"_s}, u"3組"_s),
    };
    const BoxPlotTable table = MakeBoxPlotTable(groups);
    // One decimal among the values: shown with two at most, 7/3 as 約 2.33.
    QCOMPARE(table.rows[0].texts.last(), u"約 2.33"_s);
    // 3.5 / 2 ends within the two decimals, so it is shown without 「約」.
    QCOMPARE(table.rows[1].texts.last(), u"1.75"_s);
    // The copy turns the table round: a line per figure and a column per group, separated by tabs.
    // The first line starts with a tab so that the names stand above their columns, and the
    // rounded 2.33 is copied as a bare number.
    QCOMPARE(BoxPlotCopyText(table), u"\t1組\t2組\t3組\n"
                                     u"資料の個数\t3\t2\t6\n"
                                     u"最小値\t1\t1.5\t10\n"
                                     u"第1四分位数\t1\t1.5\t20\n"
                                     u"第2四分位数（中央値）\t2\t1.75\t35\n"
                                     u"第3四分位数\t4\t2\t50\n"
                                     u"最大値\t4\t2\t60\n"
                                     u"範囲\t3\t0.5\t50\n"
                                     u"四分位範囲\t3\t0.5\t30\n"
                                     u"平均値（資料から）\t2.33\t1.75\t35\n"_s);
}

// A file whose every line is no number still has a row, so that the copy's
// columns stay under their names.
void BoxPlotTableTest::groupWithoutValues() {
    const std::array<ValueGroup, 2> groups{Group({u"3"_s}, u"1組"_s), Group({}, u"2組"_s)};
    const BoxPlotTable table = MakeBoxPlotTable(groups);
    QVERIFY(table.rows[0].hasValues);
    QVERIFY(!table.rows[1].hasValues);
    // The empty group has one text, its count, and not nine. Code that indexes a row's texts has
    // to check hasValues first.
    QCOMPARE(table.rows[1].texts, QStringList{u"0"_s});
    const QStringList lines = BoxPlotCopyText(table).split(u'\n');
    QCOMPARE(lines[1], u"資料の個数\t1\t0"_s);
    QCOMPARE(lines[2], u"最小値\t3\t"_s);
}

// The result holds indexes into the groups, from the largest median down, with a group without
// values last.
void BoxPlotTableTest::medianOrder() {
    const std::array<ValueGroup, 5> groups{Group({u"1"_s, u"3"_s, u"5"_s}), Group({u"5"_s}),
                                           Group({}), Group({u"4"_s, u"6"_s}),
                                           Group({u"0.5"_s, u"1.5"_s})};
    // 3, 5, none, 5, 1: equal medians keep the order they were added in.
    QCOMPARE(OrderByMedian(groups), (QList<int>{1, 3, 0, 4, 2}));
}

// This main function makes a QCoreApplication, so the tests run without a display. The moc file is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(BoxPlotTableTest)
#include "tst_boxplottable.moc"
