#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

// A desktop window's frame drawn around a client picture: an outer border, a
// title bar with an icon, the caption and the minimise, maximise and close
// buttons. The picture stands for a screen shot, so the frame is painted
// rather than taken from whatever desktop the generator runs on.
struct WindowFrameMetrics {
    int border = 8;     // left, right and bottom, and above the title bar
    int clientTop = 30; // where the client area starts, title bar included
};

// Images painted at the screen's 96 dots per inch, so that point sizes come
// out as large as on the screen.
void UseScreenResolution(QImage& image);

// Where FrameWindow puts the caption in a framed window of this width.
QRectF FrameCaptionBox(int framedWidth, const WindowFrameMetrics& metrics, const QString& caption);

QImage FrameWindow(const QImage& client, const WindowFrameMetrics& metrics, const QString& caption,
                   const QImage& icon);
