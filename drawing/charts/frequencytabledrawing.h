#pragma once

#include <QString>

struct AnalysisState;
class SurfaceOperations;

// Draws the frequency table on the table surface; with ClassCount 0 only its
// empty frame. Splits the header line into the four labels on the way.
void DrawFrequencyTable(AnalysisState& state, SurfaceOperations& surface);

// A class bound as the table writes it, with the decimals its class width has.
QString TableBoundText(double bound, double classWidth);
