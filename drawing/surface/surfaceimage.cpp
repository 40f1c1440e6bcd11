/*
 * Records each drawing call in the log and carries it out on the image, so the picture can be
 * replayed later at another resolution or on another painter. The painter opens at the first call
 * that draws and stays open until the image is read or its ratio set. While it is open its own pen
 * holds the current settings; finishPainting() brings them back to pen_ for the next one.
 */
#include "surfaceimage.h"

#include "imageresolution.h"
#include "japanesefont.h"
#include "pixelmemory.h"
#include "swappedcolour.h"

#include <QtMath>

SurfaceImage::SurfaceImage(QSize areaSize, QColor background, QColor foreColor, double fontPoints,
                           qreal devicePixelRatio, int logicalDpi)
    : areaSize_(areaSize)
    , background_(background)
    , logicalDpi_(logicalDpi)
    , face_(JapaneseGothicFont(fontPoints))
    , log_(foreColor, fontPoints)
    , image_(blankImage(devicePixelRatio))
    , pen_{foreColor, fontPoints, 100, QPointF()} {}

// Members go in reverse order of declaration, so both painters end before the image they paint on.
SurfaceImage::~SurfaceImage() = default;

QImage SurfaceImage::blankImage(qreal ratio) const {
    // Rounded up so a part pixel at the edge is still covered: 101 logical pixels at 1.5 make 152.
    QImage image = ImageInMappedMemory(qCeil(areaSize_.width() * ratio),
                                       qCeil(areaSize_.height() * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // The image's resolution is what QPainter turns points into pixels with.
    SetDotsPerInch(image, logicalDpi_);
    // Needed for either kind of memory: a fresh mapping is all zeros, and QImage leaves its own
    // uninitialised.
    image.fill(background_);
    return image;
}

const QImage& SurfaceImage::image() const {
    finishPainting();
    return image_;
}

SurfacePainter& SurfaceImage::painter() {
    if (!surfacePainter_) {
        imagePainter_.emplace(&image_);
        surfacePainter_.emplace(*imagePainter_, areaSize_, background_, logicalDpi_, face_, pen_);
    }
    return *surfacePainter_;
}

void SurfaceImage::finishPainting() const {
    if (!surfacePainter_)
        return;
    // Read before the painter goes, or a font size set during the drawing would be lost to the
    // next one.
    pen_ = surfacePainter_->pen();
    surfacePainter_.reset();
    imagePainter_.reset();
}

void SurfaceImage::render(QPainter& painter) const {
    painter.save();
    // pen_ may lag behind an open painter here, which does no harm: the replay first sets colour,
    // size and stretch, and its Clear resets the position.
    SurfacePainter target(painter, areaSize_, background_, logicalDpi_, face_, pen_);
    log_.replay(target);
    painter.restore();
}

void SurfaceImage::renderOnPaper(QPainter& painter, QColor paper) const {
    painter.save();
    SurfacePainter target(painter, areaSize_, paper, logicalDpi_, face_, pen_);
    SwappedColour onPaper(target, background_, paper);
    log_.replay(onPaper);
    painter.restore();
}

QImage SurfaceImage::rendered(qreal scale) const {
    QImage image = blankImage(scale);
    QPainter painter(&image);
    render(painter);
    return image;
}

void SurfaceImage::setDevicePixelRatio(qreal ratio) {
    // image_ may be replaced below, so no painter can be left open on it.
    finishPainting();
    if (ratio == image_.devicePixelRatio())
        return;
    image_ = rendered(ratio);
}

void SurfaceImage::Clear() {
    log_.record(SurfaceLog::Clear{});
    painter().Clear();
}

void SurfaceImage::DrawLine(double x, double y, double dx, double dy, QColor color) {
    log_.record(SurfaceLog::DrawLine{x, y, dx, dy, color});
    painter().DrawLine(x, y, dx, dy, color);
}

void SurfaceImage::FillBox(double x, double y, double dx, double dy) {
    log_.record(SurfaceLog::FillBox{x, y, dx, dy});
    painter().FillBox(x, y, dx, dy);
}

// Settings need no painter; one opened for them alone would cost more than them.
void SurfaceImage::SetTextPosition(double x, double y) {
    log_.record(SurfaceLog::SetTextPosition{x, y});
    // An open painter works from its own copy of the pen, and finishPainting() would overwrite a
    // value put in pen_ meanwhile.
    if (surfacePainter_)
        surfacePainter_->SetTextPosition(x, y);
    else
        pen_.textPosition = QPointF(x, y);
}

void SurfaceImage::SetFontSize(double points) {
    log_.record(SurfaceLog::SetFontSize{points});
    if (surfacePainter_)
        surfacePainter_->SetFontSize(points);
    else
        pen_.fontPoints = points;
}

void SurfaceImage::SetForeColor(QColor color) {
    log_.record(SurfaceLog::SetForeColor{color});
    if (surfacePainter_)
        surfacePainter_->SetForeColor(color);
    else
        pen_.foreColor = color;
}

void SurfaceImage::SetTextStretch(int percent) {
    log_.record(SurfaceLog::SetTextStretch{percent});
    if (surfacePainter_)
        surfacePainter_->SetTextStretch(percent);
    else
        pen_.textStretch = percent;
}

void SurfaceImage::DrawText(const QString& text) {
    // Logged whole; the painter cuts the text to the area itself, afresh at each replay.
    log_.record(SurfaceLog::DrawText{text});
    painter().DrawText(text);
}
