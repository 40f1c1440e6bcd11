#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <variant>
#include <vector>

class SurfaceOperations;

// A drawing of the detail window as plain data: what goes where, decided
// once by a layout, then emitted as surface operations by DrawDetailPicture.
// Tests read the layout directly, without a surface.

struct PictureText {
    QString text;
    // Top-left of the line box.
    QPointF position;
    double points = 12;
    int stretch = 100;
    QColor color;
    // Where the ink lands, in the picture's coordinates.
    QRectF ink;
};

// A one-pixel line from one end to the other, both ends included.
struct PictureLine {
    QPointF from;
    QPointF to;
    QColor color;
};

// A filled box, all its pixels from left/top to right/bottom included.
struct PictureBox {
    QRectF box;
    QColor color;
};

struct DetailPicture {
    QSizeF size;
    QColor background;
    // Drawn in their order, then the texts over them.
    std::vector<std::variant<PictureBox, PictureLine>> shapes;
    std::vector<PictureText> texts;
    // Where each compared group's columns stand in a table, for the fields
    // the window puts over them; empty otherwise.
    std::vector<QRectF> groupColumns;
};

// The pixels a line or a box covers, as an ink rectangle.
QRectF PictureLineInk(const PictureLine& line);
QRectF PictureBoxInk(const PictureBox& box);
QRectF PictureShapeInk(const std::variant<PictureBox, PictureLine>& shape);

// Clears the surface and draws the picture; leaves the stretch at 100.
void DrawDetailPicture(const DetailPicture& picture, SurfaceOperations& surface);
