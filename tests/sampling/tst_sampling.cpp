/*
 * Tests drawing random samples without replacement from a seed, and the figures, classes and texts
 * worked out from them. A sample is fixed by its seed and its number, counted from 1, so
 * SamplePositions can recompute the positions behind any sample of a DrawSamples run. The tests
 * use this to rebuild means and proportions as exact fractions and compare the displayed texts
 * with those of the model. Other tests check the positions for uniformity with chi-square, runs
 * under different thread counts and early stops, and the reading of typed fields.
 */
#include "exactmodel.h"
#include "numberconversions.h"
#include "positiondrawing.h"
#include "samplecopytext.h"
#include "samplerun.h"
#include "samplespread.h"
#include "samplingfields.h"
#include "samplingpopulation.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <optional>
#include <QTest>
#include <set>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

// Lets the test tables hold these types in their columns. The macro has to stand at global scope,
// outside the unnamed namespace below.
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<std::string>)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

mpq_class Ratio(long numerator, long denominator) {
    // GMP does not reduce a fraction built from two numbers, and its comparisons and arithmetic
    // expect the reduced form: 6/4 has to become 3/2 first. The denominator must not be zero.
    mpq_class ratio(numerator, denominator);
    ratio.canonicalize();
    return ratio;
}

std::vector<double> Values(const std::vector<std::string>& texts) {
    std::vector<double> values;
    // std::stod throws if a text does not start with a number, so a mistyped test value ends the
    // test rather than counting as 0.
    for (const std::string& text : texts)
        values.push_back(std::stod(text));
    return values;
}

SamplingPopulation Population(const std::vector<std::string>& texts, const QString& name = {}) {
    return SamplingPopulation(name, Values(texts));
}

// Heights with none, one or two decimals and repeated values, 40 of them.
std::vector<std::string> Heights() {
    std::vector<std::string> texts;
    for (int i = 0; i < 40; ++i) {
        // Works in whole hundredths from 14000 to 16999, so the texts are cut from integers and no
        // floating-point rounding enters. For i = 5, 5 × 733 = 3665 leaves 665, giving 14665 and,
        // with both decimals written, "146.65".
        const int hundredths = 14000 + (i * 733) % 3000;
        std::string text = std::to_string(hundredths / 100);
        // Appended a piece at a time: GCC 12's Release build takes "." + a
        // temporary string for an overlapping copy (-Werror=restrict).
        if (i % 3 != 0) {
            text += '.';
            text += std::to_string(hundredths % 100 / 10);
        }
        if (i % 3 == 2)
            text += std::to_string(hundredths % 10);
        texts.push_back(text);
    }
    // The sixth text, 146.65, then stands in the list three times, which brings the list to 42
    // values. Tests that draw the whole population rely on that size.
    texts.push_back(texts[5]);
    texts.push_back(texts[5]);
    return texts;
}

std::string Std(const QString& text) {
    return text.toStdString();
}

// Sums (count − expected)² ÷ expected, taking every count to be equally likely. Counts of 4 and 6
// expect 5 each and give 1/5 + 1/5 = 0.4. The list must not be empty and its total must not be 0,
// since both are divided by.
double ChiSquare(const std::vector<int>& counts) {
    const double total = std::accumulate(counts.begin(), counts.end(), 0.0);
    const double expected = total / static_cast<double>(counts.size());
    double sum = 0;
    for (const int count : counts)
        sum += (count - expected) * (count - expected) / expected;
    return sum;
}

} // namespace

// Every run is given a fixed seed, so a failure comes back identically on the next run, even in
// the statistical tests.
class SamplingTest : public QObject {
    Q_OBJECT

private slots:
    void samplesHoldDistinctPositions_data();
    void samplesHoldDistinctPositions();
    void everyPositionEquallyLikely_data();
    void everyPositionEquallyLikely();
    void boundedNumberRejectsTheUnevenRemainder();
    void expectedSequence_data();
    void expectedSequence();
    void sameSeedSameSamples();
    void threadCountChangesNothing();
    void stopBetweenSamples();
    void meansAndProportionsAgainstModel_data();
    void meansAndProportionsAgainstModel();
    void spreadAgainstModel_data();
    void spreadAgainstModel();
    void classesOfFigures_data();
    void classesOfFigures();
    void fields_data();
    void fields();
    void threshold_data();
    void threshold();
    void freshSeedRejectsUnevenTop();
    void valuesAsTheDataWritesThem_data();
    void valuesAsTheDataWritesThem();
    void copyText_data();
    void copyText();
    void wideValuesStayExact();
};

