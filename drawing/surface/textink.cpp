#include "textink.h"

QRectF TextInkRect(const QFontMetricsF& metrics, const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text.at(first).isSpace())
        ++first;
    while (end > first && text.at(end - 1).isSpace())
        --end;
    if (first == end)
        return {};
    // The tight box of a text counts a space as a point of ink where it
    // stands, so the spaces that right-align a number are measured apart.
    const QRectF glyphs = metrics.tightBoundingRect(text.sliced(first, end - first));
    if (glyphs.isEmpty())
        return {};
    const double lead = first == 0 ? 0.0 : metrics.horizontalAdvance(text.first(first));
    return glyphs.translated(lead, metrics.ascent());
}
