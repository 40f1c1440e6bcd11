#pragma once

#include <array>
#include <cstdint>
#include <QString>
#include <span>

// The one record of an analysis. The main window owns the only instance; every
// action reads and writes it in place. Field names follow the pupil-facing
// vocabulary of the program (LineCount, ClassCount, ...), not Qt's style.
struct AnalysisState {
    // Entry 0 is the header line, entries 1 .. LineCount - 1 the value lines.
    static constexpr int kDataLineSlots = 201;
    static constexpr int kMaxStoredLines = 200;
    static constexpr int kFrequencySlots = 2001;
    // Counting resets only this many entries of Frequencies on every run.
    static constexpr int kResetFrequencies = 201;
    static constexpr int kMaxClassCount = 40;

    std::array<QString, kDataLineSlots> DataLines;
    // Entry i is DataLines[i] as a number (TextToNumber: 0 for a line that
    // holds none) for every value line a load stored. Loading alone writes
    // it, so that the maximum, the notices, the counting and the closer
    // look all read the very same numbers, each read from its text once.
    std::array<double, kDataLineSlots> DataValues{};
    int LineCount = 0;
    std::int16_t DataLoaded = 0;
    double MaxValue = 0;

    double FirstValue = 0;
    double ClassWidth = 0;
    // A whole number held as a double: it may be zero, negative, infinite or
    // NaN when the pupil's choices are odd, and must never be cast blindly.
    double ClassCount = 0;
    std::array<int, kFrequencySlots> Frequencies{};
    int TotalCount = 0;

    double BarWidth = 0;
    double UnitHeight = 0;

    QString VariableName;
    QString VariableUnit;
    QString FrequencyLabel;
    QString FrequencyUnit;
};

// The values of the value lines 1 .. LineCount - 1, as loading read them.
inline std::span<const double> LoadedValues(const AnalysisState& state) {
    const int lineCount = state.LineCount < AnalysisState::kDataLineSlots
                              ? state.LineCount
                              : AnalysisState::kDataLineSlots;
    if (lineCount < 2)
        return {};
    return std::span<const double>(state.DataValues).subspan(1, std::size_t(lineCount - 1));
}
