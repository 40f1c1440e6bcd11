#pragma once

#include "boxplotlayout.h"
#include "detailpicture.h"

#include <QColor>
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
    // A second histogram on the same classes over the first, its bars open
    // (edges only) so that the bars under them stay in sight: a sample's
    // over its population's. Empty: none.
    std::vector<double> openHeights;
    // Each compared group's bar heights, for its polygon in its GroupInk, and
    // its name for the legend, which names only what is drawn. Empty: the one
    // polygon of heights, without a legend.
    struct Group {
        QString name;
        std::vector<double> heights;
    };
    std::vector<Group> groups;
    // The bars' entry in the legend of compared groups: the first group's
    // name and this (「1組のヒストグラム」).
    QString histogramSuffix;
    // The vertical scale: labelled lines at 0, step, 2 step, ... up to top.
    double scaleTop = 1;
    double scaleStep = 1;
    QStringList scaleTexts;
    bool polygon = true;

    // How a marker's line is drawn: its colour (a compared group's marker
    // takes the group's ink instead) and its dashes, pixels on and off.
    struct MarkerLook {
        QColor color;
        std::vector<int> dashes;
        friend bool operator==(const MarkerLook&, const MarkerLook&) = default;
    };
    struct Marker {
        MarkerLook look;
        QString name;
        double at = 0;
        // The compared group it belongs to, drawn in that group's ink; -1
        // in the marker's own colour.
        int group = -1;
        // How the value is written; the label carries both: 「平均値 約 153.55」.
        QString value;
    };
    std::vector<Marker> markers;
    // Under the graph, one per group, on the histogram's scale.
    std::vector<BoxPlotGroup> boxPlots;
    // How many times the window's first size the window is: every text of
    // the graph that many times its size there (see ScaledPoints).
    double textScale = 1;

    // 累積相対度数折れ線 on a second scale, 0 ～ 1.00 at the right, named
    // cumulativeTitle: one per group, in the group's GroupInk when compared.
    struct Cumulative {
        // At every bound, from 0 at the first to 1 at the last.
        std::vector<double> levels;
        // Where the polygon reaches a level, for a line from the right-hand
        // scale to the polygon and down to the axis; empty: not read.
        struct Reading {
            double level = 0;
            double at = 0;
        };
        std::vector<Reading> readings;
    };
    std::vector<Cumulative> cumulative;
    QString cumulativeTitle;
    // Over the plot, a line each: what the readings give beside the exact
    // values, in the group's ink (-1: the one group's).
    struct Note {
        QString text;
        int group = -1;
    };
    std::vector<Note> notes;
    // The first group's values at 15 digits, smallest first, dotted over the
    // histogram on its scale; empty: no ドットプロット.
    std::vector<double> dotValues;
    // Some of dotValues, smallest first, whose dots stand out: a sample's
    // values among its population's.
    std::vector<double> chosenDotValues;
    // The class pointed at: its bar and its dots marked; -1 for none.
    int markedClass = -1;
};

// The narrowest a class is drawn while the picture has room for it: a bar's
// two edges with three pixels of colour between, as wide as a polygon's
// vertex. The last bound's label and the box plots' names give way first.
inline constexpr double kLeastClassWidth = 5;

DetailPicture LayOutDetailGraph(const DetailGraphContent& content, QSizeF size,
                                TextInkQuery& measure);
