#include "closerlook.h"
#include "showndecimal.h"
#include "valuesummary.h"

#include <algorithm>
#include <cmath>

ValueGroup::ValueGroup(const AnalysisState& loaded, QString name)
    : ValueGroup(LoadedValues(loaded), std::move(name)) {}

ValueGroup::ValueGroup(std::span<const double> values, QString name)
    : name_(std::move(name))
    , loadedValues_(values.begin(), values.end()) {
    for (const double value : loadedValues_) {
        // An infinity (「1e400」) falls into no class of the main window either.
        if (std::isfinite(value))
            sortedValues_.append(RoundToShownPrecision(value));
    }
    // Two 15-digit decimals are equal, or ordered, exactly as their nearest
    // doubles are, so the doubles stand for the decimals here.
    std::sort(sortedValues_.begin(), sortedValues_.end());
    summary_ = std::make_shared<const ValueSummary>(SummaryOf(sortedValues_));
}
