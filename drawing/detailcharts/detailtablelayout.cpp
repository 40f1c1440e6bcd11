#include "detailtablelayout.h"

#include "detailtableplan.h"
#include "detailtablespacing.h"
#include "detailtablewriting.h"
#include "textinkquery.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace detailtable;

DetailPicture LayOutDetailTable(const DetailTableContent& content, QSizeF size,
                                TextInkQuery& measure) {
    if (!content.message.isEmpty())
        return MessagePicture(content.message, size, measure);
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

double PreferredDetailTableWidth(const DetailTableContent& content, QSizeF largest,
                                 TextInkQuery& measure) {
    if (!content.message.isEmpty())
        return largest.width();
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
