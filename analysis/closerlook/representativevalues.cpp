#include "representativevalues.h"

#include "valuesummary.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Exactly when it terminates within one decimal more than the values have,
// otherwise rounded to that many and marked as approximate.
QString ShownText(const Exact& value, int shownDecimals) {
    return ApproximateText(value, shownDecimals + 1);
}

// What the table the group was counted into gives; nothing when no value of
// the group is in it.
struct TableReading {
    Exact mean;
    int medianClass = 0;
    // Every class with the largest 度数.
    std::vector<int> modeClasses;
};

std::optional<TableReading> ReadTable(std::span<const Exact> sorted,
                                      const CountedClasses& classes) {
    if (classes.total <= 0 || sorted.empty())
        return std::nullopt;
    TableReading reading;
    const int classCount = static_cast<int>(classes.frequencies.size());
    Exact weighted = 0;
    for (int k = 0; k < classCount; ++k)
        weighted += classes.classMarks[k] * classes.frequencies[k];
    reading.mean = weighted / classes.total;

    // The values in the classes lie from the first bound up to the last, and
    // so does their median; a median on a bound is in the class that starts
    // there, or on the last bound in the closed class it ends.
    const auto firstCounted =
        std::lower_bound(sorted.begin(), sorted.end(), classes.bounds.front());
    const auto lastCounted =
        classes.lastClassClosed
            ? std::upper_bound(firstCounted, sorted.end(), classes.bounds.back())
            : std::lower_bound(firstCounted, sorted.end(), classes.bounds.back());
    // Counts that no value between the bounds stands for come only from
    // bounds the values cannot be compared with; the table then gives nothing.
    if (firstCounted == lastCounted)
        return std::nullopt;
    const Exact countedMedian =
        MedianOf(sorted.subspan(firstCounted - sorted.begin(), lastCounted - firstCounted));
    const auto above =
        std::upper_bound(classes.bounds.begin(), classes.bounds.end(), countedMedian);
    reading.medianClass =
        std::min(static_cast<int>(above - classes.bounds.begin()) - 1, classCount - 1);

    const int largest = *std::max_element(classes.frequencies.begin(), classes.frequencies.end());
    for (int k = 0; k < classCount; ++k)
        if (classes.frequencies[k] == largest)
            reading.modeClasses.push_back(k);
    return reading;
}

// Everything a representative value is worked out from.
struct GroupReading {
    const ValueSummary& values;
    const CountedClasses& classes;
    int shownDecimals = 0;
    std::optional<TableReading> table;

    QString shown(const Exact& value) const { return ShownText(value, shownDecimals); }
};

// What a value needs to be worked out: without it, it is empty.
enum class Needs { Nothing, Values, Table };

struct Marker {
    ValueMarkerChoice choice;
    QList<double> (*places)(const GroupReading& group);
};

// A row of the representative values: its name, what it needs, how it is
// worked out and written, and, for a value the graph can mark, where.
struct RepresentativeRow {
    QStringView name;
    Needs needs = Needs::Values;
    QString (*text)(const GroupReading& group);
    std::optional<Marker> marker;
};

// How the values are worked out.
Exact Maximum(const GroupReading& g) {
    return g.values.sorted.back();
}
Exact Minimum(const GroupReading& g) {
    return g.values.sorted.front();
}
Exact Range(const GroupReading& g) {
    return Maximum(g) - Minimum(g);
}
Exact Mean(const GroupReading& g) {
    return g.values.mean;
}
Exact TableMean(const GroupReading& g) {
    return g.table->mean;
}
Exact Median(const GroupReading& g) {
    return g.values.median;
}
Exact FirstQuartile(const GroupReading& g) {
    return g.values.firstQuartile;
}
Exact ThirdQuartile(const GroupReading& g) {
    return g.values.thirdQuartile;
}
Exact InterquartileRange(const GroupReading& g) {
    return ThirdQuartile(g) - FirstQuartile(g);
}

// How they are written: a number as the values are shown, or a text of its own.
template <Exact (*value)(const GroupReading&)> QString Shown(const GroupReading& g) {
    return g.shown(value(g));
}

QString Count(const GroupReading& g) {
    return QString::number(g.values.sorted.size());
}

