#include "samplespread.h"

#include "numberconversions.h"
#include "samplerun.h"
#include "samplingpopulation.h"
#include "showndecimal.h"
#include "valuesummary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

namespace {

// More than any width's decimals: a double's smallest is 10^-324.
constexpr int kMostWidthDecimals = 400;

Exact WidthNearest(double target) {
    if (!(target > 0)) // every figure equal
        return 0;
    const QString targetText = ShortestText(ToShownDecimal(target));
    const std::optional<QString> below = SteppedClassWidth(targetText, Step::Down);
    const std::optional<QString> above = SteppedClassWidth(targetText, Step::Up);
    // The target itself when it is one of the round widths.
    const std::optional<QString> itself =
        below ? SteppedClassWidth(*below, Step::Up) : std::nullopt;
    std::optional<Exact> best;
    double bestDistance = 0;
    for (const std::optional<QString>& candidate : {below, itself, above}) {
        if (!candidate)
            continue;
        const Exact width = ExactShown(TextToNumber(*candidate));
        const double distance = std::fabs(ToDouble(width) - target);
        if (!best || distance < bestDistance || (distance == bestDistance && width < *best)) {
            best = width;
            bestDistance = distance;
        }
    }
    return *best;
}

// The middle one, or the mean of the two middle ones, of sorted whole numbers.
Exact MiddleOf(std::span<const ExactInteger> sorted) {
    const std::size_t n = sorted.size();
    if (n % 2 == 1)
        return Exact(sorted[n / 2]);
    return Exact(sorted[n / 2 - 1] + sorted[n / 2], ExactInteger(2));
}

} // namespace

SampleFigures MeansOf(const SamplingPopulation& population, const SampleRun& run) {
    return {run.scaledSums, population.scale() * run.request.sampleSize, population.decimals() + 1};
}

SampleFigures ProportionsOf(const SampleRun& run) {
    SampleFigures figures;
    figures.numerators.assign(run.countsAtOrAbove.begin(), run.countsAtOrAbove.end());
    figures.denominator = run.request.sampleSize;
    figures.shownDecimals = kProportionDecimals;
    return figures;
}

QString ShownText(const Exact& value, const SampleFigures& figures) {
    return ApproximateOrGeneralText(value, figures.shownDecimals);
}

QString CopiedText(const Exact& value, int shownDecimals) {
    return FixedText(value, DecimalsNeeded(value, shownDecimals));
}

SampleSpread SpreadOf(const SampleFigures& figures) {
    // The quartiles of the numerators over the one denominator are the
    // quartiles of the figures, and whole numbers sort without the
    // cross-multiplying a comparison of fractions takes.
    std::vector<ExactInteger> sorted(figures.numerators);
    std::sort(sorted.begin(), sorted.end());
    const Exact denominator(figures.denominator);
    ExactInteger sum = 0;
    for (const ExactInteger& numerator : figures.numerators)
        sum += numerator;

    const std::span<const ExactInteger> all(sorted);
    const std::size_t half = all.size() / 2;
    SampleSpread spread;
    spread.mean = Exact(sum, figures.denominator * static_cast<int>(all.size()));
    spread.smallest = Exact(all.front()) / denominator;
    spread.largest = Exact(all.back()) / denominator;
    spread.range = spread.largest - spread.smallest;
    spread.median = MiddleOf(all) / denominator;
    spread.firstQuartile =
        (half == 0 ? Exact(all.front()) : MiddleOf(all.first(half))) / denominator;
    spread.thirdQuartile =
        (half == 0 ? Exact(all.front()) : MiddleOf(all.last(half))) / denominator;
    spread.interquartileRange = spread.thirdQuartile - spread.firstQuartile;
    return spread;
}

SampleClasses ClassesOf(const SampleFigures& figures) {
    const auto [low, high] =
        std::minmax_element(figures.numerators.begin(), figures.numerators.end());
    const Exact smallest(*low, figures.denominator);
    const Exact largest(*high, figures.denominator);
    const double count = static_cast<double>(figures.numerators.size());

    SampleClasses result;
    const double parts = 1 + std::log2(count);
    double target = ToDouble(largest - smallest) / parts;
    // A range past the largest double (figures near ±1.8e308) is divided
    // before it is made a double.
    if (!std::isfinite(target))
        target = ToDouble((largest - smallest) / Exact(parts));
    result.classWidth = WidthNearest(target);
    if (result.classWidth == 0)
        result.classWidth = PowerOfTen(-DecimalsNeeded(smallest, figures.shownDecimals));
    result.firstValue = Exact(FloorOf(smallest / result.classWidth)) * result.classWidth;
    const int classCount =
        static_cast<int>(FloorOf((largest - result.firstValue) / result.classWidth)) + 1;

    const int widthDecimals = DecimalsNeeded(result.classWidth, kMostWidthDecimals);
    result.firstValueText = ShortestText(result.firstValue, widthDecimals);
    result.classWidthText = ShortestText(result.classWidth, widthDecimals);
    result.classes = Classes{TextToNumber(result.firstValueText),
                             TextToNumber(result.classWidthText), classCount};

    // (x ÷ D - first) ÷ width = (x × od - on) × wd ÷ (od × wn) for first = on ÷ od,
    // width × D = wn ÷ wd: one whole-number division per figure.
    const Exact scaledWidth = result.classWidth * figures.denominator;
    const Exact scaledFirst = result.firstValue * figures.denominator;
    const ExactInteger& on = numerator(scaledFirst);
    const ExactInteger& od = denominator(scaledFirst);
    const ExactInteger& wn = numerator(scaledWidth);
    const ExactInteger& wd = denominator(scaledWidth);
    const ExactInteger divisor = od * wn;
    result.frequencies.assign(static_cast<std::size_t>(classCount), 0);
    for (const ExactInteger& x : figures.numerators) {
        // Never negative: the first value is not above the smallest figure.
        const ExactInteger k = ((x * od - on) * wd) / divisor;
        ++result.frequencies[static_cast<std::size_t>(k)];
    }
    return result;
}