void SamplingTest::samplesHoldDistinctPositions_data() {
    QTest::addColumn<int>("population");
    QTest::addColumn<int>("size");
    // The sizes cover the ends of the range: a population of one, the whole population, all but
    // one, and a small sample from a very large population.
    QTest::newRow("one of one") << 1 << 1;
    QTest::newRow("all of ten") << 10 << 10;
    QTest::newRow("5 of 199") << 199 << 5;
    QTest::newRow("198 of 199") << 199 << 198;
    QTest::newRow("50 of 100000") << 100000 << 50;
}

void SamplingTest::samplesHoldDistinctPositions() {
    QFETCH(int, population);
    QFETCH(int, size);
    // One drawer serves all 30 samples on purpose: anything left over from one draw would show up
    // in the next as a repeated position or as a difference from a fresh drawer.
    PositionDrawer drawer(population);
    std::vector<int> positions;
    std::vector<int> first;
    for (std::uint32_t i = 1; i <= 30; ++i) {
        boost::random::mt19937 engine = SampleEngine(12345, i);
        drawer.draw(engine, size, positions);
        QCOMPARE(static_cast<int>(positions.size()), size);
        // A set drops repeats, so equal sizes mean no position was drawn twice. It is also sorted,
        // so its first and last elements are the smallest and largest positions.
        const std::set<int> distinct(positions.begin(), positions.end());
        QCOMPARE(static_cast<int>(distinct.size()), size);
        QVERIFY(*distinct.begin() >= 0);
        QVERIFY(*distinct.rbegin() < population);
        // The drawer is left as it started: a fresh one draws the same.
        QCOMPARE(positions, SamplePositions(population, size, 12345, i));
        if (i == 1)
            first = positions;
    }
    // After the loop positions holds sample 30, which should differ from sample 1. Draws of the
    // whole population are left out, because one of one can give nothing but position 0.
    if (size < population)
        QVERIFY(positions != first);
}

void SamplingTest::everyPositionEquallyLikely_data() {
    QTest::addColumn<int>("population");
    QTest::addColumn<int>("size");
    // Index, from 0, within the drawn sample. Looking at one place at a time catches a sampler
    // whose samples are fair as sets but whose order favours some positions, which a draw of 7 out
    // of 7 could not show otherwise.
    QTest::addColumn<int>("place");
    // The upper 0.1 % points of chi-square with population - 1 degrees of
    // freedom: a sound sampler fails one case in a thousand seeds, and the
    // seed is fixed.
    QTest::addColumn<double>("threshold");
    QTest::newRow("1 of 20, df 19") << 20 << 1 << 0 << 43.820;
    QTest::newRow("third of 5 of 10, df 9") << 10 << 5 << 2 << 27.877;
    QTest::newRow("last of 7 of 7, df 6") << 7 << 7 << 6 << 22.458;
    QTest::newRow("second of 2 of 37, df 36") << 37 << 2 << 1 << 67.985;
}

void SamplingTest::everyPositionEquallyLikely() {
    QFETCH(int, population);
    QFETCH(int, size);
    QFETCH(int, place);
    QFETCH(double, threshold);
    constexpr int kDraws = 100000;
    std::vector<int> counts(static_cast<std::size_t>(population), 0);
    PositionDrawer drawer(population);
    std::vector<int> positions;
    for (int i = 1; i <= kDraws; ++i) {
        // Each draw gets its own engine from the seed and the sample number, as in a real run. The
        // test therefore also covers how evenly the numbered engines start, not just one long
        // stream.
        boost::random::mt19937 engine = SampleEngine(2027, static_cast<std::uint32_t>(i));
        drawer.draw(engine, size, positions);
        // Over 100000 draws each position is expected 100000 ÷ population times at this place, for
        // example 5000 times with 20 positions.
        ++counts[static_cast<std::size_t>(positions[place])];
    }
    const double chiSquare = ChiSquare(counts);
    QVERIFY2(chiSquare < threshold, QByteArray::number(chiSquare).constData());
}

void SamplingTest::boundedNumberRejectsTheUnevenRemainder() {
    // 3 × 2^30 leaves 2^30 raw outputs over: multiply-shift without rejection
    // gives the results divisible by 3 half of all draws, not a third.
    constexpr std::uint32_t kBound = 3u << 30;
    boost::random::mt19937 engine = SampleEngine(99, 1);
    // The bound is a multiple of 3, so the remainders 0, 1 and 2 are equally likely when the
    // numbers are uniform. Shares of a half, a quarter and a quarter would give a chi-square of
    // about 12500, far above the limit of 13.816.
    std::vector<int> counts(3, 0);
    for (int i = 0; i < 100000; ++i) {
        const std::uint32_t number = BoundedNumber(engine, kBound);
        QVERIFY(number < kBound);
        ++counts[number % 3];
    }
    // Upper 0.1 % point of chi-square with 2 degrees of freedom.
    const double chiSquare = ChiSquare(counts);
    QVERIFY2(chiSquare < 13.816, QByteArray::number(chiSquare).constData());
}

