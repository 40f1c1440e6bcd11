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
QString Shown(const Exact& value, int shownDecimals) {
    const int decimals = shownDecimals + 1;
    if (TerminatesWithin(value, decimals))
        return ShortestText(value, decimals);
    return u"約 "_s + FixedText(value, decimals);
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
    // there.
    const auto firstCounted =
        std::lower_bound(sorted.begin(), sorted.end(), classes.bounds.front());
    const auto lastCounted = std::lower_bound(firstCounted, sorted.end(), classes.bounds.back());
    const Exact countedMedian =
        MedianOf(sorted.subspan(firstCounted - sorted.begin(), lastCounted - firstCounted));
    const auto above =
        std::upper_bound(classes.bounds.begin(), classes.bounds.end(), countedMedian);
    reading.medianClass = static_cast<int>(above - classes.bounds.begin()) - 1;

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

    QString shown(const Exact& value) const { return Shown(value, shownDecimals); }
    const Exact& minimum() const { return values.sorted.front(); }
    const Exact& maximum() const { return values.sorted.back(); }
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

QString ModesOfValues(const GroupReading& group) {
    if (group.values.modes.empty())
        return u"なし（どの値も1個ずつ）"_s;
    QStringList modes;
    for (const Exact& mode : group.values.modes)
        modes.append(group.shown(mode));
    return modes.join(u"、"_s);
}

QString ModesOfTable(const GroupReading& group) {
    QStringList modes;
    for (const int k : group.table->modeClasses)
        modes.append((*group.classes.classMarkTexts)[k]);
    return modes.join(u"、"_s);
}

QList<double> ModePlaces(const GroupReading& group) {
    QList<double> places;
    for (const int k : group.table->modeClasses)
        places.append(ToDouble(group.classes.classMarks[k]));
    return places;
}

// In the window's order. The values 「資料から」 and the quartiles read every
// value of the group, the others the table.
const RepresentativeRow kRows[] = {
    {u"資料の個数",
     Needs::Nothing,
     [](const GroupReading& g) { return QString::number(g.values.sorted.size()); },
     {}},
    {u"最大値", Needs::Values, [](const GroupReading& g) { return g.shown(g.maximum()); }, {}},
    {u"最小値", Needs::Values, [](const GroupReading& g) { return g.shown(g.minimum()); }, {}},
    {u"範囲",
     Needs::Values,
     [](const GroupReading& g) { return g.shown(g.maximum() - g.minimum()); },
     {}},
    {u"平均値（資料から）", Needs::Values,
     [](const GroupReading& g) { return g.shown(g.values.mean); },
     Marker{{MarkedValue::Mean, u"平均値"_s, u"MeanMarker"_s},
            [](const GroupReading& g) {
                return QList<double>{ToDouble(g.values.mean)};
            }}},
    {u"平均値（度数分布表から）",
     Needs::Table,
     [](const GroupReading& g) { return g.shown(g.table->mean); },
     {}},
    {u"中央値（資料から）", Needs::Values,
     [](const GroupReading& g) { return g.shown(g.values.median); },
     Marker{{MarkedValue::Median, u"中央値"_s, u"MedianMarker"_s},
            [](const GroupReading& g) {
                return QList<double>{ToDouble(g.values.median)};
            }}},
    {u"中央値のある階級",
     Needs::Table,
     [](const GroupReading& g) {
         const int k = g.table->medianClass;
         return (*g.classes.lowerBoundTexts)[k] + u" ～ "_s + (*g.classes.upperBoundTexts)[k];
     },
     {}},
    {u"最頻値（度数分布表から）", Needs::Table, ModesOfTable,
     Marker{{MarkedValue::Mode, u"最頻値"_s, u"ModeMarker"_s}, ModePlaces}},
    {u"最頻値（資料から）", Needs::Values, ModesOfValues, {}},
    {u"第1四分位数",
     Needs::Values,
     [](const GroupReading& g) { return g.shown(g.values.firstQuartile); },
     {}},
    {u"第2四分位数（中央値）",
     Needs::Values,
     [](const GroupReading& g) { return g.shown(g.values.median); },
     {}},
    {u"第3四分位数",
     Needs::Values,
     [](const GroupReading& g) { return g.shown(g.values.thirdQuartile); },
     {}},
    {u"四分位範囲",
     Needs::Values,
     [](const GroupReading& g) { return g.shown(g.values.thirdQuartile - g.values.firstQuartile); },
     {}},
};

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
