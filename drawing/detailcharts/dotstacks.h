#pragma once

#include <limits>
#include <QList>
#include <QString>

// A ドットプロット as 小6 textbooks draw it: one dot per value over the
// histogram's horizontal scale, equal values stacked.

// Where a value stands across the drawing, in pixels.
struct DotScale {
    double leftValue = 0;
    double leftPixel = 0;
    double pixelsPerUnit = 1;

    double place(double value) const { return leftPixel + (value - leftValue) * pixelsPerUnit; }
};

// Below this a dot is no longer seen as a dot.
inline constexpr int kSmallestDotSize = 3;

struct DotRoom {
    // From the axis up.
    double height = 0;
    // The dots' size while the highest stack fits at it.
    int largestDotSize = 10;
    // Background between neighbouring dots, so that a stack can be counted.
    int gap = 1;
    // Where the dots' middles may stand across, in pixels.
    double leftmost = -std::numeric_limits<double>::infinity();
    double rightmost = std::numeric_limits<double>::infinity();
};

struct StackedDot {
    // The dot's middle across, in pixels.
    double centre = 0;
    // 0 on the axis, counting up.
    int row = 0;
    // The values it stands for, by their index in the sorted values: equal
    // ones, unless the screen cannot tell them apart (see StackDots).
    int firstIndex = 0;
    int valueCount = 1;
    double value = 0;
    double lastValue = 0;
};

struct DotStacks {
    int dotSize = kSmallestDotSize;
    // From one dot's middle to the next one's, across and up: the size and the gap.
    int pitch = kSmallestDotSize;
    // 1, or as many as even the smallest dots need to fit the highest stack.
    int valuesPerDot = 1;
    // 「● 1 個 = 2 個の資料」 when a dot stands for more than one value.
    QString key;
    // Stack by stack from the left, each from the axis up.
    QList<StackedDot> dots;
};

// sortedValues: at their 15 significant digits, smallest first (as
// ValueGroup gives them), so values equal as the pupil reads them (152.0 and
// 152) are one stack. Stacks whose dots would overlap are pushed apart, as
// little as keeps them in the order of their values, and sit side by side on
// the same rows; where that would move a dot more than its own pitch from its
// value, the dots are smaller, down to the smallest. Values too many and too
// close for that even then share a stack with the values less than a dot
// from them, column by column.
DotStacks StackDots(const QList<double>& sortedValues, const DotScale& scale, const DotRoom& room);
