#include "dotplotlayout.h"

#include "dotstacks.h"
#include "inkgap.h"
#include "textfitting.h"
#include "textinkquery.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor kDotColor(0x20, 0x28, 0x60);
// As the pointed bar: the class's values stand out from the others.
const QColor kMarkedDotColor(0xC0, 0x38, 0x00);
constexpr int kLargestDot = 10;

// A round dot of size pixels across, its box's left column and bottom row
// given: a chord of the circle in every row.
void AddDot(DetailPicture& picture, double left, double bottom, int size, QColor color) {
    const double top = bottom - size + 1;
    if (size <= 3) {
        picture.shapes.push_back(PictureBox{QRectF(left, top, size - 1, size - 1), color});
        return;
    }
    const double radius = size / 2.0;
    const double middle = left + radius;
    for (int row = 0; row < size; ++row) {
        const double down = row + 0.5 - radius;
        const double half = std::sqrt(std::max(0.0, radius * radius - down * down));
        const double from = std::round(middle - half);
        const double to = std::max(from, std::round(middle + half) - 1);
        picture.shapes.push_back(PictureLine{{from, top + row}, {to, top + row}, color});
    }
}

DotScale DotScaleOf(const HorizontalScale& scale) {
    const double span = scale.range.right - scale.range.left;
    // A one-pixel line at a value covers x to x + 1; a dot centres there.
    return {scale.range.left, scale.leftX + 0.5,
            span > 0 ? (scale.rightX - scale.leftX) / span : 0.0};
}

struct DotPlan {
    DotStacks plot;
    // At the band's top right, when a dot stands for several values.
    std::optional<PictureText> key;
};

DotPlan PlanDots(const QList<double>& values, const HorizontalScale& scale, const QRectF& band,
                 double points, TextInkQuery& measure) {
    const DotScale dotScale = DotScaleOf(scale);
    // A dot's middle half a dot inside the band, so that it stays there.
    const auto room = [&](double height) {
        return DotRoom{height, kLargestDot, 1, band.left() + kLargestDot / 2.0,
                       band.right() - kLargestDot / 2.0};
    };
    DotPlan plan{StackDots(values, dotScale, room(band.height())), std::nullopt};
    if (plan.plot.key.isEmpty())
        return plan;
    const std::optional<PictureText> key =
        FitText(measure, plan.plot.key, {}, points, band.width(), Overflow::Condense);
    if (!key || key->ink.isEmpty())
        return plan;
    const QPointF at(band.right() - key->ink.right(), band.top() - key->ink.top());
    plan.key = *key;
    plan.key->position = at;
    plan.key->ink = key->ink.translated(at);
    // The rows left under the key may need more values a dot.
    const double dotsTop = std::ceil(plan.key->ink.bottom() + kLayoutGap);
    plan.plot = StackDots(values, dotScale, room(std::max(0.0, band.bottom() - dotsTop)));
    return plan;
}

} // namespace

DotPlotHeight DotPlotHeightFor(const std::vector<double>& sortedValues,
                               const HorizontalScale& scale, double largest, double points,
                               TextInkQuery& measure) {
    const QList<double> values(sortedValues.begin(), sortedValues.end());
    const QRectF band(scale.leftX, 0, scale.rightX - scale.leftX, largest);
    const DotPlan plan = PlanDots(values, scale, band, points, measure);
    int rows = 0;
    for (const StackedDot& dot : plan.plot.dots)
        rows = std::max(rows, dot.row + 1);
    const double dots = rows * plan.plot.pitch - (plan.plot.pitch - plan.plot.dotSize);
    const double key = plan.key ? std::ceil(plan.key->ink.bottom() + kLayoutGap) : 0;
    return {std::min(largest, key + dots), key};
}

void LayOutDotPlot(const std::vector<double>& sortedValues, const HorizontalScale& scale,
                   const QRectF& band, std::optional<ValueSpan> marked, double points,
                   DetailPicture& picture, TextInkQuery& measure,
                   const std::vector<double>& chosenValues) {
    const QList<double> values(sortedValues.begin(), sortedValues.end());
    const DotPlan plan = PlanDots(values, scale, band, points, measure);
    if (plan.key)
        picture.texts.push_back(*plan.key);
    const DotStacks& plot = plan.plot;
    // Both lists are sorted and a stack's dots come from its bottom up, so one
    // pass pairs each chosen value with the lowest dot of its value not yet taken.
    std::size_t nextChosen = 0;
    const auto takesChosen = [&](const StackedDot& dot) {
        bool taken = false;
        for (int i = dot.firstIndex; i < dot.firstIndex + dot.valueCount; ++i) {
            const double value = values[i];
            while (nextChosen < chosenValues.size() && chosenValues[nextChosen] < value)
                ++nextChosen;
            if (nextChosen < chosenValues.size() && chosenValues[nextChosen] == value) {
                ++nextChosen;
                taken = true;
            }
        }
        return taken;
    };
    for (const StackedDot& dot : plot.dots) {
        const double left = std::round(dot.centre - plot.dotSize / 2.0);
        // The band's rows run from its top to one above its bottom edge.
        const double bottom = band.bottom() - 1 - dot.row * plot.pitch;
        const bool inMarked = marked && dot.value >= marked->low && dot.value < marked->high;
        const bool chosen = takesChosen(dot);
        AddDot(picture, left, bottom, plot.dotSize,
               inMarked || chosen ? kMarkedDotColor : kDotColor);
        picture.dots.push_back({QRectF(left, bottom - plot.dotSize + 1, plot.dotSize, plot.dotSize),
                                dot.firstIndex, dot.valueCount, dot.value, dot.lastValue});
    }
}
