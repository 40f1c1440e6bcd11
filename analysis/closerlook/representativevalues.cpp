#include "representativevalues.h"

#include "valuesummary.h"

#include <algorithm>
#include <span>

using namespace Qt::StringLiterals;

namespace {

// Exactly when it terminates within one decimal more than the values have,
// otherwise rounded to that many and marked as approximate.
QString Shown(const Exact& value, int shownDecimals) {
    return ApproximateText(value, shownDecimals + 1);
}

// The most frequent values, or the text that says none repeats.
QString ModesText(const ValueSummary& values, int shownDecimals) {
    if (values.modes.empty())
        return u"なし（どの値も1個ずつ）"_s;
    QStringList modes;
    for (const Exact& mode : values.modes)
        modes.append(Shown(mode, shownDecimals));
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
QStringList ValueTexts(const ValueSummary& values, int shownDecimals, const CountedClasses& classes,
                       GroupNumbers& numbers) {
    const std::span<const Exact> sorted(values.sorted);
    QStringList texts{QString::number(sorted.size())};
    if (sorted.empty())
        return texts;
    const auto shown = [&](const Exact& value) {
        return Shown(value, shownDecimals);
    };
    const Exact& minimum = sorted.front();
    const Exact& maximum = sorted.back();
    const Exact& mean = values.mean;
    const Exact& firstQuartile = values.firstQuartile;
    const Exact& median = values.median;
    const Exact& thirdQuartile = values.thirdQuartile;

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
        // starts there, or on the last bound in the closed class it ends.
        const auto firstCounted =
            std::lower_bound(sorted.begin(), sorted.end(), classes.bounds.front());
        const auto lastCounted =
            classes.lastClassClosed
                ? std::upper_bound(firstCounted, sorted.end(), classes.bounds.back())
                : std::lower_bound(firstCounted, sorted.end(), classes.bounds.back());
        const Exact countedMedian =
            MedianOf(sorted.subspan(firstCounted - sorted.begin(), lastCounted - firstCounted));
        const auto above =
            std::upper_bound(classes.bounds.begin(), classes.bounds.end(), countedMedian);
        const int k =
            std::min(static_cast<int>(above - classes.bounds.begin()) - 1, classCount - 1);
        medianClass = (*classes.classLabels)[k].whole();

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
          << tableMean << shown(median) << medianClass << tableModes.join(u"、"_s)
          << ModesText(values, shownDecimals) << shown(firstQuartile) << shown(median)
          << shown(thirdQuartile) << shown(thirdQuartile - firstQuartile);

    numbers.minimum = ToDouble(minimum);
    numbers.firstQuartile = ToDouble(firstQuartile);
    numbers.median = ToDouble(median);
    numbers.thirdQuartile = ToDouble(thirdQuartile);
    numbers.maximum = ToDouble(maximum);
    numbers.mean = ToDouble(mean);
    return texts;
}

} // namespace

void AddRepresentativeValues(const ValueSummary& values, int shownDecimals,
                             const CountedClasses& classes, GroupColumns& columns) {
    const QStringList names = ValueNames();
    const QStringList texts = ValueTexts(values, shownDecimals, classes, columns.numbers);
    for (qsizetype i = 0; i < names.size(); ++i)
        columns.representativeValues.append({names[i], i < texts.size() ? texts[i] : QString()});
}
