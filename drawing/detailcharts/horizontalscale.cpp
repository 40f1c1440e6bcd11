#include "horizontalscale.h"

#include <cmath>

double HorizontalScale::xOf(double value) const {
    if (!(range.right > range.left))
        return leftX;
    return std::round(leftX + (value - range.left) / (range.right - range.left) * (rightX - leftX));
}
