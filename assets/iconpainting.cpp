/*
 * Paints the icon straight onto a transparent image, back to front: the frame as a full rectangle,
 * the white inside over it, then the title bar, its line and the buttons. Each measure is rounded
 * to whole pixels from the size, with minimums that keep thin parts visible.
 */
#include "iconpainting.h"

#include <algorithm>
#include <cmath>
#include <QColor>
#include <QPainter>
#include <QRect>

namespace {

int Scaled(int size, double fraction) {
    return static_cast<int>(std::lround(size * fraction));
}

} // namespace

QImage PaintApplicationIcon(int size) {
    const QColor frameColor(0x30, 0x30, 0x38);
    const QColor titleColor(0x00, 0xFF, 0xFF);
    const QColor clientColor(0xFF, 0xFF, 0xFF);

    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);

    // A window a little wider than tall, as windows are.
    const int side = Scaled(size, 0.03);
    // At size 48 the margins are 1 and 4, which leaves a window of 46 by 40 pixels.
    const int top = Scaled(size, 0.09);
    const QRect window(side, top, size - 2 * side, size - 2 * top);
    // Whole-number division: 1 pixel up to size 63, 2 from 64.
    const int border = std::max(1, size / 32);
    const int titleHeight = std::max(3, Scaled(size, 0.2));

    QPainter painter(&image);
    painter.fillRect(window, frameColor);
    const QRect inside = window.adjusted(border, border, -border, -border);
    painter.fillRect(inside, clientColor);

    const QRect title(inside.left(), inside.top(), inside.width(), titleHeight);
    painter.fillRect(title, titleColor);
    // Below 32 pixels a separating line would eat half the white.
    if (size >= 32)
        painter.fillRect(QRect(title.left(), title.bottom() + 1, title.width(), border),
                         frameColor);

    // The three window buttons only where they can still be told apart.
    if (size >= 48) {
        const int buttonSide = std::max(3, Scaled(titleHeight, 0.6));
        const int gap = std::max(1, Scaled(titleHeight, 0.2));
        const int buttonTop = title.top() + (titleHeight - buttonSide) / 2;
        int right = title.right() - gap;
        for (int button = 0; button < 3; ++button) {
            // QRect's right edge is its last pixel, hence the + 1. At size 48 the first button
            // covers columns 38 to 43 and the next 31 to 36.
            const QRect face(right - buttonSide + 1, buttonTop, buttonSide, buttonSide);
            painter.fillRect(face, frameColor);
            painter.fillRect(face.adjusted(border, border, -border, -border), clientColor);
            right = face.left() - gap;
        }
    }
    return image;
}
