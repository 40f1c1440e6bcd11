#pragma once

#include <QList>
#include <QPointF>
#include <QString>

class TextInkQuery;

// The value labels under the histogram's vertical grid lines, label i (from
// 1) under line i.
struct ValueLabel {
    QString text;
    QPointF position;
};

// Which of them are drawn, and how narrow. The spacing the bar width gives
// (every label, odd ones, every fourth) widens by doubling (every eighth,
// sixteenth, ...) while two neighbours would still stand closer than a
// number's gap at 60 %; the whole row shares the widest stretch at which
// none does, so it reads evenly.
// Labels at the end that would leave the surface even at 60 % are left out.
struct ValueLabelRow {
    int every = 0; // 0: no label at all
    int last = 0;
    int stretch = 100;

    bool shows(int i) const { return every > 0 && i <= last && (every == 1 || i % every == 1); }
};

// Every label for bars wider than 30, odd ones above 20, every fourth above 8.
int BarWidthLabelSpacing(double barWidth);

ValueLabelRow ChooseValueLabelRow(TextInkQuery& query, const QList<ValueLabel>& labels,
                                  double points, double barWidth, double surfaceWidth);
