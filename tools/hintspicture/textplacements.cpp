/*
 * Turns drawing calls into a list of text boxes; position, size, stretch and colour apply to later
 * texts until changed.
 */
#include "textplacements.h"

TextPlacements::TextPlacements() = default;

void TextPlacements::SetTextPosition(double x, double y) {
    x_ = x;
    y_ = y;
}

void TextPlacements::DrawText(const QString& text) {
    const double points = points_ > 0 ? points_ : 12;
    // The position does not advance, so the next text needs its own.
    placements_.append(
        {text, QRectF(x_, y_, query_.advance(text, points, stretch_), query_.lineHeight(points)),
         color_});
}

QRectF TextPlacements::find(const QString& text) const {
    for (const Placement& placement : placements_) {
        if (placement.text == text)
            return placement.box;
    }
    return {};
}
