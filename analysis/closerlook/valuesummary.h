#pragma once

#include "exactdecimal.h"

#include <QList>
#include <span>
#include <vector>

// What a group's values give whatever the classes, worked out once per load
// so that a redraw only reads it.
struct ValueSummary {
    // Every value's 15-digit form, smallest first.
    std::vector<Exact> sorted;
    // The most decimals among those forms: 「152.30」 has 1.
    int decimals = 0;
    Exact mean;
    // By position: the halves leave the middle value out when the count is
    // odd, and a single value is all three.
    Exact firstQuartile;
    Exact median;
    Exact thirdQuartile;
    // The most frequent values, smallest first; empty when none repeats.
    std::vector<Exact> modes;
    // How often each of them is seen, and how many different values there are.
    std::size_t modeRepeats = 1;
    std::size_t distinctCount = 0;
};

// The middle value, or the mean of the two middle ones, of sorted values.
Exact MedianOf(std::span<const Exact> sorted);

// From values already at 15 digits, sorted.
ValueSummary SummaryOf(const QList<double>& sortedShownValues);
