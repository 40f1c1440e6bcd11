#include "surfacepainter.h"

#include "japanesefont.h"

#include <algorithm>
#include <cmath>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QRectF>

namespace {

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

SurfacePainter::SurfacePainter(QPainter& painter, QSize areaSize, QColor background, int logicalDpi,
                               const QFont& face, const SurfacePen& pen, Condensing condensing)
    : painter_(painter)
    , areaSize_(areaSize)
    , background_(background)
    , pointScale_(double(logicalDpi) / painter.device()->logicalDpiY())
    , pen_(pen)
    , condensing_(condensing)
    , font_(face) {
    updateFont();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setClipRect(QRectF(QPointF(), areaSize_), Qt::IntersectClip);
}

void SurfacePainter::Clear() {
    painter_.fillRect(QRectF(QPointF(), areaSize_), background_);
    pen_.textPosition = QPointF(0, 0);
}

void SurfacePainter::fillPixelSpan(double x0, double y0, double x1, double y1, QColor color) {
    const double left = std::min(PixelOf(x0), PixelOf(x1));
    const double right = std::max(PixelOf(x0), PixelOf(x1));
    const double top = std::min(PixelOf(y0), PixelOf(y1));
    const double bottom = std::max(PixelOf(y0), PixelOf(y1));
    const QRectF span = QRectF(left, top, right - left + 1, bottom - top + 1)
                            .intersected(QRectF(QPointF(), areaSize_));
    if (span.isEmpty())
        return;
    painter_.fillRect(span, color);
}

void SurfacePainter::DrawLine(double x, double y, double dx, double dy, QColor color) {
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
    painter_.setPen(QPen(color, 1.0, Qt::SolidLine, Qt::SquareCap));
    painter_.drawLine(line);
}

void SurfacePainter::FillBox(double x, double y, double dx, double dy) {
    if (!AllFinite({x, y, dx, dy}))
        return;
    fillPixelSpan(x, y, x + dx, y + dy, pen_.foreColor);
}

void SurfacePainter::SetTextPosition(double x, double y) {
    pen_.textPosition = QPointF(x, y);
}

void SurfacePainter::SetFontSize(double points) {
    pen_.fontPoints = points;
    updateFont();
}

void SurfacePainter::SetForeColor(QColor color) {
    pen_.foreColor = color;
}

void SurfacePainter::SetTextStretch(int percent) {
    pen_.textStretch = percent;
    updateFont();
}

void SurfacePainter::updateFont() {
    font_.setPointSizeF(pen_.fontPoints * pointScale_);
    SetJapaneseGothicStretch(font_, condensing_ == Condensing::ByFace ? pen_.textStretch : 100);
    fontMetrics_.reset();
}

double SurfacePainter::transformedStretch() const {
    return condensing_ == Condensing::ByTransform ? pen_.textStretch / 100.0 : 1.0;
}

const QFontMetricsF& SurfacePainter::fontMetrics() {
    if (!fontMetrics_)
        fontMetrics_.emplace(font_, painter_.device());
    return *fontMetrics_;
}

QString SurfacePainter::visiblePart(const QString& text) {
    const QFontMetricsF& metrics = fontMetrics();
    // Shaping may pull glyphs closer than their single advances add up to, so
    // keep one line height more than the area's width needs; the clip cuts
    // the rest. The count limit stops at a run of zero-width characters.
    const double reach =
        (areaSize_.width() - pen_.textPosition.x()) / transformedStretch() + metrics.height();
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

void SurfacePainter::DrawText(const QString& text) {
    const double x = pen_.textPosition.x();
    const double y = pen_.textPosition.y();
    if (text.isEmpty() || !AllFinite({x, y}))
        return;
    const QFontMetricsF& metrics = fontMetrics();
    if (x >= areaSize_.width() || y >= areaSize_.height() || y + metrics.height() <= 0)
        return;
    const QString visible = visiblePart(text);
    // Handing the painter a font makes it look the face up again, which costs
    // more than drawing a short text.
    if (painter_.font() != font_)
        painter_.setFont(font_);
    painter_.setPen(pen_.foreColor);
    const double stretch = transformedStretch();
    if (stretch == 1.0) {
        painter_.drawText(QPointF(x, y + metrics.ascent()), visible);
        return;
    }
    // Condensed from the text's left edge, as the face's stretch does.
    painter_.save();
    painter_.translate(x, 0);
    painter_.scale(stretch, 1.0);
    painter_.drawText(QPointF(0, y + metrics.ascent()), visible);
    painter_.restore();
}
