#include "drawingsurface.h"

#include <QPainter>
#include <QPaintEvent>

DrawingSurface::DrawingSurface(QSize areaSize, QColor background, QColor foreColor,
                               double fontPoints, QWidget* parent)
    : QFrame(parent)
    , picture_(areaSize, background, foreColor, fontPoints, devicePixelRatioF(), logicalDpiY()) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorderWidth);
    setFixedSize(areaSize + QSize(2 * kBorderWidth, 2 * kBorderWidth));
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // In the window's Tab order like the other controls, with no focus mark.
    setFocusPolicy(Qt::TabFocus);
}

void DrawingSurface::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.setClipRect(area & event->rect());
    // The image carries its own pixel ratio, so it is drawn at its logical
    // size and scaled when the screen's ratio has changed since it was made.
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

QRectF DrawingSurface::TextInkBounds(const QString& text) {
    return picture_.TextInkBounds(text);
}
