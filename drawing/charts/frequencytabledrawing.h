#pragma once

#include <QString>

struct AnalysisState;
class SurfaceOperations;

// The width of the table's surface: no text is drawn beyond it.
inline constexpr double kTableAreaWidth = 325;

// Draws the frequency table on the table surface; with ClassCount 0 only its
// empty frame. Splits the header line into the four labels on the way. Where
// texts would run into one another or off the surface, the one on the left
// is condensed or cut short, and rows too low for their text drawn smaller.
void DrawFrequencyTable(AnalysisState& state, SurfaceOperations& surface);

// A class bound as the table of this first value and class width writes it.
QString TableBoundText(double bound, double firstValue, double classWidth);
