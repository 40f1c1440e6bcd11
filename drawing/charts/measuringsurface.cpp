/*
 * Each call goes on to the wrapped surface, while position, size and stretch are recorded as they
 * pass, so inkAt can answer repeated questions from kept ink. Measuring may leave the surface at
 * another stretch, so DrawText first brings back the drawing's own. The surface is held by
 * reference and has to outlive this object.
 */
#include "measuringsurface.h"

#include <cmath>

MeasuringSurface::MeasuringSurface(SurfaceOperations& surface)
    : surface_(surface) {}

void MeasuringSurface::Clear() {
    surface_.Clear();
    position_ = QPointF(0, 0);
}

void MeasuringSurface::DrawLine(double x, double y, double dx, double dy, QColor color) {
    surface_.DrawLine(x, y, dx, dy, color);
}

void MeasuringSurface::FillBox(double x, double y, double dx, double dy) {
    surface_.FillBox(x, y, dx, dy);
}

void MeasuringSurface::SetTextPosition(double x, double y) {
    surface_.SetTextPosition(x, y);
    position_ = QPointF(x, y);
}

void MeasuringSurface::SetFontSize(double points) {
    surface_.SetFontSize(points);
    points_ = points;
}

void MeasuringSurface::SetForeColor(QColor color) {
    surface_.SetForeColor(color);
}

void MeasuringSurface::SetTextStretch(int percent) {
    surface_.SetTextStretch(percent);
    stretch_ = percent;
}

void MeasuringSurface::DrawText(const QString& text) {
    useStretch(drawingStretch_);
    surface_.DrawText(text);
}

QRectF MeasuringSurface::TextInkBounds(const QString& text) {
    return inkAt(text, position_, stretch_);
}

QRectF MeasuringSurface::inkAt(const QString& text, QPointF position, int percent) {
    // position_ has to be finite as well: it is subtracted from the ink before that is kept, and a
    // NaN stored under this key would spoil later answers for it.
    if (!std::isfinite(position.x()) || !std::isfinite(position.y()) ||
        !std::isfinite(position_.x()) || !std::isfinite(position_.y()))
        return {};
    const InkKey key{points_, percent, text};
    auto kept = inks_.constFind(key);
    if (kept == inks_.cend()) {
        useStretch(percent);
        const QRectF ink = surface_.TextInkBounds(text);
        // Ink starting at x 105 with the text position at 100 is kept as 5, and asked for at 30 it
        // comes back as 35. Blank texts are kept as a null rectangle, so they aren't measured
        // again.
        kept = inks_.insert(key, ink.isEmpty() ? QRectF() : ink.translated(-position_));
    }
    return kept->isNull() ? QRectF() : kept->translated(position);
}

void MeasuringSurface::setDrawingStretch(int percent) {
    drawingStretch_ = percent;
}

void MeasuringSurface::drawCondensed(const QString& text, int percent) {
    setDrawingStretch(percent);
    DrawText(text);
    finishCondensing();
}

void MeasuringSurface::finishCondensing() {
    drawingStretch_ = 100;
    useStretch(100);
}

void MeasuringSurface::useStretch(int percent) {
    if (stretch_ != percent)
        SetTextStretch(percent);
}
