#include "frequencytabledrawing.h"

#include "analysisstate.h"
#include "frequencytablelayout.h"
#include "headerlabels.h"
#include "surfaceoperations.h"
#include "textinkquery.h"

void DrawFrequencyTable(AnalysisState& state, SurfaceOperations& surface) {
    if (state.ClassCount != 0)
        SplitHeaderLabels(state);
    TextInkQuery query;
    const FrequencyTableLayout layout = LayOutFrequencyTable(state, query);

    surface.Clear();
    for (const ChartLine& line : layout.frame)
        DrawChartLine(line, surface);
    surface.SetFontSize(layout.totalHeading.points);
    DrawChartText(layout.totalHeading, surface);
    surface.SetFontSize(layout.lowerHeading.points);
    DrawChartText(layout.lowerHeading, surface);
    DrawChartText(layout.upperHeading, surface);
    if (!layout.classes)
        return;

    surface.SetFontSize(layout.headings.front().points);
    for (const ChartText& heading : layout.headings)
        DrawChartText(heading, surface);
    surface.SetFontSize(layout.rowPoints);
    for (const TableRowLayout& row : layout.rows) {
        DrawChartText(row.bounds, surface);
        DrawChartText(row.count, surface);
        if (row.separator)
            DrawChartLine(*row.separator, surface);
    }
    if (layout.total.points != layout.rowPoints)
        surface.SetFontSize(layout.total.points);
    DrawChartText(layout.total, surface);
}
