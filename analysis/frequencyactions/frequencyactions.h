#pragma once

#include <QString>

struct AnalysisState;
struct PlatformServices;
class SurfaceOperations;

// Reads the first value and the class width, refuses unusable choices with a
// message, counts the loaded values into classes and draws the table. A
// refusal empties both surfaces. After drawing, tells the pupil of values
// that fall in no class, with a first value that would hold them.
void MakeFrequencyTable(AnalysisState& state, const QString& firstValueText,
                        const QString& classWidthText, const PlatformServices& services,
                        SurfaceOperations& tableSurface, SurfaceOperations& histogramSurface);

// The table action, then the bar width and the histogram, or the empty axes
// when there is no class; the notice of values in no class comes last.
void MakeHistogram(AnalysisState& state, const QString& firstValueText,
                   const QString& classWidthText, const PlatformServices& services,
                   SurfaceOperations& tableSurface, SurfaceOperations& histogramSurface);
