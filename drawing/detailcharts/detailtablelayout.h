#pragma once

#include "detailpicture.h"

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <utility>
#include <vector>

class TextInkQuery;

// What the detail window's table shows, every text as it is written.
struct DetailTableContent {
    // When not empty, shown alone in place of the table.
    QString message;
    // Each column's heading, one or two lines (the second usually its unit).
    struct Heading {
        QString top;
        QString bottom;
    };
    // 階級 (its two lines over 以上 ～ 未満), then one per cell of a row:
    // 階級値, 度数, 相対度数, 累積度数, 累積相対度数 for one group; 階級値 and
    // each compared group's 度数, 相対度数, 累積相対度数.
    std::vector<Heading> headings;
    // Names over several headings' columns, a line above them: each compared
    // group's over its columns. The first column is a heading's index.
    struct GroupHeading {
        QString name;
        std::size_t firstColumn = 0;
        std::size_t columnCount = 0;
    };
    std::vector<GroupHeading> groupHeadings;
    struct Row {
        QString lower;
        QString upper;
        // Under the headings after 階級.
        std::vector<QString> cells;
    };
    std::vector<Row> rows;
    // 「～」 between each class's bounds; without it the bounds carry their
    // own words (「140以上」 「145未満」).
    bool tilde = true;
    // A worksheet's blanks: the cells of these columns (as Row::cells counts
    // them), in every class and in 合計, and the texts of these representative
    // values stay empty, their room kept as if they were written.
    std::vector<bool> blankColumns;
    std::vector<bool> blankValues;
    // Its lower bound holds 合計; the bounds' other cells stay empty.
    Row total;
    QStringList notes;
    // The representative values beside the table: name and shown value.
    std::vector<std::pair<QString, QString>> values;
    // The values stand in this many columns side by side, an equal share of
    // them in each (one column per compared group); 1 lets the layout choose.
    int valueColumns = 1;
    // How many times the window's first size the window is: the sizes the
    // table is tried at grow that many times (see ScaledPoints), the least
    // one stays.
    double textScale = 1;
    // The row of the class pointed at in the graph, written in the marked
    // colour; -1 for none.
    int markedRow = -1;
};

inline constexpr double kDetailTablePoints = 12;
inline constexpr double kDetailSmallestPoints = 9;
// Where nothing fits at 9 points, the table goes on shrinking rather than
// lose classes, down to this: its digits still read at the layout resolution.
inline constexpr double kDetailLeastPoints = 7;

// Said at the foot of a picture too small for the table even at the least
// size, which then shows only what fits whole.
inline constexpr QStringView kDetailTableCut = u"ウィンドウを大きくすると、表のすべてが見えます。";

// Lays the table out in a picture of the given size: the largest size from
// 12 points down to 9 (each times the text scale) at which the table, its
// notes and the values fit, the values beside the table while they fit
// there, under it otherwise; below that only when nothing fits there.
DetailPicture LayOutDetailTable(const DetailTableContent& content, QSizeF size,
                                TextInkQuery& measure);

// The narrowest width at which the table fits at its largest size, for a
// picture at most largest across and exactly as high.
double PreferredDetailTableWidth(const DetailTableContent& content, QSizeF largest,
                                 TextInkQuery& measure);
