/*
 * Turns a finished picture into surface calls and works out which whole pixels its shapes cover.
 * The ink functions only compute rectangles and never touch a surface. Drawing keeps the last
 * colour, font size and stretch in locals, so a setter is called only when a value changes.
 */
#include "detailpicture.h"

#include "surfaceoperations.h"

#include <algorithm>
#include <cmath>

// The ends may come in either order. Both end pixels count, hence the +1: x from 2.5 to 5.2 gives
// left 2 and width 4, and a level line is still 1 high.
QRectF PictureLineInk(const PictureLine& line) {
    const double left = std::floor(std::min(line.from.x(), line.to.x()));
    const double right = std::floor(std::max(line.from.x(), line.to.x()));
    const double top = std::floor(std::min(line.from.y(), line.to.y()));
    const double bottom = std::floor(std::max(line.from.y(), line.to.y()));
    return QRectF(left, top, right - left + 1, bottom - top + 1);
}

QRectF PictureBoxInk(const PictureBox& box) {
    // Normalizing first turns a negative width or height around, so the +1 below widens the box: x
    // 10 with width 4 gives 5 pixels.
    const QRectF r = box.box.normalized();
    return QRectF(std::floor(r.left()), std::floor(r.top()),
                  std::floor(r.right()) - std::floor(r.left()) + 1,
                  std::floor(r.bottom()) - std::floor(r.top()) + 1);
}

QRectF PictureShapeInk(const std::variant<PictureBox, PictureLine>& shape) {
    if (const auto* box = std::get_if<PictureBox>(&shape))
        return PictureBoxInk(*box);
    // Throws std::bad_variant_access if a third shape kind is added without a branch here.
    return PictureLineInk(std::get<PictureLine>(shape));
}

void DrawDetailPicture(const DetailPicture& picture, SurfaceOperations& surface) {
    surface.Clear();
    // Starts invalid, so the first valid colour differs and gets set.
    QColor fore;
    const auto useColor = [&](QColor color) {
        if (color != fore)
            surface.SetForeColor(color);
        fore = color;
    };
    for (const auto& shape : picture.shapes) {
        if (const auto* box = std::get_if<PictureBox>(&shape)) {
            useColor(box->color);
            surface.FillBox(box->box.x(), box->box.y(), box->box.width(), box->box.height());
        } else {
            const auto& line = std::get<PictureLine>(shape);
            // Passes signed offsets from the start, not the end point: (10,5) to (40,5) gives 30,
            // 0.
            surface.DrawLine(line.from.x(), line.from.y(), line.to.x() - line.from.x(),
                             line.to.y() - line.from.y(), line.color);
        }
    }
    // Matches no real size, so the first text sets its own.
    double points = -1;
    // Assumes the surface arrives at stretch 100; the reset at the end keeps that true for the
    // next picture.
    int stretch = 100;
    for (const PictureText& text : picture.texts) {
        useColor(text.color);
        if (text.points != points)
            surface.SetFontSize(text.points);
        points = text.points;
        if (text.stretch != stretch)
            surface.SetTextStretch(text.stretch);
        stretch = text.stretch;
        surface.SetTextPosition(text.position.x(), text.position.y());
        surface.DrawText(text.text);
    }
    if (stretch != 100)
        surface.SetTextStretch(100);
}
