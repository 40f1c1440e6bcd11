#include "samplingpopulation.h"

#include "showndecimal.h"

#include <algorithm>
#include <cmath>
#include <limits>

SamplingPopulation::SamplingPopulation(QString name, std::span<const double> values)
    : name_(std::move(name)) {
    std::vector<ShownDecimal> decimals;
    for (const double value : values) {
        if (!std::isfinite(value))
            continue;
        const ShownDecimal decimal = ToShownDecimal(value);
        decimals.push_back(decimal);
        values_.push_back(RoundToShownPrecision(value));
        decimals_ = std::max(decimals_, DecimalsOf(decimal));
    }
    scale_ = boost::multiprecision::pow(ExactInteger(10), static_cast<unsigned>(decimals_));

    std::vector<ExactInteger> scaled;
    scaled.reserve(decimals.size());
    ExactInteger sum = 0;
    ExactInteger largest = 0;
    for (const ShownDecimal& decimal : decimals) {
        // exponent + decimals_ >= 0 by the choice of decimals_.
        const Exact exact = ToExact(decimal) * scale_;
        scaled.push_back(numerator(exact));
        sum += scaled.back();
        largest = std::max(largest, ExactInteger(abs(scaled.back())));
    }
    if (!scaled.empty())
        mean_ = Exact(sum, scale_ * static_cast<int>(scaled.size()));

    // Any sum of at most size() of them stays within 64 bits.
    const ExactInteger narrowLimit =
        std::numeric_limits<std::int64_t>::max() / std::max<std::int64_t>(1, size());
    if (largest <= narrowLimit) {
        for (const ExactInteger& value : scaled)
            narrowScaled_.push_back(value.convert_to<std::int64_t>());
    } else {
        wideScaled_ = std::move(scaled);
    }
}

ExactInteger SamplingPopulation::scaledSum(std::span<const int> positions) const {
    if (wideScaled_.empty()) {
        std::int64_t sum = 0;
        for (const int position : positions)
            sum += narrowScaled_[position];
        return sum;
    }
    ExactInteger sum = 0;
    for (const int position : positions)
        sum += wideScaled_[position];
    return sum;
}

int SamplingPopulation::countAtOrAbove(double threshold) const {
    // Two 15-digit decimals are ordered exactly as their nearest doubles are.
    const double shown = RoundToShownPrecision(threshold);
    return static_cast<int>(std::count_if(values_.begin(), values_.end(),
                                          [shown](double value) { return value >= shown; }));
}
