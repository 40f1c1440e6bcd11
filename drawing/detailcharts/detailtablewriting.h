#pragma once

#include "detailtableplan.h"

#include <QSizeF>
#include <QString>
#include <utility>

class TextInkQuery;

// Writing the detail table once its sizes are chosen: every text, rule and
// group column into a picture.
namespace detailtable {

// The message alone, in place of the table.
DetailPicture MessagePicture(const QString& message, QSizeF size, TextInkQuery& measure);

// The table, its notes and the values at the plan's sizes, each text and
// rule ending at bottom at the lowest; whether one did not fit.
std::pair<DetailPicture, bool> WritePicture(const DetailTableContent& content, const Plan& plan,
                                            const ValuesPlacement& values, QSizeF size,
                                            double bottom, TextInkQuery& measure);

// Writes text at points from x, condensed or cut to end within right.
void WriteLineWithin(DetailPicture& picture, TextInkQuery& measure, const QString& text,
                     double points, QPointF at, double right);

} // namespace detailtable
