#pragma once

#include <QStringView>

class ColumnCollector;

// Rows of cells as text: a CSV or TSV file, or cells a spreadsheet put on the
// clipboard. Quoting as RFC 4180 has it, and as spreadsheets write it: a
// field that begins with a quote runs to the next lone quote, a doubled quote
// inside stands for one, and separators and line ends inside are the cell's
// own. A quote anywhere else is an ordinary character. Rows end at CR LF, LF
// or CR; nothing after the last line end is a row.

// The separator of the first lines: comma, tab or semicolon, whichever stands
// most often in every one of them (a comma when none does).
char16_t DetectSeparator(QStringView text);

void ReadDelimitedCells(QStringView text, char16_t separator, ColumnCollector& collector);
