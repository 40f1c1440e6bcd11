#pragma once

#include <optional>
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <variant>
#include <vector>

// What a layout places, as plain data, for every drawing of the program: a
// layout decides each element's place, size and colour once, and
// PaintPicture only carries it out. Tests read the elements directly.

// The colour of every line of the main drawings and of the detail axes.
inline const QColor kLineColor(0x03, 0x00, 0x00);
// The colour every drawing starts and ends in.
inline const QColor kTextColor(0x00, 0x00, 0x00);

// One text: its line box's top-left corner at position, its size, how far it
// is condensed from its left edge, and where its ink lands there. A text not
// drawn still moves the surface's text position, as the grid labels do.
struct PictureText {
    QString text;
    QPointF position;
    double points = 12;
    int stretch = 100;
    QColor color = kTextColor;
    QRectF ink;
    bool drawn = true;
};

// A one-pixel line from one end to the other, both ends included.
struct PictureLine {
    QPointF from;
    QPointF to;
    QColor color = kLineColor;
    friend bool operator==(const PictureLine&, const PictureLine&) = default;
};

// A line from (x, y) to (x + dx, y + dy), as the main drawings measure them.
inline PictureLine LineBy(double x, double y, double dx, double dy, QColor color = kLineColor) {
    return {QPointF(x, y), QPointF(x + dx, y + dy), color};
}

// A filled box, all its pixels from one corner to the other included; its
// width and height may be negative.
struct PictureBox {
    QRectF box;
    QColor color;
    friend bool operator==(const PictureBox&, const PictureBox&) = default;
};

// What a run of texts shares, set ahead of it, lines between them included:
// the value labels under the histogram's grid share one size and stretch.
// Only what differs from the surface's state is set.
struct PictureTextStyle {
    std::optional<QColor> color;
    std::optional<double> points;
    std::optional<int> stretch;
};

using PictureElement = std::variant<PictureText, PictureLine, PictureBox, PictureTextStyle>;

// A whole drawing in the order it is drawn: the order is part of it, since a
// saved picture or a printed page replays the operations in it.
using PictureElements = std::vector<PictureElement>;
