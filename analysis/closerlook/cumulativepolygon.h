#pragma once

#include "closerlook.h"

#include <QList>
#include <QString>

// The 累積相対度数折れ線 of one group as textbooks draw it, and the quartiles a
// class reads off it.

// A corner of the polygon: a class bound and the share of the values in the
// classes that lie below it.
struct CumulativeVertex {
    double place = 0;
    // 累積度数 up to this bound and the 合計, so the level stays exact.
    int cumulativeFrequency = 0;
    int total = 0;
    // From 0 to 1.
    double level = 0;
};

// A quartile read where the polygon crosses its level.
struct QuartileReading {
    // 「第1四分位数」, 「中央値」, 「第3四分位数」.
    QString name;
    // 0.25, 0.5 or 0.75.
    double level = 0;
    // Where the level line meets the polygon, on the horizontal scale.
    double place = 0;
    // 「約 148.35」: as the window writes a representative value.
    QString readText;
    // The quartile worked out from the values, as the table writes it.
    QString exactText;
};

struct CumulativePolygon {
    // 0 at the first class's lower bound, then each class's 累積相対度数 at its
    // upper bound: classCount + 1 corners.
    QList<CumulativeVertex> vertices;
    // At 0.25, 0.50 and 0.75; none when no value of the group is in the classes.
    QList<QuartileReading> readings;
};

// The polygon of one group of the table.
CumulativePolygon CumulativePolygonOf(const DetailedTable& table, int groupIndex);
