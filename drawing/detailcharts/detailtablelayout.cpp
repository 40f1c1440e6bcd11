#include "detailtablelayout.h"

#include "detailtableplan.h"
#include "detailtablespacing.h"
#include "detailtablewriting.h"
#include "groupnameshare.h"
#include "textinkquery.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace detailtable;
using namespace Qt::StringLiterals;

namespace {

// Every compared group's name cut to its share of the width wherever the
// table writes it: over its columns, over its values and at the head of its
// notes. Cut at the largest size, so that it stays within at every size.
DetailTableContent WithGroupNamesWithin(const DetailTableContent& content, double width,
                                        TextInkQuery& measure) {
    DetailTableContent cut = content;
    for (auto& group : cut.groupHeadings) {
        const QString shown = GroupNameWithin(measure, group.name, kDetailTablePoints, width);
        if (shown == group.name)
            continue;
        for (auto& value : cut.values)
            if (value.first == group.name && value.second.isEmpty())
                value.first = shown;
        const QString head = group.name + u'：';
        for (QString& note : cut.notes)
            if (note.startsWith(head))
                note = shown + note.sliced(group.name.size());
        group.name = shown;
    }
    return cut;
}

} // namespace

DetailPicture LayOutDetailTable(const DetailTableContent& uncut, QSizeF size,
                                TextInkQuery& measure) {
    if (!uncut.message.isEmpty())
        return MessagePicture(uncut.message, size, measure);
    const DetailTableContent content = WithGroupNamesWithin(uncut, size.width(), measure);
    const QSizeF area(size.width() - 2 * kEdge, size.height() - 2 * kEdge);

    std::optional<Plan> chosenPlan;
    std::optional<ValuesPlacement> placement;
    Plan smallest;
    TrySizes(content, measure, [&](const Plan& plan, bool judged) {
        smallest = plan;
        const auto fits = Placement(plan, area);
        if (fits && !judged) {
            chosenPlan = plan;
            placement = fits;
        }
        return fits.has_value();
    });
    // Nothing fits at the least size: the values beside the table when they
    // fit there across, under it otherwise, each group's in its column.
    const Plan plan = chosenPlan ? *chosenPlan : smallest;
    const int columns = plan.valueColumns;
    const ValuesPlacement values =
        placement
            ? *placement
            : ValuesPlacement{PictureSize(plan, {true, ValueForm::Stacked, columns}).width() <=
                                  area.width(),
                              ValueForm::Stacked, columns};
    auto [picture, leftOut] =
        WritePicture(content, plan, values, size, size.height() - kLeastEdge, measure);
    if (!leftOut)
        return picture;
    // Never a table short of some classes without a word: what fits whole
    // above a line at the foot that says there is more.
    const QRectF cutInk = measure.ink(kDetailTableCut.toString(), kDetailSmallestPoints);
    const double cutInkTop = size.height() - kEdge - cutInk.height();
    picture = WritePicture(content, plan, values, size, cutInkTop - kBlockGap / 2, measure).first;
    WriteLineWithin(picture, measure, kDetailTableCut.toString(), kDetailSmallestPoints,
                    {kEdge, cutInkTop - cutInk.top()}, size.width() - kEdge);
    return picture;
}

double PreferredDetailTableWidth(const DetailTableContent& uncut, QSizeF largest,
                                 TextInkQuery& measure) {
    if (!uncut.message.isEmpty())
        return largest.width();
    // The names cut for the largest width: laid out narrower, they are cut
    // shorter still, and the table still fits.
    const DetailTableContent content = WithGroupNamesWithin(uncut, largest.width(), measure);
    const QSizeF area(largest.width() - 2 * kEdge, largest.height() - 2 * kEdge);
    std::optional<double> width;
    TrySizes(content, measure, [&](const Plan& plan, bool judged) {
        const auto narrowest = NarrowestWidth(plan, area);
        if (narrowest && !judged)
            width = narrowest;
        return narrowest.has_value();
    });
    if (!width)
        return largest.width();
    return std::min(largest.width(), std::ceil(*width + 2 * kEdge + 1));
}
