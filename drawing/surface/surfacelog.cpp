/*
 * Records a drawing as a list of operations plus the settings it began with, and plays it back on
 * a target. Settings are tracked as they are recorded, so that a Clear can drop the list and still
 * know where the next drawing starts.
 */
#include "surfacelog.h"

namespace {

// Joins the lambdas into one callable; an operation without a matching case fails to compile.
template <class... Cases> struct Overloaded : Cases... { using Cases::operator()...; };
template <class... Cases> Overloaded(Cases...) -> Overloaded<Cases...>;

} // namespace

SurfaceLog::SurfaceLog(QColor foreColor, double fontPoints)
    : start_{foreColor, fontPoints, 100}
    , current_(start_) {}

void SurfaceLog::record(Operation operation) {
    if (std::holds_alternative<Clear>(operation)) {
        // After a font size of 9, then SetFontSize 12 and Clear, start_ holds 12. The Clear itself
        // is not stored, as replay issues its own.
        start_ = current_;
        operations_.clear();
        return;
    }
    if (const auto* size = std::get_if<SetFontSize>(&operation))
        current_.fontPoints = size->points;
    else if (const auto* colour = std::get_if<SetForeColor>(&operation))
        current_.foreColor = colour->color;
    else if (const auto* stretch = std::get_if<SetTextStretch>(&operation))
        current_.textStretch = stretch->percent;
    // Moved last, because the pointers above look into operation.
    operations_.push_back(std::move(operation));
}

void SurfaceLog::replay(SurfaceOperations& target) const {
    target.SetForeColor(start_.foreColor);
    target.SetFontSize(start_.fontPoints);
    target.SetTextStretch(start_.textStretch);
    target.Clear();
    for (const Operation& operation : operations_) {
        // record never stores a Clear, but std::visit needs a case for each alternative.
        std::visit(Overloaded{
                       [&](const Clear&) { target.Clear(); },
                       [&](const DrawLine& o) { target.DrawLine(o.x, o.y, o.dx, o.dy, o.color); },
                       [&](const FillBox& o) { target.FillBox(o.x, o.y, o.dx, o.dy); },
                       [&](const SetTextPosition& o) { target.SetTextPosition(o.x, o.y); },
                       [&](const SetFontSize& o) { target.SetFontSize(o.points); },
                       [&](const SetForeColor& o) { target.SetForeColor(o.color); },
                       [&](const SetTextStretch& o) { target.SetTextStretch(o.percent); },
                       [&](const DrawText& o) { target.DrawText(o.text); },
                   },
                   operation);
    }
}