void SamplingTest::expectedSequence_data() {
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("population");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("sampleNumber");
    QTest::addColumn<std::vector<int>>("expected");
    // From tests/sampling/expected_positions.py, which works them out from the
    // written method alone: `python3 expected_positions.py 1 10 4 5`, and so on.
    QTest::newRow("1/10/4 #1") << 1 << 10 << 4 << 1 << std::vector<int>{3, 5, 9, 4};
    QTest::newRow("1/10/4 #2") << 1 << 10 << 4 << 2 << std::vector<int>{7, 0, 4, 2};
    QTest::newRow("1/10/4 #3") << 1 << 10 << 4 << 3 << std::vector<int>{4, 7, 2, 9};
    QTest::newRow("1/10/4 #4") << 1 << 10 << 4 << 4 << std::vector<int>{8, 5, 7, 4};
    QTest::newRow("1/10/4 #5") << 1 << 10 << 4 << 5 << std::vector<int>{2, 7, 0, 3};
    QTest::newRow("7/199/5 #1") << 7 << 199 << 5 << 1 << std::vector<int>{30, 187, 181, 122, 90};
    QTest::newRow("7/199/5 #2") << 7 << 199 << 5 << 2 << std::vector<int>{89, 152, 70, 27, 86};
    QTest::newRow("7/199/5 #3") << 7 << 199 << 5 << 3 << std::vector<int>{16, 161, 51, 147, 192};
}

void SamplingTest::expectedSequence() {
    QFETCH(int, seed);
    QFETCH(int, population);
    QFETCH(int, size);
    QFETCH(int, sampleNumber);
    QFETCH(std::vector<int>, expected);
    // The vectors are compared element by element, so the order of drawing counts as well as the
    // positions. A change that keeps the samples uniform but alters the sequence still fails here,
    // since an old seed would no longer give its old samples.
    QCOMPARE(SamplePositions(population, size, static_cast<std::uint32_t>(seed),
                             static_cast<std::uint32_t>(sampleNumber)),
             expected);
}

void SamplingTest::sameSeedSameSamples() {
    const SamplingPopulation population = Population(Heights());
    // The fields are the sample size, the number of samples, the seed and an optional threshold.
    // Here that is 200 samples of 7 with seed 31337, and no threshold.
    const SampleRequest request{7, 200, 31337, std::nullopt};
    const SampleRun first = DrawSamples(population, request, 1);
    const SampleRun again = DrawSamples(population, request, 1);
    QVERIFY(first.complete);
    QCOMPARE(first.scaledSums.size(), std::size_t{200});
    QVERIFY(first.scaledSums == again.scaledSums);
    const SampleRun other = DrawSamples(population, {7, 200, 31338, std::nullopt}, 1);
    QVERIFY(first.scaledSums != other.scaledSums);
    // The samples themselves differ from one another within a run.
    const std::set<ExactInteger> distinctSums(first.scaledSums.begin(), first.scaledSums.end());
    // Different samples can share a sum, so 200 distinct sums cannot be demanded. More than half
    // is enough to show that the samples are not one sample repeated.
    QVERIFY(distinctSums.size() > 100);
}

void SamplingTest::threadCountChangesNothing() {
    const SamplingPopulation population = Population(Heights());
    // 1001 samples do not divide evenly by 2, 3 or 8, so the threads get unequal shares, and 2000
    // threads are more than there are samples. The threshold 150.5 makes the run count values too,
    // so both result lists are compared.
    const SampleRequest request{9, 1001, 424242, 150.5};
    const SampleRun alone = DrawSamples(population, request, 1);
    for (const int threads : {2, 3, 8, 2000}) {
        const SampleRun shared = DrawSamples(population, request, threads);
        QVERIFY(shared.complete);
        QVERIFY2(shared.scaledSums == alone.scaledSums, QByteArray::number(threads).constData());
        QVERIFY2(shared.countsAtOrAbove == alone.countsAtOrAbove,
                 QByteArray::number(threads).constData());
    }
}

