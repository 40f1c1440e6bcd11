#pragma once

#include "pictureelements.h"

#include <QList>
#include <QSizeF>
#include <QString>

class TextInkQuery;

// The value labels under the histogram's vertical grid lines, label i (from
// 1) under line i, the line's pixel column at lineX.
struct ValueLabel {
    QString text;
    double lineX = 0;
};

// Which of them are drawn, how narrow, and how low. Each stands centred on
// its line by its ink, its top clear of the axis. The spacing the bar width
// gives (every label, odd ones, every fourth) widens by doubling (every
// eighth, sixteenth, ...) while two neighbours would still stand closer than
// a digit's width at 60 %; the whole row shares the widest stretch at which
// none does, so it reads evenly. Labels at the end that would leave the
// surface even at 60 % are left out.
struct ValueLabelRow {
    int every = 0; // 0: no label at all
    int last = 0;
    int stretch = 100;
    // Where the line box of every label starts.
    double y = 0;

    bool shows(int i) const { return every > 0 && i <= last && (every == 1 || i % every == 1); }
};

// Every label for bars wider than 30, odd ones above 20, every fourth above 8.
int BarWidthLabelSpacing(double barWidth);

// axisBottom: the lowest pixel row of the horizontal axis. Decided at 1 x
// with a pixel to spare, and as replayed in the saved picture.
ValueLabelRow ChooseValueLabelRow(TextInkQuery& query, TextInkQuery& replayed,
                                  const QList<ValueLabel>& labels, double points, double barWidth,
                                  double axisBottom, QSizeF area);

// Label i (from 1) as the row places it; left out where the row does not show it.
PictureText PlaceValueLabel(TextInkQuery& query, const ValueLabel& label, int i, double points,
                            const ValueLabelRow& row);
