#pragma once

#include "analysisstate.h"
#include "classcounting.h"

#include <algorithm>

// Counts the state's loaded values into its classes as the table action does,
// for a test that wants the counts without the action's refusals and drawings.
inline void CountLoadedValues(AnalysisState& state) {
    const ClassCounts counts = CountValuesIntoClasses(LoadedValues(state), state.FirstValue,
                                                      state.ClassWidth, state.ClassCount);
    std::copy(counts.frequencies.begin(), counts.frequencies.end(), state.Frequencies.begin());
    state.TotalCount = counts.total;
}
