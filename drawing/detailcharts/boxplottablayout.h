#pragma once

#include "detailpicture.h"

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

class TextInkQuery;

// The 箱ひげ図 tab's picture: every group's box plot, one under another, on
// a labelled number line of its own that reaches every whisker and ○, and
// under them a table with a row per group. Each group is drawn in its
// GroupInk and named at its left.

struct BoxPlotTabContent {
    // When not empty, the picture says only this.
    QString message;
    // Under the number line (「身長(cm)」).
    QString axisTitle;

    struct Plot {
        QString name;
        // The group's place in the order added, for its ink.
        std::size_t ink = 0;
        // A group without values has a row in the table and no plot.
        bool hasValues = false;
        double minimum = 0;
        double firstQuartile = 0;
        double median = 0;
        double thirdQuartile = 0;
        double maximum = 0;
        // Where the whiskers end: at the smallest and largest values, or at
        // the furthest values that are no outliers.
        double lowWhisker = 0;
        double highWhisker = 0;
        // Each drawn as ○.
        std::vector<double> outliers;
        // 最小値, 第1四分位数, 中央値, 第3四分位数 and 最大値 as the table writes
        // them, written at the box; empty when the values are not shown.
        QStringList valueTexts;
    };
    // Top to bottom, in the order the table lists them too.
    std::vector<Plot> plots;

    // The table's column headings after the names' column, and a row of
    // texts per plot.
    QStringList headings;
    std::vector<QStringList> rows;
    // How many times its first size the window is: the texts grow with it.
    double textScale = 1;
};

// Said under the number line when the values do not fit at the box plots
// without touching: they are left out.
inline constexpr QStringView kBoxPlotValuesCut = u"ウィンドウを大きくすると、値が見えます。";

DetailPicture LayOutBoxPlotTab(const BoxPlotTabContent& content, QSizeF size,
                               TextInkQuery& measure);
