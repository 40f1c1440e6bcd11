/*
 * Finds how a text can end before a right-hand limit by measuring its ink at one size, stretch or
 * length after another. FitText shrinks first where that is allowed, then condenses, then cuts,
 * and returns the text with the ink it settled on. EndsBeforeReplayed and ReplayReach let a layout
 * allow for the picture being drawn again at another scale.
 */
#include "textfitting.h"

#include "inkgap.h"
#include "largestfitting.h"
#include "replayedink.h"
#include "textinkquery.h"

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
    // A cut between the two halves of a surrogate pair moves back by one, so the whole character
    // is dropped.
    if (index > 0 && index < text.size() && text.at(index - 1).isHighSurrogate() &&
        text.at(index).isLowSurrogate())
        return index - 1;
    return index;
}

QString Cut(const QString& text, qsizetype length) {
    return text.first(CutPoint(text, length)) + u"…"_s;
}

} // namespace

QRectF InkAt(TextInkQuery& query, const QString& text, QPointF position, double points,
             int stretch) {
    if (!std::isfinite(position.x()) || !std::isfinite(position.y()))
        return {};
    const QRectF ink = query.ink(text, points, stretch);
    return ink.isEmpty() ? QRectF() : ink.translated(position);
}

bool EndsBeforeReplayed(ReplayedInk& replayed, const ChartText& text, double right, double near) {
    if (text.ink.isEmpty())
        return true;
    if (text.ink.right() > right)
        return false;
    // The replay is measured only in doubtful cases: with right at 100 and near at 4, ink ending
    // at 95 passes unasked, at 98 the replay decides, and at 101 it has already failed.
    return text.ink.right() < right - near ||
           replayed.at(MeasuredPart(text.text), text.position, text.points, text.stretch).right() <=
               right;
}

QRectF ReplayReach(const QRectF& ink) {
    // Empty ink stays empty; grown, a blank text would seem to take up room.
    return ink.isEmpty()
               ? ink
               : ink.adjusted(-kReplayMargin, -kReplayMargin, kReplayMargin, kReplayMargin);
}

QString MeasuredPart(const QString& text) {
    return text.size() <= kLongestMeasuredText ? text
                                               : text.first(CutPoint(text, kLongestMeasuredText));
}

std::optional<ChartText> FitText(TextInkQuery& query, const QString& text, QPointF position,
                                 double points, double right, Overflow overflow) {
    if (overflow == Overflow::CondenseShrinkThenCut && text.size() <= kLongestMeasuredText) {
        // Sizes are judged at the narrowest stretch, so this finds the largest size at which
        // condensing can still succeed.
        const auto size = LargestFitting(kSmallestHeadingPoints, points, 0.5, [&](double smaller) {
            return EndsBefore(InkAt(query, text, position, smaller, kNarrowestStretch), right);
        });
        // Overflow::Condense ends the recursion here, and picks the widest stretch for that size.
        if (size)
            return FitText(query, text, position, *size, right, Overflow::Condense);
    }
    // No size fitted, or the text is too long to try; min keeps a size that was already below the
    // smallest.
    if (overflow == Overflow::CondenseShrinkThenCut)
        points = std::min(points, kSmallestHeadingPoints);
    const auto placed = [&](const QString& shown, int stretch) {
        return ChartText{shown, position, points, stretch,
                         InkAt(query, shown, position, points, stretch)};
    };
    const auto widestFitting = [&](const QString& shown) {
        return LargestFitting(kNarrowestStretch, kFullStretch, kStretchStep, [&](int stretch) {
            return EndsBefore(InkAt(query, shown, position, points, stretch), right);
        });
    };

    // A text over the measuring limit is never placed whole, so Condense gives nullopt for it.
    if (text.size() <= kLongestMeasuredText) {
        if (const auto stretch = widestFitting(text))
            return placed(text, *stretch);
    }
    if (overflow == Overflow::Condense)
        return std::nullopt;

    // The longest beginning that fits with 「…」 at the narrowest stretch,
    // then as little condensing as that beginning needs.
    const auto length = LargestFitting<qsizetype>(
        0, std::min(text.size(), kLongestMeasuredText), 1, [&](qsizetype length) {
            return EndsBefore(InkAt(query, Cut(text, length), position, points, kNarrowestStretch),
                              right);
        });
    if (!length)
        return ChartText{QString(), position, points, kFullStretch, QRectF()};
    const QString cut = Cut(text, *length);
    // The cut is known to fit at 60 %; if it also fits at 75 % but at nothing wider, it is drawn
    // at 75 %.
    return placed(cut, widestFitting(cut).value_or(kNarrowestStretch));
}
