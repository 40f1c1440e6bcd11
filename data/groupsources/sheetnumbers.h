#pragma once

#include <optional>
#include <QString>
#include <QStringView>

// A number as a sheet stores it (「0.30000000000000004」, 「1.5E-3」), taken at
// the 15 significant digits a spreadsheet shows, so that a sum Excel shows as
// 0.3 counts as 0.3. Nothing for a text that is not such a number.
std::optional<double> SheetNumber(QStringView stored);

// A value at 15 significant digits.
double AtFifteenDigits(double value);

// The letters of a column counted from 0: 「A」, 「Z」, 「AA」.
QString ColumnLetters(int column);

// The column counted from 0 that a cell reference such as 「AB12」 names, with
// its row counted from 0; nothing when the reference is not one.
struct CellPosition {
    int row = 0;
    int column = 0;
};
std::optional<CellPosition> ParseCellReference(QStringView reference);
