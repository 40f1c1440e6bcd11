#pragma once

#include <QByteArrayView>
#include <QString>

// The two encodings a data file can come in: UTF-8, as Linux editors save it,
// and CP932, as a Japanese Windows user's file is saved.
enum class TextEncoding { Utf8, Cp932 };

// True when the bytes are well-formed UTF-8: no overlong forms, no surrogates,
// nothing above U+10FFFF. With allowCutEnd, an incomplete but so far valid
// character at the very end still counts as valid (a line that was cut short).
bool IsValidUtf8(QByteArrayView bytes, bool allowCutEnd = false);

// Invalid sequences become U+FFFD. A leading byte-order mark is kept as U+FEFF.
QString DecodeUtf8(QByteArrayView bytes);

// Windows-31J as Microsoft maps it: 0x5C is a backslash, 0x8160 is U+FF5E.
// Every byte that cannot start or complete a character becomes U+FFFD on its
// own, so a broken pair never swallows the character after it.
QString DecodeCp932(QByteArrayView bytes);

QString DecodeText(QByteArrayView bytes, TextEncoding encoding);
