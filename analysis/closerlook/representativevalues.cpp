#include "representativevalues.h"

#include <algorithm>
#include <numeric>
#include <span>

using namespace Qt::StringLiterals;

namespace {

// Exactly when it terminates within one decimal more than the values have,
// otherwise rounded to that many and marked as approximate.
QString Shown(const Exact& value, int shownDecimals) {
    const int decimals = shownDecimals + 1;
    if (TerminatesWithin(value, decimals))
        return ShortestText(value, decimals);
    return u"約 "_s + FixedText(value, decimals);
}

Exact MedianOf(std::span<const Exact> sorted) {
    const std::size_t n = sorted.size();
    if (n % 2 == 1)
        return sorted[n / 2];
    return (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

struct Quartiles {
    Exact first;
    Exact second;
    Exact third;
};

// By position: the halves leave the middle value out when the count is odd,
// and a single value is all three.
Quartiles QuartilesOf(std::span<const Exact> sorted) {
    const std::size_t half = sorted.size() / 2;
    if (half == 0)
        return {sorted[0], sorted[0], sorted[0]};
    return {MedianOf(sorted.first(half)), MedianOf(sorted), MedianOf(sorted.last(half))};
}

// The most frequent values, or the text that says none repeats.
QString ModesOfValues(std::span<const Exact> sorted, int shownDecimals) {
    std::size_t longest = 0;
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t j = i;
        while (j < sorted.size() && sorted[j] == sorted[i])
            ++j;
        longest = std::max(longest, j - i);
        i = j;
    }
    if (longest <= 1)
        return u"なし（どの値も1個ずつ）"_s;
    QStringList modes;
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t j = i;
        while (j < sorted.size() && sorted[j] == sorted[i])
            ++j;
        if (j - i == longest)
            modes.append(Shown(sorted[i], shownDecimals));
        i = j;
    }
    return modes.join(u"、"_s);
}

// In the window's order.
QStringList ValueNames() {
    return {
        u"資料の個数"_s,
        u"最大値"_s,
        u"最小値"_s,
        u"範囲"_s,
        u"平均値（資料から）"_s,
        u"平均値（度数分布表から）"_s,
        u"中央値（資料から）"_s,
        u"中央値のある階級"_s,
        u"最頻値（度数分布表から）"_s,
        u"最頻値（資料から）"_s,
        u"第1四分位数"_s,
        u"第2四分位数（中央値）"_s,
        u"第3四分位数"_s,
        u"四分位範囲"_s,
    };
}

// The texts in the order of ValueNames; only the count for a group without values.
QStringList ValueTexts(std::span<const Exact> sorted, int shownDecimals,
                       const CountedClasses& classes, GroupNumbers& numbers) {
    QStringList texts{QString::number(sorted.size())};
    if (sorted.empty())
        return texts;
    const auto shown = [&](const Exact& value) {
        return Shown(value, shownDecimals);
    };
    const Exact& minimum = sorted.front();
    const Exact& maximum = sorted.back();
    const Exact mean =
        std::accumulate(sorted.begin(), sorted.end(), Exact(0)) / static_cast<int>(sorted.size());
    const Quartiles quartiles = QuartilesOf(sorted);

    // What the table gives; nothing when no value of the group is in it.
    QString tableMean;
    QString medianClass;
    QStringList tableModes;
    const int classCount = static_cast<int>(classes.frequencies.size());
    if (classes.total > 0) {
        Exact weighted = 0;
        for (int k = 0; k < classCount; ++k)
            weighted += classes.classMarks[k] * classes.frequencies[k];
        tableMean = shown(weighted / classes.total);

        // The values in the classes lie from the first bound up to the last,
        // and so does their median; a median on a bound is in the class that
        // starts there.
        const auto firstCounted =
            std::lower_bound(sorted.begin(), sorted.end(), classes.bounds.front());
        const auto lastCounted =
            std::lower_bound(firstCounted, sorted.end(), classes.bounds.back());
        const Exact countedMedian =
            MedianOf(sorted.subspan(firstCounted - sorted.begin(), lastCounted - firstCounted));
        const auto above =
            std::upper_bound(classes.bounds.begin(), classes.bounds.end(), countedMedian);
        const int k = static_cast<int>(above - classes.bounds.begin()) - 1;
        medianClass = (*classes.lowerBoundTexts)[k] + u" ～ "_s + (*classes.upperBoundTexts)[k];

        const int largest =
            *std::max_element(classes.frequencies.begin(), classes.frequencies.end());
        for (int j = 0; j < classCount; ++j) {
            if (classes.frequencies[j] == largest) {
                tableModes.append((*classes.classMarkTexts)[j]);
                numbers.modeClassMarks.append(ToDouble(classes.classMarks[j]));
            }
        }
    }
    texts << shown(maximum) << shown(minimum) << shown(maximum - minimum) << shown(mean)
          << tableMean << shown(quartiles.second) << medianClass << tableModes.join(u"、"_s)
          << ModesOfValues(sorted, shownDecimals) << shown(quartiles.first)
          << shown(quartiles.second) << shown(quartiles.third)
          << shown(quartiles.third - quartiles.first);

    numbers.minimum = ToDouble(minimum);
    numbers.firstQuartile = ToDouble(quartiles.first);
    numbers.median = ToDouble(quartiles.second);
    numbers.thirdQuartile = ToDouble(quartiles.third);
    numbers.maximum = ToDouble(maximum);
    numbers.mean = ToDouble(mean);
    return texts;
}

} // namespace

void AddRepresentativeValues(const std::vector<Exact>& sortedValues, int shownDecimals,
                             const CountedClasses& classes, GroupColumns& columns) {
    const QStringList names = ValueNames();
    const QStringList texts = ValueTexts(sortedValues, shownDecimals, classes, columns.numbers);
    for (qsizetype i = 0; i < names.size(); ++i)
        columns.representativeValues.append({names[i], i < texts.size() ? texts[i] : QString()});
}
