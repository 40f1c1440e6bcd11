#pragma once

#include <QString>

struct CopiedTable;
struct HeaderLabels;

// The 「くわしく調べる」 table as HTML, for a word processor or a slide program
// to paste as a table it can edit: one table of the classes and one of the
// representative values, a cell for every cell of the tab-separated copy,
// the headings with their units (「以上(cm)」, 「度数(人)」) and a compared
// group's name over its columns. Every text is escaped: group names come
// from file names and typed fields.
QString TableHtml(const CopiedTable& table, const HeaderLabels& labels);

// The HTML on the clipboard as text/html, the tab-separated text beside it
// as text/plain for whatever takes no HTML.
void CopyTableForDocuments(const QString& html, const QString& text);
