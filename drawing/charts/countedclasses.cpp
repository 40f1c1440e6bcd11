/*
 * Views the record's counts without copying them: the record must outlive the result.
 */
#include "countedclasses.h"

#include "analysisstate.h"

CountedClasses CountedClassesOf(const AnalysisState& state) {
    return {state.ClassCount, state.FirstValue, state.ClassWidth, state.Frequencies};
}
