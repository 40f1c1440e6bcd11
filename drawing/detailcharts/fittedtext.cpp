/*
 * Tries ever stronger measures until the measured ink ends within the width: full stretch, then
 * narrower ones, then a binary search for the cut.
 */
#include "fittedtext.h"

#include "textmeasure.h"

namespace {

constexpr int kNarrowest = 60;
constexpr int kStep = 5;

bool Fits(const QRectF& ink, double width) {
    return ink.isEmpty() || ink.right() <= width;
}

} // namespace

FittedWidth FitToWidth(TextMeasure& measure, const QString& text, double points, double width) {
    const QRectF full = measure.ink(text, points);
    if (Fits(full, width))
        return {text, 100, full};
    for (int stretch = 100 - kStep; stretch >= kNarrowest; stretch -= kStep) {
        const QRectF ink = measure.ink(text, points, stretch);
        if (Fits(ink, width))
            return {text, stretch, ink};
    }
    // Cut at the narrowest stretch: the longest beginning that fits with 「…」.
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        // Rounding up keeps middle above low, so the search ends: with low 2 and high 3 it tries
        // 3.
        const qsizetype middle = (low + high + 1) / 2;
        if (Fits(measure.ink(text.first(middle) + u'…', points, kNarrowest), width))
            low = middle;
        else
            high = middle - 1;
    }
    const QString cut = text.first(low) + u'…';
    // The search never measures a low of 0, so the mark alone may still be too wide; the text then
    // comes back empty.
    const QRectF ink = measure.ink(cut, points, kNarrowest);
    if (!Fits(ink, width))
        return {QString(), 100, QRectF()};
    return {cut, kNarrowest, ink};
}
