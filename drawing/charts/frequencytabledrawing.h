#pragma once

#include "frequencytablelayout.h"
#include "pictureelements.h"

struct AnalysisState;
class SurfaceOperations;

// The table's layout in the order it is drawn: the frame, the headings, the
// rows with the rule above each, the total.
PictureElements FrequencyTablePicture(const FrequencyTableLayout& layout);

// What the record's table shows: its counts and labels, read in place.
FrequencyTableContent TableContentOf(const AnalysisState& state);

// Draws the table of the content on the table surface; the default content
// draws the empty frame.
void PaintFrequencyTable(const FrequencyTableContent& content, SurfaceOperations& surface);

// Splits the record's header line into the four labels when ClassCount is
// not 0, then draws its table: with ClassCount 0 only the empty frame.
void DrawFrequencyTable(AnalysisState& state, SurfaceOperations& surface);
