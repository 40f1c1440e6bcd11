#pragma once

#include "surfaceoperations.h"

#include <optional>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QSize>

class QPainter;

// What a drawing sets and later calls rely on: fore colour, font size, text
// stretch, text position. It outlives any one painter.
struct SurfacePen {
    QColor foreColor;
    double fontPoints = 0;
    int textStretch = 100;
    QPointF textPosition;
};

// Carries the drawing vocabulary out on any painter: a screen image, a larger
// image for a file, or a page. The painter's transform maps the drawing
// area's logical pixels to the device; everything is cut at the area's edge.
//
// Points become pixels at the screen's logical resolution whatever the device,
// so a picture keeps its proportions on paper. Lines and boxes are never
// antialiased, so a drawing's pixels are exactly predictable.
class SurfacePainter final : public SurfaceOperations {
public:
    // How a condensed text is condensed: by the face's own stretch, or by the
    // painter's transform for a device that keeps no stretch of a face (SVG).
    enum class Condensing { ByFace, ByTransform };

    // The face is the surface's font; its size and stretch follow the pen.
    SurfacePainter(QPainter& painter, QSize areaSize, QColor background, int logicalDpi,
                   const QFont& face, const SurfacePen& pen,
                   Condensing condensing = Condensing::ByFace);

    const SurfacePen& pen() const { return pen_; }

    void Clear() override;
    void DrawLine(double x, double y, double dx, double dy, QColor color) override;
    void FillBox(double x, double y, double dx, double dy) override;
    void SetTextPosition(double x, double y) override;
    void SetFontSize(double points) override;
    void SetForeColor(QColor color) override;
    void SetTextStretch(int percent) override;
    void DrawText(const QString& text) override;

private:
    const QFontMetricsF& fontMetrics();
    void fillPixelSpan(double x0, double y0, double x1, double y1, QColor color);
    void updateFont();
    QString visiblePart(const QString& text);
    // What the transform condenses texts by: 1 when the face does it.
    double transformedStretch() const;

    QPainter& painter_;
    QSize areaSize_;
    QColor background_;
    // Turns the screen's points into the device's: the device's own
    // resolution would make text larger on paper than the lines around it.
    double pointScale_;
    SurfacePen pen_;
    Condensing condensing_;
    QFont font_;
    std::optional<QFontMetricsF> fontMetrics_;
};
