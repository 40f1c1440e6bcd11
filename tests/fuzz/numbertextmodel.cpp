#include "numbertextmodel.h"

#include <cstdlib>
#include <locale.h>

namespace {

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// The blanks a pupil's typing leaves between digits are read as absent, the
// full-width space among them. The full-width forms the Japanese input method
// types read as their half-width ones, "−" as a minus wherever one may
// stand, "。" as the full stop, and the long-vowel mark "ー" as a minus only
// as the number's own sign. Anything else beyond ASCII ends a number.
std::string Folded(std::u16string_view text) {
    std::string kept;
    for (const char16_t c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\u3000')
            continue;
        if (c < 0x80)
            kept += char(c);
        else if (c >= u'\uFF10' && c <= u'\uFF19')
            kept += char('0' + (c - u'\uFF10'));
        else if (c == u'\uFF0E' || c == u'\u3002')
            kept += '.';
        else if (c == u'\uFF0B')
            kept += '+';
        else if (c == u'\uFF0D' || c == u'\u2212')
            kept += '-';
        else if (c == u'\uFF25')
            kept += 'E';
        else if (c == u'\uFF45')
            kept += 'e';
        else if (c == u'\u30FC' && kept.empty())
            kept += '-';
        else
            kept += '\x7f';
    }
    return kept;
}

} // namespace

std::string ReadableNumber(std::u16string_view text) {
    const std::string s = Folded(text);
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
