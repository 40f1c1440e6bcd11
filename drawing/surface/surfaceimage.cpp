#include "surfaceimage.h"

#include "japanesefont.h"
#include "textink.h"

#include <algorithm>
#include <cmath>
#include <QLineF>
#include <QPen>
#include <QRectF>
#include <QtMath>

namespace {

constexpr double kMetresPerInch = 0.0254;

bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Whole coordinates name pixels; a half rounds up (towards the right and down).
double PixelOf(double coordinate) {
    return std::floor(coordinate + 0.5);
}

// Cuts the line to the box, or returns false when nothing of it lies inside.
// Keeps huge coordinates away from the raster engine's fixed-point maths.
bool ClipLine(QLineF& line, const QRectF& box) {
    const double x0 = line.x1(), y0 = line.y1();
    const double dx = line.dx(), dy = line.dy();
    double enter = 0.0, leave = 1.0;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x0 - box.left(), box.right() - x0, y0 - box.top(), box.bottom() - y0};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0.0) {
            if (q[k] < 0.0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0.0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return false;
    }
    line = QLineF(x0 + enter * dx, y0 + enter * dy, x0 + leave * dx, y0 + leave * dy);
    return true;
}

} // namespace

SurfaceImage::SurfaceImage(QSize areaSize, QColor background, QColor foreColor, double fontPoints,
                           qreal devicePixelRatio, int logicalDpi)
    : areaSize_(areaSize)
    , background_(background)
    , foreColor_(foreColor)
    , font_(JapaneseGothicFont(fontPoints))
    , image_(qCeil(areaSize.width() * devicePixelRatio),
             qCeil(areaSize.height() * devicePixelRatio), QImage::Format_RGB32) {
    image_.setDevicePixelRatio(devicePixelRatio);
    // The image's resolution is what QPainter turns points into pixels with.
    const int dotsPerMetre = qRound(logicalDpi / kMetresPerInch);
    image_.setDotsPerMeterX(dotsPerMetre);
    image_.setDotsPerMeterY(dotsPerMetre);
    image_.fill(background_);
}

SurfaceImage::~SurfaceImage() = default;

const QImage& SurfaceImage::image() const {
    finishPainting();
    return image_;
}

QPainter& SurfaceImage::painter() {
    if (!painter_) {
        painter_.emplace(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
    }
    return *painter_;
}

void SurfaceImage::finishPainting() const {
    painter_.reset();
}

void SurfaceImage::Clear() {
    finishPainting();
    image_.fill(background_);
    textPosition_ = QPointF(0, 0);
}

void SurfaceImage::fillPixelSpan(double x0, double y0, double x1, double y1, QColor color) {
    const double left = std::min(PixelOf(x0), PixelOf(x1));
    const double right = std::max(PixelOf(x0), PixelOf(x1));
    const double top = std::min(PixelOf(y0), PixelOf(y1));
    const double bottom = std::max(PixelOf(y0), PixelOf(y1));
    const QRectF span = QRectF(left, top, right - left + 1, bottom - top + 1)
                            .intersected(QRectF(QPointF(), areaSize_));
    if (span.isEmpty())
        return;
    painter().fillRect(span, color);
}

void SurfaceImage::DrawLine(double x, double y, double dx, double dy, QColor color) {
    if (!AllFinite({x, y, dx, dy}))
        return;
    // Level and upright lines, the only ones the drawings make, are spans of
    // whole pixels with both ends included, at any pixel density.
    if (dx == 0 || dy == 0) {
        fillPixelSpan(x, y, x + dx, y + dy, color);
        return;
    }
    // Through the pixel centres, so both end pixels are covered as above.
    QLineF line(x + 0.5, y + 0.5, x + dx + 0.5, y + dy + 0.5);
    if (!ClipLine(line, QRectF(QPointF(-1, -1), QSizeF(areaSize_) + QSizeF(2, 2))))
        return;
    QPainter& p = painter();
    p.setPen(QPen(color, 1.0, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(line);
}

void SurfaceImage::FillBox(double x, double y, double dx, double dy) {
    if (!AllFinite({x, y, dx, dy}))
        return;
    fillPixelSpan(x, y, x + dx, y + dy, foreColor_);
}

void SurfaceImage::SetTextPosition(double x, double y) {
    textPosition_ = QPointF(x, y);
}

void SurfaceImage::SetFontSize(double points) {
    font_.setPointSizeF(points);
    fontMetrics_.reset();
}

void SurfaceImage::SetForeColor(QColor color) {
    foreColor_ = color;
}

void SurfaceImage::SetTextStretch(int percent) {
    SetJapaneseGothicStretch(font_, percent);
    fontMetrics_.reset();
}

const QFontMetricsF& SurfaceImage::fontMetrics() {
    if (!fontMetrics_)
        fontMetrics_.emplace(font_, &image_);
    return *fontMetrics_;
}

QString SurfaceImage::visiblePart(const QString& text) {
    const QFontMetricsF& metrics = fontMetrics();
    // Shaping may pull glyphs closer than their single advances add up to, so
    // keep one line height more than the area's width needs; the image cuts
    // the rest. The count limit stops at a run of zero-width characters.
    const double reach = areaSize_.width() - textPosition_.x() + metrics.height();
    const qsizetype characterLimit = 4 * qsizetype(areaSize_.width()) + 16;
    // Most texts are short enough to need no measuring at all.
    if (text.size() <= characterLimit && text.size() * metrics.maxWidth() <= reach)
        return text;
    double advance = 0;
    qsizetype end = 0;
    while (end < text.size() && advance < reach && end < characterLimit) {
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size() &&
                          text.at(end + 1).isLowSurrogate();
        advance += pair ? metrics.horizontalAdvance(text.mid(end, 2))
                        : metrics.horizontalAdvance(text.at(end));
        end += pair ? 2 : 1;
    }
    return end == text.size() ? text : text.left(end);
}

void SurfaceImage::DrawText(const QString& text) {
    const double x = textPosition_.x();
    const double y = textPosition_.y();
    if (text.isEmpty() || !AllFinite({x, y}))
        return;
    const QFontMetricsF& metrics = fontMetrics();
    if (x >= areaSize_.width() || y >= areaSize_.height() || y + metrics.height() <= 0)
        return;
    const QString visible = visiblePart(text);
    QPainter& p = painter();
    // Handing the painter a font makes it look the face up again, which costs
    // more than drawing a short text.
    if (p.font() != font_)
        p.setFont(font_);
    p.setPen(foreColor_);
    p.drawText(QPointF(x, y + metrics.ascent()), visible);
}

QRectF SurfaceImage::TextInkBounds(const QString& text) {
    if (!AllFinite({textPosition_.x(), textPosition_.y()}))
        return {};
    const QRectF ink = TextInkRect(fontMetrics(), text);
    return ink.isEmpty() ? ink : ink.translated(textPosition_);
}
