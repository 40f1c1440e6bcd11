#pragma once

// The number line the detail graph and the box plots under it share, and the
// size of every text on them.

inline constexpr double kDetailGraphPoints = 12;

// The values at the two ends of the horizontal axis.
struct AxisRange {
    double left = 0;
    double right = 1;
};

// The graph's mapping from a value to the pixel column a one-pixel line at
// that value is drawn in: the range's ends fall on leftX and rightX.
struct HorizontalScale {
    AxisRange range;
    double leftX = 0;
    double rightX = 1;

    double xOf(double value) const;
};
