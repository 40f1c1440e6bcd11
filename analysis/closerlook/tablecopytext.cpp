#include "closerlook.h"

using namespace Qt::StringLiterals;

CopiedTable TableCopyCells(const DetailedTable& table) {
    CopiedTable copied;
    const bool oneGroup = table.groups.size() == 1;
    const QList<CountColumn> columns = CountColumns(!oneGroup);

    if (!oneGroup) {
        // Each name over the first of its group's columns.
        QStringList names{QString(), QString(), QString()};
        for (const GroupColumns& group : table.groups) {
            names << group.name;
            for (qsizetype c = 1; c < columns.size(); ++c)
                names << QString();
        }
        copied.tableRows.append(names);
    }

    copied.headingRow = copied.tableRows.size();
    QStringList heading{u"以上"_s, u"未満"_s, u"階級値"_s};
    copied.headingUnits = {CopiedUnit::Variable, CopiedUnit::Variable, CopiedUnit::Variable};
    for (qsizetype g = 0; g < table.groups.size(); ++g) {
        for (const CountColumn& column : columns) {
            heading << CopiedHeading(column);
            // The drawn heading's second line is the frequency unit where it has none.
            copied.headingUnits << (column.bottom ? CopiedUnit::None : CopiedUnit::Frequency);
        }
    }
    copied.tableRows.append(heading);

    for (qsizetype k = 0; k < table.classMarks.size(); ++k) {
        QStringList cells{table.lowerBounds[k], table.upperBounds[k], table.classMarks[k]};
        for (const GroupColumns& group : table.groups)
            for (const CountColumn& column : columns)
                cells << column.cell(group, static_cast<int>(k));
        copied.tableRows.append(cells);
    }

    QStringList totals{u"合計"_s, QString(), QString()};
    for (const GroupColumns& group : table.groups)
        for (const CountColumn& column : columns)
            totals << column.total(group);
    copied.tableRows.append(totals);

    if (table.groups.isEmpty())
        return copied;
    const QList<RepresentativeValue>& first = table.groups.front().representativeValues;
    for (qsizetype i = 0; i < first.size(); ++i) {
        QStringList cells{first[i].name};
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
    text += u'\n';
    for (const QStringList& row : copied.valueRows)
        appendLine(row);
    return text;
}
