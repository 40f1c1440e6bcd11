#pragma once

#include <functional>
#include <optional>
#include <QPointF>
#include <QRectF>
#include <QString>

class MeasuringSurface;

// How a text yields to what lies to its right: it is condensed from its left
// edge in steps of 5 % down to 60 % of its width, no more than needed, and a
// heading, title or unit that reaches too far even then is cut short with
// 「…」 where it still fits.
inline constexpr int kFullStretch = 100;
inline constexpr int kNarrowestStretch = 60;
inline constexpr int kStretchStep = 5;

struct FittedText {
    QString text;
    int stretch = kFullStretch;
    QRectF ink;
};

// The widest stretch from highest down to 60 for which fits holds, trying
// first near the one a straight scaling of the ink's width predicts, so that
// a drawing sets few stretches on its surface. fits must hold for every
// stretch below one it holds for.
std::optional<int> WidestStretch(const std::function<bool(int)>& fits, int estimate,
                                 int highest = kFullStretch);

// The stretch a straight scaling from originX predicts for ink, measured at
// measuredAt, that has to end at right.
int EstimatedStretch(const QRectF& ink, double originX, double right,
                     int measuredAt = kFullStretch);

// As much of a text as is ever measured: longer texts could not fit the
// widest surface even at 60 %, and shaping a line of a megabyte takes seconds.
QString MeasuredPart(const QString& text);

enum class Overflow { Condense, CondenseThenCut };

// The text drawn at position so that its ink ends at or before right, at the
// current size. Without cutting, nullopt when it reaches too far even at
// 60 %; with cutting, an empty text when not even 「…」 fits.
std::optional<FittedText> FitText(MeasuringSurface& surface, const QString& text, QPointF position,
                                  double right, Overflow overflow);
