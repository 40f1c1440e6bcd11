#include "horizontalscale.h"

#include <cmath>

double HorizontalScale::xOf(double value) const {
    if (!(range.right > range.left))
        return leftX;
    // Classes from -1e308 to 1e308 span more than a double holds: they are
    // measured in halves. Otherwise halving would round away the last digit
    // of a subnormal value such as 2.5E-323, which is all it has.
    const double span = range.right - range.left;
    const double along = std::isfinite(span)
                             ? (value - range.left) / span
                             : (value / 2 - range.left / 2) / (range.right / 2 - range.left / 2);
    return std::round(leftX + along * (rightX - leftX));
}
