#pragma once

// Whether every bound of the classes, first value + k × width of the two
// numbers as the pupil reads them, is written whole within 15 digits and is
// a number the program holds. A bound rounded to 15 digits would stand for a
// number the classes do not start at (2 + 1e308 written as 1e308), and one
// beyond the doubles (1.7e308 + 1e307) bounds a class no value can be
// placed in. Bounds that meet at 15 digits are never written whole. The
// empty class the graph draws on either side has to end within the doubles
// too.
bool BoundsWrittenWhole(double firstValue, double classWidth, int classCount);