void SamplingTest::stopBetweenSamples() {
    const SamplingPopulation population = Population(Heights());
    // Atomic because a run may call these functions from its worker threads.
    std::atomic<int> asked = 0;
    std::atomic<int> reported = 0;
    // fetch_add returns the count before adding, so the first 300 questions answer no and the next
    // one answers yes. Using one thread below makes the total number of questions exact.
    const RunControl control{[&] { return asked.fetch_add(1) >= 300; },
                             [&](int more) {
                                 reported.fetch_add(more);
                             }};
    const SampleRun stopped = DrawSamples(population, {5, 10000, 3, std::nullopt}, 1, control);
    QVERIFY(!stopped.complete);
    // Asked before each sample: 300 drawn, then the 301st question stops it.
    QCOMPARE(asked.load(), 301);
    // Progress may arrive in batches, and a stopped run may leave its last batch unreported, so a
    // range is accepted here instead of exactly 300.
    QVERIFY(reported.load() <= 300);
    QVERIFY(reported.load() >= 200);

    // The same counter now serves a run that is not stopped. There the reported amounts, each an
    // increase and not a running total, have to add up to every one of the 1234 samples, even over
    // three threads.
    reported = 0;
    const RunControl counting{[] { return false; },
                              [&](int more) {
                                  reported.fetch_add(more);
                              }};
    QVERIFY(DrawSamples(population, {5, 1234, 3, std::nullopt}, 3, counting).complete);
    QCOMPARE(reported.load(), 1234);
}

void SamplingTest::meansAndProportionsAgainstModel_data() {
    QTest::addColumn<std::vector<std::string>>("texts");
    QTest::addColumn<int>("size");
    // Kept as text so that the model can read it as an exact fraction while the tested code gets
    // the double.
    QTest::addColumn<std::string>("threshold");
    QTest::newRow("heights, 7 at or above 150.5") << Heights() << 7 << std::string("150.5");
    // Drawing all 42 heights makes each sample the whole population, so every sample mean equals
    // the population mean whatever the order.
    QTest::newRow("heights, all at or above 160.35") << Heights() << 42 << std::string("160.35");
    // The threshold is itself a value here, and it counts: 5, 5, 8 and 9 are at or above 5, which
    // makes 4 of 7. In the next row −0.5, 0 and 2.75 are at or above −0.5, which makes 3 of 5.
    QTest::newRow("whole numbers, 3 at or above 5")
        << std::vector<std::string>{"3", "5", "5", "8", "1", "9", "4"} << 3 << std::string("5");
    QTest::newRow("negatives, 2 at or above -0.5")
        << std::vector<std::string>{"-1.25", "-0.5", "0", "2.75", "-3"} << 2 << std::string("-0.5");
}

void SamplingTest::meansAndProportionsAgainstModel() {
    QFETCH(std::vector<std::string>, texts);
    QFETCH(int, size);
    QFETCH(std::string, threshold);
    const SamplingPopulation population = Population(texts);
    std::vector<mpq_class> exact;
    int d = 0;
    for (const std::string& text : texts) {
        exact.push_back(model::Parse(text));
        // Ends as the largest number of decimals among the values, which the model needs to decide
        // how far a mean is written out.
        d = std::max(d, model::DecimalsOf(exact.back()));
    }
    const mpq_class cut = model::Parse(threshold);
    mpq_class total = std::accumulate(exact.begin(), exact.end(), mpq_class(0));
    // The two sides take their decimals differently: the tested code is told how many to show, d +
    // 1, and the model is told d. Proportions follow the same pattern below with 2 and 1.
    QCOMPARE(Std(ApproximateText(population.mean(), population.decimals() + 1)),
             model::Shown(total / static_cast<long>(exact.size()), d));
    const long above =
        std::count_if(exact.begin(), exact.end(), [&](const mpq_class& v) { return v >= cut; });
    QCOMPARE(Std(ApproximateText(PopulationProportion(population, std::stod(threshold)), 2)),
             model::Shown(Ratio(above, static_cast<long>(exact.size())), 1));

    // With a threshold set, one run yields both the sums for the means and the counts for the
    // proportions.
    const SampleRequest request{size, 60, 777, std::stod(threshold)};
    const SampleRun run = DrawSamples(population, request, 2);
    const SampleFigures means = MeansOf(population, run);
    const SampleFigures proportions = ProportionsOf(run);
    for (int i = 1; i <= request.repetitions; ++i) {
        mpq_class sum = 0;
        long count = 0;
        for (const int position :
             SamplePositions(population.size(), size, 777, static_cast<std::uint32_t>(i))) {
            // A position is an index into the values in their given order, so it fits the exact
            // fractions as well as the population.
            sum += exact[static_cast<std::size_t>(position)];
            count += exact[static_cast<std::size_t>(position)] >= cut ? 1 : 0;
        }
        mpq_class mean = sum / size;
        mean.canonicalize();
        QCOMPARE(Std(ShownText(SampleMean(population, run, i), means)), model::Shown(mean, d));
        QCOMPARE(Std(ShownText(SampleProportion(run, i), proportions)),
                 model::Shown(Ratio(count, size), 1));
    }
}

