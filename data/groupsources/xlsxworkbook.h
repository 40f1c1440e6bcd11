#pragma once

#include "workbookread.h"

class ColumnCollector;
class ZipContainer;

// An Office Open XML workbook (.xlsx): the cells of sheet `sheet` (from 0; the
// first when there is no such sheet) into the collector, with the workbook's
// sheet names. Shared and inline strings are texts; a formula counts by the
// value it last showed; a cell formatted as a date or a time is one.
WorkbookRead ReadXlsxSheet(ZipContainer& container, int sheet, ColumnCollector& collector);
