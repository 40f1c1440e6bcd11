#include "numbertextmodel.h"

#include <cstdlib>
#include <locale.h>

namespace {

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// Only the blanks a pupil's typing leaves between digits are read as absent.
std::string WithoutBlanks(std::u16string_view text) {
    std::string kept;
    for (const char16_t c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n')
            continue;
        // Anything beyond ASCII ends a number like a letter does.
        kept += c < 0x80 ? char(c) : '\x7f';
    }
    return kept;
}

} // namespace

std::string ReadableNumber(std::u16string_view text) {
    const std::string s = WithoutBlanks(text);
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    bool digit = false;
    bool stop = false;
    for (; i < s.size(); ++i) {
        if (IsAsciiDigit(s[i]))
            digit = true;
        else if (s[i] == '.' && !stop)
            stop = true;
        else
            break;
    }
    if (!digit)
        return {};
    std::size_t end = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && IsAsciiDigit(s[j])) {
            while (j < s.size() && IsAsciiDigit(s[j]))
                ++j;
            end = j;
        }
    }
    return s.substr(0, end);
}

double ExpectedNumber(std::u16string_view text) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const std::string number = ReadableNumber(text);
    return number.empty() ? 0.0 : strtod_l(number.c_str(), nullptr, cLocale);
}
