#pragma once

#include <QString>

struct AnalysisState;
struct PlatformServices;
class SurfaceOperations;

// Reads the first value and the class width, refuses unusable choices with a
// message, counts the loaded values into classes and draws the table. A
// refusal empties both surfaces.
void MakeFrequencyTable(AnalysisState& state, const QString& firstValueText,
                        const QString& classWidthText, const PlatformServices& services,
                        SurfaceOperations& tableSurface, SurfaceOperations& histogramSurface);

// The table action, then the bar width and the histogram.
void MakeHistogram(AnalysisState& state, const QString& firstValueText,
                   const QString& classWidthText, const PlatformServices& services,
                   SurfaceOperations& tableSurface, SurfaceOperations& histogramSurface);
