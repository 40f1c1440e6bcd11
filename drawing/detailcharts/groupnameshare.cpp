/*
 * Cuts a group's name to a fifth of the drawing's width by searching for the longest beginning
 * whose ink, 「…」 included, still fits.
 */
#include "groupnameshare.h"

#include "largestfitting.h"
#include "textfitting.h"
#include "textinkquery.h"

using namespace Qt::StringLiterals;

namespace {

// Text without ink fits any room, even one of zero width.
bool FitsRoom(TextInkQuery& measure, const QString& text, double points, double room) {
    const QRectF ink = measure.ink(text, points);
    return ink.isEmpty() || ink.width() <= room;
}

} // namespace

double GroupNameRoom(double drawingWidth) {
    return drawingWidth * kGroupNameShare;
}

QString GroupNameWithin(TextInkQuery& measure, const QString& name, double points,
                        double drawingWidth) {
    const double room = GroupNameRoom(drawingWidth);
    const QString measured = MeasuredPart(name);
    // A name longer than its measured part always gets 「…」, however narrow that part is.
    if (measured.size() == name.size() && FitsRoom(measure, name, points, room))
        return name;
    const auto length = LargestFitting<qsizetype>(1, measured.size(), 1, [&](qsizetype length) {
        return FitsRoom(measure, WholeCharacters(measured, length) + u"…"_s, points, room);
    });
    // The 「…」 left at length 0 is not measured by itself, so it may be wider than the room.
    return WholeCharacters(measured, length.value_or(0)) + u"…"_s;
}
