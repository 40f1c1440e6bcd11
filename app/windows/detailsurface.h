#pragma once

#include "detailpicture.h"
#include "surfaceimage.h"

#include <functional>
#include <memory>
#include <QFrame>

// A drawing of the detail window: a sunken border around a picture that is
// laid out anew for every size the window gives it and kept as a retained
// image at the screen's pixel ratio. Keeping the image (rather than painting
// from the layout on every expose) makes covering the window cost a copy,
// and its operations give the 3 × file and the page without another layout.
//
// Like the main window's surfaces it asks for its context menu (right click,
// the menu key, Shift+F10) and for a copy (Ctrl+C) while it has the focus.
class DetailSurface final : public QFrame {
    Q_OBJECT

public:
    static constexpr int kBorderWidth = 2;
    using Layout = std::function<DetailPicture(QSizeF)>;

    explicit DetailSurface(QWidget* parent = nullptr);
    ~DetailSurface() override;

    // The layout for every size from now on: it runs at the next resize or
    // at drawIfStale, whichever comes first, so that a layout that also
    // changes the size runs once.
    void setLayout(Layout layout);
    void drawIfStale();
    const DetailPicture& layout() const { return chart_; }
    const SurfaceImage& picture() const { return *picture_; }
    QSize areaSize() const { return contentsRect().size(); }

signals:
    void contextMenuRequested(const QPoint& globalPosition);
    void copyRequested();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void redraw();

    Layout layout_;
    bool stale_ = true;
    DetailPicture chart_;
    std::unique_ptr<SurfaceImage> picture_;
};
