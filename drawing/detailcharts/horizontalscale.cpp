#include "horizontalscale.h"

#include <cmath>

double HorizontalScale::xOf(double value) const {
    if (!(range.right > range.left))
        return leftX;
    // In halves: classes from -1e308 to 1e308 span more than a double holds.
    const double along = (value / 2 - range.left / 2) / (range.right / 2 - range.left / 2);
    return std::round(leftX + along * (rightX - leftX));
}
