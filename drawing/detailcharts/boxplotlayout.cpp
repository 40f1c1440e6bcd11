#include "boxplotlayout.h"

#include "groupink.h"
#include "groupnameshare.h"
#include "inkgap.h"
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

double RowHeight(TextInkQuery& measure, double points) {
    // The tallest ink a name's line can have.
    const QRectF tallest = measure.ink(u"国語Äg（）"_s, points);
    return std::max(kBoxHeight + 2 * kMedianReach, std::ceil(tallest.height()) + 1);
}

// A filled rectangle covering columns left .. right and rows top .. bottom.
PictureBox Pixels(double left, double top, double right, double bottom, QColor color) {
    return {QRectF(left, top, right - left, bottom - top), color};
}

} // namespace

void HatchBox(double left, double top, double right, double bottom, QColor color,
              DetailPicture& picture) {
    constexpr double kApart = 5;
    if (right < left || bottom < top)
        return;
    // Line k covers the pixels with x + y = start + k × kApart.
    for (double sum = left + top + kApart - 1; sum <= right + bottom; sum += kApart) {
        const double fromX = std::max(left, sum - bottom);
        const double toX = std::min(right, sum - top);
        // A corner's lone pixel would read as a dot, not as a line.
        if (fromX >= toX)
            continue;
        picture.shapes.push_back(
            PictureLine{QPointF(fromX, sum - fromX), QPointF(toX, sum - toX), color});
    }
}

namespace {

// A cut whisker's arrowhead: this many columns, widening from the whisker's
// two rows by one row on each side a column.
constexpr double kArrowLength = 5;

// Where the range cuts a group's plot, and what is written there.
struct Cut {
    bool left = false;
    bool right = false;
    QString leftText;
    QString rightText;
};

// A plot wholly beyond one end is written as its whole reach there.
Cut CutOf(const BoxPlotGroup& group, const AxisRange& range) {
    Cut cut;
    cut.left = group.minimum < range.left;
    cut.right = group.maximum > range.right;
    const QString whole = group.minimumText + u" ～ "_s + group.maximumText;
    if (cut.left)
        cut.leftText = group.maximum < range.left ? whole : group.minimumText;
    if (cut.right)
        cut.rightText = group.minimum > range.right ? whole : group.maximumText;
    return cut;
}

// The line a cut value takes over its plot.
double ValueLineHeight(TextInkQuery& measure, double points) {
    return std::ceil(measure.ink(u"0123456789.-～約"_s, points).height()) + kLayoutGap;
}

// The arrowhead at a cut end, its tip at tipX, pointing away from the plot.
void Arrowhead(double tipX, double middle, bool pointsLeft, QColor color, DetailPicture& picture) {
    for (int c = 0; c < kArrowLength; ++c) {
        const double x = pointsLeft ? tipX + c : tipX - c;
        picture.shapes.push_back(Pixels(x, middle - 1 - c, x, middle + c, color));
    }
}

// A cut value over its end of the plot: from the left end rightwards, or to
// the right end leftwards, within room.
void CutValue(const QString& text, double endX, bool atLeft, double room, double inkBottom,
              QColor color, DetailPicture& picture, TextInkQuery& measure, double points) {
    const PictureText fitted = *FitText(measure, text, {}, points, room, Overflow::CondenseThenCut);
    if (fitted.ink.isEmpty())
        return;
    const double x = atLeft ? endX - fitted.ink.left() : endX - fitted.ink.right();
    const QPointF at(x, inkBottom - fitted.ink.bottom());
    picture.texts.push_back(
        {fitted.text, at, points, fitted.stretch, color, fitted.ink.translated(at)});
}

} // namespace

double BoxPlotsLeftNeeded(std::span<const BoxPlotGroup> groups, double pictureWidth,
                          TextInkQuery& measure, double points) {
    double widest = 0;
    for (const BoxPlotGroup& group : groups)
        widest = std::max(widest, measure.ink(group.name, points).right());
    return std::ceil(kEdge + std::min(widest, GroupNameRoom(pictureWidth)) + kNameGap);
}

double BoxPlotsHeight(std::span<const BoxPlotGroup> groups, const AxisRange& range,
                      TextInkQuery& measure, double points) {
    double height = 0;
    for (const BoxPlotGroup& group : groups) {
        const Cut cut = CutOf(group, range);
        height += RowHeight(measure, points) + kRowGap;
        if (cut.left || cut.right)
            height += ValueLineHeight(measure, points);
    }
    return height;
}

