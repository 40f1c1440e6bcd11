/*
 * Converts the texts a sheet stores into numbers and cell positions, and columns into letters.
 * SheetNumber parses regardless of locale and rounds its result through AtFifteenDigits;
 * ColumnLetters undoes the column part of ParseCellReference.
 */
#include "sheetnumbers.h"

#include <array>
#include <charconv>
#include <cmath>

double AtFifteenDigits(double value) {
    if (!std::isfinite(value) || value == 0)
        return value;
    // The longest text at 15 digits, such as -1.23456789012345e-308, takes 22 characters.
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value,
                                       std::chars_format::general, 15);
    double rounded = value;
    std::from_chars(text.data(), written.ptr, rounded);
    return rounded;
}

std::optional<double> SheetNumber(QStringView stored) {
    std::array<char, 64> text{};
    QStringView trimmed = stored.trimmed();
    if (trimmed.isEmpty() || trimmed.size() >= qsizetype(text.size()))
        return std::nullopt;
    qsizetype length = 0;
    for (const QChar c : trimmed) {
        if (c.unicode() >= 0x80)
            return std::nullopt;
        text[length++] = char(c.unicode());
    }
    // from_chars takes no leading plus.
    const char* first = text.data();
    if (*first == '+')
        ++first;
    double value = 0;
    const auto parsed = std::from_chars(first, text.data() + length, value);
    // The whole text must be used up, so "12abc" gives nothing; "inf" and "nan", which from_chars
    // accepts, fall to isfinite.
    if (parsed.ec != std::errc() || parsed.ptr != text.data() + length || !std::isfinite(value))
        return std::nullopt;
    return AtFifteenDigits(value);
}

QString ColumnLetters(int column) {
    QString letters;
    // Letters have no zero, hence the minus one: column 27 starts as 28, gives B, leaves 1, gives
    // A, and ends as AB.
    for (int rest = column + 1; rest > 0; rest = (rest - 1) / 26)
        letters.prepend(QChar(u'A' + (rest - 1) % 26));
    return letters;
}

std::optional<CellPosition> ParseCellReference(QStringView reference) {
    // Far beyond any sheet, and far from overflowing.
    constexpr int kLimit = 1 << 24;
    qsizetype i = 0;
    int column = 0;
    while (i < reference.size() && reference[i] >= u'A' && reference[i] <= u'Z') {
        // A counts as 1, so AB is 1 * 26 + 2 = 28, returned as column 27. Checking the limit at
        // each letter keeps the next product within an int.
        column = column * 26 + (reference[i].unicode() - u'A' + 1);
        if (column > kLimit)
            return std::nullopt;
        ++i;
    }
    if (i == 0 || i == reference.size())
        return std::nullopt;
    int row = 0;
    for (; i < reference.size(); ++i) {
        if (reference[i] < u'0' || reference[i] > u'9')
            return std::nullopt;
        row = row * 10 + (reference[i].unicode() - u'0');
        if (row > kLimit)
            return std::nullopt;
    }
    // Rows are written from 1; row 0 would come out as -1.
    if (row == 0)
        return std::nullopt;
    return CellPosition{row - 1, column - 1};
}
