#pragma once

#include "frequencytablelayout.h"
#include "pictureelements.h"

struct AnalysisState;
class SurfaceOperations;

// The table's layout in the order it is drawn: the frame, the headings, the
// rows with the rule above each, the total.
PictureElements FrequencyTablePicture(const FrequencyTableLayout& layout);

// Draws the frequency table on the table surface; with ClassCount 0 only its
// empty frame. Splits the header line into the four labels on the way. What
// is drawn where is LayOutFrequencyTable's to decide.
void DrawFrequencyTable(AnalysisState& state, SurfaceOperations& surface);
