#pragma once

#include <QString>

struct AnalysisState;
class MessageBox;
class SurfaceOperations;

// What the table and histogram actions draw on and answer the pupil with.
struct FrequencyActionContext {
    MessageBox& messageBox;
    SurfaceOperations& tableSurface;
    SurfaceOperations& histogramSurface;
};

// Reads the first value and the class width, refuses unusable choices with a
// message, counts the loaded values into classes and draws the table.
void MakeFrequencyTable(AnalysisState& state, const QString& firstValueText,
                        const QString& classWidthText, const FrequencyActionContext& context);

// The table action, then the bar width and the histogram.
void MakeHistogram(AnalysisState& state, const QString& firstValueText,
                   const QString& classWidthText, const FrequencyActionContext& context);
