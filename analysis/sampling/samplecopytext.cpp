/*
 * Writes a run as text, taking each mean or proportion from the stored sums and counts but drawing
 * the sample's members again, as a run keeps no positions. The two agree only if the population is
 * the one the run was drawn from.
 */
#include "samplecopytext.h"

#include "positiondrawing.h"
#include "samplerun.h"
#include "samplespread.h"
#include "samplingpopulation.h"
#include "showndecimal.h"

using namespace Qt::StringLiterals;

QString SampleCopyText(const SamplingPopulation& population, const SampleRun& run) {
    const SampleRequest& request = run.request;
    // Means are asked for with one decimal more than the values have: 1 decimal in the values
    // gives 2 here.
    const int meanDecimals = population.decimals() + 1;
    QString text = u"母集団\t"_s + population.name() + u"\t資料の個数\t"_s +
                   QString::number(population.size());
    if (request.threshold) {
        text +=
            u"\t"_s + ShortestOrGeneralText(ToShownDecimal(*request.threshold)) +
            u" 以上の割合\t"_s +
            CopiedText(PopulationProportion(population, *request.threshold), kProportionDecimals);
    } else {
        text += u"\t母集団の平均値\t"_s + CopiedText(population.mean(), meanDecimals);
    }
    text += u"\n標本の大きさ\t"_s + QString::number(request.sampleSize) + u"\t回数\t"_s +
            QString::number(request.repetitions) + u"\t乱数の種\t"_s +
            QString::number(request.seed) + u"\n\n"_s;
    text += request.threshold ? u"回\t標本の割合\t標本の値\n"_s : u"回\t標本の平均値\t標本の値\n"_s;

    // One drawer serves all rows, because draw puts its list back in order each time.
    PositionDrawer drawer(population.size());
    std::vector<int> positions;
    // Counted from the stored sums, not the requested repetitions: a run refused for its sample
    // size gives the headings and no rows.
    const int samples = static_cast<int>(run.scaledSums.size());
    for (int i = 1; i <= samples; ++i) {
        // The same seed and numbering from 1 as in DrawRange; otherwise the values listed would
        // not be those behind the figure beside them.
        boost::random::mt19937 engine =
            SampleEngine(static_cast<std::uint32_t>(request.seed), static_cast<std::uint32_t>(i));
        drawer.draw(engine, request.sampleSize, positions);
        text += QString::number(i) + u'\t';
        text += request.threshold ? CopiedText(SampleProportion(run, i), kProportionDecimals)
                                  : CopiedText(SampleMean(population, run, i), meanDecimals);
        text += u'\t';
        // Spaces, not tabs, keep the whole sample in one column.
        for (std::size_t j = 0; j < positions.size(); ++j) {
            if (j > 0)
                text += u' ';
            text += population.valueText(positions[j]);
        }
        text += u'\n';
    }
    return text;
}
