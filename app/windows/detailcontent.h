#pragma once

#include "closerlook.h"
#include "detailgraphlayout.h"
#include "detailtablelayout.h"
#include "headerlabels.h"

#include <QDate>
#include <QString>

// What the detail window shows, from the closer look's numbers: the texts
// of the table and the representative values, and the graph's bars, scale
// and markers. The one place the window turns those numbers into drawings.

struct DetailChoices {
    RelativeDecimals decimals = RelativeDecimals::Two;
    bool relativeAxis = false;
    bool polygon = true;
    bool mean = false;
    bool median = false;
    bool mode = false;
};

inline constexpr QStringView kNothingLoaded = u"資料を読み込みましょう。";
inline constexpr QStringView kNoValues = u"資料に値がありません。";

DetailTableContent TableContent(const DetailedTable& table, const HeaderLabels& labels);
DetailGraphContent GraphContent(const DetailedTable& table, const HeaderLabels& labels,
                                const DetailChoices& choices);

// 「くわしく調べる ― 身長」
QString DetailWindowTitle(const HeaderLabels& labels);

// The line a printed page carries above the pictures:
// 「身長　最初の値 135　階級の幅 5　資料の個数 40　2026年12月22日」.
QString PrintedPageLine(const HeaderLabels& labels, const Classes& classes, int valueCount,
                        QDate day);
