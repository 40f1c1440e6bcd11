/*
 * Steps over blanks, at most one sign and at most one decimal point, then tests whether a digit
 * comes next.
 */
#include "numberfield.h"

namespace {

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\u3000';
}

bool IsDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'０' && c <= u'９');
}

} // namespace

bool BeginsWithNumber(QStringView text) {
    qsizetype i = 0;
    const auto next = [&] {
        while (i < text.size() && IsBlank(text[i].unicode()))
            ++i;
        // The null character at the end matches no sign, point or digit, so an empty text gives
        // false.
        return i < text.size() ? text[i].unicode() : u'\0';
    };
    if (const char16_t c = next();
        c == u'+' || c == u'-' || c == u'＋' || c == u'－' || c == u'−' || c == u'ー')
        ++i;
    if (const char16_t c = next(); c == u'.' || c == u'．' || c == u'。')
        ++i;
    return IsDigit(next());
}
