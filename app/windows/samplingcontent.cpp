/*
 * Turns a population and the samples drawn from it into lines of text and the contents of three
 * graphs. Means and proportions stay Exact while they are worked out and become text or double
 * only when they are written or placed. Each graph starts from Histogram, then gets its bounds,
 * heights and scale, and last its markers or box plots. The scale functions read a DetailedTable,
 * so each graph fills a small one with its counts just to ask them. Whether a threshold is set
 * decides between proportions and means throughout.
 */
#include "samplingcontent.h"

#include "classcounting.h"
#include "markerlooks.h"
#include "showndecimal.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// More than any class width of the figures needs.
constexpr int kMostDecimals = 400;

// Means are written as the window writes them: one decimal more than the
// values, and past fixed digits' reach in the general form.
QString MeanText(const SamplingPopulation& population, const Exact& mean) {
    return ApproximateOrGeneralText(mean, population.decimals() + 1);
}

QString ProportionText(const Exact& proportion) {
    return ApproximateText(proportion, kProportionDecimals);
}

QString ThresholdName(double threshold) {
    return ShortestOrGeneralText(ToShownDecimal(threshold)) + u" 以上の割合"_s;
}

// The same counts in two forms, class by class: shares for the bars' heights, and frequencies with
// their total for the table the scale is asked from.
struct CountedHeights {
    std::vector<double> relative;
    GroupColumns columns;
};

// The window's own counting, then each class's share of the values counted.
CountedHeights RelativeHeights(std::span<const double> values, const Classes& classes) {
    const ClassCounts counts =
        CountValuesIntoClasses(values, classes.firstValue, classes.classWidth, classes.classCount);
    CountedHeights heights;
    heights.columns.total = counts.total;
    for (int k = 0; k < classes.classCount; ++k) {
        heights.columns.frequencies.append(counts.frequencies[std::size_t(k)]);
        // The cast keeps the fraction: 3 of 20 gives 0.15, where whole-number division would give
        // 0. With nothing counted each share is 0 instead of a division by zero.
        heights.relative.push_back(
            counts.total > 0 ? double(counts.frequencies[std::size_t(k)]) / counts.total : 0.0);
    }
    return heights;
}

// The window's bounds: its own sums, written with the decimals the first
// value and the width have, past fixed digits' reach as the table writes them.
void SetBounds(DetailGraphContent& content, const Classes& classes) {
    // The longer of the two is used for all bounds, so they line up: a first value of 10 and a
    // width of 2.5 give 10.0, 12.5, 15.0.
    const int decimals = std::max(DecimalsOf(ToShownDecimal(classes.firstValue)),
                                  DecimalsOf(ToShownDecimal(classes.classWidth)));
    // Runs one past the last class, since its upper edge is a bound too: five classes have six
    // bounds.
    for (int k = 0; k <= classes.classCount; ++k) {
        const double bound = ClassLowerBound(classes.firstValue, classes.classWidth, k);
        content.bounds.push_back(bound);
        content.boundTexts.append(FixedOrGeneralText(ExactShown(bound), decimals));
    }
}

void SetScale(DetailGraphContent& content, const VerticalScale& scale) {
    content.scaleTop = scale.top;
    content.scaleStep = scale.step;
    content.scaleTexts = scale.labels;
}

// The graph's frame of a histogram without a polygon: the pupils compare bars here.
DetailGraphContent Histogram(QString verticalTitle, QString horizontalTitle) {
    // Bounds, heights and scale are still empty here; each caller must fill them.
    DetailGraphContent content;
    content.verticalTitle = std::move(verticalTitle);
    content.horizontalTitle = std::move(horizontalTitle);
    content.polygon = false;
    return content;
}

} // namespace

QString PopulationLine(const SamplingPopulation& population, const SamplingEstimate& estimate) {
    QString line = u"資料の個数 "_s + QString::number(population.size()) + u"　"_s;
    if (estimate.threshold)
        return line + ThresholdName(*estimate.threshold) + u" "_s +
               ProportionText(PopulationProportion(population, *estimate.threshold));
    return line + u"母集団の平均値 "_s + MeanText(population, population.mean());
}

