#include "textfitting.h"

#include "measuringsurface.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kLongestMeasuredText = 400;

bool EndsBefore(const QRectF& ink, double right) {
    return ink.isEmpty() || ink.right() <= right;
}

// Where a cut before index may fall without splitting a character.
qsizetype CutPoint(const QString& text, qsizetype index) {
    if (index > 0 && index < text.size() && text.at(index - 1).isHighSurrogate() &&
        text.at(index).isLowSurrogate())
        return index - 1;
    return index;
}

QString Cut(const QString& text, qsizetype length) {
    return text.first(CutPoint(text, length)) + u"…"_s;
}

} // namespace

QString MeasuredPart(const QString& text) {
    return text.size() <= kLongestMeasuredText ? text
                                               : text.first(CutPoint(text, kLongestMeasuredText));
}

int EstimatedStretch(const QRectF& ink, double originX, double right, int measuredAt) {
    const double width = ink.right() - originX;
    if (ink.isEmpty() || width <= 0)
        return kFullStretch;
    const double percent = measuredAt * (right - originX) / width;
    const int step = static_cast<int>(std::floor(percent / kStretchStep)) * kStretchStep;
    return std::clamp(step, kNarrowestStretch, kFullStretch);
}

std::optional<int> WidestStretch(const std::function<bool(int)>& fits, int estimate, int highest) {
    // One step above the straight scaling: hinting rounds every glyph's box
    // to whole pixels, which more often makes a text narrower than wider.
    int stretch = std::clamp(estimate + kStretchStep, kNarrowestStretch, highest);
    if (fits(stretch)) {
        while (stretch + kStretchStep <= highest && fits(stretch + kStretchStep))
            stretch += kStretchStep;
        return stretch;
    }
    while (stretch - kStretchStep >= kNarrowestStretch) {
        stretch -= kStretchStep;
        if (fits(stretch))
            return stretch;
    }
    return std::nullopt;
}

std::optional<FittedText> FitText(MeasuringSurface& surface, const QString& text, QPointF position,
                                  double right, Overflow overflow) {
    const auto inkOf = [&](const QString& shown, int stretch) {
        return surface.inkAt(shown, position, stretch);
    };

    if (text.size() <= kLongestMeasuredText) {
        const QRectF full = inkOf(text, kFullStretch);
        if (EndsBefore(full, right))
            return FittedText{text, kFullStretch, full};
        const auto fits = [&](int stretch) {
            return EndsBefore(inkOf(text, stretch), right);
        };
        if (const auto stretch = WidestStretch(fits, EstimatedStretch(full, position.x(), right),
                                               kFullStretch - kStretchStep))
            return FittedText{text, *stretch, inkOf(text, *stretch)};
    }
    if (overflow == Overflow::Condense)
        return std::nullopt;

    // The longest beginning that fits with 「…」 at the narrowest stretch,
    // then as little condensing as that beginning needs.
    const auto cutFits = [&](qsizetype length) {
        return EndsBefore(inkOf(Cut(text, length), kNarrowestStretch), right);
    };
    if (!cutFits(0))
        return FittedText{QString(), kFullStretch, QRectF()};
    qsizetype fitting = 0;
    qsizetype tooLong = std::min(text.size(), kLongestMeasuredText);
    if (cutFits(tooLong))
        fitting = tooLong;
    while (tooLong - fitting > 1) {
        const qsizetype middle = fitting + (tooLong - fitting) / 2;
        (cutFits(middle) ? fitting : tooLong) = middle;
    }
    const QString cut = Cut(text, fitting);
    const auto fits = [&](int stretch) {
        return EndsBefore(inkOf(cut, stretch), right);
    };
    const int estimate =
        EstimatedStretch(inkOf(cut, kNarrowestStretch), position.x(), right, kNarrowestStretch);
    const int stretch = WidestStretch(fits, estimate).value_or(kNarrowestStretch);
    return FittedText{cut, stretch, inkOf(cut, stretch)};
}
