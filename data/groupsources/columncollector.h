#pragma once

#include "candidategroups.h"
#include "sheetcell.h"

#include <QString>
#include <vector>

// Gathers a table's cells, as any reader hands them on, into the columns that
// could be groups, keeping only what a group needs: its heading, its values
// and the first cells it leaves out. A column's first cell names it when it
// is not a number; a text that reads as a number in all of it counts as that
// number; a column of dates or times is no group.
class ColumnCollector {
public:
    // Cells beyond these are not read: a sheet has no more columns, and a
    // group takes no more values.
    static constexpr int kMaxColumns = 16384;
    static constexpr int kMaxValues = 100000;

    // Rows and columns count from 0; cells may come in any order of rows but
    // in order of rows within a column. An empty cell need not be handed on.
    void add(int row, int column, const SheetCell& cell);

    // Whether every column seen so far has as many values as it takes, so
    // that a reader may stop repeating a row.
    bool allColumnsFull() const;

    // The columns holding at least one number, from the left.
    QList<CandidateGroup> groups() const;

private:
    struct Column {
        bool started = false;
        QString heading;
        QList<double> values;
        QList<LeftOutCell> leftOut;
        int leftOutCount = 0;
        int dateTimes = 0;
        bool cut = false;
    };

    void leaveOut(Column& column, int row, int index, QStringView text);

    std::vector<Column> columns_;
};
