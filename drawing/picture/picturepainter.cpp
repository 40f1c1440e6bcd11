/*
 * Turns a list of picture elements into calls on a drawing surface. PaintPicture clears the
 * surface, then hands each element in turn to one PenState, whose overloads emit the operations
 * for that kind of element. The PenState remembers the colour, size and stretch last sent, so a
 * repeated value costs no call.
 */
#include "picturepainter.h"

#include "surfaceoperations.h"

#include <cmath>

namespace {

class PenState {
public:
    explicit PenState(SurfaceOperations& surface)
        : surface_(surface) {}

    void color(QColor color) {
        if (color != color_)
            surface_.SetForeColor(color);
        color_ = color;
    }
    void points(double points) {
        if (points != points_)
            surface_.SetFontSize(points);
        points_ = points;
    }
    void stretch(int stretch) {
        if (stretch != stretch_)
            surface_.SetTextStretch(stretch);
        stretch_ = stretch;
    }

    void operator()(const PictureText& text) {
        color(text.color);
        points(text.points);
        surface_.SetTextPosition(text.position.x(), text.position.y());
        if (!text.drawn)
            return;
        // A text's own stretch lasts for that text: under a shared 100, a text at 80 emits 80, the
        // text, then 100. Under a style's 80 the same text emits no stretch at all.
        const int shared = stretch_;
        stretch(text.stretch);
        surface_.DrawText(text.text);
        stretch(shared);
    }
    void operator()(const PictureLine& line) {
        surface_.DrawLine(line.from.x(), line.from.y(), line.to.x() - line.from.x(),
                          line.to.y() - line.from.y(), line.color);
    }
    void operator()(const PictureBox& box) {
        // FillBox takes no colour of its own, unlike DrawLine, so the fore colour has to be set
        // first.
        color(box.color);
        surface_.FillBox(box.box.x(), box.box.y(), box.box.width(), box.box.height());
    }
    void operator()(const PictureTextStyle& style) {
        if (style.color)
            color(*style.color);
        if (style.points)
            points(*style.points);
        if (style.stretch)
            stretch(*style.stretch);
    }

private:
    SurfaceOperations& surface_;
    // Every drawing finds the surface in the text colour at 100 %; its size
    // is not known, so the first text sets it.
    QColor color_ = kTextColor;
    // NaN is unequal to every number, so the first size asked for always reaches the surface.
    double points_ = std::nan("");
    int stretch_ = 100;
};

} // namespace

void PaintPicture(std::span<const PictureElement> picture, SurfaceOperations& surface) {
    surface.Clear();
    PenState pen(surface);
    for (const PictureElement& element : picture)
        std::visit(pen, element);
    // Going through the pen emits these only where the last element left something else.
    pen.stretch(100);
    pen.color(kTextColor);
}
