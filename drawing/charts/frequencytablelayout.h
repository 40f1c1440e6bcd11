#pragma once

#include "countedclasses.h"
#include "pictureelements.h"

#include <array>
#include <optional>
#include <QList>
#include <QString>

class TextInkQuery;

// What the frequency table shows. A content of no classes (the default) is
// the empty frame.
struct FrequencyTableContent {
    // A class count that stands for no usable classes draws the headings
    // without rows.
    CountedClasses classes;
    int totalCount = 0;
    QString variableName;
    QString variableUnit;
    QString frequencyLabel;
    QString frequencyUnit;
};

// The width of the table's surface: no text is drawn beyond it.
inline constexpr double kTableAreaWidth = 325;

// One class row: its bounds, its count, and the line above it (none above
// the first).
struct TableRowLayout {
    PictureText bounds;
    PictureText count;
    std::optional<PictureLine> separator;
};

// Everything the frequency table draws, in the order it is drawn.
struct FrequencyTableLayout {
    QList<PictureLine> frame;
    // "合 計", at the total's size and height.
    PictureText totalHeading;
    // "以上" and "未満", at one size and height.
    PictureText lowerHeading;
    PictureText upperHeading;
    // Whether there is a table beyond the empty frame (classCount not 0).
    bool classes = false;
    // VariableName, VariableUnit, FrequencyLabel, FrequencyUnit, each at its
    // own size.
    std::array<PictureText, 4> headings;
    double rowPoints = 18;
    QList<TableRowLayout> rows;
    PictureText total;
};

// Decides every text, line and size of the table from its content. Every text's
// ink keeps kInkGap from every other ink, the rules and the divider included,
// and from the surface's edge, as any pixel ratio draws it. A row's texts
// are centred in the band between the rules above and below them, condensed
// and then drawn smaller where they do not fit; a heading or unit is
// condensed, drawn smaller and at last cut short.
FrequencyTableLayout LayOutFrequencyTable(const FrequencyTableContent& content,
                                          TextInkQuery& query);

// A class bound as the table of this first value and class width writes it.
QString TableBoundText(double bound, double firstValue, double classWidth);
