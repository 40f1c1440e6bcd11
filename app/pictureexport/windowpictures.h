#pragma once

#include <QColor>
#include <QPalette>
#include <QPoint>
#include <QRect>

class SurfaceImage;

// The two surfaces as the main window shows them: their pictures, where their
// drawing areas stand in the window, and the look of what lies around them.
struct WindowPictures {
    const SurfaceImage& table;
    const SurfaceImage& histogram;
    QPoint tablePlace;
    QPoint histogramPlace;
    // The sunken border around each drawing area, in the surfaces' palette.
    int borderWidth = 0;
    QPalette borderPalette;
    QColor windowColor;
    // The part of the window that the picture of both shows.
    QRect sheet;
};
