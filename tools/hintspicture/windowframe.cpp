/*
 * Paints a window frame around a client image, with sizes worked out from WindowFrameMetrics and
 * the framed width. TitleBar() is the base: the icon, the caption and the buttons are placed from
 * its rectangle, so a change there moves them all. FrameWindow() and FrameCaptionBox() share these
 * helpers, which keeps the reported caption box equal to the one drawn.
 */
#include "windowframe.h"

#include "japanesefont.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRect>

namespace {

const QColor kFrameColor(0xC4, 0xD0, 0xE0);
const QColor kFrameEdge(0x5A, 0x6C, 0x88);
const QColor kTitleStart(0x1C, 0x4C, 0xA8);
const QColor kTitleEnd(0x7C, 0xA8, 0xE4);
const QColor kButtonFace(0xE4, 0xEA, 0xF2);
const QColor kCloseFace(0xD0, 0x40, 0x30);

// The half pixel puts the 1 pixel outline on pixel centres, so it stays sharp under antialiasing
// and inside face.
void PaintButtonFace(QPainter& painter, const QRect& face, const QColor& color) {
    painter.setPen(QPen(kFrameEdge, 1));
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(face).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
}

// Minimise, maximise and close, right to left from the end of the title bar.
void PaintWindowButtons(QPainter& painter, const QRect& titleBar) {
    // For a bar 24 pixels high the buttons are 30 × 20 with glyphs of 10. In a frame 1016 wide
    // they start at x = 975 for close, 943 for maximise and 911 for minimise, 2 pixels apart.
    const int height = titleBar.height() - 4;
    const int width = height * 3 / 2;
    const int top = titleBar.top() + 2;
    const int glyph = height / 2;
    const QRect close(titleBar.right() - 2 - width, top, width, height);
    const QRect maximise = close.translated(-(width + 2), 0);
    const QRect minimise = maximise.translated(-(width + 2), 0);

    painter.setRenderHint(QPainter::Antialiasing, true);
    PaintButtonFace(painter, minimise, kButtonFace);
    PaintButtonFace(painter, maximise, kButtonFace);
    PaintButtonFace(painter, close, kCloseFace);

    // The brush still holds the close button's colour, which would otherwise fill the maximise
    // box.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 2));
    const QPoint minimiseCentre = minimise.center();
    painter.drawLine(minimiseCentre.x() - glyph / 2, minimiseCentre.y() + glyph / 2,
                     minimiseCentre.x() + glyph / 2, minimiseCentre.y() + glyph / 2);
    QRect box(0, 0, glyph, glyph - 1);
    box.moveCenter(maximise.center());
    painter.drawRect(box);
    painter.drawLine(box.topLeft() + QPoint(0, 1), box.topRight() + QPoint(0, 1));

    painter.setPen(QPen(Qt::white, 2));
    QRect cross(0, 0, glyph, glyph);
    cross.moveCenter(close.center());
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.bottomLeft(), cross.topRight());
}

// With a border of 8, a client top of 30 and a width of 1016 this gives x = 8, y = 4 and 1000 ×
// 24, leaving 2 pixels of frame above the client area.
QRect TitleBar(int framedWidth, const WindowFrameMetrics& metrics) {
    return QRect(metrics.border, metrics.border / 2, framedWidth - 2 * metrics.border,
                 metrics.clientTop - metrics.border / 2 - 2);
}

QRect IconBox(const QRect& titleBar) {
    const int side = titleBar.height() - 6;
    return QRect(titleBar.left() + 3, titleBar.top() + 3, side, side);
}

QFont CaptionFont() {
    return JapaneseGothicFont(9, true);
}

} // namespace

QRectF FrameCaptionBox(int framedWidth, const WindowFrameMetrics& metrics, const QString& caption) {
    const QRect titleBar = TitleBar(framedWidth, metrics);
    // A single pixel is enough, as the image only lends its resolution to the font metrics.
    QImage device(1, 1, QImage::Format_RGB32);
    UseScreenResolution(device);
    const QFontMetricsF fontMetrics(CaptionFont(), &device);
    const double left = IconBox(titleBar).right() + 6;
    return QRectF(left, titleBar.center().y() - fontMetrics.height() / 2,
                  fontMetrics.horizontalAdvance(caption), fontMetrics.height());
}

void UseScreenResolution(QImage& image) {
    // 96 dots per inch divided by 0.0254 metres is 3779.5, rounded up.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
}

QImage FrameWindow(const QImage& client, const WindowFrameMetrics& metrics, const QString& caption,
                   const QImage& icon) {
    QImage framed(client.width() + 2 * metrics.border,
                  client.height() + metrics.clientTop + metrics.border, QImage::Format_RGB32);
    // Set before the painter starts, so that the caption's 9 points become 12 pixels.
    UseScreenResolution(framed);
    QPainter painter(&framed);
    painter.fillRect(framed.rect(), kFrameColor);
    painter.setPen(kFrameEdge);
    // A 1 pixel pen draws one pixel beyond a rectangle's width and height, so the last column and
    // row are taken off to keep the edge inside the image.
    painter.drawRect(framed.rect().adjusted(0, 0, -1, -1));

    const QRect titleBar = TitleBar(framed.width(), metrics);
    QLinearGradient gradient(titleBar.topLeft(), titleBar.topRight());
    gradient.setColorAt(0, kTitleStart);
    gradient.setColorAt(1, kTitleEnd);
    painter.fillRect(titleBar, gradient);

    const QRect iconBox = IconBox(titleBar);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(iconBox, icon);

    painter.setPen(Qt::white);
    painter.setFont(CaptionFont());
    painter.drawText(FrameCaptionBox(framed.width(), metrics, caption),
                     Qt::AlignLeft | Qt::AlignVCenter, caption);
    PaintWindowButtons(painter, titleBar);

    painter.setRenderHint(QPainter::Antialiasing, false);
    // Copied unscaled, so client pixel (x, y) lands exactly at (x + border, y + clientTop).
    painter.drawImage(metrics.border, metrics.clientTop, client);
    return framed;
}
