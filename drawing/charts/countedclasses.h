#pragma once

#include <span>

struct AnalysisState;

// The classes a main drawing shows and what each holds, read in place from
// the record. No classes (the default) draws the empty frame or axes.
struct CountedClasses {
    // As the record holds it: a whole number as a double, 0 for none, and
    // odd where the pupil's choices are.
    double classCount = 0;
    double firstValue = 0;
    double classWidth = 0;
    // Each class's count, from the first; at least as many as the usable
    // classes.
    std::span<const int> counts;
};

CountedClasses CountedClassesOf(const AnalysisState& state);
