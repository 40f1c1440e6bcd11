#pragma once

#include <string>
#include <string_view>

// What a text reads as, worked out without the program's reader: the
// blanks go, full-width forms fold, the longest beginning of the form [+-] digits-with-one-stop
// [(E|e) [+-] digits] is the number, and strtod in the C locale gives its
// nearest double.

// That beginning in ASCII, empty when it holds no digit.
std::string ReadableNumber(std::u16string_view text);

// strtod's reading of ReadableNumber, 0 for an empty one.
double ExpectedNumber(std::u16string_view text);
