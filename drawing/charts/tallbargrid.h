#pragma once

#include <QList>

// How thin the histogram's horizontal grid is drawn. Lines closer than a few
// pixels make a black hatch that browns the orange bars, so below 8 pixels a
// line is drawn every k counts and a label every m counts, k and m from 1, 2,
// 5, 10, 20, 50, 100, m a multiple of k. The bars keep the exact scale.

inline constexpr double kNarrowestGridLineSpacing = 8;

// The smallest k that keeps lines kNarrowestGridLineSpacing apart.
int GridLineEvery(double unitHeight);

// The spacings of the labels to try, fewest left out first: the steps that are
// multiples of lineEvery, from the one the unit height gives (every fifth
// line at most 10 pixels, every second at most 15) on.
QList<int> GridLabelSpacings(double unitHeight, int lineEvery);
