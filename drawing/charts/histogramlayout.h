#pragma once

#include "chartelements.h"

#include <QList>

struct AnalysisState;
class TextInkQuery;

// The width of the histogram's surface: no text is drawn beyond it.
inline constexpr double kHistogramAreaWidth = 501;
// The horizontal axis, from x 50: it holds ClassCount + 2 bar widths.
inline constexpr double kHistogramAxisLength = 435;

// A grid line and the label under or beside it; a label left out still has
// its position set.
struct GridLineLayout {
    ChartLine line;
    ChartText label;
};

// Everything the histogram draws, in the order it is drawn.
struct HistogramLayout {
    QList<ChartLine> axes;
    // Whether there is a histogram beyond the empty axes (ClassCount not 0).
    bool plotted = false;
    // Pixels per unit of frequency.
    double unitHeight = 0;
    QList<ChartBox> bars;
    // FrequencyLabel in orange, then VariableUnit and FrequencyUnit in black.
    ChartText title;
    ChartText variableUnit;
    ChartText frequencyUnit;
    // Every value label shares one size and one stretch.
    double gridLabelPoints = 16;
    int valueLabelStretch = 100;
    QList<GridLineLayout> verticalGrid;
    QList<GridLineLayout> horizontalGrid;
    // The upper row of the horizontal axis once more: every bar includes its
    // bottom edge, which lies on it.
    ChartLine closingLine;
};

// Decides every bar, line and text of the histogram from the state. Where
// texts would run into one another or off the surface, the one on the left
// is condensed, cut short or left out.
HistogramLayout LayOutHistogram(const AnalysisState& state, TextInkQuery& query);
