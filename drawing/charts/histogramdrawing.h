#pragma once

#include "histogramlayout.h"
#include "pictureelements.h"

struct AnalysisState;
class SurfaceOperations;

// The histogram's layout in the order it is drawn: the axes, the bars, the
// units, the grid with its labels, the title over its box.
PictureElements HistogramPicture(const HistogramLayout& layout);

// What the record's histogram shows: its counts and labels, read in place.
HistogramContent HistogramContentOf(const AnalysisState& state);

// Draws the histogram of the content on the histogram surface; the default
// content draws the empty axes. Returns the pixels per count, 0 for the
// empty axes.
double PaintHistogram(const HistogramContent& content, SurfaceOperations& surface);

// Draws the record's histogram, with ClassCount 0 only its empty axes, and
// writes its UnitHeight when there is one.
void DrawHistogram(AnalysisState& state, SurfaceOperations& surface);
