#pragma once

#include <QString>
#include <QStringList>

// What a worksheet leaves for the pupils to fill in, and whether the answers
// follow on a page of their own. A blank column is ruled but empty in every
// class and in the 合計 row.
struct WorksheetChoices {
    bool classMarks = false;
    bool frequencies = false;
    bool relativeFrequencies = true;
    bool cumulativeFrequencies = true;
    bool cumulativeRelativeFrequencies = true;
    // The representative values left blank, by their names in the table
    // (「平均値（資料から）」), for every group.
    QStringList values;
    // The histogram's axes, scale and grid without bars, for the pupils to
    // draw them.
    bool histogram = true;
    bool answerPage = true;

    friend bool operator==(const WorksheetChoices&, const WorksheetChoices&) = default;
};

// Where the worksheet goes, which names the dialog's default button.
enum class WorksheetOutput { Save, Print };
