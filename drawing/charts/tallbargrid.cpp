/*
 * Picks from a fixed list of steps how many counts lie between grid lines and between labels.
 */
#include "tallbargrid.h"

#include <iterator>

namespace {

constexpr int kSteps[] = {1, 2, 5, 10, 20, 50, 100};

int UnitHeightLabelSpacing(double unitHeight) {
    if (unitHeight <= 10)
        return 5;
    if (unitHeight <= 15)
        return 2;
    return 1;
}

} // namespace

int GridLineEvery(double unitHeight) {
    // At 3 pixels a count, 2 gives 6 and 5 gives 15, so a line is drawn every 5.
    for (const int k : kSteps)
        if (k * unitHeight >= kNarrowestGridLineSpacing)
            return k;
    return kSteps[std::size(kSteps) - 1];
}

QList<int> GridLabelSpacings(double unitHeight, int lineEvery) {
    const int fewest = UnitHeightLabelSpacing(unitHeight);
    QList<int> spacings;
    for (const int m : kSteps)
        if (m % lineEvery == 0 && m >= fewest)
            spacings.append(m);
    // Reached when no step is a multiple of lineEvery, as with 3.
    if (spacings.isEmpty())
        spacings.append(lineEvery);
    return spacings;
}