QString MedianClass(const GroupReading& g) {
    return (*g.classes.classLabels)[g.table->medianClass].whole();
}

QString ModesOfTable(const GroupReading& g) {
    QStringList modes;
    for (const int k : g.table->modeClasses)
        modes.append((*g.classes.classMarkTexts)[k]);
    return modes.join(u"、"_s);
}

QString ModesOfValues(const GroupReading& g) {
    if (g.values.modes.empty())
        return u"なし（どの値も1個ずつ）"_s;
    QStringList modes;
    for (const Exact& mode : g.values.modes)
        modes.append(g.shown(mode));
    return modes.join(u"、"_s);
}

// Where a marker stands.
template <Exact (*value)(const GroupReading&)> QList<double> PlaceOf(const GroupReading& g) {
    return {ToDouble(value(g))};
}

QList<double> ModeClassMarks(const GroupReading& g) {
    QList<double> places;
    for (const int k : g.table->modeClasses)
        places.append(ToDouble(g.classes.classMarks[k]));
    return places;
}

// In the window's order. The values 「資料から」 and the quartiles read every
// value of the group, the others the table.
// clang-format off
const RepresentativeRow kRows[] = {
    {u"資料の個数",               Needs::Nothing, Count,                       {}},
    {u"最大値",                   Needs::Values,  Shown<Maximum>,              {}},
    {u"最小値",                   Needs::Values,  Shown<Minimum>,              {}},
    {u"範囲",                     Needs::Values,  Shown<Range>,                {}},
    {u"平均値（資料から）",       Needs::Values,  Shown<Mean>,
     Marker{{MarkedValue::Mean, u"平均値"_s, u"MeanMarker"_s}, PlaceOf<Mean>}},
    {u"平均値（度数分布表から）", Needs::Table,   Shown<TableMean>,            {}},
    {u"中央値（資料から）",       Needs::Values,  Shown<Median>,
     Marker{{MarkedValue::Median, u"中央値"_s, u"MedianMarker"_s}, PlaceOf<Median>}},
    {u"中央値のある階級",         Needs::Table,   MedianClass,                 {}},
    {u"最頻値（度数分布表から）", Needs::Table,   ModesOfTable,
     Marker{{MarkedValue::Mode, u"最頻値"_s, u"ModeMarker"_s}, ModeClassMarks}},
    {u"最頻値（資料から）",       Needs::Values,  ModesOfValues,               {}},
    {u"第1四分位数",              Needs::Values,  Shown<FirstQuartile>,        {}},
    {u"第2四分位数（中央値）",    Needs::Values,  Shown<Median>,               {}},
    {u"第3四分位数",              Needs::Values,  Shown<ThirdQuartile>,        {}},
    {u"四分位範囲",               Needs::Values,  Shown<InterquartileRange>,   {}},
};
// clang-format on

bool Available(Needs needs, const GroupReading& group) {
    switch (needs) {
    case Needs::Nothing:
        return true;
    case Needs::Values:
        return !group.values.sorted.empty();
    case Needs::Table:
        return group.table.has_value();
    }
    return false;
}

GroupNumbers BoxPlotNumbers(const ValueSummary& values) {
    if (values.sorted.empty())
        return {};
    return {ToDouble(values.sorted.front()), ToDouble(values.firstQuartile),
            ToDouble(values.median), ToDouble(values.thirdQuartile),
            ToDouble(values.sorted.back())};
}

} // namespace

QList<ValueMarkerChoice> ValueMarkerChoices() {
    QList<ValueMarkerChoice> choices;
    for (const RepresentativeRow& row : kRows)
        if (row.marker)
            choices.append(row.marker->choice);
    return choices;
}

void AddRepresentativeValues(const ValueSummary& values, int shownDecimals,
                             const CountedClasses& classes, GroupColumns& columns) {
    const GroupReading group{values, classes, shownDecimals, ReadTable(values.sorted, classes)};
    for (const RepresentativeRow& row : kRows) {
        const bool available = Available(row.needs, group);
        columns.representativeValues.append(
            {row.name.toString(), available ? row.text(group) : QString()});
        if (row.marker)
            columns.markers.append({row.marker->choice.value, row.marker->choice.label,
                                    available ? row.marker->places(group) : QList<double>()});
    }
    columns.numbers = BoxPlotNumbers(values);
}