void SamplingTest::spreadAgainstModel_data() {
    QTest::addColumn<int>("repetitions");
    // Small counts are listed one by one because the median and quartiles fall on a value or
    // between two depending on whether the count and its halves are odd or even. A single sample
    // is the extreme case, where the range is 0.
    QTest::newRow("one sample") << 1;
    QTest::newRow("two") << 2;
    QTest::newRow("three") << 3;
    QTest::newRow("four") << 4;
    QTest::newRow("five") << 5;
    QTest::newRow("two hundred and one") << 201;
}

void SamplingTest::spreadAgainstModel() {
    QFETCH(int, repetitions);
    const std::vector<std::string> texts = Heights();
    const SamplingPopulation population = Population(texts);
    const int d = population.decimals();
    const SampleRun run = DrawSamples(population, {6, repetitions, 55, std::nullopt}, 4);
    std::vector<mpq_class> means;
    for (int i = 1; i <= repetitions; ++i) {
        mpq_class sum = 0;
        // The run is not asked for its positions. They are drawn again from the same size and
        // seed, so size 6 and seed 55 must match the request above.
        for (const int position :
             SamplePositions(population.size(), 6, 55, static_cast<std::uint32_t>(i)))
            sum += model::Parse(texts[static_cast<std::size_t>(position)]);
        means.push_back(sum / 6);
        means.back().canonicalize();
    }
    mpq_class meanOfMeans = std::accumulate(means.begin(), means.end(), mpq_class(0));
    meanOfMeans /= repetitions;
    // low and high are iterators into means, so the list must not be reordered or resized before
    // they are read below.
    const auto [low, high] = std::minmax_element(means.begin(), means.end());
    const model::Quartiles quartiles = model::QuartilesOf(means);

    const SampleFigures figures = MeansOf(population, run);
    const SampleSpread spread = SpreadOf(figures);
    QCOMPARE(Std(ShownText(spread.mean, figures)), model::Shown(meanOfMeans, d));
    QCOMPARE(Std(ShownText(spread.smallest, figures)), model::Shown(*low, d));
    QCOMPARE(Std(ShownText(spread.largest, figures)), model::Shown(*high, d));
    // The range comes from the exact difference, not from the two rounded ends. With one decimal,
    // 1.44 and 2.55 show as 1.4 and 2.6, which differ by 1.2, while the true range 1.11 shows as
    // 1.1. The interquartile range below follows the same rule.
    QCOMPARE(Std(ShownText(spread.range, figures)), model::Shown(*high - *low, d));
    QCOMPARE(Std(ShownText(spread.firstQuartile, figures)), model::Shown(quartiles.q1, d));
    QCOMPARE(Std(ShownText(spread.median, figures)), model::Shown(quartiles.q2, d));
    QCOMPARE(Std(ShownText(spread.thirdQuartile, figures)), model::Shown(quartiles.q3, d));
    QCOMPARE(Std(ShownText(spread.interquartileRange, figures)),
             model::Shown(quartiles.q3 - quartiles.q1, d));
}

void SamplingTest::classesOfFigures_data() {
    // Each figure is its numerator over the shared denominator, so 1502 over 10 is 150.2. The
    // first class starts at the multiple of the width at or below the smallest figure: −3 ÷ 2 =
    // −1.5 with width 1 starts at −2, not at −1.
    QTest::addColumn<std::vector<int>>("numerators");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("shownDecimals");
    QTest::addColumn<QString>("firstValue");
    QTest::addColumn<QString>("classWidth");
    // A figure on a border counts in the class above it. In the row of nine proportions 6 ÷ 4 =
    // 1.5 goes into the class from 1.5 to 2, which leaves the class from 1 to 1.5 empty.
    QTest::addColumn<std::vector<int>>("frequencies");
    // 範囲 8.2 over 1 + log₂ 4 = 3 is 2.73: 2 is nearer than 5.
    QTest::newRow("150.2 to 158.4, four") << std::vector<int>{1502, 1517, 1550, 1584} << 10 << 2
                                          << u"150"_s << u"2"_s << std::vector<int>{2, 0, 1, 0, 1};
    // 7 ÷ 2 = 3.5 lies halfway between 2 and 5: the narrower.
    QTest::newRow("tie to the narrower")
        << std::vector<int>{0, 7} << 1 << 1 << u"0"_s << u"2"_s << std::vector<int>{1, 0, 0, 1};
    // 2 ÷ 2 = 1 is a round width itself.
    QTest::newRow("a round width itself")
        << std::vector<int>{-3, 1} << 2 << 1 << u"-2"_s << u"1"_s << std::vector<int>{1, 0, 1};
    // One sample: 範囲 0, so one class of the mean's last decimal.
    QTest::newRow("one mean") << std::vector<int>{30470} << 200 << 2 << u"152.35"_s << u"0.01"_s
                              << std::vector<int>{1};
    QTest::newRow("one whole mean")
        << std::vector<int>{456} << 3 << 1 << u"152"_s << u"1"_s << std::vector<int>{1};
    QTest::newRow("one mean that never ends")
        << std::vector<int>{1} << 3 << 2 << u"0.33"_s << u"0.01"_s << std::vector<int>{1};
    // 範囲 1.5 over 1 + log₂ 9: 0.35 is nearer 0.5 than 0.2.
    QTest::newRow("nine proportions") << std::vector<int>{0, 1, 1, 2, 2, 2, 3, 3, 6} << 4 << 2
                                      << u"0"_s << u"0.5"_s << std::vector<int>{3, 5, 0, 1};
}

