#pragma once

#include "closerlook.h"
#include "exactdecimal.h"

#include <vector>

// What the representative values read from the table the group was counted
// into.
struct CountedClasses {
    std::vector<Exact> bounds;
    std::vector<Exact> classMarks;
    const QStringList* lowerBoundTexts = nullptr;
    const QStringList* upperBoundTexts = nullptr;
    const QStringList* classMarkTexts = nullptr;
    QList<int> frequencies;
    int total = 0;
};

// Fills the group's representative values and the numbers its markers and
// box plot are drawn at. sortedValues are every value of the group; shownDecimals
// the d of "約": values that need more than d + 1 decimals are rounded.
void AddRepresentativeValues(const std::vector<Exact>& sortedValues, int shownDecimals,
                             const CountedClasses& classes, GroupColumns& columns);
