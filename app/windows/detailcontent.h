#pragma once

#include "closerlook.h"
#include "cumulativepolygon.h"
#include "detailgraphlayout.h"
#include "detailtablelayout.h"
#include "headerlabels.h"
#include "printedtitle.h"

#include <QDate>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <span>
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
    // 累積相対度数折れ線, and the quartiles read off it.
    bool cumulative = false;
    bool readQuartiles = false;
    bool dotPlot = false;
    // The class pointed at in the graph, its bar, dots and table row marked;
    // -1 for none.
    int markedClass = -1;
};

inline constexpr QStringView kNothingLoaded = u"資料を読み込みましょう。";
inline constexpr QStringView kNoValues = u"資料に値がありません。";

DetailTableContent TableContent(const DetailedTable& table, const HeaderLabels& labels);
// dotValues: the first group's values, for the ドットプロット.
DetailGraphContent GraphContent(const DetailedTable& table, const HeaderLabels& labels,
                                const DetailChoices& choices,
                                std::span<const double> dotValues = {});

// What pointing at a dot shows: 「152.3」, 「152.3（2 個）」 for a dot that
// stands for several values, 「152.31 ～ 152.38（3 個）」 for values too
// close to tell apart.
QString DotText(double value, double lastValue, int valueCount);

// What stepping to a class from the keyboard shows: its bounds, its 度数 and
// the first group's values in it, 「145 ～ 150：3 個（146.2、148、149.9）」.
QString ClassText(const DetailedTable& table, int classIndex, const QList<double>& sortedValues);

// 「第1四分位数　グラフから 約 148.35　資料から 148.95」: a reading beside the
// exact value, with compared groups after the group's name.
QString ReadingNote(const QuartileReading& reading, const QString& groupName = {});

// How many times its first size a window of this size is, by the side it has
// grown least along; 1 at that size and below it.
double DetailTextScale(QSize window, QSize first);

// 「くわしく調べる ― 身長」, with compared groups 「くわしく調べる ― 身長（1組 と 2組）」
// or 「…（1組、2組、3組 ほか 2 つ）」;
// 「くわしく調べる」 with nothing to name.
QString DetailWindowTitle(const HeaderLabels& labels, const QStringList& groupNames = {});

// The line a printed page carries above the pictures:
// 「身長　最初の値 135　階級の幅 5　資料の個数 40　2026年12月22日」; with
// compared groups 「身長（1組 と 2組）　最初の値 135　階級の幅 5　資料の個数
// 1組 35・2組 38　2026年12月22日」, the names marked as names. Each group: its
// name and its value count.
TitleLine PrintedPageLine(const HeaderLabels& labels, const Classes& classes,
                          const QList<std::pair<QString, int>>& groups, QDate day);
