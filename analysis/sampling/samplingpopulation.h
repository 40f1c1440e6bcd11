#pragma once

#include "exactdecimal.h"

#include <cstdint>
#include <QString>
#include <span>
#include <vector>

// The group samples are drawn from. Members are positions, so two equal
// values stay two members. Kept by value: a run off the window's thread works
// on its own copy.
class SamplingPopulation {
public:
    // The finite values in the data's order, at 15 significant digits; values
    // that are not finite are left out, as the window's counting leaves them out.
    // texts, one per value when given, are how the data writes them.
    SamplingPopulation(QString name, std::span<const double> values,
                       std::span<const QString> texts = {});

    const QString& name() const { return name_; }
    int size() const { return static_cast<int>(values_.size()); }
    // Position p holds the p-th value.
    const std::vector<double>& values() const { return values_; }
    // Position p's value as the data writes it (「152.30」) where that text is
    // a plain decimal of the very number counted, else its shortest form, or
    // past fixed digits' reach its general form (「1E+300」).
    const QString& valueText(int position) const { return valueTexts_[std::size_t(position)]; }
    // The most decimals among the values: 「152.30」 has 1.
    int decimals() const { return decimals_; }
    // Σ values ÷ size, exactly; 0 without values.
    const Exact& mean() const { return mean_; }

    // Σ value × 10^decimals() over the positions: a whole number, exactly.
    ExactInteger scaledSum(std::span<const int> positions) const;
    // 10^decimals(): a mean is scaledSum ÷ (count × scale()).
    const ExactInteger& scale() const { return scale_; }

    // How many values are at or above the threshold, compared at 15 digits.
    int countAtOrAbove(double threshold) const;

private:
    QString name_;
    std::vector<double> values_;
    std::vector<QString> valueTexts_;
    int decimals_ = 0;
    Exact mean_;
    ExactInteger scale_ = 1;
    // value × 10^decimals, small enough that any sum of them fits (the usual
    // case), or else exact integers of any size.
    std::vector<std::int64_t> narrowScaled_;
    std::vector<ExactInteger> wideScaled_;
};
