#pragma once

#include <QRectF>

// What "apart" means for two texts of a drawing: every rule that keeps one
// text clear of another asks these.

// Texts keep at least this much background between their inks, in pixels.
inline constexpr double kInkGap = 2;
// Neighbouring numbers in one row keep a word's gap: the digits of one number
// stand about 2 px apart, so at the least gap 「140」「145」 read as 「140145」.
inline constexpr double kNumberGap = 6;

// Whether two inks come too close: closer than gap across, while less than
// kInkGap apart down, whatever gap is. A text without ink is near nothing.
inline bool InksTooClose(const QRectF& a, const QRectF& b, double gap = kInkGap) {
    if (a.isEmpty() || b.isEmpty())
        return false;
    return a.left() < b.right() + gap && b.left() < a.right() + gap &&
           a.top() < b.bottom() + kInkGap && b.top() < a.bottom() + kInkGap;
}

// Whether two inks share rows, within kInkGap: then one of them has to end
// before the other begins.
inline bool InksShareRows(const QRectF& a, const QRectF& b) {
    if (a.isEmpty() || b.isEmpty())
        return false;
    return a.top() < b.bottom() + kInkGap && b.top() < a.bottom() + kInkGap;
}
