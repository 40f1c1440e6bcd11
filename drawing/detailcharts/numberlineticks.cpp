#include "numberlineticks.h"

#include "inkgap.h"
#include "numberconversions.h"
#include "textinkquery.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Below 10^200 and above 10^-200 in size, a span's steps, their multiples
// and their tenfold growth stay normal doubles: the unit is 1 there.
constexpr int kPlainReach = 200;
// Below this a tenth of a span may be subnormal, or zero.
constexpr double kSmallestTenth = 1e-290;
// Steps grow tenfold at most this often.
constexpr int kAttempts = 40;

// The decimal exponent of the first digit of a finite value that is not zero.
int ExponentOf(double magnitude) {
    return static_cast<int>(std::floor(std::log10(magnitude)));
}

// Whether the general form writes the value in fixed digits.
bool GeneralWritesFixed(double value) {
    const double size = std::abs(value);
    return value == 0 || (size >= 1e-4 && size < std::pow(10.0, kShownDigits));
}

// The index a quotient stands for; the values' 15 significant digits keep
// it far below the reach of 64 bits.
std::int64_t IndexOf(double quotient) {
    constexpr double kReach = 1e18;
    return static_cast<std::int64_t>(std::clamp(quotient, -kReach, kReach));
}

} // namespace

double ScaledByPowerOfTen(double value, int exponent) {
    // 10^300 and 10^-300 are normal doubles; a subnormal value is scaled up
    // before it is scaled down, and a large one the other way.
    constexpr int kLargestStep = 300;
    while (exponent > kLargestStep) {
        value *= std::pow(10.0, kLargestStep);
        exponent -= kLargestStep;
    }
    while (exponent < -kLargestStep) {
        value *= std::pow(10.0, -kLargestStep);
        exponent += kLargestStep;
    }
    return exponent == 0 ? value : value * std::pow(10.0, exponent);
}

double NumberLineTicks::unitsOf(double value) const {
    return ScaledByPowerOfTen(value, -shift);
}

ShownDecimal NumberLineTicks::decimalAt(int i) const {
    return {(firstIndex + i) * factor, exponent};
}

QString NumberLineTicks::text(int i) const {
    const ShownDecimal decimal = decimalAt(i);
    if (general)
        return GeneralText(RoundedSum(decimal, {}, 0));
    // As the line has always written them: the double at the tick with the
    // step's decimals, no 「-0」 where a sum of steps misses zero by a
    // rounding.
    double value = shift == 0 ? at(i) : NearestDouble(decimal);
    if (decimal.mantissa == 0)
        value = 0;
    return QString::number(value, 'f', std::max(0, -exponent));
}

NumberLineTicks NumberLineTicksFor(double low, double high, double width, double points,
                                   TextInkQuery& measure) {
    NumberLineTicks ticks;
    // The unit: 1, or the power of ten of the span's tenth (of the value,
    // where the ends are equal).
    if (high > low) {
        const double span = high - low;
        // A tenth of the span, which a double may not hold: past its largest
        // or below its smallest.
        const int exponent =
            !std::isfinite(span) ? ExponentOf(high / 10 - low / 10)
            : span / 10 < kSmallestTenth
                ? ExponentOf(ScaledByPowerOfTen(span, kPlainReach)) - kPlainReach - 1
                : ExponentOf(span / 10);
        if (std::abs(exponent) > kPlainReach)
            ticks.shift = exponent;
    } else if (!GeneralWritesFixed(low)) {
        ticks.shift = ExponentOf(std::abs(low));
    }
    low = ticks.unitsOf(low);
    high = ticks.unitsOf(high);
    if (!(high > low)) {
        low -= 1;
        high += 1;
    }
    const double rough = (high - low) / 10;
    const int roughExponent = ExponentOf(rough);
    double magnitude = std::pow(10.0, roughExponent);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        for (const int factor : {1, 2, 5}) {
            const double step = factor * magnitude;
            if (step < rough * (1 - 1e-9))
                continue;
            ticks.step = step;
            ticks.factor = factor;
            ticks.exponent = ticks.shift + roughExponent + attempt;
            const double firstIndex = std::floor(low / step + 1e-9);
            ticks.firstIndex = IndexOf(firstIndex);
            ticks.first = firstIndex * step;
            ticks.count = static_cast<int>(std::ceil(high / step - 1e-9) - firstIndex) + 1;
            // Fixed digits as far as the general form writes them so.
            const int decimals = std::max(0, -ticks.exponent);
            const ShownDecimal ends[] = {ticks.decimalAt(0), ticks.decimalAt(ticks.count - 1)};
            ticks.general =
                decimals > kGeneralMostDecimals ||
                std::any_of(std::begin(ends), std::end(ends), [](const ShownDecimal& end) {
                    return end.mantissa != 0 && LeadingExponent(end) >= kShownDigits;
                });
            double widest = 0;
            for (int i = 0; i < ticks.count; ++i)
                widest = std::max(widest, measure.ink(ticks.text(i), points).width());
            const double spacing = width / std::max(1, ticks.count - 1);
            if (spacing >= widest + NumberGapAt(measure, points))
                return ticks;
        }
        magnitude *= 10;
    }
    return ticks;
}
