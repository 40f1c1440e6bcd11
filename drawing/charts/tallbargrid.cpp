#include "tallbargrid.h"

#include <cmath>
#include <iterator>

namespace {

constexpr int kSteps[] = {1, 2, 5, 10, 20, 50, 100};
constexpr double kNarrowestLineSpacing = 4;

} // namespace

TallBarGrid TallBarGridFor(double unitHeight, double labelLineHeight) {
    if (!(unitHeight < kNarrowestLineSpacing))
        return {};
    // Labels a whole number of pixels apart.
    const double labelSpacing = std::ceil(labelLineHeight);
    TallBarGrid grid{kSteps[std::size(kSteps) - 1], kSteps[std::size(kSteps) - 1]};
    for (const int k : kSteps) {
        if (k * unitHeight >= kNarrowestLineSpacing) {
            grid.lineEvery = k;
            break;
        }
    }
    for (const int m : kSteps) {
        if (m % grid.lineEvery == 0 && m * unitHeight >= labelSpacing) {
            grid.labelEvery = m;
            break;
        }
    }
    return grid;
}
