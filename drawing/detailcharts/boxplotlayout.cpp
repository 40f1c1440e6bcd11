#include "boxplotlayout.h"

#include "groupink.h"
#include "textfitting.h"
#include "textinkquery.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QColor kNameColor(0x00, 0x00, 0x00);

constexpr double kEdge = 6;
// Between a name's ink and its plot's leftmost pixel.
constexpr double kNameGap = 5;
constexpr double kBoxHeight = 18;
// The median reaches past the box by this much above and below.
constexpr double kMedianReach = 2;
// Above the first plot and between two rows.
constexpr double kRowGap = 8;
// Every part is two pixels thick, for a projector: columns x and x + 1, rows
// y - 1 and y.
constexpr double kThickness = 2;

double RowHeight(TextInkQuery& measure) {
    // The tallest ink a name's line can have.
    const QRectF tallest = measure.ink(u"国語Äg（）"_s, kDetailGraphPoints);
    return std::max(kBoxHeight + 2 * kMedianReach, std::ceil(tallest.height()) + 1);
}

// A filled rectangle covering columns left .. right and rows top .. bottom.
PictureBox Pixels(double left, double top, double right, double bottom, QColor color) {
    return {QRectF(left, top, right - left, bottom - top), color};
}

} // namespace

AxisRange CoverWhiskers(AxisRange range, std::span<const BoxPlotGroup> groups, double step) {
    for (const BoxPlotGroup& group : groups) {
        if (group.minimum < range.left)
            range.left = step > 0
                             ? range.left - std::ceil((range.left - group.minimum) / step) * step
                             : group.minimum;
        if (group.maximum > range.right)
            range.right = step > 0
                              ? range.right + std::ceil((group.maximum - range.right) / step) * step
                              : group.maximum;
    }
    return range;
}

double BoxPlotsLeftNeeded(std::span<const BoxPlotGroup> groups, TextInkQuery& measure) {
    double widest = 0;
    for (const BoxPlotGroup& group : groups)
        widest = std::max(widest, measure.ink(group.name, kDetailGraphPoints).right());
    return std::ceil(kEdge + widest + kNameGap);
}

double BoxPlotsHeight(std::size_t groupCount, TextInkQuery& measure) {
    if (groupCount == 0)
        return 0;
    return static_cast<double>(groupCount) * (RowHeight(measure) + kRowGap);
}

void LayOutBoxPlots(std::span<const BoxPlotGroup> groups, const HorizontalScale& scale, double top,
                    DetailPicture& picture, TextInkQuery& measure) {
    const double rowHeight = RowHeight(measure);
    double leftmost = scale.rightX;
    for (const BoxPlotGroup& group : groups)
        leftmost = std::min(leftmost, scale.xOf(group.minimum));
    const double nameWidth = leftmost - kNameGap - kEdge;

    for (std::size_t i = 0; i < groups.size(); ++i) {
        const BoxPlotGroup& group = groups[i];
        const GroupInk& ink = InkOfGroup(i);
        const double rowTop = top + kRowGap + static_cast<double>(i) * (rowHeight + kRowGap);
        const double middle = std::round(rowTop + rowHeight / 2);
        const double boxTop = std::round(middle - kBoxHeight / 2);
        const double boxBottom = boxTop + kBoxHeight - 1;

        const double low = scale.xOf(group.minimum);
        const double q1 = scale.xOf(group.firstQuartile);
        const double median = scale.xOf(group.median);
        const double q3 = scale.xOf(group.thirdQuartile);
        const double high = scale.xOf(group.maximum);
        const double right = kThickness - 1;

        // The whisker runs under the box, so a box of no width leaves it whole.
        picture.shapes.push_back(Pixels(low, middle - 1, high + right, middle, ink.line));
        picture.shapes.push_back(Pixels(q1, boxTop, q3 + right, boxBottom, ink.fill));
        picture.shapes.push_back(Pixels(q1, boxTop, q3 + right, boxTop + right, ink.line));
        picture.shapes.push_back(Pixels(q1, boxBottom - right, q3 + right, boxBottom, ink.line));
        picture.shapes.push_back(Pixels(q1, boxTop, q1 + right, boxBottom, ink.line));
        picture.shapes.push_back(Pixels(q3, boxTop, q3 + right, boxBottom, ink.line));
        // The median reaches past the box, so that it reads apart from an
        // edge it meets (3, 3, 3, 5, 5).
        picture.shapes.push_back(Pixels(median, boxTop - kMedianReach, median + right,
                                        boxBottom + kMedianReach, ink.line));

        if (nameWidth <= 0 || group.name.isEmpty())
            continue;
        const PictureText fitted = *FitText(measure, group.name, {}, kDetailGraphPoints, nameWidth,
                                            Overflow::CondenseThenCut);
        if (fitted.ink.isEmpty())
            continue;
        // Centred on the whisker by its ink.
        const QPointF at(kEdge - std::min(0.0, fitted.ink.left()),
                         std::round(middle - fitted.ink.center().y()));
        picture.texts.push_back({fitted.text, at, kDetailGraphPoints, fitted.stretch, kNameColor,
                                 fitted.ink.translated(at)});
    }
}
