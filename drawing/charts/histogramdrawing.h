#pragma once

#include "histogramlayout.h"

struct AnalysisState;
class SurfaceOperations;

// Draws the histogram on the histogram surface; with ClassCount 0 only its
// empty axes. Writes UnitHeight. What is drawn where is LayOutHistogram's to
// decide.
void DrawHistogram(AnalysisState& state, SurfaceOperations& surface);
