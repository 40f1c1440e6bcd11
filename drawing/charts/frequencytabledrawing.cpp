/*
 * Draws the frequency table in a fixed order: the header line is split into the state's labels,
 * the layout is computed, then the surface is cleared and drawn. The split comes first because the
 * layout reads those labels from the state.
 */
#include "frequencytabledrawing.h"

#include "analysisstate.h"
#include "frequencytablelayout.h"
#include "headerlabels.h"
#include "surfaceoperations.h"
#include "textinkquery.h"

void DrawFrequencyTable(AnalysisState& state, SurfaceOperations& surface) {
    // With no classes the layout never reads the labels, so DataLines may be empty then.
    if (state.ClassCount != 0)
        SplitHeaderLabels(state);
    TextInkQuery query;
    const FrequencyTableLayout layout = LayOutFrequencyTable(state, query);

    surface.Clear();
    for (const ChartLine& line : layout.frame)
        DrawChartLine(line, surface);
    // Each size is set where it changes, and only there.
    double points = layout.totalHeading.points;
    surface.SetFontSize(points);
    const auto draw = [&](const ChartText& text) {
        if (text.points != points)
            surface.SetFontSize(points = text.points);
        DrawChartText(text, surface);
    };
    draw(layout.totalHeading);
    draw(layout.lowerHeading);
    draw(layout.upperHeading);
    if (!layout.classes)
        return;

    for (const ChartText& heading : layout.headings)
        draw(heading);
    for (const TableRowLayout& row : layout.rows) {
        draw(row.bounds);
        draw(row.count);
        // The first row carries no separator; every later row brings the line along its top.
        if (row.separator)
            DrawChartLine(*row.separator, surface);
    }
    draw(layout.total);
}
