#pragma once

#include "detailtablelayout.h"
#include "detailtablemeasure.h"
#include "textscale.h"

#include <map>
#include <optional>
#include <QSizeF>
#include <vector>

class TextInkQuery;

// The detail table's size search: the widths and heights of its blocks at
// one size, where the representative values go, and every size tried from
// the largest down.
namespace detailtable {

// Widths and heights of the blocks at one size.
struct Plan {
    double points = 0;
    // The values and the notes may be smaller than the table.
    double valuesPoints = 0;
    std::vector<double> columns;
    // Whether a line of group names stands over the headings.
    bool groupLine = false;
    // Inside the 階級 column: the lower bounds end here, from its left.
    double lowerEnd = 0;
    double upperStart = 0;
    // From one class row to the next, and from one other line to the next.
    double pitch = 0;
    double totalPitch = 0;
    double linePitch = 0;
    double headingPitch = 0;
    double tableWidth = 0;
    double tableHeight = 0;
    // The widest name and the widest value, and how many values.
    double nameWidth = 0;
    double valueWidth = 0;
    std::vector<double> valueWidths;
    std::vector<std::vector<double>> valuePieces;
    // The widest value that does not break.
    double wholeValueWidth = 0;
    double valueIndent = 0;
    int valueCount = 0;
    int valueColumns = 1;
    double notesHeight = 0;
};

// How a representative value stands to its name: after it on one line,
// under it, or after it where it is short and under it where it is long.
enum class ValueForm { OneLine, Mixed, Stacked };

// Where the representative values go and how: beside the table or under
// it, in one column or two.
struct ValuesPlacement {
    bool beside = true;
    ValueForm form = ValueForm::OneLine;
    int columns = 1;
};

// The table from m, the values and notes from v. Tight: many classes keep
// only the least gap between their rows.
Plan PlanAt(const Measured& m, const Measured& v, const DetailTableContent& content, bool tight);
// The plan judged for other sizes of the table and of the values.
Plan Scaled(const Plan& plan, double points, double valuesPoints);

// How wide one name with its value is.
double EntryWidth(const Plan& plan, ValueForm form);
// Whether value i goes under its name.
bool Stacked(const Plan& plan, ValueForm form, std::size_t i);
// Value i under its name, broken after its 「、」 into lines of the width:
// how many pieces each line takes.
std::vector<int> ValueLines(const Plan& plan, std::size_t i, double width);
// How many values stand in each column.
std::size_t PerColumn(const Plan& plan, const ValuesPlacement& values);
// The tallest column of values.
double ValuesHeight(const Plan& plan, const ValuesPlacement& values);
// The table, its notes and the values together.
QSizeF PictureSize(const Plan& plan, const ValuesPlacement& values);
// The first placement that fits the area at this plan's size.
std::optional<ValuesPlacement> Placement(const Plan& plan, QSizeF area);
// The narrowest placement that fits the area's height, and its width.
std::optional<double> NarrowestWidth(const Plan& plan, QSizeF area);

inline constexpr double kSizeStep = 0.5;
// The values and the notes may be this much smaller than the table.
inline constexpr double kValuesSmaller = 2;

// Every size of the table from the largest down, and for each the values
// at the same size or up to 2 points smaller; the first that fits. Sizes
// scale nearly in proportion: each is judged from the largest first and
// measured only when it may fit, since small sizes are hinted a little
// wider than they scale.
template <typename Accept>
void TrySizes(const DetailTableContent& content, TextInkQuery& measure, Accept accept) {
    std::map<double, Measured> measured;
    const auto at = [&](double points) -> const Measured& {
        auto found = measured.find(points);
        if (found == measured.end())
            found = measured.emplace(points, Measure(content, points, measure)).first;
        return found->second;
    };
    const double largestPoints = ScaledPoints(kDetailTablePoints, content.textScale);
    const double smallestPoints = ScaledPoints(kDetailSmallestPoints, content.textScale);
    const double valuesSmaller = ScaledPoints(kValuesSmaller, content.textScale);
    const Measured& largest = at(largestPoints);
    const Plan judgedFrom = PlanAt(largest, largest, content, true);
    // The last size of each run is measured even when judged too large.
    const auto fitsAt = [&](double points, double values, bool last) {
        if (!accept(Scaled(judgedFrom, points, values), true) && !last)
            return false;
        for (const bool tight : {false, true})
            if (accept(PlanAt(at(points), at(values), content, tight), false))
                return true;
        return false;
    };
    for (double points = largestPoints; points >= smallestPoints; points -= kSizeStep) {
        const double smallestValues = std::max(smallestPoints, points - valuesSmaller);
        for (double values = points; values >= smallestValues; values -= kSizeStep)
            if (fitsAt(points, values, points <= smallestPoints && values <= smallestValues))
                return;
    }
    // Smaller than is meant for reading rather than a table without some of
    // its classes: the same steps on down, the values still at most 2 points
    // smaller than the table.
    for (double points = smallestPoints; points >= kDetailLeastPoints; points -= kSizeStep) {
        const double smallestValues = std::max(kDetailLeastPoints, points - kValuesSmaller);
        for (double values = std::min(points, smallestPoints - kSizeStep); values >= smallestValues;
             values -= kSizeStep)
            if (fitsAt(points, values, points <= kDetailLeastPoints && values <= smallestValues))
                return;
    }
}

} // namespace detailtable
