#pragma once

#include <QString>

class TextInkQuery;

// How much of a drawing a compared group's name may take: a name typed or
// taken from a long file name would otherwise push the plot or the table's
// columns aside.
inline constexpr double kGroupNameShare = 0.2;

// The widest ink a group's name may have on a drawing this wide.
double GroupNameRoom(double drawingWidth);

// The name whole while its ink at points is at most GroupNameRoom of the
// drawing's width, otherwise its longest beginning that is, with 「…」, never
// splitting a character; 「…」 alone where not even one character fits.
QString GroupNameWithin(TextInkQuery& measure, const QString& name, double points,
                        double drawingWidth);
