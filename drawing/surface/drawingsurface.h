#pragma once

#include "pictureframe.h"
#include "surfaceimage.h"
#include "surfaceoperations.h"

#include <QImage>

// A picture box of the main window: a drawing area in its frame that keeps
// its picture. Painting only copies the retained image, so covering or
// resizing the window never runs a drawing again.
class DrawingSurface final : public PictureFrame, public SurfaceOperations {
    Q_OBJECT

public:
    DrawingSurface(QSize areaSize, QColor background, QColor foreColor, double fontPoints,
                   QWidget* parent = nullptr);

    const QImage& image() const { return picture_.image(); }
    const SurfaceImage& picture() const { return picture_; }

    void Clear() override;
    void DrawLine(double x, double y, double dx, double dy, QColor color) override;
    void FillBox(double x, double y, double dx, double dy) override;
    void SetTextPosition(double x, double y) override;
    void SetFontSize(double points) override;
    void SetForeColor(QColor color) override;
    void SetTextStretch(int percent) override;
    void DrawText(const QString& text) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    SurfaceImage picture_;
};
