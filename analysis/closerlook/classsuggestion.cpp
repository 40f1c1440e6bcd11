#include "classcounting.h"
#include "classfields.h"
#include "closerlook.h"
#include "exactdecimal.h"
#include "numberconversions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<int, 3> kRoundMantissas{1, 2, 5};

// The decimal exponent k with 10^k <= magnitude < 10^(k + 1).
int LeadingExponent(const Exact& magnitude) {
    // The logarithm is only a first guess, as rounding can put it on the wrong side of a power of
    // ten; the two exact loops then correct it. If 1000 came out as 2.999…, the guess 2 would be
    // raised to 3. The magnitude must be positive, since zero has no leading digit.
    int exponent = static_cast<int>(std::floor(std::log10(ToDouble(magnitude))));
    while (PowerOfTen(exponent) > magnitude)
        --exponent;
    while (PowerOfTen(exponent + 1) <= magnitude)
        ++exponent;
    return exponent;
}

QString RoundWidthText(int mantissa, int exponent) {
    return ShortestOrGeneralText(ShownDecimal{mantissa, exponent});
}

// A first value as its field holds it: exactly, in fixed digits within their
// reach, otherwise in the general form; none where that form's 15 digits
// would round it.
std::optional<QString> FirstValueText(const Exact& first, int maxDecimals) {
    const int decimals = DecimalsNeeded(first, maxDecimals);
    if (FixedWithinReach(first, decimals))
        return FixedText(first, decimals);
    const ShownRounding rounding = RoundedToShownDigits(first);
    if (!rounding.exact)
        return std::nullopt;
    return ShortestOrGeneralText(rounding.decimal);
}

// Begins inverted, so that the first value sets both ends and a range without values can be told
// by smallest lying above largest.
struct ValueRange {
    double smallest = std::numeric_limits<double>::infinity();
    double largest = -std::numeric_limits<double>::infinity();
};

qsizetype LargestGroupCount(std::span<const ValueGroup> groups) {
    qsizetype largest = 0;
    for (const ValueGroup& group : groups)
        largest = std::max(largest, group.sortedValues().size());
    return largest;
}

ValueRange RangeOf(std::span<const ValueGroup> groups) {
    ValueRange range;
    for (const ValueGroup& group : groups) {
        if (group.isEmpty())
            continue;
        range.smallest = std::min(range.smallest, group.sortedValues().front());
        range.largest = std::max(range.largest, group.sortedValues().back());
    }
    return range;
}

} // namespace

FieldTexts SuggestClasses(std::span<const ValueGroup> groups) {
    const ValueRange range = RangeOf(groups);
    if (!(range.smallest <= range.largest))
        return {};
    const ShownDecimal smallestDecimal = ToShownDecimal(range.smallest);
    if (range.smallest == range.largest)
        return {ShortestOrGeneralText(smallestDecimal),
                RoundWidthText(1, -DecimalsOf(smallestDecimal))};

    // Sturges' 1 + log2 n, n the largest group's count: few classes for a few
    // values, slowly more for many; never more classes than values, or a
    // pupil sees mostly empty classes and one value per 最頻値.
    const qsizetype valueCount = LargestGroupCount(groups);
    const double aimed = 1 + std::log2(static_cast<double>(valueCount));
    const Exact smallest = ToExact(smallestDecimal);
    const int rangeExponent = LeadingExponent(ExactShown(range.largest) - smallest);
    // Widths of 10^(k - 2) give at least 100 classes and 10^(k + 2) at most 2
    // for a range of k + 1 digits; the count falls as the width grows.
    FieldTexts best;
    double bestCount = 0;
    // Where no width gives as few classes as values (two values near the
    // largest double), the fewest classes there are.
    FieldTexts fewest;
    double fewestCount = 0;
    for (int exponent = rangeExponent - 2; exponent <= rangeExponent + 1; ++exponent) {
        for (const int mantissa : kRoundMantissas) {
            const Exact width = mantissa * PowerOfTen(exponent);
            const Exact first = Exact(FloorOf(smallest / width)) * width;
            const std::optional<QString> firstText = FirstValueText(first, std::max(0, -exponent));
            if (!firstText)
                continue;
            const FieldTexts texts{*firstText, RoundWidthText(mantissa, exponent)};
            const double firstValue = TextToNumber(texts.firstValue);
            const double classWidth = TextToNumber(texts.classWidth);
            // Counted as the main window counts, so the table shows this many.
            const double count = ClassCountFor(range.largest, firstValue, classWidth);
            if (!(count <= AnalysisState::kMaxClassCount) || UsableClassCount(count) == 0 ||
                !BoundsWrittenWhole(firstValue, classWidth, UsableClassCount(count)))
                continue;
            if (count > static_cast<double>(valueCount)) {
                if (fewest.classWidth.isEmpty() || count < fewestCount) {
                    fewest = texts;
                    fewestCount = count;
                }
                continue;
            }
            const double distance = std::fabs(count - aimed);
            const double bestDistance = std::fabs(bestCount - aimed);
            if (best.classWidth.isEmpty() || distance < bestDistance ||
                (distance == bestDistance && count > bestCount)) {
                best = texts;
                bestCount = count;
            }
        }
    }
    return best.classWidth.isEmpty() ? fewest : best;
}

