/*
 * Builds an HTML document from a copied table and puts it on the clipboard beside a plain text
 * form. TableHtml walks the rows in order, and their position against headingRow decides the
 * markup: group names before it, headings with units at it, data cells after it. Cell texts and
 * the note are escaped as they are appended, so callers pass them raw.
 */
#include "tablehtml.h"

#include "closerlook.h"
#include "headerlabels.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

using namespace Qt::StringLiterals;

namespace {

QString UnitOf(CopiedUnit unit, const HeaderLabels& labels) {
    switch (unit) {
    case CopiedUnit::Variable:
        return labels.VariableUnit;
    case CopiedUnit::Frequency:
        return labels.FrequencyUnit;
    case CopiedUnit::None:
        break;
    }
    // A column without a unit adds nothing to its heading.
    return {};
}

void AppendCell(QString& html, QStringView tag, const QString& text, qsizetype span = 1) {
    html += u'<';
    html += tag;
    if (span > 1)
        html += u" colspan=\"%1\""_s.arg(span);
    html += u'>';
    // Escaping happens here once for every cell; text escaped beforehand would show its entities.
    html += text.toHtmlEscaped();
    html += u"</"_s;
    html += tag;
    html += u'>';
}

// A row naming the groups: each name over its own columns, which the
// tab-separated copy leaves empty after the name.
void AppendNameRow(QString& html, const QStringList& cells) {
    html += u"<tr>"_s;
    // A name takes the empty cells after it. The cells "", A, "", B, "" become one empty cell,
    // then A and B over two columns each. An empty cell with no name before it stays single, so
    // the columns still line up.
    for (qsizetype c = 0; c < cells.size();) {
        qsizetype span = 1;
        if (!cells[c].isEmpty())
            while (c + span < cells.size() && cells[c + span].isEmpty())
                ++span;
        AppendCell(html, u"th", cells[c], span);
        c += span;
    }
    html += u"</tr>\n"_s;
}

void AppendRow(QString& html, QStringView tag, const QStringList& cells) {
    html += u"<tr>"_s;
    for (const QString& cell : cells)
        AppendCell(html, tag, cell);
    html += u"</tr>\n"_s;
}

} // namespace

QString TableHtml(const CopiedTable& table, const HeaderLabels& labels) {
    // A table border and the UTF-8 charset are what word processors honour
    // without style sheets.
    QString html = u"<html><head><meta charset=\"utf-8\"/></head><body>\n"
                   "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"_s;
    for (qsizetype r = 0; r < table.tableRows.size(); ++r) {
        const QStringList& cells = table.tableRows[r];
        if (r < table.headingRow) {
            AppendNameRow(html, cells);
        } else if (r == table.headingRow) {
            QStringList headings;
            // value(c) gives a default where there are fewer units than headings, instead of
            // reading past the end.
            for (qsizetype c = 0; c < cells.size(); ++c)
                headings.append(cells[c] + UnitOf(table.headingUnits.value(c), labels));
            AppendRow(html, u"th", headings);
        } else {
            AppendRow(html, u"td", cells);
        }
    }
    html += u"</table>\n"_s;
    if (!table.note.isEmpty())
        html += u"<p>"_s + table.note.toHtmlEscaped() + u"</p>\n"_s;
    if (!table.valueRows.isEmpty()) {
        html += u"<p></p>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"_s;
        for (const QStringList& cells : table.valueRows)
            AppendRow(html, u"td", cells);
        html += u"</table>\n"_s;
    }
    html += u"</body></html>\n"_s;
    return html;
}

void CopyTableForDocuments(const QString& html, const QString& text) {
    // Ownership passes to the clipboard with setMimeData.
    auto* data = new QMimeData;
    data->setHtml(html);
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data);
}