void SamplingTest::classesOfFigures() {
    QFETCH(std::vector<int>, numerators);
    QFETCH(int, denominator);
    QFETCH(int, shownDecimals);
    QFETCH(QString, firstValue);
    QFETCH(QString, classWidth);
    QFETCH(std::vector<int>, frequencies);
    // Filled in by hand, so that the choice of classes is tested on known fractions without
    // drawing any samples.
    SampleFigures figures;
    figures.numerators.assign(numerators.begin(), numerators.end());
    figures.denominator = denominator;
    figures.shownDecimals = shownDecimals;
    const SampleClasses classes = ClassesOf(figures);
    QCOMPARE(classes.firstValueText, firstValue);
    QCOMPARE(classes.classWidthText, classWidth);
    QCOMPARE(classes.frequencies, frequencies);
    QCOMPARE(classes.classes.classCount, static_cast<int>(frequencies.size()));
    // Compared exactly: the number used for counting has to be the very double its displayed text
    // reads as, or a figure such as 152.35 could land on the wrong side of its border.
    QCOMPARE(classes.classes.firstValue, firstValue.toDouble());
    QCOMPARE(classes.classes.classWidth, classWidth.toDouble());
}

void SamplingTest::fields_data() {
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("repetitions");
    QTest::addColumn<QString>("seed");
    // The field is stored as an int in this table and cast back for the comparison.
    QTest::addColumn<int>("refused");
    QTest::addColumn<QString>("line");
    // Here 0 means that no seed was read. It cannot be mistaken for a typed seed, because the
    // smallest seed accepted is 1.
    QTest::addColumn<int>("seedRead");
    const QString sizeLine = u"標本の大きさは 1 から 199 までの整数にしましょう。"_s;
    const QString countLine = u"くり返す回数は 1 から 10000 までの整数にしましょう。"_s;
    const QString seedLine = u"乱数の種は 1 から 999999 までの整数にしましょう。"_s;
    const int size = static_cast<int>(SamplingField::SampleSize);
    const int count = static_cast<int>(SamplingField::Repetitions);
    const int seed = static_cast<int>(SamplingField::Seed);
    const int none = static_cast<int>(SamplingField::None);
    // An empty seed is allowed, unlike an empty size or count, and leaves the seed unset.
    QTest::newRow("usable, no seed") << u"5"_s << u"100"_s << u""_s << none << QString() << 0;
    QTest::newRow("full-width, seed typed")
        << u"１９９"_s << u"１００００"_s << u"９９９９９９"_s << none << QString() << 999999;
    QTest::newRow("spaces around") << u" 7 "_s << u"1"_s << u" 1 "_s << none << QString() << 1;
    QTest::newRow("empty size") << u""_s << u"100"_s << u""_s << size << sizeLine << 0;
    QTest::newRow("size 0") << u"0"_s << u"100"_s << u""_s << size << sizeLine << 0;
    QTest::newRow("size above the group") << u"200"_s << u"100"_s << u""_s << size << sizeLine << 0;
    QTest::newRow("size not whole") << u"2.5"_s << u"100"_s << u""_s << size << sizeLine << 0;
    QTest::newRow("size letters") << u"abc"_s << u"100"_s << u""_s << size << sizeLine << 0;
    QTest::newRow("size negative") << u"-5"_s << u"100"_s << u""_s << size << sizeLine << 0;
    // Size, count and seed are checked in that order and only the first refusal is reported, so
    // three bad fields still give just the line about the size.
    QTest::newRow("size first of two") << u"0"_s << u"0"_s << u"0"_s << size << sizeLine << 0;
    QTest::newRow("count empty") << u"5"_s << u""_s << u""_s << count << countLine << 0;
    QTest::newRow("count above") << u"5"_s << u"10001"_s << u""_s << count << countLine << 0;
    QTest::newRow("count before seed") << u"5"_s << u"0"_s << u"0"_s << count << countLine << 0;
    QTest::newRow("seed 0") << u"5"_s << u"10"_s << u"0"_s << seed << seedLine << 0;
    QTest::newRow("seed above") << u"5"_s << u"10"_s << u"1000000"_s << seed << seedLine << 0;
    QTest::newRow("seed not whole") << u"5"_s << u"10"_s << u"12.5"_s << seed << seedLine << 0;
    QTest::newRow("seed letters") << u"5"_s << u"10"_s << u"たね"_s << seed << seedLine << 0;
    // 1e400 is beyond the range of a double, so it has to be refused as a number that is not
    // finite.
    QTest::newRow("seed 1e400") << u"5"_s << u"10"_s << u"1e400"_s << seed << seedLine << 0;
}

