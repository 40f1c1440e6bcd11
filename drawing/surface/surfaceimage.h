#pragma once

#include "surfaceoperations.h"

#include <optional>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSize>

// The retained picture of one drawing surface, without any widget: what the
// table and the histogram draw ends up here, and the widget only copies it.
//
// The image is held at areaSize × devicePixelRatio device pixels, so every
// coordinate stays a logical pixel: a line is one logical pixel wide at any
// pixel density and text is rendered at the full resolution. Lines and boxes
// are never antialiased, so a drawing's pixels are exactly predictable.
class SurfaceImage final : public SurfaceOperations {
public:
    // logicalDpi turns the font's points into logical pixels, as the screen
    // the surface is shown on would.
    SurfaceImage(QSize areaSize, QColor background, QColor foreColor, double fontPoints,
                 qreal devicePixelRatio = 1.0, int logicalDpi = 96);
    ~SurfaceImage() override;

    SurfaceImage(const SurfaceImage&) = delete;
    SurfaceImage& operator=(const SurfaceImage&) = delete;

    // Everything drawn since the last Clear. Finishes the painting in progress,
    // so a copy taken from it never changes afterwards.
    const QImage& image() const;
    QSize areaSize() const { return areaSize_; }

    void Clear() override;
    void DrawLine(double x, double y, double dx, double dy, QColor color) override;
    void FillBox(double x, double y, double dx, double dy) override;
    void SetTextPosition(double x, double y) override;
    void SetFontSize(double points) override;
    void SetForeColor(QColor color) override;
    void SetTextStretch(int percent) override;
    void DrawText(const QString& text) override;
    QRectF TextInkBounds(const QString& text) override;

private:
    // One painter stays open across the calls of a drawing: opening one per
    // call costs more than the whole histogram's lines.
    QPainter& painter();
    void finishPainting() const;
    void fillPixelSpan(double x0, double y0, double x1, double y1, QColor color);
    const QFontMetricsF& fontMetrics();
    QString visiblePart(const QString& text);

    QSize areaSize_;
    QColor background_;
    QColor foreColor_;
    QFont font_;
    std::optional<QFontMetricsF> fontMetrics_;
    QPointF textPosition_;
    QImage image_;
    mutable std::optional<QPainter> painter_;
};
