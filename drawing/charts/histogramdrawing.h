#pragma once

#include "histogramlayout.h"
#include "pictureelements.h"

struct AnalysisState;
class SurfaceOperations;

// The histogram's layout in the order it is drawn: the axes, the bars, the
// units, the grid with its labels, the title over its box.
PictureElements HistogramPicture(const HistogramLayout& layout);

// Draws the histogram on the histogram surface; with ClassCount 0 only its
// empty axes. Writes UnitHeight. What is drawn where is LayOutHistogram's to
// decide.
void DrawHistogram(AnalysisState& state, SurfaceOperations& surface);