namespace {

// One group's whisker, box and median on the scale, the box from boxTop
// and the whisker through middle.
void EmitBoxAndWhisker(const BoxPlotGroup& group, const GroupInk& ink, const HorizontalScale& scale,
                       double boxTop, double middle, DetailPicture& picture) {
    const AxisRange& range = scale.range;
    const auto inside = [&](double value) {
        return range.left <= value && value <= range.right;
    };
    // Columns on the scale, a cut whisker's at the end it reaches.
    const auto columnOf = [&](double value) {
        return std::clamp(scale.xOf(value), scale.leftX, scale.rightX);
    };
    const double right = kThickness - 1;
    const double boxBottom = boxTop + kBoxHeight - 1;
    const double low = columnOf(group.minimum);
    const double q1 = columnOf(group.firstQuartile);
    const double median = columnOf(group.median);
    const double q3 = columnOf(group.thirdQuartile);
    const double high = columnOf(group.maximum);

    // The whisker runs under the box, so a box of no width leaves it whole.
    picture.shapes.push_back(Pixels(low, middle - 1, high + right, middle, ink.line));
    const bool boxShown = group.firstQuartile <= range.right && group.thirdQuartile >= range.left;
    if (boxShown) {
        picture.shapes.push_back(Pixels(q1, boxTop, q3 + right, boxBottom, ink.fill));
        if (ink.hatched)
            HatchBox(q1 + kThickness, boxTop + kThickness, q3 - 1, boxBottom - kThickness, ink.line,
                     picture);
        picture.shapes.push_back(Pixels(q1, boxTop, q3 + right, boxTop + right, ink.line));
        picture.shapes.push_back(Pixels(q1, boxBottom - right, q3 + right, boxBottom, ink.line));
    }
    // An edge past the scale's end is not the box's: the box runs on there.
    if (inside(group.firstQuartile))
        picture.shapes.push_back(Pixels(q1, boxTop, q1 + right, boxBottom, ink.line));
    if (inside(group.thirdQuartile))
        picture.shapes.push_back(Pixels(q3, boxTop, q3 + right, boxBottom, ink.line));
    // The median reaches past the box, so that it reads apart from an
    // edge it meets (3, 3, 3, 5, 5).
    if (inside(group.median))
        picture.shapes.push_back(Pixels(median, boxTop - kMedianReach, median + right,
                                        boxBottom + kMedianReach, ink.line));
}

} // namespace

void LayOutBoxPlots(std::span<const BoxPlotGroup> groups, const HorizontalScale& scale, double top,
                    DetailPicture& picture, TextInkQuery& measure, double points) {
    const double rowHeight = RowHeight(measure, points);
    const double valueLine = ValueLineHeight(measure, points);
    const AxisRange& range = scale.range;
    double leftmost = scale.rightX;
    for (const BoxPlotGroup& group : groups)
        leftmost =
            std::min(leftmost, std::clamp(scale.xOf(group.minimum), scale.leftX, scale.rightX));
    const double nameWidth =
        std::min(leftmost - kNameGap - kEdge, GroupNameRoom(picture.size.width()));
    const double right = kThickness - 1;

    double rowTop = top;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const BoxPlotGroup& group = groups[i];
        const GroupInk& ink = InkOfGroup(i);
        const Cut cut = CutOf(group, range);
        rowTop += kRowGap;
        const double valueBottom = rowTop + valueLine - kLayoutGap;
        if (cut.left || cut.right)
            rowTop += valueLine;
        const double middle = std::round(rowTop + rowHeight / 2);
        const double boxTop = std::round(middle - kBoxHeight / 2);
        EmitBoxAndWhisker(group, ink, scale, boxTop, middle, picture);

        // Over the box, where the box runs on past the end too.
        if (cut.left)
            Arrowhead(scale.leftX, middle, true, ink.line, picture);
        if (cut.right)
            Arrowhead(scale.rightX + right, middle, false, ink.line, picture);

        // Both ends cut share the line over the plot, each half of it.
        const double plotWidth = scale.rightX + right - scale.leftX + 1;
        const double valueRoom =
            cut.left && cut.right ? std::floor((plotWidth - kNumberGap) / 2) : plotWidth;
        if (cut.left)
            CutValue(cut.leftText, scale.leftX, true, valueRoom, valueBottom, ink.line, picture,
                     measure, points);
        if (cut.right)
            CutValue(cut.rightText, scale.rightX + kThickness, false, valueRoom, valueBottom,
                     ink.line, picture, measure, points);

        rowTop += rowHeight;
        if (nameWidth <= 0 || group.name.isEmpty())
            continue;
        const PictureText fitted =
            *FitText(measure, group.name, {}, points, nameWidth, Overflow::CondenseThenCut);
        if (fitted.ink.isEmpty())
            continue;
        // Centred on the whisker by its ink.
        const QPointF at(kEdge - std::min(0.0, fitted.ink.left()),
                         std::round(middle - fitted.ink.center().y()));
        picture.texts.push_back(
            {fitted.text, at, points, fitted.stretch, kNameColor, fitted.ink.translated(at)});
    }
}
