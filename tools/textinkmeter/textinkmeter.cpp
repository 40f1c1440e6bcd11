/*
 * Keeps one set of font metrics, drops it when size or stretch really changes, and rebuilds it at
 * the next measurement.
 */
#include "textinkmeter.h"

#include "imageresolution.h"
#include "japanesefont.h"
#include "textink.h"

TextInkMeter::TextInkMeter(int logicalDpi)
    : device_(1, 1, QImage::Format_RGB32) {
    // QFontMetricsF turns points into pixels at the device's resolution.
    SetDotsPerInch(device_, logicalDpi);
}

void TextInkMeter::setPoints(double points) {
    if (points == points_)
        return;
    points_ = points;
    metrics_.reset();
}

void TextInkMeter::setStretch(int percent) {
    if (percent == stretch_)
        return;
    stretch_ = percent;
    metrics_.reset();
}

// The reference holds only until a setter changes a value, which destroys the metrics behind it.
const QFontMetricsF& TextInkMeter::metrics() {
    if (!metrics_) {
        // A font needs a size above zero, hence the 12; inkBounds() returns before it would rely
        // on it.
        QFont font = JapaneseGothicFont(measurable() ? points_ : 12);
        SetJapaneseGothicStretch(font, stretch_);
        metrics_.emplace(font, &device_);
    }
    return *metrics_;
}

QRectF TextInkMeter::inkBounds(const QString& text, QPointF position) {
    if (!measurable())
        return {};
    const QRectF ink = TextInkRect(metrics(), text);
    return ink.isEmpty() ? ink : ink.translated(position);
}
