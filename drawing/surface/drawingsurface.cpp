/*
 * A widget that keeps its drawing in a SurfaceImage. Drawing operations go to that image and then
 * ask for a repaint, and paintEvent copies the image inside the frame. The state setters pass
 * through without a repaint.
 */
#include "drawingsurface.h"

#include <QPainter>
#include <QPaintEvent>

DrawingSurface::DrawingSurface(QSize areaSize, QColor background, QColor foreColor,
                               double fontPoints, QWidget* parent)
    : PictureFrame(parent)
    , picture_(areaSize, background, foreColor, fontPoints, devicePixelRatioF(), logicalDpiY()) {
    // The border is added on both sides, so an area of 400 by 300 makes a widget of 404 by 304.
    setFixedSize(areaSize + QSize(2 * kBorderWidth, 2 * kBorderWidth));
    setAttribute(Qt::WA_StaticContents);
    // Qt no longer erases the widget before a paint, so the frame and the image have to cover it
    // between them.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool DrawingSurface::event(QEvent* event) {
    // Qt 6.4, which the program is built against, has no event for a change
    // of pixel ratio (Qt 6.6 adds QEvent::DevicePixelRatioChange); a new
    // screen may bring one, and the next paint compares.
    if (event->type() == QEvent::ScreenChangeInternal)
        update();
    return PictureFrame::event(event);
}

void DrawingSurface::paintEvent(QPaintEvent* event) {
    // Compared before anything is painted, so that the image copied below already has the screen's
    // current ratio.
    if (devicePixelRatioF() != picture_.devicePixelRatio())
        picture_.setDevicePixelRatio(devicePixelRatioF());
    PictureFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect();
    // Limits the copy to the damaged part inside the frame, so the image cannot paint over the
    // border.
    painter.setClipRect(area & event->rect());
    painter.drawImage(QPointF(area.topLeft()), picture_.image());
}

void DrawingSurface::Clear() {
    picture_.Clear();
    update();
}

void DrawingSurface::DrawLine(double x, double y, double dx, double dy, QColor color) {
    picture_.DrawLine(x, y, dx, dy, color);
    update();
}

void DrawingSurface::FillBox(double x, double y, double dx, double dy) {
    picture_.FillBox(x, y, dx, dy);
    update();
}

void DrawingSurface::SetTextPosition(double x, double y) {
    picture_.SetTextPosition(x, y);
}

void DrawingSurface::SetFontSize(double points) {
    picture_.SetFontSize(points);
}

void DrawingSurface::SetForeColor(QColor color) {
    picture_.SetForeColor(color);
}

void DrawingSurface::SetTextStretch(int percent) {
    picture_.SetTextStretch(percent);
}

void DrawingSurface::DrawText(const QString& text) {
    picture_.DrawText(text);
    update();
}
