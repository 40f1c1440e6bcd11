/*
 * Thins grid lines and labels once a count is lower than 4 pixels, labels always falling on drawn
 * lines.
 */
#include "tallbarscale.h"

#include <iterator>

namespace {

constexpr int kSteps[] = {1, 2, 5, 10, 20, 50, 100};
constexpr double kNarrowestLineSpacing = 4;
// One line of 16-point text at 96 dpi, rounded up.
constexpr double kNarrowestLabelSpacing = 22;

} // namespace

GridThinning ThinTallBarGrid(double unitHeight) {
    // Negated so that NaN also gets the default thinning.
    if (!(unitHeight < kNarrowestLineSpacing))
        return {};
    GridThinning thinning{kSteps[std::size(kSteps) - 1], kSteps[std::size(kSteps) - 1]};
    for (const int k : kSteps) {
        if (k * unitHeight >= kNarrowestLineSpacing) {
            thinning.lineEvery = k;
            break;
        }
    }
    for (const int m : kSteps) {
        // At 3 pixels a count lines come every 2, and labels every 10, 30 pixels apart.
        if (m % thinning.lineEvery == 0 && m * unitHeight >= kNarrowestLabelSpacing) {
            thinning.labelEvery = m;
            break;
        }
    }
    return thinning;
}
