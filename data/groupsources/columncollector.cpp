/*
 * Sorts cells into columns as they arrive: add() takes a cell as heading, value or left-out cell,
 * or ignores it, and leaveOut() keeps the tally for the notice. groups() then copies the columns
 * that qualify into candidates and leaves the collector as it was. The first cell that is not
 * blank settles the heading, which is why a column's cells must come in row order.
 */
#include "columncollector.h"

#include "groupsourcemessages.h"
#include "headerlabels.h"
#include "numberconversions.h"
#include "sheetnumbers.h"

#include <cmath>

void ColumnCollector::add(int row, int index, const SheetCell& cell) {
    if (index < 0 || index >= kMaxColumns || row < 0)
        return;
    // Growing may move the columns, so the reference below is taken afterwards. Columns skipped
    // over stay unstarted and empty: allColumnsFull() passes over them and groups() drops them.
    if (index >= int(columns_.size()))
        columns_.resize(std::size_t(index) + 1);
    Column& column = columns_[std::size_t(index)];

    const QStringView text = cell.text.trimmed();
    if (cell.kind == SheetCell::Kind::Text && text.isEmpty())
        return;
    const bool first = !column.started;
    column.started = true;

    if (cell.kind == SheetCell::Kind::DateTime) {
        ++column.dateTimes;
        leaveOut(column, row, index, text);
        return;
    }
    std::optional<double> value;
    if (cell.kind == SheetCell::Kind::Number)
        value = cell.number;
    else
        value = WholeTextNumber(text);
    // Only the first cell can be a heading; if a date came first, a text below it is left out
    // instead.
    if (!value && first) {
        column.heading = text.toString();
        return;
    }
    // 「1e400」 reads as a number too large to count; no class could hold it.
    if (!value || !std::isfinite(*value)) {
        leaveOut(column, row, index, text);
        return;
    }
    if (column.values.size() >= kMaxValues) {
        column.cut = true;
        return;
    }
    column.values.append(*value);
}

void ColumnCollector::leaveOut(Column& column, int row, int index, QStringView text) {
    ++column.leftOutCount;
    if (column.leftOut.size() < GroupSourceMessages::kNamedCells)
        column.leftOut.append({ColumnLetters(index) + QString::number(row + 1), text.toString()});
}

// Also true before any column has started.
bool ColumnCollector::allColumnsFull() const {
    for (const Column& column : columns_) {
        if (column.started && column.values.size() < kMaxValues)
            return false;
    }
    return true;
}

// Numbers must outnumber dates: three numbers with two dates make a group, three with three do
// not.
QList<CandidateGroup> ColumnCollector::groups() const {
    QList<CandidateGroup> groups;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const Column& column = columns_[i];
        // A column of dates is formatted so on purpose; its numbers are days.
        if (column.values.isEmpty() || column.dateTimes >= column.values.size())
            continue;
        CandidateGroup group;
        group.column = ColumnLetters(int(i));
        group.heading = column.heading;
        group.name = SplitNameAndUnit(column.heading).name.trimmed();
        if (group.name.isEmpty())
            group.name = group.column + QStringLiteral("列");
        group.values = column.values;
        group.leftOut = column.leftOut;
        group.leftOutCount = column.leftOutCount;
        group.cut = column.cut;
        groups.append(std::move(group));
    }
    return groups;
}