void SamplingTest::fields() {
    QFETCH(QString, size);
    QFETCH(QString, repetitions);
    QFETCH(QString, seed);
    QFETCH(int, refused);
    QFETCH(QString, line);
    QFETCH(int, seedRead);
    // 199 is the size of the group, the upper limit that the expected line about the sample size
    // names.
    const SamplingReading reading = ReadSamplingFields(size, repetitions, seed, 199);
    QCOMPARE(static_cast<int>(reading.refusedField), refused);
    QCOMPARE(reading.line, line);
    QCOMPARE(reading.usable(), refused == static_cast<int>(SamplingField::None));
    // The numbers are compared only when all fields were accepted; after a refusal the test
    // expects nothing of them.
    if (reading.usable()) {
        QCOMPARE(reading.sampleSize, static_cast<int>(TextToNumber(size)));
        QCOMPARE(reading.repetitions, static_cast<int>(TextToNumber(repetitions)));
        QCOMPARE(reading.seed.value_or(0), seedRead);
    }
}

void SamplingTest::threshold_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("expected");
    QTest::newRow("whole") << u"160"_s << std::optional<double>(160);
    QTest::newRow("full-width with a unit") << u"１５２．５cm"_s << std::optional<double>(152.5);
    // Zero is a real threshold and must stay distinct from no threshold at all, which is why the
    // result is an optional and not a plain number.
    QTest::newRow("zero") << u"0"_s << std::optional<double>(0);
    QTest::newRow("negative") << u"-0.5"_s << std::optional<double>(-0.5);
    QTest::newRow("empty") << u""_s << std::optional<double>();
    QTest::newRow("a lone sign") << u"-"_s << std::optional<double>();
    QTest::newRow("infinite") << u"1e400"_s << std::optional<double>();
}

void SamplingTest::threshold() {
    QFETCH(QString, text);
    QFETCH(std::optional<double>, expected);
    QCOMPARE(ReadThreshold(text), expected);
}

void SamplingTest::freshSeedRejectsUnevenTop() {
    // 4293995706 = 4294 × 999999 is where the uneven top of the 32-bit range starts.
    const std::vector<std::uint32_t> raw{0xFFFFFFFFu, 4293995706u, 4293995705u, 0u, 999999u};
    // Counts the raw numbers taken from the list, which is how the test sees a rejection: the
    // first seed uses up three of them.
    std::size_t next = 0;
    const auto source = [&] {
        return raw[next++];
    };
    // 4294967295 and 4293995706 are rejected. 4293995705 leaves 999998 on division by 999999, and
    // adding 1 gives the largest seed.
    QCOMPARE(FreshSeed(source), 999999);
    QCOMPARE(next, std::size_t{3});
    // The raw 0 gives 0 + 1 = 1, the smallest seed. The raw 999999 leaves 0 as well and gives 1
    // again, with no rejection for either.
    QCOMPARE(FreshSeed(source), 1);
    QCOMPARE(FreshSeed(source), 1);
    QCOMPARE(next, raw.size());
}

void SamplingTest::valuesAsTheDataWritesThem_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::newRow("a zero the data keeps") << u"152.30"_s << u"152.30"_s;
    // The carriage return is what remains of a Windows line end after splitting at the line feed.
    // It must go along with the spaces, while the digits stay as written.
    QTest::newRow("spaces around") << u" 148 \r"_s << u"148"_s;
    QTest::newRow("leading zeros") << u"007"_s << u"007"_s;
    QTest::newRow("negative with zeros") << u"-0.50"_s << u"-0.50"_s;
    // Texts a spreadsheet would not take as the number counted.
    QTest::newRow("a unit after it") << u"12cm"_s << u"12"_s;
    QTest::newRow("full-width digits") << u"１５２．３"_s << u"152.3"_s;
    QTest::newRow("an exponent") << u"1.5e2"_s << u"150"_s;
    QTest::newRow("no number, counted as 0") << u"欠席"_s << u"0"_s;
    QTest::newRow("a full stop alone at the end") << u"15."_s << u"15"_s;
    // More digits than the 15 counted: the number counted, not the text.
    QTest::newRow("past 15 digits") << u"0.12345678901234567"_s << u"0.123456789012346"_s;
}