// The mean rounded down to a whole number, as text: a mean of 23.7 suggests 23.
QString ThresholdSuggestion(const SamplingPopulation& population) {
    return ShortestOrGeneralText(RoundedToShownDigits(Exact(FloorOf(population.mean()))).decimal);
}

// Empty until a sample has been drawn, which shows in scaledSums. SampleGraph passes the same 1 to
// SampleMean, so this line and the marker in the graph give the same mean.
QString SampleLine(const SamplingPopulation& population, const SampleRun& sample) {
    if (sample.scaledSums.empty())
        return {};
    if (const std::optional<double> threshold = sample.request.threshold)
        return u"標本の"_s + ThresholdName(*threshold) + u" "_s +
               ProportionText(SampleProportion(sample, 1)) + u"　母集団の"_s +
               ThresholdName(*threshold) + u" "_s +
               ProportionText(PopulationProportion(population, *threshold));
    return u"標本の平均値 "_s + MeanText(population, SampleMean(population, sample, 1)) +
           u"　母集団の平均値 "_s + MeanText(population, population.mean());
}

// Positions are indexes into the population, and the values are written in the order the positions
// come in, unsorted. Without positions only the heading remains.
QString SampleValuesLine(const SamplingPopulation& population, std::span<const int> positions) {
    QString line = u"標本の値："_s;
    for (std::size_t j = 0; j < positions.size(); ++j) {
        if (j > 0)
            line += u' ';
        line += population.valueText(positions[j]);
    }
    return line;
}

// The one place that chooses between the two kinds, used for the histogram's run and for each box
// plot's run alike.
SampleFigures FiguresOf(const SamplingPopulation& population, const SampleRun& run) {
    return run.request.threshold ? ProportionsOf(run) : MeansOf(population, run);
}

// run gives only the name and figures only the way the numbers are written, so all three arguments
// must belong to the same run.
QString SpreadLine(const SampleRun& run, const SampleFigures& figures, const SampleSpread& spread) {
    const QString name = run.request.threshold ? u"標本の割合"_s : u"標本の平均値"_s;
    return name + u"の平均値 "_s + ShownText(spread.mean, figures) + u"　範囲 "_s +
           ShownText(spread.range, figures) + u"　四分位範囲 "_s +
           ShownText(spread.interquartileRange, figures);
}

DetailGraphContent PopulationGraph(const SamplingPopulation& population, const Classes& classes,
                                   const HeaderLabels& labels) {
    DetailGraphContent content =
        Histogram(u"相対度数"_s, labels.VariableName + labels.VariableUnit);
    SetBounds(content, classes);
    CountedHeights heights = RelativeHeights(population.values(), classes);
    content.heights = std::move(heights.relative);
    // Holds no more than the counts; it is dropped once the scale has been read from it.
    DetailedTable table;
    table.groups.append(std::move(heights.columns));
    SetScale(content, RelativeScale(table));
    return content;
}

// Both sets of bars use the same classes and relative heights, so a sample of 10 can be laid over
// a population of 200. Each position must be a valid index into the population's values, as it is
// used unchecked.
DetailGraphContent SampleGraph(const SamplingPopulation& population, const SampleRun& sample,
                               std::span<const int> positions, const Classes& classes,
                               const HeaderLabels& labels, bool dotPlot) {
    DetailGraphContent content =
        Histogram(u"相対度数"_s, labels.VariableName + labels.VariableUnit);
    SetBounds(content, classes);
    std::vector<double> values;
    values.reserve(positions.size());
    for (const int position : positions)
        values.push_back(population.values()[std::size_t(position)]);
    CountedHeights whole = RelativeHeights(population.values(), classes);
    CountedHeights drawn = RelativeHeights(values, classes);
    content.heights = std::move(whole.relative);
    content.lightHistogram = true;
    content.openHeights = std::move(drawn.relative);
    // Both groups go in, because a small sample can stand far higher than the population: 3 of 5
    // values in one class is 0.6 where the population may have 0.2.
    DetailedTable table;
    table.groups.append(std::move(whole.columns));
    table.groups.append(std::move(drawn.columns));
    SetScale(content, RelativeScale(table));
    if (dotPlot) {
        // Sorted as a copy, since positions refer to the population's own order. The sample's
        // values are moved out only here, after they have been counted.
        content.dotValues = population.values();
        std::sort(content.dotValues.begin(), content.dotValues.end());
        content.chosenDotValues = std::move(values);
        std::sort(content.chosenDotValues.begin(), content.chosenDotValues.end());
    }

    // The threshold comes with the request, so it is marked even before a sample is drawn. The two
    // means are marked only once there is a sample.
    if (const std::optional<double> threshold = sample.request.threshold) {
        content.markers.push_back({kMedianMarkerLook,
                                   ShortestOrGeneralText(ToShownDecimal(*threshold)) + u" 以上"_s,
                                   *threshold,
                                   -1,
                                   {}});
    } else if (!sample.scaledSums.empty()) {
        // In the open bars' ink, so that the name says which bars are the sample's.
        content.markers.push_back({kMeanMarkerLook,
                                   u"標本の平均値"_s,
                                   ToDouble(SampleMean(population, sample, 1)),
                                   0,
                                   {}});
        content.markers.push_back(
            {kMeanMarkerLook, u"母集団の平均値"_s, ToDouble(population.mean()), -1, {}});
    }
    return content;
}

