#pragma once

#include "frequencytabledrawing.h"
#include "histogramdrawing.h"
#include "surfaceimage.h"

#include <QColor>
#include <QSize>

// How a drawing's surface stands before anything is drawn on it: its drawing
// area in logical pixels, its background, and the colour and size its texts
// start with. The window's picture boxes are made from these, and so is
// every stand-in of them in the tests, the benchmarks and the fuzz targets.
struct SurfaceLook {
    QSize areaSize;
    QColor background;
    QColor foreColor;
    double fontPoints = 0;
};

// What both drawings share: their height and their background.
inline constexpr int kSurfaceAreaHeight = 621;
inline constexpr QColor kSurfaceBackground(0xFF, 0xFF, 0x80);

inline constexpr SurfaceLook kTableSurfaceLook{QSize(int(kTableAreaWidth), kSurfaceAreaHeight),
                                               kSurfaceBackground, QColor(0x00, 0x00, 0x00), 18};
inline constexpr SurfaceLook kHistogramSurfaceLook{
    QSize(int(kHistogramAreaWidth), kSurfaceAreaHeight), kSurfaceBackground,
    QColor(0x80, 0xFF, 0xFF), 15.75};

// A retained picture of a surface of this look, blank.
inline SurfaceImage BlankSurfaceImage(const SurfaceLook& look, qreal devicePixelRatio = 1.0) {
    return SurfaceImage(look.areaSize, look.background, look.foreColor, look.fontPoints,
                        devicePixelRatio);
}