void SamplingTest::valuesAsTheDataWritesThem() {
    QFETCH(QString, text);
    QFETCH(QString, written);
    // Values and texts run in parallel, one text per value. The plain second entry shows that a
    // text which cannot be kept at position 0 does not disturb its neighbour.
    const std::vector<double> values{TextToNumber(text), 1};
    const std::vector<QString> texts{text, u"1"_s};
    const SamplingPopulation population(u"1組"_s, values, texts);
    QCOMPARE(population.valueText(0), written);
    QCOMPARE(population.valueText(1), u"1"_s);
}

void SamplingTest::copyText_data() {
    // Also decides what is copied: without a threshold the columns are means, with one they are
    // proportions, and the population line changes with them.
    QTest::addColumn<std::optional<double>>("threshold");
    QTest::addColumn<QString>("expected");
    // Positions from `python3 expected_positions.py 4 4 3 3`: {1, 2, 3},
    // {2, 3, 1}, {2, 0, 1}. The mean 9.5 ÷ 4 = 2.375 and 8 ÷ 3 are written
    // rounded to two decimals, without 「約」.
    QTest::newRow("means") << std::optional<double>()
                           << u"母集団\t1組\t資料の個数\t4\t母集団の平均値\t2.38\n"
                              "標本の大きさ\t3\t回数\t3\t乱数の種\t4\n"
                              "\n"
                              "回\t標本の平均値\t標本の値\n"
                              "1\t2.67\t2 2 4\n"
                              "2\t2.67\t2 4 2\n"
                              "3\t1.83\t2 1.5 2\n"_s;
    QTest::newRow("proportions") << std::optional<double>(2)
                                 << u"母集団\t1組\t資料の個数\t4\t2 以上の割合\t0.75\n"
                                    "標本の大きさ\t3\t回数\t3\t乱数の種\t4\n"
                                    "\n"
                                    "回\t標本の割合\t標本の値\n"
                                    "1\t1\t2 2 4\n"
                                    "2\t1\t2 4 2\n"
                                    "3\t0.67\t2 1.5 2\n"_s;
}

void SamplingTest::copyText() {
    QFETCH(std::optional<double>, threshold);
    QFETCH(QString, expected);
    // This helper passes on numbers without their texts, so "1.50" appears in the expected copy as
    // 1.5. Positions count from 0: sample 3 at {2, 0, 1} reads 2, 1.5, 2, with mean 5.5 ÷ 3 =
    // 1.83, and two of its three values reach the threshold 2, giving 0.67.
    const SamplingPopulation population = Population({"1.50", "2", "2", "4"}, u"1組"_s);
    const SampleRun run = DrawSamples(population, {3, 3, 4, threshold}, 2);
    QCOMPARE(SampleCopyText(population, run), expected);
}

void SamplingTest::wideValuesStayExact() {
    // 1e17 × 10^3 does not fit 64 bits with the other values' decimals.
    const std::vector<std::string> texts{"100000000000000000", "0.001", "5", "7.25"};
    // Near 1e17 neighbouring doubles lie 16 apart, so a sum kept as a double would lose the 0.001,
    // 5 and 7.25 beside it.
    const SamplingPopulation population = Population(texts);
    const SampleRun run = DrawSamples(population, {2, 20, 9, std::nullopt}, 2);
    for (int i = 1; i <= 20; ++i) {
        mpq_class sum = 0;
        for (const int position : SamplePositions(4, 2, 9, static_cast<std::uint32_t>(i)))
            sum += model::Parse(texts[static_cast<std::size_t>(position)]);
        mpq_class mean = sum / 2;
        mean.canonicalize();
        // Four decimals are needed to see that nothing was lost: 100000000000000000 and 0.001 have
        // the mean 50000000000000000.0005.
        QCOMPARE(Std(ApproximateText(SampleMean(population, run, i), 4)), model::Shown(mean, 3));
    }
}

// Nothing here needs a window or clipboard, so a main function without a GUI application is enough
// and the tests run without a display.
QTEST_GUILESS_MAIN(SamplingTest)
#include "tst_sampling.moc"
