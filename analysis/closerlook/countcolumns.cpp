/*
 * Describes each column by its heading and two functions that read a cell and the 合計 row from a
 * GroupColumns, so whoever shows a table needs no case for each column. The functions capture
 * nothing, as CountColumn holds them as plain function pointers. CountColumnsOf narrows the list
 * CountColumns gives.
 */
#include "closerlook.h"

using namespace Qt::StringLiterals;

QList<CountColumn> CountColumns(bool compared) {
    const CountColumn frequency{
        u"度数"_s, std::nullopt,
        [](const GroupColumns& g, int k) { return QString::number(g.frequencies.value(k)); },
        [](const GroupColumns& g) {
            return QString::number(g.total);
        }};
    const CountColumn relative{
        u"相対"_s, u"度数"_s,
        [](const GroupColumns& g, int k) { return g.relativeFrequencies.value(k); },
        [](const GroupColumns& g) {
            return g.totalRelativeFrequency;
        }};
    const CountColumn cumulative{u"累積度数"_s, std::nullopt,
                                 [](const GroupColumns& g, int k) {
                                     // QList::value gives 0 for an index outside the list instead
                                     // of failing.
                                     return QString::number(g.cumulativeFrequencies.value(k));
                                 },
                                 [](const GroupColumns&) {
                                     // Left blank, as the last class's 累積度数 already equals the 合計.
                                     return QString();
                                 }};
    const CountColumn cumulativeRelative{
        u"累積相対"_s, u"度数"_s,
        [](const GroupColumns& g, int k) { return g.cumulativeRelativeFrequencies.value(k); },
        [](const GroupColumns&) {
            return QString();
        }};
    if (compared)
        return {frequency, relative, cumulativeRelative};
    return {frequency, relative, cumulative, cumulativeRelative};
}

QList<CountColumn> CountColumnsOf(const DetailedTable& table) {
    // From three groups on this is the compared list, and the positions 0, 1 and 2 below rely on
    // its order.
    const QList<CountColumn> all = CountColumns(table.groups.size() > 1);
    if (table.groups.size() < kGroupsChoosingColumns)
        return all;
    const ComparedColumnChoice& choice = table.columnChoice;
    QList<CountColumn> chosen;
    // With nothing chosen 度数 still stands, so no group is left without a column.
    if (choice.frequency || (!choice.relative && !choice.cumulativeRelative))
        chosen.append(all[0]);
    if (choice.relative)
        chosen.append(all[1]);
    if (choice.cumulativeRelative)
        chosen.append(all[2]);
    return chosen;
}

QString CopiedHeading(const CountColumn& column) {
    return column.top + column.bottom.value_or(QString());
}
