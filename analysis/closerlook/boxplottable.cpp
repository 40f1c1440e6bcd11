/*
 * Turns groups of values into the rows of a box plot table, puts the groups in order of their
 * medians, and writes the table as text for a spreadsheet. MakeBoxPlotTable settles one number of
 * decimals for the groups together, then builds each row from its group's summary in exact
 * arithmetic, converting to double only for the places to draw at. A row's texts match the columns
 * by position alone, so adding, dropping or moving a column in BoxPlotColumns needs the same
 * change in RowOf.
 */
#include "boxplottable.h"

#include "exactdecimal.h"
#include "valuesummary.h"

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// The value alone, rounded where it needs more decimals than one more than
// the values have. Where the window writes it in the general form
// (「2.47032822920623E-323」), so does the copy, without 「約」: a spreadsheet
// reads it as a number and keeps no more than its 15 digits of any number.
QString CopiedText(const Exact& value, int shownDecimals) {
    if (!FixedWithinReach(value, RepresentativeDecimals(value, shownDecimals)))
        return GeneralText(value, false);
    // With shownDecimals 0, a value of 5/2 ends within one decimal and is copied as 2.5, while 7/3
    // does not and is rounded to 2.3.
    const int decimals = shownDecimals + 1;
    if (TerminatesWithin(value, decimals))
        return ShortestText(value, decimals);
    return FixedText(value, decimals);
}

int MostDecimals(std::span<const ValueGroup> groups) {
    int decimals = 0;
    for (const ValueGroup& group : groups)
        decimals = std::max(decimals, group.summary().decimals);
    return decimals;
}

// Needs at least one value, since the scans dereference before any test for the end. The limits
// themselves count as outside: quartiles 10 and 20 give a reach of 15, so values of -5 and 35 are
// both outliers.
void AddOutliers(const ValueSummary& values, BoxPlotRow& row) {
    const std::vector<Exact>& sorted = values.sorted;
    const Exact reach = (values.thirdQuartile - values.firstQuartile) * 3 / 2;
    const Exact lowLimit = values.firstQuartile - reach;
    const Exact highLimit = values.thirdQuartile + reach;
    const auto isOutlier = [&](const Exact& value) {
        return (value <= lowLimit && value < values.firstQuartile) ||
               (value >= highLimit && value > values.thirdQuartile);
    };
    // The values between the quartiles are never outliers, so some remain.
    auto first = sorted.begin();
    while (isOutlier(*first))
        ++first;
    auto last = sorted.end() - 1;
    while (isOutlier(*last))
        --last;
    row.lowestUsual = ToDouble(*first);
    row.highestUsual = ToDouble(*last);
    // Distinct means distinct as drawn: two exact values that convert to the same double leave one
    // mark. Looking at the last entry is enough because the values arrive in ascending order.
    const auto addDistinct = [&](const Exact& value) {
        const double place = ToDouble(value);
        if (row.outliers.isEmpty() || row.outliers.back() != place)
            row.outliers.append(place);
    };
    std::for_each(sorted.begin(), first, addDistinct);
    std::for_each(last + 1, sorted.end(), addDistinct);
}

BoxPlotRow RowOf(const ValueGroup& group, int shownDecimals) {
    const ValueSummary& values = group.summary();
    BoxPlotRow row;
    row.name = group.name();
    const QString count = QString::number(values.sorted.size());
    row.texts.append(count);
    row.copiedTexts.append(count);
    // The row keeps its single text, the count, and hasValues stays false, so a later column may
    // be read only after checking the length. Everything below relies on a first and a last value.
    if (values.sorted.empty())
        return row;
    row.hasValues = true;
    const Exact& minimum = values.sorted.front();
    const Exact& maximum = values.sorted.back();
    for (const Exact& value : {minimum, values.firstQuartile, values.median, values.thirdQuartile,
                               maximum, Exact(maximum - minimum),
                               Exact(values.thirdQuartile - values.firstQuartile), values.mean}) {
        // As the representative values write them, 「12.0」 with its zero.
        row.texts.append(RepresentativeText(value, shownDecimals));
        row.copiedTexts.append(CopiedText(value, shownDecimals));
    }
    row.minimum = ToDouble(minimum);
    row.firstQuartile = ToDouble(values.firstQuartile);
    row.median = ToDouble(values.median);
    row.thirdQuartile = ToDouble(values.thirdQuartile);
    row.maximum = ToDouble(maximum);
    AddOutliers(values, row);
    return row;
}

} // namespace

QList<BoxPlotColumn> BoxPlotColumns() {
    return {
        {u"資料の個数"_s, u"資料の個数"_s},
        {u"最小値"_s, u"最小値"_s},
        {u"第1四分位数"_s, u"第1四分位数"_s},
        {u"中央値"_s, u"第2四分位数（中央値）"_s},
        {u"第3四分位数"_s, u"第3四分位数"_s},
        {u"最大値"_s, u"最大値"_s},
        {u"範囲"_s, u"範囲"_s},
        {u"四分位範囲"_s, u"四分位範囲"_s},
        {u"平均値"_s, u"平均値（資料から）"_s},
    };
}

BoxPlotTable MakeBoxPlotTable(std::span<const ValueGroup> groups) {
    BoxPlotTable table;
    const int shownDecimals = MostDecimals(groups);
    for (const ValueGroup& group : groups)
        table.rows.append(RowOf(group, shownDecimals));
    return table;
}

QList<int> OrderByMedian(std::span<const ValueGroup> groups) {
    QList<int> order(static_cast<qsizetype>(groups.size()));
    std::iota(order.begin(), order.end(), 0);
    // Two groups without values compare as equal, which keeps the ordering consistent and leaves
    // them in the order added. Medians 3, none and 5 give the indexes 2, 0, 1.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const ValueSummary& first = groups[std::size_t(a)].summary();
        const ValueSummary& second = groups[std::size_t(b)].summary();
        if (first.sorted.empty() || second.sorted.empty())
            return !first.sorted.empty() && second.sorted.empty();
        return first.median > second.median;
    });
    return order;
}

QString BoxPlotCopyText(const BoxPlotTable& table) {
    QStringList names;
    for (const BoxPlotRow& row : table.rows)
        names.append(row.name);
    QString text = u'\t' + names.join(u'\t') + u'\n';
    const QList<BoxPlotColumn> columns = BoxPlotColumns();
    for (qsizetype c = 0; c < columns.size(); ++c) {
        QStringList cells{columns[c].copiedName};
        // A group without values has a text for the first column only; empty cells fill the others
        // so that the groups after it stay under their own names.
        for (const BoxPlotRow& row : table.rows)
            cells.append(c < row.copiedTexts.size() ? row.copiedTexts[c] : QString());
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}
