#include "detailfields.h"

#include "numberconversions.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString kNoLargerWidth = u"これより大きい階級の幅は使えません。"_s;
const QString kNoLargerFirstValue = u"これより大きい最初の値は使えません。"_s;
const QString kNoSmallerFirstValue = u"これより小さい最初の値は使えません。"_s;
const QString kCannotChange = u"この値では、これ以上変えられません。"_s;
const QString kWidthTooLarge = u"階級の幅が大きすぎます。"_s;
const QString kFirstValueTooLarge = u"最初の値が大きすぎます。"_s;

// A field's text for a value: its 15 digits written out, or past fixed
// digits' reach in the general form, as the fields are given them; empty for
// an infinity.
QString WrittenAs(double value) {
    return FieldsOfRun(value, value).firstValue;
}

enum class Reading { AsWritten, Overflowing, AsAnotherNumber };

// A stepped text is its exact sum; far enough out, no double holds it, and
// a text that reads as another number would show the pupil a wrong one.
Reading HowItReads(const QString& text) {
    const double value = TextToNumber(text);
    if (!std::isfinite(value))
        return Reading::Overflowing;
    return WrittenAs(value) == text ? Reading::AsWritten : Reading::AsAnotherNumber;
}

// Where a first value lies against those the window can use with the width.
enum class Place { Unknown, Inside, Above, Below };

Place FirstValuePlace(const QString& firstValue, const QString& classWidth,
                      std::span<const ValueGroup> groups) {
    const FieldReading reading = ReadClassFields(firstValue, classWidth, groups);
    if (reading.classes)
        return Place::Inside;
    switch (reading.refusedField) {
    case ClassField::FirstValue:
        // Above every value: the stepped text reads as a finite number.
        return Place::Above;
    case ClassField::ClassWidth:
        // More classes than 40, or bounds too close for 15 digits: the
        // width is usable, else there would be no step.
        return Place::Below;
    case ClassField::None:
        break;
    }
    return Place::Unknown;
}

bool TooLargeToUse(const QString& text) {
    return TextToNumber(text) == std::numeric_limits<double>::infinity();
}

} // namespace

FieldStep StepClassWidth(const FieldTexts& fields, Step step, std::span<const ValueGroup> groups) {
    const std::optional<QString> stepped = SteppedClassWidth(fields.classWidth, step);
    if (!stepped)
        return {};
    switch (HowItReads(*stepped)) {
    case Reading::Overflowing:
        return {std::nullopt, kNoLargerWidth};
    case Reading::AsAnotherNumber:
        return {std::nullopt, kCannotChange};
    case Reading::AsWritten:
        break;
    }
    if (step == Step::Up && ReadClassFields(fields.firstValue, fields.classWidth, groups).classes &&
        !ReadClassFields(fields.firstValue, *stepped, groups).classes)
        return {std::nullopt, kNoLargerWidth};
    return {stepped, {}};
}

FieldStep StepFirstValue(const FieldTexts& fields, Step step, std::span<const ValueGroup> groups) {
    const std::optional<QString> stepped =
        SteppedFirstValue(fields.firstValue, fields.classWidth, step);
    if (!stepped)
        return {};
    const QString& beyond = step == Step::Up ? kNoLargerFirstValue : kNoSmallerFirstValue;
    switch (HowItReads(*stepped)) {
    case Reading::Overflowing:
        return {std::nullopt, beyond};
    case Reading::AsAnotherNumber:
        return {std::nullopt, kCannotChange};
    case Reading::AsWritten:
        break;
    }
    // 1e20 and a width of 0.5: the sum rounds back to 1e20 at 15 digits.
    if (*stepped == WrittenAs(TextToNumber(fields.firstValue)))
        return {std::nullopt, kCannotChange};

    const Place now = FirstValuePlace(fields.firstValue, fields.classWidth, groups);
    const Place next = FirstValuePlace(*stepped, fields.classWidth, groups);
    const Place outwards = step == Step::Up ? Place::Above : Place::Below;
    // From a refused value, a step towards the usable ones is taken.
    if ((next == Place::Above || next == Place::Below) &&
        (now == Place::Inside || next == outwards))
        return {std::nullopt, beyond};
    return {stepped, {}};
}

FieldReading ReadDetailFields(const FieldTexts& fields, std::span<const ValueGroup> groups) {
    FieldReading reading = ReadClassFields(fields.firstValue, fields.classWidth, groups);
    if (reading.refusedField == ClassField::FirstValue && TooLargeToUse(fields.firstValue))
        reading.line = kFirstValueTooLarge;
    else if (reading.refusedField == ClassField::ClassWidth && TooLargeToUse(fields.classWidth))
        reading.line = kWidthTooLarge;
    return reading;
}
