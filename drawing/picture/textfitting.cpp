/*
 * Decides how a text is placed so that its ink ends at or before a right limit. FitText measures
 * candidates through InkAt and lets LargestFitting pick the largest size, stretch or length that
 * passes. It condenses first, then shrinks if allowed, and cuts last. EndsBeforeReplayed repeats
 * the check with a second query for texts that end close to the limit.
 */
#include "textfitting.h"

#include "inkgap.h"
#include "largestfitting.h"
#include "textinkquery.h"

#include <algorithm>
#include <cmath>
#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kLongestMeasuredText = 400;

// A text without ink fits whatever the limit, even a negative one.
bool EndsBefore(const QRectF& ink, double right) {
    return ink.isEmpty() || ink.right() <= right;
}

QString Cut(const QString& text, qsizetype length) {
    return WholeCharacters(text, length) + u"…"_s;
}

} // namespace

QString WholeCharacters(const QString& text, qsizetype length) {
    if (length <= 0)
        return {};
    if (length >= text.size())
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(length);
    // Steps back to the start of the character that the cut would split: length 1 inside a
    // surrogate pair becomes 0. The finder returns -1 when it has no earlier boundary, hence the
    // lower bound of 0.
    if (!characters.isAtBoundary())
        length = std::max<qsizetype>(0, characters.toPreviousBoundary());
    return text.first(length);
}

QRectF InkAt(TextInkQuery& query, const QString& text, QPointF position, double points,
             int stretch) {
    if (!std::isfinite(position.x()) || !std::isfinite(position.y()))
        return {};
    const QRectF ink = query.ink(text, points, stretch);
    return ink.isEmpty() ? QRectF() : ink.translated(position);
}

bool EndsBeforeReplayed(TextInkQuery& replayed, const PictureText& text, double right,
                        double near) {
    if (text.ink.isEmpty())
        return true;
    if (text.ink.right() > right)
        return false;
    // The second measurement is made only near the limit: with right 100 and near 4, ink ending at
    // 95 passes at once, while ink ending at 97 is measured again as replayed.
    return text.ink.right() < right - near ||
           InkAt(replayed, MeasuredPart(text.text), text.position, text.points, text.stretch)
                   .right() <= right;
}

QRectF ReplayReach(const QRectF& ink) {
    return ink.isEmpty()
               ? ink
               : ink.adjusted(-kReplayMargin, -kReplayMargin, kReplayMargin, kReplayMargin);
}

QString MeasuredPart(const QString& text) {
    return WholeCharacters(text, kLongestMeasuredText);
}

std::optional<PictureText> FitText(TextInkQuery& query, const QString& text, QPointF position,
                                   double points, double right, Overflow overflow) {
    if (overflow == Overflow::CondenseShrinkThenCut && text.size() <= kLongestMeasuredText) {
        // Sizes are tested at the narrowest stretch, so one is rejected only when no condensing
        // could save it. From 12 points the search tries 12, 11.5 and so on down to 9; below 9
        // points it tries nothing.
        const auto size = LargestFitting(kSmallestHeadingPoints, points, 0.5, [&](double smaller) {
            return EndsBefore(InkAt(query, text, position, smaller, kNarrowestStretch), right);
        });
        // The size is known to fit at 60 %, so this call only looks for the widest stretch that
        // still fits and does not recurse further.
        if (size)
            return FitText(query, text, position, *size, right, Overflow::Condense);
    }
    // Reached when no size fitted or the text is too long to measure; a text already smaller than
    // the limit is not enlarged.
    if (overflow == Overflow::CondenseShrinkThenCut)
        points = std::min(points, kSmallestHeadingPoints);
    const auto placed = [&](const QString& shown, int stretch) {
        return PictureText{shown,   position,   points,
                           stretch, kTextColor, InkAt(query, shown, position, points, stretch)};
    };
    const auto widestFitting = [&](const QString& shown) {
        return LargestFitting(kNarrowestStretch, kFullStretch, kStretchStep, [&](int stretch) {
            return EndsBefore(InkAt(query, shown, position, points, stretch), right);
        });
    };

    // A longer text is not measured whole: it is refused under Condense and goes straight to
    // cutting otherwise.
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
    // Length 0 stands for 「…」 alone, so no length at all means that not even this fits.
    if (!length)
        return PictureText{QString(), position, points, kFullStretch, kTextColor, QRectF()};
    const QString cut = Cut(text, *length);
    return placed(cut, widestFitting(cut).value_or(kNarrowestStretch));
}
