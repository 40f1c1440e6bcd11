/*
 * Turns sorted doubles into exact fractions once and derives the mean, quartiles, median and modes
 * from that one list. The list is filled first, because the later steps read it by position and
 * rely on equal values standing side by side.
 */
#include "valuesummary.h"

#include <algorithm>
#include <span>

namespace {

void AddModes(ValueSummary& summary) {
    const std::span<const Exact> sorted(summary.sorted);
    // Starting at 2 keeps a value seen once from being a mode: 1, 2, 2, 3, 3 gives modes 2 and 3,
    // while 1, 2, 3 gives none.
    std::size_t longest = 2;
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t j = i;
        while (j < sorted.size() && sorted[j] == sorted[i])
            ++j;
        if (j - i > longest)
            summary.modes.clear();
        if (j - i >= longest) {
            longest = j - i;
            summary.modes.push_back(sorted[i]);
        }
        ++summary.distinctCount;
        i = j;
    }
    if (!summary.modes.empty())
        summary.modeRepeats = longest;
}

} // namespace

// Needs at least one value: with none, the even branch would index before the start.
Exact MedianOf(std::span<const Exact> sorted) {
    const std::size_t n = sorted.size();
    if (n % 2 == 1)
        return sorted[n / 2];
    return (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

ValueSummary SummaryOf(const QList<double>& sortedShownValues) {
    ValueSummary summary;
    if (sortedShownValues.isEmpty())
        return summary;
    Exact sum = 0;
    for (const double value : sortedShownValues) {
        const ShownDecimal decimal = ToShownDecimal(value);
        summary.decimals = std::max(summary.decimals, DecimalsOf(decimal));
        summary.sorted.push_back(ToExact(decimal));
        sum += summary.sorted.back();
    }
    summary.mean = sum / static_cast<int>(sortedShownValues.size());

    const std::span<const Exact> sorted(summary.sorted);
    const std::size_t half = sorted.size() / 2;
    summary.median = MedianOf(sorted);
    // Five values make half 2, so the middle one is in neither half. One value makes half 0, and
    // an empty half must not reach MedianOf.
    summary.firstQuartile = half == 0 ? sorted[0] : MedianOf(sorted.first(half));
    summary.thirdQuartile = half == 0 ? sorted[0] : MedianOf(sorted.last(half));
    AddModes(summary);
    return summary;
}
