#include "textplacements.h"

#include "japanesefont.h"

#include <QFontMetricsF>
#include <QImage>

TextPlacements::TextPlacements()
    : device_(1, 1, QImage::Format_RGB32) {
    // The surfaces turn points into pixels at 96 dots per inch.
    device_.setDotsPerMeterX(3780);
    device_.setDotsPerMeterY(3780);
}

void TextPlacements::SetTextPosition(double x, double y) {
    x_ = x;
    y_ = y;
}

void TextPlacements::DrawText(const QString& text) {
    const QFontMetricsF metrics(JapaneseGothicFont(points_), &device_);
    placements_.append(
        {text, QRectF(x_, y_, metrics.horizontalAdvance(text), metrics.height()), color_});
}

QRectF TextPlacements::Find(const QString& text) const {
    for (const Placement& placement : placements_) {
        if (placement.text == text)
            return placement.box;
    }
    return {};
}
