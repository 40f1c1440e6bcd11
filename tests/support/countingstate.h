#pragma once

#include "analysisstate.h"
#include "numberconversions.h"

#include <algorithm>
#include <cmath>
#include <QList>
#include <QString>
#include <QStringList>

// What loading writes beside the value lines a test stored by hand: each
// line's number, as TextToNumber reads it.
inline void ReadValueLines(AnalysisState& state) {
    for (int i = 1; i < state.LineCount && i < AnalysisState::kDataLineSlots; ++i)
        state.DataValues[i] = TextToNumber(state.DataLines[i]);
}

// A state as loading leaves it after reading a header line and these value
// lines: LineCount includes the header, MaxValue is the largest finite value
// read (1e400 is too large to count), 0 when there is none.
inline void LoadValues(AnalysisState& state, const QStringList& valueLines) {
    using namespace Qt::StringLiterals;
    state.DataLines[0] = u"体温(℃) 人数(人)"_s;
    for (qsizetype i = 0; i < valueLines.size(); ++i)
        state.DataLines[i + 1] = valueLines[i];
    state.LineCount = static_cast<int>(valueLines.size()) + 1;
    state.DataLoaded = 1;
    ReadValueLines(state);
    if (!valueLines.isEmpty()) {
        bool anyFinite = false;
        state.MaxValue = 0;
        for (const QString& line : valueLines) {
            const double value = TextToNumber(line);
            if (!std::isfinite(value))
                continue;
            state.MaxValue = anyFinite ? std::max(state.MaxValue, value) : value;
            anyFinite = true;
        }
    }
}

// A state as counting leaves it: these counts in classes of classWidth from
// firstValue on, under the header, with the histogram's bar width.
inline AnalysisState CountedState(double firstValue, double classWidth, const QList<int>& counts,
                                  const QString& header) {
    AnalysisState state;
    state.DataLines[0] = header;
    state.DataLoaded = 1;
    state.FirstValue = firstValue;
    state.ClassWidth = classWidth;
    state.ClassCount = static_cast<double>(counts.size());
    state.BarWidth = std::floor(435.0 / static_cast<double>(counts.size() + 2));
    for (qsizetype k = 0; k < counts.size(); ++k) {
        state.Frequencies[k] = counts[k];
        state.TotalCount += counts[k];
    }
    state.LineCount = state.TotalCount + 1;
    return state;
}
