#pragma once

#include <QImage>
#include <QtMath>

// Gives the image a resolution of this many dots per inch, the one QPainter
// turns points into pixels with and a saved file records. Images keep it in
// whole dots per metre.
inline void SetDotsPerInch(QImage& image, int dotsPerInch) {
    constexpr double kMetresPerInch = 0.0254;
    const int dotsPerMetre = qRound(dotsPerInch / kMetresPerInch);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
}
