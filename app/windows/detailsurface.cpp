/*
 * Keeps a drawing as an image and copies that image to the screen on each paint. Setting a layout
 * only marks the drawing stale; redraw then runs the layout for the current contents area and
 * draws into the image, either at a resize or through drawIfStale.
 */
#include "detailsurface.h"

#include "surfacelook.h"

#include <QPainter>
#include <QPaintEvent>

DetailSurface::DetailSurface(QWidget* parent)
    : PictureFrame(parent)
    , picture_(std::make_unique<SurfaceImage>(QSize(1, 1), kSurfaceBackground, Qt::black, 12)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

DetailSurface::~DetailSurface() = default;

void DetailSurface::setPictureLayout(PictureLayout layout) {
    layout_ = std::move(layout);
    stale_ = true;
}

void DetailSurface::drawIfStale() {
    if (stale_)
        redraw();
}

void DetailSurface::redraw() {
    stale_ = false;
    // At least 1 × 1, so that the layout and the image get a usable size even when the widget has
    // no room.
    const QSize area = areaSize().expandedTo(QSize(1, 1));
    chart_ = layout_ ? layout_(QSizeF(area))
                     : DetailPicture{QSizeF(area), kSurfaceBackground, {}, {}, {}};
    // The image is replaced only when its size, background or pixel ratio no longer fits;
    // otherwise the new picture is drawn into the one already there.
    if (picture_->areaSize() != area || picture_->background() != chart_.background ||
        picture_->devicePixelRatio() != devicePixelRatioF())
        picture_ = std::make_unique<SurfaceImage>(area, chart_.background, Qt::black, 12,
                                                  devicePixelRatioF(), logicalDpiY());
    DrawDetailPicture(chart_, *picture_);
    update();
}

bool DetailSurface::event(QEvent* event) {
    // A new screen may bring another pixel ratio; the next paint compares.
    if (event->type() == QEvent::ScreenChangeInternal)
        update();
    return PictureFrame::event(event);
}

void DetailSurface::paintEvent(QPaintEvent* event) {
    if (devicePixelRatioF() != picture_->devicePixelRatio())
        picture_->setDevicePixelRatio(devicePixelRatioF());
    PictureFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect();
    // Clipped to the contents, so the picture does not run over the frame painted just before.
    painter.setClipRect(area & event->rect());
    painter.drawImage(QPointF(area.topLeft()), picture_->image());
}

void DetailSurface::resizeEvent(QResizeEvent* event) {
    PictureFrame::resizeEvent(event);
    redraw();
}

// window must be an ancestor of surface, as mapTo requires.
WindowPictures AloneOnThePage(const DetailSurface& surface, const QWidget& window) {
    const QPoint inside(DetailSurface::kBorderWidth, DetailSurface::kBorderWidth);
    const QPoint place = surface.mapTo(&window, inside);
    return {surface.picture(),
            surface.picture(),
            place,
            place,
            DetailSurface::kBorderWidth,
            surface.palette(),
            window.palette().color(QPalette::Window),
            QRect(surface.mapTo(&window, QPoint()), surface.size())};
}
