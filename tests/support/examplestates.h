#pragma once

#include "analysisstate.h"

#include <algorithm>
#include <iterator>

// States as the actions leave them, for drawing without running the actions.

// The hints window's example: 50 December temperatures in 11 classes of 0.5.
inline AnalysisState HintsExampleState() {
    using namespace Qt::StringLiterals;
    AnalysisState state;
    state.DataLines[0] = u"年ごとの１２月の気温(℃) 1901年～1950年(回)"_s;
    state.LineCount = 51;
    state.DataLoaded = 1;
    state.FirstValue = 2;
    state.ClassWidth = 0.5;
    state.ClassCount = 11;
    state.BarWidth = 33;
    const int counts[] = {1, 2, 5, 8, 10, 9, 7, 4, 2, 1, 1};
    std::copy(std::begin(counts), std::end(counts), state.Frequencies.begin());
    state.TotalCount = 50;
    return state;
}

// The most classes a table holds: 40 of width 1 from 0.
inline AnalysisState FortyClassesState() {
    using namespace Qt::StringLiterals;
    AnalysisState state;
    state.DataLines[0] = u"１２月の気温(℃) 年数(回)"_s;
    state.LineCount = 200;
    state.DataLoaded = 1;
    state.FirstValue = 0;
    state.ClassWidth = 1;
    state.ClassCount = 40;
    state.BarWidth = 10;
    for (int i = 0; i < 40; ++i) {
        state.Frequencies[i] = (i * 7) % 9 + 1;
        state.TotalCount += state.Frequencies[i];
    }
    return state;
}
