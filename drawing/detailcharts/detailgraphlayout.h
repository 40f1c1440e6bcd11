#pragma once

#include "boxplotlayout.h"
#include "detailpicture.h"

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

class TextInkQuery;

// What the detail window's graph shows: the histogram of the classes, the
// frequency polygon of every group and the markers of the representative
// values, and under it the box plots on the same horizontal scale.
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
    // Each bar's height in the vertical axis' unit: the first group's.
    std::vector<double> heights;
    bool histogram = true;
    // Behind the polygons of compared groups, the bars are lightened.
    bool lightHistogram = false;
    // Each compared group's bar heights, for its polygon in its GroupInk, and
    // its name for the legend. Empty: the one polygon of heights, without a
    // legend.
    struct Group {
        QString name;
        std::vector<double> heights;
    };
    std::vector<Group> groups;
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
        // The compared group it belongs to, drawn in that group's ink; -1
        // in the marker's own colour.
        int group = -1;
    };
    std::vector<Marker> markers;
    // Under the graph, one per group, on the histogram's scale.
    std::vector<BoxPlotGroup> boxPlots;
};

// The narrowest a class is drawn while the picture has room for it: a bar's
// two edges with three pixels of colour between, as wide as a polygon's
// vertex. The last bound's label and the box plots' names give way first.
inline constexpr double kLeastClassWidth = 5;

DetailPicture LayOutDetailGraph(const DetailGraphContent& content, QSizeF size,
                                TextInkQuery& measure);
