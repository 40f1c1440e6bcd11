#pragma once

#include "workbookread.h"

class ColumnCollector;
class ZipContainer;

// An OpenDocument spreadsheet (.ods): the cells of table `sheet` (from 0; the
// first when there is no such table) into the collector, with the names of
// all tables. Repeated rows and cells are counted, never laid out one by one,
// so the million empty rows at the end of a sheet cost nothing; a covered
// cell of a merged range is empty; a formula counts by its cached value.
WorkbookRead ReadOdsSheet(ZipContainer& container, int sheet, ColumnCollector& collector);
