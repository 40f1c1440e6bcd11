/*
 * Notes each text with a box measured at the size and stretch in force when it is drawn; later
 * changes leave earlier boxes alone.
 */
#include "textplacements.h"

#include <QFontMetricsF>

TextPlacements::TextPlacements() {
    // Without a size the meter would measure at its fallback of 12 points.
    meter_.setPoints(9);
}

void TextPlacements::SetTextPosition(double x, double y) {
    x_ = x;
    y_ = y;
}

void TextPlacements::DrawText(const QString& text) {
    const QFontMetricsF& metrics = meter_.metrics();
    placements_.append(
        {text, QRectF(x_, y_, metrics.horizontalAdvance(text), metrics.height()), color_});
}

QRectF TextPlacements::find(const QString& text) const {
    for (const Placement& placement : placements_) {
        if (placement.text == text)
            return placement.box;
    }
    return {};
}
