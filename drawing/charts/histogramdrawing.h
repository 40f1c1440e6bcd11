#pragma once

struct AnalysisState;
class SurfaceOperations;

// Draws the histogram on the histogram surface; with ClassCount 0 only its
// empty axes. Writes UnitHeight.
void DrawHistogram(AnalysisState& state, SurfaceOperations& surface);
