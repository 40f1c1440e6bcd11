#pragma once

#include "closerlook.h"
#include "detailgraphlayout.h"
#include "detailtablelayout.h"
#include "headerlabels.h"
#include "printedtitle.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// What the detail window shows, from the closer look's numbers: the texts
// of the table and the representative values, and the graph's bars, scale
// and markers. The one place the window turns those numbers into drawings.

struct DetailChoices {
    RelativeDecimals decimals = RelativeDecimals::Two;
    bool relativeAxis = false;
    bool polygon = true;
    bool histogram = true;
    // The values marked in the graph, in the order of ValueMarkerChoices.
    QList<MarkedValue> markers;
    ClassChoices classes;
};

inline constexpr QStringView kNothingLoaded = u"資料を読み込みましょう。";
inline constexpr QStringView kNoValues = u"資料に値がありません。";

DetailTableContent TableContent(const DetailedTable& table, const HeaderLabels& labels);
DetailGraphContent GraphContent(const DetailedTable& table, const HeaderLabels& labels,
                                const DetailChoices& choices);

// 「くわしく調べる ― 身長」, with compared groups 「くわしく調べる ― 身長（1組 と 2組）」;
// 「くわしく調べる」 with nothing to name.
QString DetailWindowTitle(const HeaderLabels& labels, const QStringList& groupNames = {});

// The line a printed page carries above the pictures:
// 「身長　最初の値 135　階級の幅 5　資料の個数 40　2026年12月22日」; with
// compared groups 「身長（1組 と 2組）　最初の値 135　階級の幅 5　資料の個数
// 1組 35・2組 38　2026年12月22日」, the names marked as names. Each group: its
// name and its value count.
TitleLine PrintedPageLine(const HeaderLabels& labels, const Classes& classes,
                          const QList<std::pair<QString, int>>& groups, QDate day);
