#pragma once

#include <QStringView>

// One non-empty cell as a reader hands it on. Texts are read as numbers by
// the collector; a sheet's own numbers and dates come with their value.
struct SheetCell {
    enum class Kind { Text, Number, DateTime };
    Kind kind = Kind::Text;
    // The cell's text, or for a number or date the text it was stored as,
    // to name the cell if it is left out.
    QStringView text;
    double number = 0;
};
