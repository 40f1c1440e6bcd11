#pragma once

#include <QRectF>
#include <QString>

class TextMeasure;

// A text that has to end within a width: condensed in steps of 5 % down to
// 60 %, no more than needed, then cut short with 「…」 where even that is
// too wide. The ink is relative to the line box.
struct FittedWidth {
    QString text;
    int stretch = 100;
    QRectF ink;
};

FittedWidth FitToWidth(TextMeasure& measure, const QString& text, double points, double width);
