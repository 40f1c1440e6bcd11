#pragma once

#include "pictureelements.h"

#include <optional>
#include <QPointF>
#include <QRectF>
#include <QString>

class TextInkQuery;

// How a text yields to what lies to its right: it is condensed from its left
// edge in steps of 5 % down to 60 % of its width, no more than needed, and a
// heading, title or unit that reaches too far even then is drawn smaller, or
// at last cut short with 「…」 where it still fits.
inline constexpr int kFullStretch = 100;
inline constexpr int kNarrowestStretch = 60;
inline constexpr int kStretchStep = 5;
inline constexpr double kSmallestHeadingPoints = 9;

// The pixel ratio a saved picture draws every text again at.
inline constexpr double kSavedPixelRatio = 3;

// Whether a text ends at or before right at 1 ×, and, where it ends within
// near of it there, also as replayed (a query at kSavedPixelRatio) draws it:
// along a text of twenty characters the advances there add up to pixels more.
bool EndsBeforeReplayed(TextInkQuery& replayed, const PictureText& text, double right,
                        double near = 4);

// The ink as any pixel ratio may draw it: grown by kReplayMargin each way.
QRectF ReplayReach(const QRectF& ink);

// The ink of text with its line box at position; empty for a text without
// ink or a position that is not a number.
QRectF InkAt(TextInkQuery& query, const QString& text, QPointF position, double points,
             int stretch = kFullStretch);

// As much of a text as is ever measured: longer texts could not fit the
// widest surface even at 60 %, and shaping a line of a megabyte takes seconds.
QString MeasuredPart(const QString& text);

// The first length characters of text, fewer where the cut would split a
// character: a pair of surrogates (「𠮷」) or a letter and its combining marks.
QString WholeCharacters(const QString& text, qsizetype length);

enum class Overflow { Condense, CondenseThenCut, CondenseShrinkThenCut };

// The text placed at position, at points, so that its ink ends at or before
// right. Without cutting, nullopt when it reaches too far even at 60 %; with
// cutting, an empty text when not even 「…」 fits. Shrinking tries every half
// point down to kSmallestHeadingPoints at 60 % before it cuts there. The
// text's colour is left to the caller.
std::optional<PictureText> FitText(TextInkQuery& query, const QString& text, QPointF position,
                                   double points, double right, Overflow overflow);
