#pragma once

#include "closerlook.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <span>

// The 箱ひげ図 tab's numbers: a row of the table per group, what each box plot
// is drawn at, the values 数学I calls outliers, and the copy that pastes into
// a spreadsheet.

// The table's columns, in order: how the window heads each one, and how the
// copy names it (「中央値」 there is 「第2四分位数（中央値）」, as the frequency
// table's own values name it).
struct BoxPlotColumn {
    QString shownName;
    QString copiedName;
};
QList<BoxPlotColumn> BoxPlotColumns();

struct BoxPlotRow {
    QString name;
    // One per column: as the window writes it, exactly or as 「約 152.47」 when
    // one decimal more than the values have does not hold it; and the same
    // value rounded alone for the copy, since a spreadsheet reads 「約 152.47」
    // as text; both in the general form (「1E+300」) where fixed digits would
    // run past its reach. Only the count, 「0」, for a group without values.
    QStringList texts;
    QStringList copiedTexts;

    bool hasValues = false;
    double minimum = 0;
    double firstQuartile = 0;
    double median = 0;
    double thirdQuartile = 0;
    double maximum = 0;
    // Where the whiskers end when outliers are drawn as ○: the furthest
    // values that are none. Without outliers, the smallest and the largest.
    double lowestUsual = 0;
    double highestUsual = 0;
    // Each distinct value at or below Q1 − 1.5 × 四分位範囲 or at or above
    // Q3 + 1.5 × 四分位範囲, decided exactly on the values' 15-digit forms,
    // smallest first. A value inside the box is never one: with every value
    // equal the 四分位範囲 is 0 and each value lies on both limits, and the
    // box would be all ○ and no whisker.
    QList<double> outliers;
};

struct BoxPlotTable {
    QList<BoxPlotRow> rows;
};

// A row per group, in the groups' order; values shown with the most decimals
// any group's values have, as the frequency table's representative values are.
BoxPlotTable MakeBoxPlotTable(std::span<const ValueGroup> groups);

// The rows' indexes for 「中央値の大きい順に並べる」: the largest median first,
// equal medians in the order added, groups without values last.
QList<int> OrderByMedian(std::span<const ValueGroup> groups);

// The table as tab-separated text, LF after every line: a line of 「\t」 and
// the names joined by tabs, then per column its copied name and one value per
// group, never with 「約」.
QString BoxPlotCopyText(const BoxPlotTable& table);
