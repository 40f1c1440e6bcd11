#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <QString>
#include <QStringView>

inline constexpr int kMostRepetitions = 10000;
inline constexpr int kLargestSeed = 999999;
// The four fields of 「標本の大きさを変えて比べる」 at first.
inline constexpr std::array<int, 4> kComparedSizes{5, 10, 20, 40};

// A whole number from 1 to `largest` in the field, read as the window reads
// its fields (TextToNumber, so full-width digits too); empty for anything
// else: an empty field, letters, 2.5, 0 or more than `largest`.
std::optional<int> ReadWholeNumber(QStringView text, int largest);

enum class SamplingField { None, SampleSize, Repetitions, Seed };

struct SamplingReading {
    int sampleSize = 0;
    int repetitions = 0;
    // Empty when the field is empty: a new seed at each press.
    std::optional<int> seed;
    // The field to mark and the line under the fields, when they cannot be used.
    SamplingField refusedField = SamplingField::None;
    QString line;
    bool usable() const { return refusedField == SamplingField::None; }
};

// Reads 「標本の大きさ」 (1 to the population's size), 「くり返す回数」 (1 to
// 10000) and 「乱数の種」 (empty, or 1 to 999999), refusing the first that
// cannot be used in that order.
SamplingReading ReadSamplingFields(QStringView sampleSizeText, QStringView repetitionsText,
                                   QStringView seedText, int populationSize);

// The value of 「160 以上の割合」, at 15 digits: empty for a field that does not
// begin with a finite number.
std::optional<double> ReadThreshold(QStringView text);

// The line for a size field that cannot be used, as for each of the four
// sizes compared.
QString SampleSizeRefusal(int populationSize);

// A seed from 1 to 999999, every one equally likely, from a source of 32-bit
// numbers (the system's in the program, a fixed one in tests).
int FreshSeed(const std::function<std::uint32_t()>& source);
