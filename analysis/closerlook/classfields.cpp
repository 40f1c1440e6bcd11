/*
 * Checks the two texts that define a set of classes against the loaded groups and yields either
 * usable classes or a refusal naming the field to correct. ReadClassFields tests the first value,
 * then the width, then the class count the two produce, and stops at the first failure.
 * BoundsWrittenWhole comes last because it needs a usable count.
 */
#include "classfields.h"

#include "classcounting.h"
#include "closerlook.h"
#include "exactdecimal.h"
#include "numberconversions.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Negative infinity when no group has a value, which ReadClassFields takes as nothing to check.
double LargestValue(std::span<const ValueGroup> groups) {
    double largest = -std::numeric_limits<double>::infinity();
    for (const ValueGroup& group : groups) {
        if (!group.isEmpty())
            largest = std::max(largest, group.sortedValues().back());
    }
    return largest;
}

double SmallestValue(std::span<const ValueGroup> groups) {
    double smallest = std::numeric_limits<double>::infinity();
    for (const ValueGroup& group : groups) {
        if (!group.isEmpty())
            smallest = std::min(smallest, group.sortedValues().front());
    }
    return smallest;
}

FieldReading Refused(ClassField field, QString line) {
    return {std::nullopt, field, std::move(line)};
}

} // namespace

bool BoundsWrittenWhole(double firstValue, double classWidth, int classCount) {
    if (!std::isfinite(firstValue) || !std::isfinite(classWidth))
        return false;
    const Exact first = ExactShown(firstValue);
    const Exact width = ExactShown(classWidth);
    // Starts at 1 because bound 0 is the first value itself, and includes classCount, the upper
    // bound of the last class. For 0.5 and a width of 1000000000000000, bound 1 would need 17
    // digits, so the rounded bound differs from the exact sum.
    for (int k = 1; k <= classCount; ++k) {
        const double bound = ClassLowerBound(firstValue, classWidth, k);
        if (!std::isfinite(bound) || ExactShown(bound) != first + k * width)
            return false;
    }
    // The graph draws the empty class on either side too.
    return std::isfinite(ClassLowerBound(firstValue, classWidth, -1)) &&
           std::isfinite(ClassLowerBound(firstValue, classWidth, classCount + 1));
}

FieldReading ReadClassFields(QStringView firstValueText, QStringView classWidthText,
                             std::span<const ValueGroup> groups) {
    const double largest = LargestValue(groups);
    if (!std::isfinite(largest))
        return {};

    const double firstValue = TextToNumber(firstValueText);
    if (!ReadsNumber(firstValueText) || !std::isfinite(firstValue))
        return Refused(ClassField::FirstValue, u"最初の値を数で書きましょう。"_s);
    const double shownFirst = RoundToShownPrecision(firstValue);
    // Only a first value above the largest value is refused, though the message asks for the
    // smallest. With values 3 and 8, a first value of 9 is refused naming 3, while 5 is accepted
    // and gets the line about smaller values.
    if (shownFirst > largest) {
        const QString smallest = ShortestOrGeneralText(ToShownDecimal(SmallestValue(groups)));
        return Refused(ClassField::FirstValue, u"最初の値を %1 以下にしましょう。"_s.arg(smallest));
    }

    const double classWidth = TextToNumber(classWidthText);
    if (!(classWidth > 0) || !std::isfinite(classWidth))
        return Refused(ClassField::ClassWidth, u"階級の幅は 0 より大きい数にしましょう。"_s);

    // The main window's own count: the same classes, or none.
    const double classCount = ClassCountFor(largest, firstValue, classWidth);
    if (!(classCount <= AnalysisState::kMaxClassCount) || UsableClassCount(classCount) == 0)
        return Refused(ClassField::ClassWidth,
                       u"階級が 40 をこえます。階級の幅を大きくしましょう。"_s);
    // Stricter than the main window, which only refuses bounds that meet: a
    // bound the table cannot write whole would show the pupil another class.
    if (!BoundsWrittenWhole(firstValue, classWidth, UsableClassCount(classCount)))
        return Refused(ClassField::ClassWidth,
                       u"階級の区切りの値を 15 けたで書けません。階級の幅を変えましょう。"_s);

    FieldReading reading;
    reading.classes = Classes{firstValue, classWidth, UsableClassCount(classCount)};
    // lower_bound stops at the first value not less than shownFirst, so a value equal to it is not
    // counted as below.
    qsizetype below = 0;
    for (const ValueGroup& group : groups) {
        const QList<double>& values = group.sortedValues();
        below += std::lower_bound(values.begin(), values.end(), shownFirst) - values.begin();
    }
    // Here the line comes along with usable classes, so a line alone does not mean refusal.
    // FieldsForGroups still takes it as a reason to suggest new fields.
    if (below > 0)
        reading.line = u"最初の値より小さい資料が %1 個あります。"_s.arg(below);
    return reading;
}
