/*
 * Works out the vertical axis for counts or for relative frequencies. Both public functions look
 * for the tallest bar among the groups that are drawn, then ScaleFor turns it into a step, a top
 * and the label texts. The search stays in exact numbers, and doubles are made only for the
 * finished scale.
 */
#include "closerlook.h"
#include "exactdecimal.h"

#include <array>

namespace {

constexpr int kMostSteps = 10;
constexpr std::array<int, 3> kRoundMantissas{1, 2, 5};

// The smallest round step from 10^smallestExponent up that reaches the
// tallest bar in at most ten steps.
VerticalScale ScaleFor(const Exact& tallest, int smallestExponent) {
    VerticalScale scale;
    // No bar has any height: the axis gets the labels 0 and 1, and the other fields keep their
    // defaults.
    if (tallest <= 0) {
        scale.labels = {FixedText(0, 0), FixedText(1, 0)};
        return scale;
    }
    for (int exponent = smallestExponent;; ++exponent) {
        for (const int mantissa : kRoundMantissas) {
            // Steps are tried in rising order, so the first that fits is the smallest. For a
            // tallest bar of 37, step 1 needs 37 steps and step 2 needs 19, but step 5 needs 8, so
            // the top is 40.
            const Exact step = mantissa * PowerOfTen(exponent);
            const Exact steps = tallest / step;
            // Rounds up, yet adds nothing when the bar ends exactly on a step: 50 with step 5
            // stays at 10 steps.
            ExactInteger count = FloorOf(steps);
            if (count < steps)
                ++count;
            if (count > kMostSteps)
                continue;
            scale.stepCount = static_cast<int>(count);
            scale.step = ToDouble(step);
            scale.top = ToDouble(step * scale.stepCount);
            // A step of 0.05 is 5 × 10^-2, so its labels need two decimals.
            const int decimals = exponent < 0 ? -exponent : 0;
            for (int i = 0; i <= scale.stepCount; ++i)
                scale.labels.append(FixedText(step * i, decimals));
            return scale;
        }
    }
}

// A scale reaching past what is drawn makes a hidden peak look like the top.
bool Drawn(const QList<bool>& drawn, qsizetype group) {
    // An empty list draws every group. QList::value gives false past the end, so a shorter list
    // hides the groups it doesn't reach.
    return drawn.isEmpty() || drawn.value(group);
}

} // namespace

VerticalScale CountScale(const DetailedTable& table, const QList<bool>& drawn) {
    int tallest = 0;
    for (qsizetype g = 0; g < table.groups.size(); ++g) {
        if (!Drawn(drawn, g))
            continue;
        for (const int frequency : table.groups[g].frequencies)
            tallest = std::max(tallest, frequency);
    }
    // Exponent 0 keeps the step at 1 or more, so counts get whole labels.
    return ScaleFor(Exact(tallest), 0);
}

VerticalScale RelativeScale(const DetailedTable& table, const QList<bool>& drawn) {
    Exact tallest = 0;
    for (qsizetype g = 0; g < table.groups.size(); ++g) {
        const GroupColumns& group = table.groups[g];
        // A group with no counted values must be skipped before its total becomes a denominator.
        if (group.total == 0 || !Drawn(drawn, g))
            continue;
        for (const int frequency : group.frequencies)
            tallest = std::max(tallest, Fraction(frequency, group.total));
    }
    // 1 ÷ 199 still needs no step below 0.001.
    return ScaleFor(tallest, -4);
}
