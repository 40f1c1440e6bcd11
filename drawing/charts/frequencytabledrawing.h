#pragma once

#include "frequencytablelayout.h"

struct AnalysisState;
class SurfaceOperations;

// Draws the frequency table on the table surface; with ClassCount 0 only its
// empty frame. Splits the header line into the four labels on the way. What
// is drawn where is LayOutFrequencyTable's to decide.
void DrawFrequencyTable(AnalysisState& state, SurfaceOperations& surface);
