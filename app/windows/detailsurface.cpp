/*
 * Keeps one drawing of the detail window as an image and copies it to the screen on each paint. A
 * new layout function only marks the image stale; a resize or an explicit request then runs the
 * layout for the area inside the border and draws the result. Mouse and keyboard requests for a
 * menu or a copy leave as signals, and the owner decides what they do.
 */
#include "detailsurface.h"

#include "surfacelook.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPaintEvent>

namespace {

// Where a menu opened from the keyboard appears, inside the surface.
const QPoint kKeyMenuPlace(16, 16);

} // namespace

DetailSurface::DetailSurface(QWidget* parent)
    : QFrame(parent)
    , picture_(std::make_unique<SurfaceImage>(QSize(1, 1), kSurfaceBackground, Qt::black, 12)) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorderWidth);
    // Qt then skips erasing the background, which avoids flicker; the frame and the image together
    // must cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
}

DetailSurface::~DetailSurface() = default;

void DetailSurface::setLayout(Layout layout) {
    layout_ = std::move(layout);
    stale_ = true;
}

void DetailSurface::drawIfStale() {
    if (stale_)
        redraw();
}

void DetailSurface::redraw() {
    // Cleared on a resize as well, so a drawIfStale that follows the resize does not run the
    // layout a second time.
    stale_ = false;
    // At least 1 × 1, since a widget squeezed down to its border has no area to make an image of.
    const QSize area = areaSize().expandedTo(QSize(1, 1));
    chart_ = layout_ ? layout_(QSizeF(area))
                     : DetailPicture{QSizeF(area), kSurfaceBackground, {}, {}, {}};
    // The image is reused while its size, background and pixel ratio still fit, and is simply
    // drawn over.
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
    return QFrame::event(event);
}

void DetailSurface::paintEvent(QPaintEvent* event) {
    if (devicePixelRatioF() != picture_->devicePixelRatio())
        picture_->setDevicePixelRatio(devicePixelRatioF());
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.setClipRect(area & event->rect());
    painter.drawImage(QPointF(area.topLeft()), picture_->image());
}

void DetailSurface::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    redraw();
}

void DetailSurface::contextMenuEvent(QContextMenuEvent* event) {
    // A menu opened by key has no useful pointer position, so it gets a fixed place: with the
    // border of 2 that is (18, 18) in the widget.
    const QPoint place = event->reason() == QContextMenuEvent::Mouse
                             ? event->globalPos()
                             : mapToGlobal(contentsRect().topLeft() + kKeyMenuPlace);
    emit contextMenuRequested(place);
    event->accept();
}

void DetailSurface::keyPressEvent(QKeyEvent* event) {
    // The modifiers must be Shift alone; with Ctrl added, the key goes on to QFrame like other
    // keys.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        emit contextMenuRequested(mapToGlobal(contentsRect().topLeft() + kKeyMenuPlace));
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        emit copyRequested();
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}
