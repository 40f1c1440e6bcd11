#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

class SurfaceOperations;

// What a layout places, as plain data: the drawings only carry it out.

// The colour of every line of both drawings.
inline const QColor kLineColor(0x03, 0x00, 0x00);

struct ChartLine {
    double x = 0, y = 0, dx = 0, dy = 0;
    friend bool operator==(const ChartLine&, const ChartLine&) = default;
};

struct ChartBox {
    double x = 0, y = 0, dx = 0, dy = 0;
    friend bool operator==(const ChartBox&, const ChartBox&) = default;
};

// One text: its line box's top-left corner at position, its size, how far
// it is condensed, and where its ink lands there. A text left out still
// has its position set, as the grid labels do.
struct ChartText {
    QString text;
    QPointF position;
    double points = 0;
    int stretch = 100;
    QRectF ink;
    bool drawn = true;
};

void DrawChartLine(const ChartLine& line, SurfaceOperations& surface);

// Sets the position and draws the text at its stretch, setting 100 again
// right after a condensed one. The size is the caller's to set.
void DrawChartText(const ChartText& text, SurfaceOperations& surface);
