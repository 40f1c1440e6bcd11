#pragma once

struct AnalysisState;
class SurfaceOperations;

// The width of the histogram's surface: no text is drawn beyond it.
inline constexpr double kHistogramAreaWidth = 501;

// Draws the histogram on the histogram surface; with ClassCount 0 only its
// empty axes. Writes UnitHeight. Where texts would run into one another or
// off the surface, the one on the left is condensed, cut short or left out.
void DrawHistogram(AnalysisState& state, SurfaceOperations& surface);
