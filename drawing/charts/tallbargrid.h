#pragma once

// The horizontal grid of a histogram whose tallest bar sets the scale: when
// one count is less than 4 pixels high, a line every k counts and a label
// every m counts, k and m from 1, 2, 5, 10, 20, 50, 100, m a multiple of k,
// each the smallest that keeps lines 4 pixels and labels one line of their
// text apart. The bars keep the exact scale.
struct TallBarGrid {
    int lineEvery = 1;
    // 0: the labels follow the spacing the unit height gives.
    int labelEvery = 0;
};

// labelLineHeight: the height of one line of the labels' text, in pixels.
TallBarGrid TallBarGridFor(double unitHeight, double labelLineHeight);
