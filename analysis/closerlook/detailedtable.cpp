#include "classcounting.h"
#include "closerlook.h"
#include "exactdecimal.h"
#include "representativevalues.h"
#include "valuesummary.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

int Decimals(RelativeDecimals relativeDecimals) {
    return relativeDecimals == RelativeDecimals::Three ? 3 : 2;
}

// The main window's counting itself, on the group's values.
void CountGroup(const Classes& classes, const ValueGroup& group, GroupColumns& columns) {
    const ClassCounts counts = CountValuesIntoClasses(group.loadedValues(), classes.firstValue,
                                                      classes.classWidth, classes.classCount);
    int cumulative = 0;
    for (int k = 0; k < classes.classCount; ++k) {
        columns.frequencies.append(counts.frequencies[k]);
        cumulative += counts.frequencies[k];
        columns.cumulativeFrequencies.append(cumulative);
    }
    columns.total = counts.total;
}

// The closed class takes what the class after it counted: the values on its
// lower bound, which is the largest value, and nothing else.
void CloseLastClass(GroupColumns& columns) {
    const int last = columns.frequencies.takeLast();
    columns.cumulativeFrequencies.removeLast();
    columns.frequencies.last() += last;
    columns.cumulativeFrequencies.last() += last;
}

ClassLabel LabelOf(const QString& lower, const QString& upper, ClassWriting writing, bool closed) {
    if (writing == ClassWriting::Tilde)
        return {lower, u" ～ "_s, upper};
    return {lower + u"以上"_s, QString(), upper + (closed ? u"以下"_s : u"未満"_s)};
}

// 度数 ÷ 合計 rounded half up, and whether the rounded ones still add up to 1
// and to each row's rounded 累積相対度数.
void AddRelativeFrequencies(int decimals, GroupColumns& columns) {
    columns.totalRelativeFrequency = FixedText(Exact(1), decimals);
    const int total = columns.total;
    if (total == 0) {
        columns.relativeFrequencies.fill(QString(), columns.frequencies.size());
        columns.cumulativeRelativeFrequencies.fill(QString(), columns.frequencies.size());
        return;
    }
    int scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // In units of the last shown decimal, rounded as FixedText rounds.
    const auto rounded = [&](int count) {
        return (2 * count * scale + total) / (2 * total);
    };
    int roundedSum = 0;
    for (qsizetype k = 0; k < columns.frequencies.size(); ++k) {
        const int frequency = columns.frequencies[k];
        columns.relativeFrequencies.append(FixedText(Fraction(frequency, total), decimals));
        roundedSum += rounded(frequency);
        const int cumulative = columns.cumulativeFrequencies[k];
        columns.cumulativeRelativeFrequencies.append(
            FixedText(Fraction(cumulative, total), decimals));
        if (rounded(cumulative) != roundedSum)
            columns.shownCumulativeAreSums = false;
    }
    columns.shownRelativeFrequenciesAddUp = roundedSum == scale;
}

// The most decimals among the values' 15-digit forms, over every group.
int ValueDecimals(std::span<const ValueGroup> groups) {
    int decimals = 0;
    for (const ValueGroup& group : groups)
        decimals = std::max(decimals, group.summary().decimals);
    return decimals;
}

} // namespace

bool LastClassCanClose(const Classes& classes, std::span<const ValueGroup> groups) {
    if (classes.classCount < 2)
        return false;
    bool any = false;
    double largest = 0;
    for (const ValueGroup& group : groups) {
        if (group.isEmpty())
            continue;
        largest =
            any ? std::max(largest, group.sortedValues().back()) : group.sortedValues().back();
        any = true;
    }
    return any && ClassLowerBound(classes.firstValue, classes.classWidth, classes.classCount - 1) ==
                      largest;
}

DetailedTable MakeDetailedTable(const Classes& classes, std::span<const ValueGroup> groups,
                                RelativeDecimals relativeDecimals,
                                const ClassChoices& classChoices) {
    DetailedTable table;
    table.lastClassClosed = classChoices.closeLastClass && LastClassCanClose(classes, groups);
    table.classes = classes;
    if (table.lastClassClosed)
        --table.classes.classCount;
    table.relativeDecimals = relativeDecimals;
    table.classWriting = classChoices.writing;
    const int classCount = table.classes.classCount;

    // The bounds the main window counts with, written in full: one shared
    // number of decimals, as many as the first value and the width have;
    // where those digits would run past fixed digits' reach (1e300, a
    // subnormal value), in the general form, as the representative values.
    CountedClasses counted;
    const int boundDecimals = std::max(DecimalsOf(ToShownDecimal(classes.firstValue)),
                                       DecimalsOf(ToShownDecimal(classes.classWidth)));
    for (int k = 0; k <= classCount; ++k) {
        const double bound = ClassLowerBound(classes.firstValue, classes.classWidth, k);
        table.boundPositions.append(bound);
        counted.bounds.push_back(ExactShown(bound));
    }
    int markDecimals = 0;
    for (int k = 0; k < classCount; ++k) {
        counted.classMarks.push_back((counted.bounds[k] + counted.bounds[k + 1]) / 2);
        markDecimals =
            std::max(markDecimals, DecimalsNeeded(counted.classMarks[k], boundDecimals + 1));
    }
    for (int k = 0; k < classCount; ++k) {
        table.lowerBounds.append(FixedOrGeneralText(counted.bounds[k], boundDecimals));
        table.upperBounds.append(FixedOrGeneralText(counted.bounds[k + 1], boundDecimals));
        table.classMarks.append(FixedOrGeneralText(counted.classMarks[k], markDecimals));
        table.classMarkPositions.append(ToDouble(counted.classMarks[k]));
    }
    for (int k = 0; k < classCount; ++k)
        table.classLabels.append(LabelOf(table.lowerBounds[k], table.upperBounds[k],
                                         table.classWriting,
                                         table.lastClassClosed && k == classCount - 1));
    counted.classLabels = &table.classLabels;
    counted.classMarkTexts = &table.classMarks;
    counted.lastClassClosed = table.lastClassClosed;

    // The figures read every group's values alike.
    table.valueDecimals = ValueDecimals(groups);
    for (const ValueGroup& group : groups) {
        GroupColumns columns;
        columns.name = group.name();
        CountGroup(classes, group, columns);
        if (table.lastClassClosed)
            CloseLastClass(columns);
        AddRelativeFrequencies(Decimals(relativeDecimals), columns);
        const QList<double>& values = group.sortedValues();
        columns.belowFirstValue = static_cast<int>(
            std::lower_bound(values.begin(), values.end(), table.boundPositions.front()) -
            values.begin());

        counted.frequencies = columns.frequencies;
        counted.total = columns.total;
        AddRepresentativeValues(group.summary(), counted, columns);
        table.groups.append(std::move(columns));
    }
    return table;
}

QString LastClassNote(const DetailedTable& table) {
    if (!table.lastClassClosed || table.upperBounds.isEmpty())
        return {};
    return u"最後の階級は %1 をふくみます。"_s.arg(table.upperBounds.back());
}
