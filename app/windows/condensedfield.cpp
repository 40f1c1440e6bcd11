/*
 * Narrows the font step by step and, where that is not enough, lowers its size until the text fits
 * inside the frame and margins. Each call starts again from full stretch and the given size, so a
 * text that became shorter gets its normal look back.
 */
#include "condensedfield.h"

#include "textfitting.h"

#include <algorithm>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// Between the frame and the text, as QLineEdit keeps it on either side.
constexpr int kTextMargin = 2;
// Then smaller, down to this.
constexpr double kSmallestPoints = 8;
constexpr double kPointStep = 0.5;

} // namespace

void CondenseToShowAll(QLineEdit* field, double points) {
    QStyleOptionFrame option;
    option.initFrom(field);
    const int frame = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                      &option, field)
                                        : 0;
    const QMargins margins = field->textMargins();
    // A field 100 wide with a frame of 1 and no text margins leaves 100 - 2 * (1 + 2) - 1 = 93.
    const double room =
        field->width() - 2 * (frame + kTextMargin) - margins.left() - margins.right() - 1;
    QFont font = field->font();
    font.setPointSizeF(points);
    const auto fits = [&] {
        return QFontMetricsF(font).horizontalAdvance(field->text()) <= room;
    };
    for (int stretch = kFullStretch; stretch >= kNarrowestStretch; stretch -= kStretchStep) {
        font.setStretch(stretch);
        if (fits())
            break;
    }
    // The narrowest stretch stays on here. From 8.25 points the next size is 8, not 7.75.
    while (!fits() && font.pointSizeF() > kSmallestPoints)
        font.setPointSizeF(std::max(kSmallestPoints, font.pointSizeF() - kPointStep));
    if (font != field->font())
        field->setFont(font);
}
