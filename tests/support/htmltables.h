#pragma once

#include <algorithm>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// Every table of the HTML, cell by cell; a cell spanning columns gives its
// text once and empty cells after it, as the tab-separated copy writes a name
// over its columns.
inline QList<QList<QStringList>> HtmlTables(const QString& html, QString* error) {
    QList<QList<QStringList>> tables;
    QXmlStreamReader reader(html);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QStringLiteral("table")) {
            tables.append(QList<QStringList>());
        } else if (reader.name() == QStringLiteral("tr") && !tables.isEmpty()) {
            tables.last().append(QStringList());
        } else if ((reader.name() == QStringLiteral("td") ||
                    reader.name() == QStringLiteral("th")) &&
                   !tables.isEmpty() && !tables.last().isEmpty()) {
            const int span =
                std::max(1, reader.attributes().value(QStringLiteral("colspan")).toInt());
            QStringList& row = tables.last().last();
            row.append(reader.readElementText());
            for (int c = 1; c < span; ++c)
                row.append(QString());
        }
    }
    if (reader.hasError())
        *error = reader.errorString();
    return tables;
}
