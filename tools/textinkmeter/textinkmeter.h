#pragma once

#include <optional>
#include <QFontMetricsF>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

// Measures texts in the program's face as a surface of the given logical
// resolution draws them, for stand-ins of a surface that have no picture.
// The face is looked up at the first measurement, so a meter can be made
// before the application.
class TextInkMeter {
public:
    explicit TextInkMeter(int logicalDpi = 96);

    void setPoints(double points);
    void setStretch(int percent);
    // Sizes of zero and below draw nothing, so they have no metrics.
    bool measurable() const { return points_ > 0; }
    const QFontMetricsF& metrics();
    // The ink of the text drawn with the top-left of its line box at position.
    QRectF inkBounds(const QString& text, QPointF position);

private:
    QImage device_;
    double points_ = 0;
    int stretch_ = 100;
    std::optional<QFontMetricsF> metrics_;
};
