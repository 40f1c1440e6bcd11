#pragma once

#include "candidategroups.h"

#include <QString>
#include <QStringView>

class FileSystem;

// Where a teacher keeps the groups to compare: a data file written as 1.txt
// is, a CSV or TSV file, an Excel (.xlsx) or LibreOffice (.ods) workbook, or
// cells copied from a spreadsheet. Each reading opens the file once, read
// only, and leaves it as it was.

// Reads the file at path by its extension, refusing one whose content is not
// what its extension says. For a workbook, `sheet` (from 0) is the sheet to
// read; the first when it has no such sheet.
GroupSourceRead ReadGroupSource(const QString& path, const FileSystem& fileSystem, int sheet = 0);

// Reads cells as a spreadsheet puts them on the clipboard as text/plain:
// rows of tab-separated cells, quoted where a cell holds a line end.
GroupSourceRead ReadPastedCells(QStringView text);
