#pragma once

#include <QImage>
#include <QtMath>

// The resolution every drawing is laid out for and the window shows it at:
// a point is 96 / 72 pixels of the drawing.
inline constexpr int kLayoutDotsPerInch = 96;

// Gives the image a resolution of this many dots per inch, the one QPainter
// turns points into pixels with and a saved file records. Images keep it in
// whole dots per metre.
inline void SetDotsPerInch(QImage& image, int dotsPerInch) {
    constexpr double kMetresPerInch = 0.0254;
    const int dotsPerMetre = qRound(dotsPerInch / kMetresPerInch);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
}