FieldTexts FieldsOfRun(double firstValue, double classWidth) {
    const auto text = [](double value) {
        return std::isfinite(value) ? ShortestOrGeneralText(ToShownDecimal(value)) : QString();
    };
    return {text(firstValue), text(classWidth)};
}

FieldTexts FieldsForGroups(const FieldTexts& current, std::span<const ValueGroup> groups) {
    // Goes through the same checks as typed fields. If the added group brings a 3 below a first
    // value of 5, the classes are usable but the line is not empty, so new fields are suggested.
    const FieldReading reading = ReadClassFields(current.firstValue, current.classWidth, groups);
    // A line with usable classes tells of values below the first value.
    if (reading.classes && reading.line.isEmpty())
        return current;
    return SuggestClasses(groups);
}

std::optional<QString> SteppedClassWidth(QStringView classWidthText, Step step) {
    const double width = TextToNumber(classWidthText);
    if (!(width > 0) || !std::isfinite(width))
        return std::nullopt;
    // Compared exactly, so that a width of 0.2 equals its own candidate 2 × 10^-1 and is passed
    // over in both directions.
    const Exact exactWidth = ExactShown(width);
    const int exponent = LeadingExponent(exactWidth);
    // Between 10^k and 10^(k + 1), the neighbours lie from 5 × 10^(k - 1) to
    // 10^(k + 1).
    std::optional<QString> found;
    // Candidates come in rising order, so Up keeps the first one above the width and Down the last
    // one below it. For 1 the lower neighbour is 0.5, found only because the loop starts one
    // exponent down.
    for (int e = exponent - 1; e <= exponent + 1; ++e) {
        for (const int mantissa : kRoundMantissas) {
            const Exact candidate = mantissa * PowerOfTen(e);
            if (step == Step::Up && candidate > exactWidth && !found)
                found = RoundWidthText(mantissa, e);
            if (step == Step::Down && candidate < exactWidth)
                found = RoundWidthText(mantissa, e);
        }
    }
    return found;
}

std::optional<QString> SteppedFirstValue(QStringView firstValueText, QStringView classWidthText,
                                         Step step) {
    const double width = TextToNumber(classWidthText);
    const double first = TextToNumber(firstValueText);
    if (!ReadsNumber(firstValueText) || !std::isfinite(first) || !(width > 0) ||
        !std::isfinite(width))
        return std::nullopt;
    return ShortestOrGeneralText(
        RoundedSum(ToShownDecimal(first), ToShownDecimal(width), step == Step::Up ? 1 : -1));
}
