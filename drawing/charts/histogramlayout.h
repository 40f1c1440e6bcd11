#pragma once

#include "countedclasses.h"
#include "pictureelements.h"

#include <QList>
#include <QString>

class TextInkQuery;

// What the histogram shows. A content of no classes (the default) is the
// empty axes.
struct HistogramContent {
    CountedClasses classes;
    // The record's LineCount, the header line included: the frequency axis
    // reaches two thirds of it.
    int lineCount = 0;
    double barWidth = 0;
    QString frequencyLabel;
    QString frequencyUnit;
    QString variableUnit;
};

// The bars' colour, and the title's.
inline const QColor kHistogramBarColor(0xFF, 0x80, 0x00);

// The width of the histogram's surface: no text is drawn beyond it.
inline constexpr double kHistogramAreaWidth = 501;
// The horizontal axis, from x 50: it holds ClassCount + 2 bar widths.
inline constexpr double kHistogramAxisLength = 435;

// A grid line and the label under or beside it; a label left out still has
// its position set.
struct GridLineLayout {
    PictureLine line;
    PictureText label;
};

// Everything the histogram draws, in the order it is drawn.
struct HistogramLayout {
    QList<PictureLine> axes;
    // Whether there is a histogram beyond the empty axes (classCount not 0).
    bool plotted = false;
    // Pixels per unit of frequency.
    double unitHeight = 0;
    QList<PictureBox> bars;
    // VariableUnit and FrequencyUnit in black.
    PictureText variableUnit;
    PictureText frequencyUnit;
    // Every value label shares one size and one stretch, every frequency
    // label one size.
    double gridLabelPoints = 16;
    int valueLabelStretch = 100;
    double frequencyLabelPoints = 16;
    QList<GridLineLayout> verticalGrid;
    QList<GridLineLayout> horizontalGrid;
    // The upper row of the horizontal axis once more: every bar includes its
    // bottom edge, which lies on it.
    PictureLine closingLine;
    // FrequencyLabel in orange, last, over a box of the background that hides
    // the grid behind it; no box for a title without ink.
    PictureText title;
    bool titleBoxed = false;
    PictureBox titleBox;
};

// Decides every bar, line and text of the histogram from its content, so that
// every text's ink keeps clear of every other ink and of the edge (inkgap.h).
// Where one would not, it yields: a title or unit is condensed, made smaller
// and cut short; the value labels are condensed and thinned; the frequency
// labels are made smaller and thinned, the top one left out beside the unit.
HistogramLayout LayOutHistogram(const HistogramContent& content, TextInkQuery& query);
