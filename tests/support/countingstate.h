#pragma once

#include "analysisstate.h"
#include "numberconversions.h"

#include <algorithm>
#include <QStringList>

// A state as loading leaves it after reading a header line and these value
// lines: LineCount includes the header, MaxValue is the largest value read.
inline void LoadValues(AnalysisState& state, const QStringList& valueLines) {
    using namespace Qt::StringLiterals;
    state.DataLines[0] = u"体温(℃) 人数(人)"_s;
    for (qsizetype i = 0; i < valueLines.size(); ++i)
        state.DataLines[i + 1] = valueLines[i];
    state.LineCount = static_cast<int>(valueLines.size()) + 1;
    state.DataLoaded = 1;
    if (!valueLines.isEmpty()) {
        state.MaxValue = TextToNumber(valueLines[0]);
        for (const QString& line : valueLines)
            state.MaxValue = std::max(state.MaxValue, TextToNumber(line));
    }
}
