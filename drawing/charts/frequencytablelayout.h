#pragma once

#include "chartelements.h"

#include <array>
#include <optional>
#include <QList>

struct AnalysisState;
class TextInkQuery;

// The width of the table's surface: no text is drawn beyond it.
inline constexpr double kTableAreaWidth = 325;

// One class row: its bounds, its count, and the line above it (none above
// the first).
struct TableRowLayout {
    ChartText bounds;
    ChartText count;
    std::optional<ChartLine> separator;
};

// Everything the frequency table draws, in the order it is drawn.
struct FrequencyTableLayout {
    QList<ChartLine> frame;
    ChartText totalHeading;
    // "以上" and "未満", at one size.
    ChartText lowerHeading;
    ChartText upperHeading;
    // Whether there is a table beyond the empty frame (ClassCount not 0).
    bool classes = false;
    // VariableName, VariableUnit, FrequencyLabel, FrequencyUnit, at one size.
    std::array<ChartText, 4> headings;
    double rowPoints = 18;
    QList<TableRowLayout> rows;
    ChartText total;
};

// Decides every text, line and size of the table from the state, whose
// header labels must have been split when ClassCount is not 0. Where texts
// would run into one another or off the surface, the one on the left is
// condensed or cut short, and rows too low for their text drawn smaller.
FrequencyTableLayout LayOutFrequencyTable(const AnalysisState& state, TextInkQuery& query);

// A class bound as the table of this first value and class width writes it.
QString TableBoundText(double bound, double firstValue, double classWidth);
