#include "dotstacks.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Stack {
    int firstIndex = 0;
    int valueCount = 0;
    double place = 0;
};

std::vector<Stack> StacksOf(const QList<double>& sortedValues, const DotScale& scale) {
    std::vector<Stack> stacks;
    for (int i = 0; i < sortedValues.size(); ++i) {
        if (stacks.empty() || sortedValues[stacks.back().firstIndex] != sortedValues[i])
            stacks.push_back({i, 0, scale.place(sortedValues[i])});
        ++stacks.back().valueCount;
    }
    return stacks;
}

int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}

// Stacks in a row of touching columns, centred on where their values stand.
struct Run {
    std::size_t firstStack = 0;
    std::size_t stackCount = 0;
    double placeSum = 0;

    double centre() const { return placeSum / static_cast<double>(stackCount); }
    double left(int pitch) const { return centre() - (stackCount - 1) * pitch / 2.0; }
    double right(int pitch) const { return centre() + (stackCount - 1) * pitch / 2.0; }
};

// Each run is as wide as its stacks need and centred on their places; a run
// that would overlap the run before it joins it, and the joined run centres
// anew, which may make it overlap the one before. Every stack then moves as
// little as keeps the columns a dot apart.
std::vector<double> SpreadColumns(const std::vector<Stack>& stacks, int pitch) {
    std::vector<Run> runs;
    for (std::size_t s = 0; s < stacks.size(); ++s) {
        runs.push_back({s, 1, stacks[s].place});
        while (runs.size() > 1) {
            const Run& before = runs[runs.size() - 2];
            Run& last = runs.back();
            if (before.right(pitch) + pitch <= last.left(pitch))
                break;
            Run joined{before.firstStack, before.stackCount + last.stackCount,
                       before.placeSum + last.placeSum};
            runs.pop_back();
            runs.back() = joined;
        }
    }
    std::vector<double> columns;
    for (const Run& run : runs)
        for (std::size_t i = 0; i < run.stackCount; ++i)
            columns.push_back(run.left(pitch) + static_cast<double>(i) * pitch);
    return columns;
}

// Columns pushed back inside the room where a run reaches past its ends,
// still a pitch apart; a room too narrow for them all keeps the left end.
void KeepWithin(std::vector<double>& columns, int pitch, const DotRoom& room) {
    for (std::size_t i = columns.size(); i-- > 0;) {
        const double limit = i + 1 < columns.size()
                                 ? std::min(room.rightmost, columns[i + 1] - pitch)
                                 : room.rightmost;
        columns[i] = std::min(columns[i], limit);
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const double limit =
            i > 0 ? std::max(room.leftmost, columns[i - 1] + pitch) : room.leftmost;
        columns[i] = std::max(columns[i], limit);
    }
}

// How far the spread moved the stack that moved most.
double LargestShift(const std::vector<Stack>& stacks, const std::vector<double>& columns) {
    double largest = 0;
    for (std::size_t s = 0; s < stacks.size(); ++s)
        largest = std::max(largest, std::abs(columns[s] - stacks[s].place));
    return largest;
}

// Too many different values for the width even at the smallest dots: the
// screen cannot tell values a dot apart, so the values of each column a
// pitch wide share its stack, and a dot stands for more values where the
// highest column does not fit.
void ColumnDots(const std::vector<Stack>& stacks, const QList<double>& sortedValues,
                const DotRoom& room, double height, DotStacks& plot) {
    const double pitch = plot.pitch;
    const double origin = std::max(room.leftmost, stacks.front().place) - pitch / 2;
    std::vector<Stack> columns;
    std::vector<long long> columnOf;
    for (const Stack& stack : stacks) {
        const double place = std::clamp(stack.place, room.leftmost, room.rightmost);
        const auto column = static_cast<long long>(std::floor((place - origin) / pitch));
        if (columns.empty() || columnOf.back() != column) {
            columns.push_back({stack.firstIndex, 0, origin + (column + 0.5) * pitch});
            columnOf.push_back(column);
        }
        columns.back().valueCount += stack.valueCount;
    }
    int highest = 0;
    for (const Stack& column : columns)
        highest = std::max(highest, column.valueCount);
    const int rowsHeld = std::max(1, static_cast<int>(std::floor(height / pitch)));
    plot.valuesPerDot = CeilDiv(highest, rowsHeld);
    plot.key = plot.valuesPerDot > 1 ? u"● 1 個 = %1 個の資料"_s.arg(plot.valuesPerDot) : QString();
    plot.dots.clear();
    for (const Stack& column : columns)
        for (int row = 0; row * plot.valuesPerDot < column.valueCount; ++row) {
            const int first = column.firstIndex + row * plot.valuesPerDot;
            const int count =
                std::min(plot.valuesPerDot, column.valueCount - row * plot.valuesPerDot);
            plot.dots.append({column.place, row, first, count, sortedValues[first],
                              sortedValues[first + count - 1]});
        }
}

} // namespace

DotStacks StackDots(const QList<double>& sortedValues, const DotScale& scale, const DotRoom& room) {
    DotStacks plot;
    const std::vector<Stack> stacks = StacksOf(sortedValues, scale);
    if (stacks.empty())
        return plot;
    int highest = 0;
    for (const Stack& stack : stacks)
        highest = std::max(highest, stack.valueCount);

    // The rows the room holds at the smallest size; too few for the highest
    // stack, and each dot stands for as many values as brings it down to them.
    // A stack of n rows is n pitches high, less the gap over its top dot.
    const int gap = std::max(0, room.gap);
    const double height = room.height + gap;
    const int smallestRows =
        std::max(1, static_cast<int>(std::floor(height / (kSmallestDotSize + gap))));
    plot.valuesPerDot = CeilDiv(highest, smallestRows);
    const int rows = CeilDiv(highest, plot.valuesPerDot);
    const int fitting = static_cast<int>(std::floor(height / rows)) - gap;
    plot.dotSize =
        std::clamp(fitting, kSmallestDotSize, std::max(kSmallestDotSize, room.largestDotSize));
    if (plot.valuesPerDot > 1)
        plot.key = u"● 1 個 = %1 個の資料"_s.arg(plot.valuesPerDot);

    // Many values close together (heights to 0.1 cm) spread into a row wider
    // than they lie apart, which would put dots over another class: smaller
    // dots, down to the smallest, until none stands more than a dot from its
    // value.
    std::vector<double> columns;
    for (;; --plot.dotSize) {
        plot.pitch = plot.dotSize + gap;
        columns = SpreadColumns(stacks, plot.pitch);
        KeepWithin(columns, plot.pitch, room);
        if (plot.dotSize == kSmallestDotSize || LargestShift(stacks, columns) <= plot.pitch)
            break;
    }
    if (LargestShift(stacks, columns) > plot.pitch) {
        ColumnDots(stacks, sortedValues, room, height, plot);
        return plot;
    }
    for (std::size_t s = 0; s < stacks.size(); ++s) {
        const Stack& stack = stacks[s];
        for (int row = 0; row * plot.valuesPerDot < stack.valueCount; ++row) {
            const int first = row * plot.valuesPerDot;
            plot.dots.append({columns[s], row, stack.firstIndex + first,
                              std::min(plot.valuesPerDot, stack.valueCount - first),
                              sortedValues[stack.firstIndex], sortedValues[stack.firstIndex]});
        }
    }
    return plot;
}
