/*
 * Turns the texts of the sampling fields into numbers, or into the line that refuses them.
 * ReadSamplingFields checks size, repetitions and seed in turn through ReadWholeNumber and stops
 * at the first refusal, leaving later members at their defaults. FreshSeed draws from the same
 * range a typed seed may have.
 */
#include "samplingfields.h"

#include "numberconversions.h"
#include "showndecimal.h"

#include <cmath>

using namespace Qt::StringLiterals;

std::optional<int> ReadWholeNumber(QStringView text, int largest) {
    const double number = TextToNumber(text);
    // The comparisons are negated so that NaN, which fails both, is refused too; the range must
    // also hold before the cast to int below.
    if (!ReadsNumber(text) || !(number >= 1) || !(number <= largest) ||
        number != std::floor(number))
        return std::nullopt;
    return static_cast<int>(number);
}

std::optional<double> ReadThreshold(QStringView text) {
    const double threshold = TextToNumber(text);
    // ReadsNumber tells a typed 0, a usable threshold, from a text without a number, which
    // TextToNumber also gives as 0.
    if (!ReadsNumber(text) || !std::isfinite(threshold))
        return std::nullopt;
    return RoundToShownPrecision(threshold);
}

QString SampleSizeRefusal(int populationSize) {
    return u"標本の大きさは 1 から %1 までの整数にしましょう。"_s.arg(populationSize);
}

SamplingReading ReadSamplingFields(QStringView sampleSizeText, QStringView repetitionsText,
                                   QStringView seedText, int populationSize) {
    SamplingReading reading;
    const std::optional<int> size = ReadWholeNumber(sampleSizeText, populationSize);
    if (!size) {
        reading.refusedField = SamplingField::SampleSize;
        reading.line = SampleSizeRefusal(populationSize);
        return reading;
    }
    reading.sampleSize = *size;
    const std::optional<int> repetitions = ReadWholeNumber(repetitionsText, kMostRepetitions);
    if (!repetitions) {
        reading.refusedField = SamplingField::Repetitions;
        reading.line = u"くり返す回数は 1 から %1 までの整数にしましょう。"_s.arg(kMostRepetitions);
        return reading;
    }
    reading.repetitions = *repetitions;
    if (seedText.trimmed().isEmpty())
        return reading;
    // A refused seed and an empty field both leave seed empty; usable() tells them apart.
    reading.seed = ReadWholeNumber(seedText, kLargestSeed);
    if (!reading.seed) {
        reading.refusedField = SamplingField::Seed;
        reading.line = u"乱数の種は 1 から %1 までの整数にしましょう。"_s.arg(kLargestSeed);
    }
    return reading;
}

int FreshSeed(const std::function<std::uint32_t()>& source) {
    // Rejection keeps every seed equally likely: the raw numbers at or above
    // the largest multiple of 999999 that fits are drawn again.
    constexpr std::uint32_t kSeeds = kLargestSeed;
    constexpr std::uint32_t kUsable = 0xFFFFFFFFu - 0xFFFFFFFFu % kSeeds;
    std::uint32_t raw = source();
    while (raw >= kUsable)
        raw = source();
    // The remainder runs from 0 to 999998, so raw 999998 gives seed 999999 and raw 999999 gives
    // seed 1.
    return static_cast<int>(raw % kSeeds) + 1;
}
