#pragma once

#include "pictureelements.h"
#include "textinkquery.h"

#include <algorithm>
#include <cmath>
#include <QRectF>
#include <QSizeF>
#include <variant>

// What "apart" means on every drawing, main and detail: every rule that keeps
// a text clear of other ink, or of the surface's edge, asks these, and so do
// the tests that look for faults.

// A text's ink keeps at least this much background from every other ink and
// from the edge, in pixels.
inline constexpr double kInkGap = 2;
// A saved picture or a printed page draws every text again at a larger size,
// where hinting moves its ink by up to a pixel: the layouts decide with this
// much to spare, so that the gap still holds there.
inline constexpr double kReplayMargin = 1;
inline constexpr double kLayoutGap = kInkGap + kReplayMargin;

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
inline bool InksShareRows(const QRectF& a, const QRectF& b, double gap = kInkGap) {
    if (a.isEmpty() || b.isEmpty())
        return false;
    return a.top() < b.bottom() + gap && b.top() < a.bottom() + gap;
}

// Whether two inks, of texts, lines or boxes, keep gap between them across
// or down.
inline bool InksApart(const QRectF& a, const QRectF& b, double gap = kInkGap) {
    if (a.isEmpty() || b.isEmpty())
        return true;
    return a.left() >= b.right() + gap || b.left() >= a.right() + gap ||
           a.top() >= b.bottom() + gap || b.top() >= a.bottom() + gap;
}

// Whether ink keeps gap from every edge of a surface of this size.
inline bool InkWithin(const QRectF& ink, const QSizeF& area, double gap = kInkGap) {
    return ink.isEmpty() ||
           (ink.left() >= gap && ink.top() >= gap && ink.right() <= area.width() - gap &&
            ink.bottom() <= area.height() - gap);
}

// The pixels a line covers, both ends included, one pixel wide.
inline QRectF LinePixels(const PictureLine& line) {
    const double left = std::floor(std::min(line.from.x(), line.to.x()));
    const double top = std::floor(std::min(line.from.y(), line.to.y()));
    const double right = std::floor(std::max(line.from.x(), line.to.x())) + 1;
    const double bottom = std::floor(std::max(line.from.y(), line.to.y())) + 1;
    return QRectF(left, top, right - left, bottom - top);
}

// The pixels a box covers: its edges are included.
inline QRectF BoxPixels(const PictureBox& box) {
    return LinePixels({box.box.topLeft(), box.box.bottomRight(), box.color});
}

inline QRectF ShapePixels(const std::variant<PictureBox, PictureLine>& shape) {
    if (const auto* box = std::get_if<PictureBox>(&shape))
        return BoxPixels(*box);
    return LinePixels(std::get<PictureLine>(shape));
}

// The whole pixels a text's ink covers once drawn: hinting moves the
// outline's box, which the face places at fractions of a pixel, to the
// nearest whole pixel.
inline QRectF InkPixels(const QRectF& ink) {
    if (ink.isEmpty())
        return {};
    return QRectF(std::round(ink.left()), std::round(ink.top()), std::ceil(ink.width()),
                  std::ceil(ink.height()));
}

// Two texts side by side on one line keep the width of a digit 「0」 apart,
// at the larger of their sizes and before any condensing (about 11 px at 16
// points): a space is not enough, since 「1」 alone leaves 5 px inside 「140」.
inline double NumberGapAt(TextInkQuery& query, double points) {
    return query.ink(QStringLiteral("0"), points).width();
}

// Whether two texts on one line keep numberGap apart across, or do not share
// rows at all.
inline bool SideBySideApart(const QRectF& a, const QRectF& b, double numberGap) {
    if (!InksShareRows(a, b))
        return true;
    return a.left() >= b.right() + numberGap || b.left() >= a.right() + numberGap;
}
