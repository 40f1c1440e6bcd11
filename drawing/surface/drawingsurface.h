#pragma once

#include "surfaceimage.h"
#include "surfaceoperations.h"

#include <QFrame>
#include <QImage>

// A picture box of the main window: a sunken 2-pixel border around a drawing
// area that keeps its picture. Painting only copies the retained image, so
// covering or resizing the window never runs a drawing again.
class DrawingSurface final : public QFrame, public SurfaceOperations {
    Q_OBJECT

public:
    static constexpr int kBorderWidth = 2;

    DrawingSurface(QSize areaSize, QColor background, QColor foreColor, double fontPoints,
                   QWidget* parent = nullptr);

    const QImage& image() const { return picture_.image(); }

    void Clear() override;
    void DrawLine(double x, double y, double dx, double dy, QColor color) override;
    void FillBox(double x, double y, double dx, double dy) override;
    void SetTextPosition(double x, double y) override;
    void SetFontSize(double points) override;
    void SetForeColor(QColor color) override;
    void SetTextStretch(int percent) override;
    void DrawText(const QString& text) override;
    QRectF TextInkBounds(const QString& text) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SurfaceImage picture_;
};
