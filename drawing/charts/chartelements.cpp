/*
 * Replays placed lines and texts on a surface, measuring nothing and choosing no positions itself.
 */
#include "chartelements.h"

#include "surfaceoperations.h"

void DrawChartLine(const ChartLine& line, SurfaceOperations& surface) {
    surface.DrawLine(line.x, line.y, line.dx, line.dy, kLineColor);
}

void DrawChartText(const ChartText& text, SurfaceOperations& surface) {
    surface.SetTextPosition(text.position.x(), text.position.y());
    if (!text.drawn)
        return;
    // Full-stretch text sets nothing, so it relies on the surface already standing at 100.
    if (text.stretch != 100)
        surface.SetTextStretch(text.stretch);
    surface.DrawText(text.text);
    if (text.stretch != 100)
        surface.SetTextStretch(100);
}
