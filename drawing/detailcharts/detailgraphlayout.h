#pragma once

#include "detailpicture.h"

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

class TextMeasure;

// What the detail window's graph shows: the histogram of the classes, the
// frequency polygon and the markers of the representative values.
struct DetailGraphContent {
    // When not empty, the graph stays empty.
    QString message;
    // Over the vertical axis (「度数(人)」, 「相対度数」) and under the
    // horizontal one (「身長(cm)」).
    QString verticalTitle;
    QString horizontalTitle;
    // The classes' bounds, one more than the classes, and how they are written.
    std::vector<double> bounds;
    QStringList boundTexts;
    // Each bar's height in the vertical axis' unit.
    std::vector<double> heights;
    // The vertical scale: labelled lines at 0, step, 2 step, ... up to top.
    double scaleTop = 1;
    double scaleStep = 1;
    QStringList scaleTexts;
    bool polygon = true;

    enum class MarkerKind { Mean, Median, Mode };
    struct Marker {
        MarkerKind kind = MarkerKind::Mean;
        QString name;
        double at = 0;
    };
    std::vector<Marker> markers;
};

inline constexpr double kDetailGraphPoints = 12;

DetailPicture LayOutDetailGraph(const DetailGraphContent& content, QSizeF size,
                                TextMeasure& measure);
