#pragma once

#include "detailpicture.h"
#include "pictureframe.h"
#include "surfaceimage.h"
#include "windowpictures.h"

#include <functional>
#include <memory>

// A drawing of the detail window: a frame around a picture that is laid out
// anew for every size the window gives it and kept as a retained
// image at the screen's pixel ratio. Keeping the image (rather than painting
// from the layout on every expose) makes covering the window cost a copy,
// and its operations give the 3 × file and the page without another layout.
class DetailSurface final : public PictureFrame {
    Q_OBJECT

public:
    using PictureLayout = std::function<DetailPicture(QSizeF)>;

    explicit DetailSurface(QWidget* parent = nullptr);
    ~DetailSurface() override;

    // The layout for every size from now on: it runs at the next resize or
    // at drawIfStale, whichever comes first, so that a layout that also
    // changes the size runs once.
    void setPictureLayout(PictureLayout layout);
    void drawIfStale();
    // The picture as last laid out.
    const DetailPicture& laidOut() const { return chart_; }
    const SurfaceImage& picture() const { return *picture_; }
    QSize areaSize() const { return contentsRect().size(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw();

    PictureLayout layout_;
    bool stale_ = true;
    DetailPicture chart_;
    std::unique_ptr<SurfaceImage> picture_;
};

// The surface's picture alone on a printed page: it stands for both of the
// page's pictures, drawn twice at its one place in window.
WindowPictures AloneOnThePage(const DetailSurface& surface, const QWidget& window);
