#include "closerlook.h"
#include "numberconversions.h"
#include "showndecimal.h"
#include "valuesummary.h"

#include <algorithm>
#include <cmath>

ValueGroup::ValueGroup(const AnalysisState& loaded, QString name)
    : name_(std::move(name))
    , dataLines_(loaded.DataLines)
    , lineCount_(std::clamp(loaded.LineCount, 0, AnalysisState::kDataLineSlots)) {
    for (int line = 1; line < lineCount_; ++line) {
        // An infinity (「1e400」) falls into no class of the main window either.
        const double value = TextToNumber(dataLines_[line]);
        if (std::isfinite(value))
            sortedValues_.append(RoundToShownPrecision(value));
    }
    // Two 15-digit decimals are equal, or ordered, exactly as their nearest
    // doubles are, so the doubles stand for the decimals here.
    std::sort(sortedValues_.begin(), sortedValues_.end());
    summary_ = std::make_shared<const ValueSummary>(SummaryOf(sortedValues_));
}
