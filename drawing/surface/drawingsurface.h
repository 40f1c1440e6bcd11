#pragma once

#include "surfaceimage.h"
#include "surfaceoperations.h"

#include <QFrame>
#include <QImage>

// A picture box of the main window: a sunken 2-pixel border around a drawing
// area that keeps its picture. Painting only copies the retained image, so
// covering or resizing the window never runs a drawing again.
//
// The surface asks for its context menu (right click, the menu key,
// Shift+F10) and for a copy (Ctrl+C) while it has the focus; what they do is
// the window's.
class DrawingSurface final : public QFrame, public SurfaceOperations {
    Q_OBJECT

public:
    static constexpr int kBorderWidth = 2;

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

signals:
    void contextMenuRequested(const QPoint& globalPosition);
    void copyRequested();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    SurfaceImage picture_;
};
