#pragma once

#include <optional>
#include <QDate>
#include <QString>

struct AnalysisState;

// The 最初の値 and 階級の幅 a drawing was made with.
struct ClassChoice {
    double firstValue = 0;
    double classWidth = 0;

    friend bool operator==(const ClassChoice&, const ClassChoice&) = default;
};

// The table's choice while it shows classes; none for the empty frame.
std::optional<ClassChoice> ShownClassChoice(const AnalysisState& state);

// The line above the two pictures on the printed page, its parts apart by a
// full-width space: the variable's name, 資料の個数 once a file is loaded, the
// table's 最初の値 and 階級の幅 while it shows classes, and the date. A
// histogram made with another choice than the table's gives each its own, in
// brackets after the picture's name; an empty histogram (none) adds nothing.
QString PrintedTitleLine(const AnalysisState& state, std::optional<ClassChoice> histogram,
                         QDate date);
