#include "cumulativepolygon.h"

#include "exactdecimal.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct QuartileLevel {
    QStringView name;
    int quarters = 1;
    // The row of the representative values that holds it exactly.
    QStringView exactRow;
};

constexpr std::array<QuartileLevel, 3> kLevels{{
    {u"第1四分位数", 1, u"第1四分位数"},
    {u"中央値", 2, u"第2四分位数（中央値）"},
    {u"第3四分位数", 3, u"第3四分位数"},
}};

QString RowText(const GroupColumns& group, QStringView name) {
    for (const RepresentativeValue& value : group.representativeValues)
        if (value.name == name)
            return value.text;
    return {};
}

// Where the polygon first reaches the level: within the first class whose
// upper corner is at or above it, read by linear interpolation between that
// class's two corners, as a ruler on the drawn polygon reads it. Starting
// from the first such class keeps the reading off a flat stretch of empty
// classes, where every place would be at the level.
Exact ReadPlace(const std::vector<Exact>& bounds, const QList<int>& cumulative, int total,
                int quarters) {
    const Exact level = Fraction(quarters, 4);
    int below = 0;
    for (std::size_t k = 0; k + 1 < bounds.size(); ++k) {
        const int above = cumulative[static_cast<qsizetype>(k)];
        if (Fraction(above, total) >= level) {
            // The class holds above − below > 0 values, as the level lies
            // above its lower corner.
            const Exact share = (level - Fraction(below, total)) / Fraction(above - below, total);
            return bounds[k] + share * (bounds[k + 1] - bounds[k]);
        }
        below = above;
    }
    return bounds.back();
}

} // namespace

CumulativePolygon CumulativePolygonOf(const DetailedTable& table, int groupIndex) {
    CumulativePolygon polygon;
    const GroupColumns& group = table.groups[groupIndex];
    const int total = group.total;
    const auto vertex = [total](double place, int cumulative) {
        return CumulativeVertex{place, cumulative, total,
                                total > 0 ? static_cast<double>(cumulative) / total : 0.0};
    };
    std::vector<Exact> bounds;
    for (qsizetype k = 0; k < table.boundPositions.size(); ++k) {
        const double place = table.boundPositions[k];
        bounds.push_back(ExactShown(place));
        polygon.vertices.append(vertex(place, k == 0 ? 0 : group.cumulativeFrequencies[k - 1]));
    }
    if (total <= 0)
        return polygon;
    for (const QuartileLevel& level : kLevels) {
        const Exact place = ReadPlace(bounds, group.cumulativeFrequencies, total, level.quarters);
        polygon.readings.append({level.name.toString(), level.quarters / 4.0, ToDouble(place),
                                 ApproximateText(place, table.valueDecimals + 1),
                                 RowText(group, level.exactRow)});
    }
    return polygon;
}
