/*
 * Text is measured on a one-pixel image at three times 96 dpi, and the ink is divided by three to
 * return to the drawing's pixels. The face is looked up once, the metrics once for each size and
 * stretch.
 */
#include "replayedink.h"

#include "imageresolution.h"
#include "japanesefont.h"
#include "textink.h"

#include <cmath>

namespace {

constexpr int kSavedScale = 3;

} // namespace

ReplayedInk::ReplayedInk()
    : device_(1, 1, QImage::Format_RGB32) {
    SetDotsPerInch(device_, 96 * kSavedScale);
}

QRectF ReplayedInk::at(const QString& text, QPointF position, double points, int stretch) {
    // The negated test turns away a NaN size too.
    if (!(points > 0) || !std::isfinite(position.x()) || !std::isfinite(position.y()))
        return {};
    auto kept = metrics_.constFind({points, stretch});
    if (kept == metrics_.cend()) {
        if (!face_)
            face_.emplace(JapaneseGothicFont(points));
        QFont font = *face_;
        font.setPointSizeF(points);
        SetJapaneseGothicStretch(font, stretch);
        kept = metrics_.insert({points, stretch}, QFontMetricsF(font, &device_));
    }
    const QRectF ink = TextInkRect(*kept, text);
    if (ink.isEmpty())
        return {};
    // position is already in drawing pixels, so it is added after the division.
    return QRectF(ink.x() / kSavedScale, ink.y() / kSavedScale, ink.width() / kSavedScale,
                  ink.height() / kSavedScale)
        .translated(position);
}
