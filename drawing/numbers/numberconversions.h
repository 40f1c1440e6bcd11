#pragma once

#include "showndecimal.h"

#include <optional>
#include <QString>
#include <QStringView>

// How FormatNumber writes a number. The comments give each pattern as a
// format text: 0 a digit always written, @ a place a character may fill.
enum class NumberPattern {
    TwoDecimals, // "0.00": fixed, two decimals, halves away from zero
    OneDecimal,  // "0.0": fixed, one decimal, halves away from zero
    Width3,      // "@@@": general form, right-aligned in three characters, never cut
    Width2,      // "@@": general form, right-aligned in two characters, never cut
};

// Reads the longest leading number of the text after removing every space,
// full-width space, tab and line feed; 0 when there is none. Full-width digits,
// full stops, signs and E read as their half-width forms, 「。」 as a full stop,
// U+2212 as a minus, and 「ー」 as the minus of the number's own sign. Independent
// of the locale.
double TextToNumber(QStringView text);

// Whether TextToNumber finds a digit in the text. An empty field, a lone 「-」
// and 「abc」 all read as 0 like 「0」 does; this tells them apart.
bool ReadsNumber(QStringView text);

// TextToNumber's value when its number takes up all of the text but the
// blanks it passes over (「 12.5 」, 「１２」), nothing otherwise (「12cm」, 「-」,
// 「1e」, an empty text). A cell of a table is a number only then.
std::optional<double> WholeTextNumber(QStringView text);

// Writes the value rounded to 15 significant digits in the given pattern.
// Independent of the locale.
QString FormatNumber(double value, NumberPattern pattern);

// The general form of the Width patterns writes a number in fixed digits when
// the decimal exponent of its first digit lies from kGeneralLowestFixed to
// kShownDigits - 1, otherwise with an exponent (「1.5E-05」, 「1E+15」): in fixed
// digits it never has more than kShownDigits digits before the full stop or
// kGeneralMostDecimals after it.
inline constexpr int kGeneralLowestFixed = -4;
inline constexpr int kGeneralMostDecimals = kShownDigits - 1 - kGeneralLowestFixed;

// A 15-digit decimal in the general form, unpadded, as FormatNumber writes
// the double it stands for with Width3 or Width2: 「0」, 「-0.25」, 「1E+300」,
// 「2.47032822920623E-323」. The decimal itself is written, never a double near
// it: among the subnormal doubles, such as 2.5E-323 lies between, that differs.
QString GeneralText(ShownDecimal decimal);
