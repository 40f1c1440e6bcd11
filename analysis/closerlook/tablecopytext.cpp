#include "closerlook.h"

using namespace Qt::StringLiterals;

namespace {

void AppendLine(QString& text, const QStringList& cells) {
    text += cells.join(u'\t');
    text += u'\n';
}

} // namespace

QString TableCopyText(const DetailedTable& table) {
    QString text;
    const bool oneGroup = table.groups.size() == 1;
    const QList<CountColumn> columns = CountColumnsOf(table);

    if (!oneGroup) {
        // Each name over the first of its group's columns.
        QStringList names{QString(), QString(), QString()};
        for (const GroupColumns& group : table.groups) {
            names << group.name;
            for (qsizetype c = 1; c < columns.size(); ++c)
                names << QString();
        }
        AppendLine(text, names);
    }

    QStringList heading{u"以上"_s, u"未満"_s, u"階級値"_s};
    for (qsizetype g = 0; g < table.groups.size(); ++g)
        for (const CountColumn& column : columns)
            heading << CopiedHeading(column);
    AppendLine(text, heading);

    for (qsizetype k = 0; k < table.classMarks.size(); ++k) {
        QStringList cells{table.lowerBounds[k], table.upperBounds[k], table.classMarks[k]};
        for (const GroupColumns& group : table.groups)
            for (const CountColumn& column : columns)
                cells << column.cell(group, static_cast<int>(k));
        AppendLine(text, cells);
    }

    QStringList totals{u"合計"_s, QString(), QString()};
    for (const GroupColumns& group : table.groups)
        for (const CountColumn& column : columns)
            totals << column.total(group);
    AppendLine(text, totals);

    if (!ValuesBesideTable(table))
        return text;
    text += u'\n';
    if (table.groups.isEmpty())
        return text;
    const QList<RepresentativeValue>& first = table.groups.front().representativeValues;
    for (qsizetype i = 0; i < first.size(); ++i) {
        QStringList cells{first[i].name};
        for (const GroupColumns& group : table.groups)
            cells << group.representativeValues[i].text;
        AppendLine(text, cells);
    }
    return text;
}
