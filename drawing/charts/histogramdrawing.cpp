/*
 * Paints a histogram whose positions, sizes and stretches LayOutHistogram has already settled.
 * Later ink covers earlier ink, so the order matters: bars first, grid lines across them, then the
 * title's box and the title. Colour, font size and stretch stay set on the surface between calls,
 * so a step moved elsewhere would draw with another step's settings.
 */
#include "histogramdrawing.h"

#include "analysisstate.h"
#include "surfacelook.h"
#include "surfaceoperations.h"
#include "textinkquery.h"

namespace {

const QColor kBarColor(0xFF, 0x80, 0x00);
const QColor kTextColor(0x00, 0x00, 0x00);

// Skips the call when the size is already set; this holds only while current mirrors the surface's
// font size.
void SetSize(SurfaceOperations& surface, double& current, double points) {
    if (points != current)
        surface.SetFontSize(points);
    current = points;
}

} // namespace

void DrawHistogram(AnalysisState& state, SurfaceOperations& surface) {
    TextInkQuery query;
    const HistogramLayout layout = LayOutHistogram(state, query);

    surface.Clear();
    for (const ChartLine& line : layout.axes)
        DrawChartLine(line, surface);
    // With no classes, UnitHeight keeps its earlier value.
    if (!layout.plotted)
        return;
    state.UnitHeight = layout.unitHeight;

    surface.SetForeColor(kBarColor);
    // Bars grow upward from y 580 through a negative dy: 3 counts at 20 pixels each give dy -60,
    // up to y 520.
    for (const ChartBox& bar : layout.bars)
        surface.FillBox(bar.x, bar.y, bar.dx, bar.dy);
    surface.SetForeColor(kTextColor);
    double points = layout.variableUnit.points;
    // Set unconditionally, since the surface's size on entry is unknown here.
    surface.SetFontSize(points);
    DrawChartText(layout.variableUnit, surface);
    SetSize(surface, points, layout.frequencyUnit.points);
    DrawChartText(layout.frequencyUnit, surface);

    SetSize(surface, points, layout.gridLabelPoints);
    // The value labels share their stretch: set once for the row.
    if (layout.valueLabelStretch != 100)
        surface.SetTextStretch(layout.valueLabelStretch);
    for (const GridLineLayout& mark : layout.verticalGrid) {
        DrawChartLine(mark.line, surface);
        // The position moves even for a label left out.
        surface.SetTextPosition(mark.label.position.x(), mark.label.position.y());
        if (mark.label.drawn)
            surface.DrawText(mark.label.text);
    }
    if (layout.valueLabelStretch != 100)
        surface.SetTextStretch(100);
    SetSize(surface, points, layout.frequencyLabelPoints);
    for (const GridLineLayout& mark : layout.horizontalGrid) {
        DrawChartLine(mark.line, surface);
        DrawChartText(mark.label, surface);
    }
    // Repaints in black the axis row that the bars' bottom edges covered in orange.
    DrawChartLine(layout.closingLine, surface);

    // The title last, on a box of the background that hides the grid behind
    // it; the surface is left black at the grid labels' size.
    if (layout.titleBoxed) {
        surface.SetForeColor(kSurfaceBackground);
        const ChartBox& box = layout.titleBox;
        surface.FillBox(box.x, box.y, box.dx, box.dy);
    }
    surface.SetForeColor(kBarColor);
    SetSize(surface, points, layout.title.points);
    DrawChartText(layout.title, surface);
    surface.SetForeColor(kTextColor);
    SetSize(surface, points, layout.gridLabelPoints);
}
