/*
 * Forwards the drawing calls to the target, passing their colours through swapped() first. FillBox
 * and DrawText bring no colour of their own: they use the one last given to SetForeColor, so the
 * swap there covers boxes and texts.
 */
#include "swappedcolour.h"

void SwappedColour::Clear() {
    target_.Clear();
}

void SwappedColour::DrawLine(double x, double y, double dx, double dy, QColor color) {
    target_.DrawLine(x, y, dx, dy, swapped(color));
}

void SwappedColour::FillBox(double x, double y, double dx, double dy) {
    target_.FillBox(x, y, dx, dy);
}

void SwappedColour::SetTextPosition(double x, double y) {
    target_.SetTextPosition(x, y);
}

void SwappedColour::SetFontSize(double points) {
    target_.SetFontSize(points);
}

void SwappedColour::SetForeColor(QColor color) {
    target_.SetForeColor(swapped(color));
}

void SwappedColour::SetTextStretch(int percent) {
    target_.SetTextStretch(percent);
}

void SwappedColour::DrawText(const QString& text) {
    target_.DrawText(text);
}