// The first run gives the histogram and the later runs give one box plot each. The titles and the
// marker follow the first run's threshold while each box plot follows its own run's, so the runs
// must all have the same kind of request.
DetailGraphContent FiguresGraph(const SamplingPopulation& population,
                                std::span<const SampleRun> runs, const HeaderLabels& labels) {
    // Emptiness is tested first, as front() on an empty span is undefined.
    if (runs.empty() || runs.front().scaledSums.empty())
        return {};
    const SampleRun& main = runs.front();
    const bool proportions = main.request.threshold.has_value();
    const SampleFigures figures = FiguresOf(population, main);
    const SampleClasses classes = ClassesOf(figures);
    // The unit is added to the mean's title only; a proportion has none.
    DetailGraphContent content = Histogram(
        u"度数(回)"_s, proportions ? u"標本の割合"_s : u"標本の平均値"_s + labels.VariableUnit);

    // A first value of 0.2 and a width of 0.05 need one and two decimals, so the bounds read 0.20,
    // 0.25, 0.30.
    const int decimals = std::max(DecimalsNeeded(classes.firstValue, kMostDecimals),
                                  DecimalsNeeded(classes.classWidth, kMostDecimals));
    GroupColumns columns;
    // Each bound is multiplied out exactly from the first value and turned into a double last, so
    // no rounding builds up from class to class.
    for (int k = 0; k <= classes.classes.classCount; ++k) {
        const Exact bound = classes.firstValue + classes.classWidth * k;
        content.bounds.push_back(ToDouble(bound));
        content.boundTexts.append(FixedOrGeneralText(bound, decimals));
    }
    // Heights here are the counts themselves, not shares, which is why the scale below is
    // CountScale.
    for (const int frequency : classes.frequencies) {
        content.heights.push_back(frequency);
        columns.frequencies.append(frequency);
        columns.total += frequency;
    }
    DetailedTable table;
    table.groups.append(std::move(columns));
    SetScale(content, CountScale(table));

    const Exact whole =
        proportions ? PopulationProportion(population, *main.request.threshold) : population.mean();
    content.markers.push_back({kMeanMarkerLook,
                               proportions ? u"母集団の割合"_s : u"母集団の平均値"_s,
                               ToDouble(whole),
                               -1,
                               {}});
    for (const SampleRun& run : runs.subspan(1)) {
        // A run with no samples yet has no quartiles to draw. Skipping it mislabels nothing,
        // because each box plot is named by its sample size and not by its place in the list.
        if (run.scaledSums.empty())
            continue;
        const SampleSpread spread = SpreadOf(FiguresOf(population, run));
        content.boxPlots.push_back({u"大きさ "_s + QString::number(run.request.sampleSize),
                                    ToDouble(spread.smallest), ToDouble(spread.firstQuartile),
                                    ToDouble(spread.median), ToDouble(spread.thirdQuartile),
                                    ToDouble(spread.largest)});
    }
    return content;
}
