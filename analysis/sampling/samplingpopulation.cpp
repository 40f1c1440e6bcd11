#include "samplingpopulation.h"

#include "showndecimal.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A plain decimal (digits, one full stop, a leading minus) without the zeros
// that do not change it: 「007.50」 gives 「7.5」. Empty for any other text.
QString WithoutSpareZeros(QStringView text) {
    const bool negative = text.startsWith(u'-');
    QStringView digits = negative ? text.mid(1) : text;
    const qsizetype point = digits.indexOf(u'.');
    QStringView whole = point < 0 ? digits : digits.first(point);
    QStringView fraction = point < 0 ? QStringView() : digits.mid(point + 1);
    const auto allDigits = [](QStringView part) {
        return std::all_of(part.begin(), part.end(),
                           [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    if (whole.isEmpty() || (point >= 0 && fraction.isEmpty()) || !allDigits(whole) ||
        !allDigits(fraction))
        return {};
    while (whole.size() > 1 && whole.front() == u'0')
        whole = whole.mid(1);
    while (!fraction.isEmpty() && fraction.back() == u'0')
        fraction.chop(1);
    QString plain = negative ? QStringLiteral("-") : QString();
    plain += whole;
    if (!fraction.isEmpty()) {
        plain += u'.';
        plain += fraction;
    }
    return plain;
}

// The data's own text only where it writes the number counted, so that a
// spreadsheet reads the copy as the same numbers: 「152.30」 stays, while
// 「12cm」, 「１２」 or 「1e3」 are written as the number they count as, and
// past fixed digits' reach in the general form (「1E+300」).
QString WrittenText(QStringView text, const ShownDecimal& decimal) {
    const QString shortest = ShortestOrGeneralText(decimal);
    const QStringView trimmed = text.trimmed();
    return WithoutSpareZeros(trimmed) == shortest ? trimmed.toString() : shortest;
}

} // namespace

SamplingPopulation::SamplingPopulation(QString name, std::span<const double> values,
                                       std::span<const QString> texts)
    : name_(std::move(name)) {
    std::vector<ShownDecimal> decimals;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double value = values[i];
        if (!std::isfinite(value))
            continue;
        const ShownDecimal decimal = ToShownDecimal(value);
        decimals.push_back(decimal);
        values_.push_back(RoundToShownPrecision(value));
        valueTexts_.push_back(i < texts.size() ? WrittenText(texts[i], decimal)
                                               : ShortestOrGeneralText(decimal));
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
