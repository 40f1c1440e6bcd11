/*
 * Lays a detailed table out as rows of text cells, then joins them with tabs and line feeds for
 * copying. TableCopyCells builds the headings, class rows, totals and representative values, with
 * group columns always in the same nested order, groups outside and count columns inside, so that
 * cells line up. TableCopyText only writes out what it returns.
 */
#include "closerlook.h"

using namespace Qt::StringLiterals;

CopiedTable TableCopyCells(const DetailedTable& table) {
    CopiedTable copied;
    const bool oneGroup = table.groups.size() == 1;
    const QList<CountColumn> columns = CountColumns(!oneGroup);
    const bool inWords = table.classWriting == ClassWriting::Words;
    // 以上, 未満 or 階級, then 階級値.
    const QStringList classHeading = inWords ? QStringList{u"階級"_s, u"階級値"_s}
                                             : QStringList{u"以上"_s, u"未満"_s, u"階級値"_s};

    if (!oneGroup) {
        // Each name over the first of its group's columns.
        QStringList names(classHeading.size());
        for (const GroupColumns& group : table.groups) {
            names << group.name;
            // Blanks fill the group's other columns, so the next name lands over its own first
            // column.
            for (qsizetype c = 1; c < columns.size(); ++c)
                names << QString();
        }
        copied.tableRows.append(names);
    }

    // Taken before the heading is appended, so it is that row's index: 0 with one group, 1 below a
    // row of names.
    copied.headingRow = copied.tableRows.size();
    QStringList heading = classHeading;
    // Runs parallel to heading: each cell added there needs its unit here.
    copied.headingUnits = QList<CopiedUnit>(classHeading.size(), CopiedUnit::Variable);
    for (qsizetype g = 0; g < table.groups.size(); ++g) {
        for (const CountColumn& column : columns) {
            heading << CopiedHeading(column);
            // The drawn heading's second line is the frequency unit where it has none.
            copied.headingUnits << (column.bottom ? CopiedUnit::None : CopiedUnit::Frequency);
        }
    }
    copied.tableRows.append(heading);

    for (qsizetype k = 0; k < table.classMarks.size(); ++k) {
        QStringList cells =
            inWords ? QStringList{table.classLabels[k].whole(), table.classMarks[k]}
                    : QStringList{table.lowerBounds[k], table.upperBounds[k], table.classMarks[k]};
        for (const GroupColumns& group : table.groups)
            for (const CountColumn& column : columns)
                cells << column.cell(group, static_cast<int>(k));
        copied.tableRows.append(cells);
    }

    QStringList totals(classHeading.size());
    totals.front() = u"合計"_s;
    for (const GroupColumns& group : table.groups)
        for (const CountColumn& column : columns)
            totals << column.total(group);
    copied.tableRows.append(totals);
    copied.note = LastClassNote(table);

    // front() needs a group; without one the copy has no value rows.
    if (table.groups.isEmpty())
        return copied;
    const QList<RepresentativeValue>& first = table.groups.front().representativeValues;
    for (qsizetype i = 0; i < first.size(); ++i) {
        QStringList cells{first[i].name};
        // Names come from the first group and the others are read by index, so every group must
        // hold the same values in the same order. AddRepresentativeValues ensures this by adding a
        // row with empty text for a value it cannot work out.
        for (const GroupColumns& group : table.groups)
            cells << group.representativeValues[i].text;
        copied.valueRows.append(cells);
    }
    return copied;
}

QString TableCopyText(const DetailedTable& table) {
    const CopiedTable copied = TableCopyCells(table);
    QString text;
    const auto appendLine = [&](const QStringList& cells) {
        text += cells.join(u'\t');
        text += u'\n';
    };
    for (const QStringList& row : copied.tableRows)
        appendLine(row);
    if (!copied.note.isEmpty())
        appendLine({copied.note});
    // The empty line parts the table from the representative values.
    text += u'\n';
    for (const QStringList& row : copied.valueRows)
        appendLine(row);
    return text;
}
