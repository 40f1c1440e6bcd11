#pragma once

#include "closerlook.h"
#include "exactdecimal.h"

#include <vector>

struct ValueSummary;

// What the representative values read from the table the group was counted
// into.
struct CountedClasses {
    std::vector<Exact> bounds;
    std::vector<Exact> classMarks;
    const QList<ClassLabel>* classLabels = nullptr;
    const QStringList* classMarkTexts = nullptr;
    // The last class holds the last bound too.
    bool lastClassClosed = false;
    QList<int> frequencies;
    int total = 0;
};

// Fills the group's representative values and the numbers its markers and
// box plot are drawn at. Values that need more than shownDecimals + 1
// decimals are rounded to that many and marked "約 ".
void AddRepresentativeValues(const ValueSummary& values, int shownDecimals,
                             const CountedClasses& classes, GroupColumns& columns);
