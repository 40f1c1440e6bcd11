#pragma once

#include "analysisstate.h"

#include <array>
#include <span>

// How the loaded values are split into classes of equal width.
//
// Class k runs from ClassLowerBound(k) (included) to ClassLowerBound(k + 1)
// (excluded), so the upper bound of one class is the very same number as the
// lower bound of the next and a value can never fall between two classes.
// Bounds are taken at the 15 significant digits the drawings write numbers
// with, so that a value the pupil sees on a bound is counted in the class that
// starts there: 0 + 3 × 0.1 is 0.30000000000000004 in binary, but the bound
// the table shows, and compares with, is 0.3.

// FirstValue + classIndex × ClassWidth as a bound of the table: the sum is
// taken of the two numbers as the pupil reads them (15 significant digits) and
// rounded to 15 significant digits. Class 0 starts at the first value itself,
// whatever the width, even an infinite one.
double ClassLowerBound(double firstValue, double classWidth, int classIndex);

// floor((maxValue - firstValue) / classWidth) + 1, taken of the three numbers
// as shown (15 significant digits) and checked against the bounds: the last
// class is the last one whose lower bound the maximum reaches, so that the
// maximum, compared as shown, always falls into a class. Any double can come
// out: zero, negative, huge, infinite or NaN.
double ClassCountFor(double maxValue, double firstValue, double classWidth);

// Whether two neighbouring bounds of the classes a ClassCount stands for are
// the same number: a width too small for 15 digits to tell the bounds apart
// (1000000000000000 and 0.5), which would leave classes no value can fall in.
bool NeighbouringBoundsMeet(double firstValue, double classWidth, double classCount);

// The classes a ClassCount stands for: 1 to 40, and 0 for every other count,
// whether zero, negative, NaN or infinite. Never casts a count that is not a
// whole number of classes.
int UsableClassCount(double classCount);

// How many values fell in each class, and in all of them.
struct ClassCounts {
    std::array<int, AnalysisState::kMaxClassCount> frequencies{};
    int total = 0;
};

// Counts the values, as loading read them (LoadedValues), into the classes of
// firstValue, classWidth and classCount. Each value is compared at its 15
// significant digits, as the bounds are. Counts nothing unless classCount lies
// between 1 and 40; a value below the first class, at or above the last upper
// bound, or not finite is counted nowhere.
ClassCounts CountValuesIntoClasses(std::span<const double> values, double firstValue,
                                   double classWidth, double classCount);
