#pragma once

#include "imageresolution.h"
#include "surfacelog.h"
#include "surfaceoperations.h"
#include "surfacepainter.h"

#include <optional>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>

// The retained picture of one drawing surface, without any widget: what the
// table and the histogram draw ends up here, and the widget only copies it.
//
// The image is held at areaSize × devicePixelRatio device pixels, so every
// coordinate stays a logical pixel: a line is one logical pixel wide at any
// pixel density and text is rendered at the full resolution. Beside the image
// the surface keeps the operations of its drawing, which carry the same
// picture out anew at any other resolution.
class SurfaceImage final : public SurfaceOperations {
public:
    // logicalDpi turns the font's points into logical pixels, as the screen
    // the surface is shown on would.
    SurfaceImage(QSize areaSize, QColor background, QColor foreColor, double fontPoints,
                 qreal devicePixelRatio = 1.0, int logicalDpi = kLayoutDotsPerInch);
    ~SurfaceImage() override;

    SurfaceImage(const SurfaceImage&) = delete;
    SurfaceImage& operator=(const SurfaceImage&) = delete;

    // Everything drawn since the last Clear. Finishes the painting in progress,
    // so a copy taken from it never changes afterwards.
    const QImage& image() const;
    QSize areaSize() const { return areaSize_; }
    QColor background() const { return background_; }
    qreal devicePixelRatio() const { return image_.devicePixelRatio(); }
    int logicalDpi() const { return logicalDpi_; }
    const QFont& face() const { return face_; }
    const SurfaceLog& log() const { return log_; }

    // Draws the picture again on the painter, whose transform maps the
    // drawing area's logical pixels to its device; cut at the area's edge.
    void render(QPainter& painter) const;
    // The same on paper: wherever the drawing uses the surface's background
    // (its Clear, a box that hides the grid behind a title) the paper's
    // colour shows instead; every other colour stays as on the screen.
    void renderOnPaper(QPainter& painter, QColor paper) const;
    // The picture drawn anew at scale × the logical size, that ratio set.
    QImage rendered(qreal scale) const;
    // Draws the image anew for a screen of another density.
    void setDevicePixelRatio(qreal ratio);

    void Clear() override;
    void DrawLine(double x, double y, double dx, double dy, QColor color) override;
    void FillBox(double x, double y, double dx, double dy) override;
    void SetTextPosition(double x, double y) override;
    void SetFontSize(double points) override;
    void SetForeColor(QColor color) override;
    void SetTextStretch(int percent) override;
    void DrawText(const QString& text) override;

private:
    QImage blankImage(qreal ratio) const;
    // One painter stays open across the calls of a drawing: opening one per
    // call costs more than the whole histogram's lines.
    SurfacePainter& painter();
    void finishPainting() const;

    QSize areaSize_;
    QColor background_;
    int logicalDpi_;
    // Looked up once: finding the installed families costs more than a drawing.
    QFont face_;
    SurfaceLog log_;
    QImage image_;
    // What the drawing has set, kept while no painter is open.
    mutable SurfacePen pen_;
    mutable std::optional<QPainter> imagePainter_;
    mutable std::optional<SurfacePainter> surfacePainter_;
};
