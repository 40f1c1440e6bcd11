#pragma once

#include <QFontMetricsF>
#include <QRectF>
#include <QString>

// Where the ink of one line of text lies, relative to the top-left corner of
// its line box, from the face's own glyph outlines. Spaces before and after
// the text have none; a text without ink gives an empty rectangle.
QRectF TextInkRect(const QFontMetricsF& metrics, const QString& text);
