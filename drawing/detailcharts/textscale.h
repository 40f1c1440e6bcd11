#pragma once

#include <algorithm>
#include <cmath>

// A text's size in a window textScale times as large as its first size, to
// the half point: the detail window's texts grow with the window, all in one
// proportion, so that a projected window reads from the back of a room, and
// never become smaller than they are at the first size.
inline double ScaledPoints(double points, double textScale) {
    return std::max(points, std::round(points * textScale * 2) / 2);
}
