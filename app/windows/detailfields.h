#pragma once

#include "closerlook.h"

#include <optional>
#include <QString>
#include <span>

// How the detail window answers its two fields, 最初の値 and 階級の幅.

// What Up or Down in a field comes to: its new text, or, where the step
// stops, the line that says why. Both empty where the fields cannot be
// stepped at all; the line under them already says why.
struct FieldStep {
    std::optional<QString> text;
    QString line;
};

// A step never leaves the values the window accepts for a field it accepts
// now, nor moves further out from them, nor writes a text that reads as
// another number. The width stops only upwards: a smaller width is refused
// with its own reason, more than 40 classes. Without values every step that
// writes its number is taken.
FieldStep StepClassWidth(const FieldTexts& fields, Step step, std::span<const ValueGroup> groups);
FieldStep StepFirstValue(const FieldTexts& fields, Step step, std::span<const ValueGroup> groups);

// ReadClassFields, saying of a number too large to use that it is too large
// (「階級の幅が大きすぎます。」) rather than asking for a number.
FieldReading ReadDetailFields(const FieldTexts& fields, std::span<const ValueGroup> groups);
