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
    // Where a graph's classes stand (each from its lower bound to the next,
    // over the plot and the dots), and its dots, for what the pointer is
    // over. Initialised here, so that a picture without them needs not name them.
    std::vector<QRectF> classAreas = {};
    struct Dot {
        QRectF area;
        // The sorted values it stands for, from value to lastValue: equal
        // ones unless the screen could not tell them apart.
        int firstIndex = 0;
        int valueCount = 1;
        double value = 0;
        double lastValue = 0;
    };
    std::vector<Dot> dots = {};
};

// The detail picture in the order it is drawn.
PictureElements PictureOf(const DetailPicture& picture);

// Clears the surface and draws the picture.
void DrawDetailPicture(const DetailPicture& picture, SurfaceOperations& surface);
