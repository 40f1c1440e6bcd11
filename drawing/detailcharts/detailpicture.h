#pragma once

#include "pictureelements.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <variant>
#include <vector>

class SurfaceOperations;

// A drawing of the detail window, in the elements every drawing is made of,
// decided once by a layout: its lines and boxes, then its texts over them.
// Tests read the layout directly, without a surface.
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

// The detail picture in the order it is drawn.
PictureElements PictureOf(const DetailPicture& picture);

// Clears the surface and draws the picture.
void DrawDetailPicture(const DetailPicture& picture, SurfaceOperations& surface);
