/*
 * Pins down, byte by byte, how CP932 and UTF-8 text is decoded and how UTF-8 is recognised. Each
 * decoding row goes through the direct function and through DecodeText with the matching encoding,
 * so the two have to agree. Bytes that form no character become U+FFFD, and the rows fix how many
 * of them appear and which neighbouring bytes survive. IsValidUtf8 is checked separately, since it
 * answers yes or no where the decoder replaces and carries on.
 */
#include "textdecoding.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TextDecodingTest : public QObject {
    Q_OBJECT

private slots:
    void decodesCp932_data();
    void decodesCp932();
    void checksUtf8_data();
    void checksUtf8();
    void decodesUtf8_data();
    void decodesUtf8();
};

void TextDecodingTest::decodesCp932_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("ascii digits and sign") << "-3.9 cm"_ba << u"-3.9 cm"_s;
    // The explicit length is needed on both sides; without it the literals would end at the nul.
    QTest::newRow("nul byte kept") << QByteArray("a\0b", 3) << QString::fromUtf16(u"a\0b", 3);
    QTest::newRow("0x5C is a backslash, not a yen sign") << "C:\\1.txt"_ba << u"C:\\1.txt"_s;
    QTest::newRow("0x7E is a tilde, not an overline") << "~"_ba << u"~"_s;
    // Some other Shift_JIS tables give the wave dash U+301C for this pair.
    QTest::newRow("0x8160 is the full-width tilde") << "\x81\x60"_ba << u"\uFF5E"_s;
    QTest::newRow("0x815F is the full-width backslash") << "\x81\x5F"_ba << u"\uFF3C"_s;
    QTest::newRow("ideographic space") << "\x81\x40"_ba << u"\u3000"_s;
    QTest::newRow("kanji of the first level") << "\x88\x9F"_ba << u"亜"_s;
    QTest::newRow("NEC special row") << "\x87\x40"_ba << u"①"_s;
    QTest::newRow("IBM extension") << "\xFA\x40"_ba << u"ⅰ"_s;
    QTest::newRow("last lead, last trail") << "\xFC\x4B"_ba << u"黑"_s;
    QTest::newRow("half-width katakana bounds") << "\xA1\xB1\xDF"_ba << u"｡ｱﾟ"_s;
    // 年 ご と の １ ２ 月 (℃) ～
    QTest::newRow("header words") << QByteArray::fromHex("944e82b282c682cc8250825128818e29208160")
                                  << u"年ごとの１２(℃) ～"_s;

    // Each byte is replaced by itself, and the bars between them survive.
    QTest::newRow("lone single bytes that are not characters")
        << "\x80|\xA0|\xFD|\xFE|\xFF"_ba << u"\uFFFD|\uFFFD|\uFFFD|\uFFFD|\uFFFD"_s;
    // The literal is put together from two parts because a hex escape takes in every hex digit
    // that follows: "\x821" would be one escape.
    QTest::newRow("lead before an ascii byte that cannot trail keeps the ascii")
        << "\x82" + "1"_ba << u"\uFFFD1"_s;
    // A trail byte lies in 0x40–0x7E or 0x80–0xFC. The tab and 0x7F do not, so only the lead is
    // replaced and the next byte is read afresh.
    QTest::newRow("lead before a tab") << "\x82\x09x"_ba << u"\uFFFD\tx"_s;
    QTest::newRow("lead before 0x7F") << "\x82\x7F"_ba << u"\uFFFD\x7F"_s;
    QTest::newRow("lead before 0xFD") << "\x82\xFD"_ba << u"\uFFFD\uFFFD"_s;
    // 0xFD cannot trail and is no character of its own, hence two replacements. Reading then
    // resumes at 0x88, which pairs with 0x9F.
    QTest::newRow("lead before another lead starts a new pair")
        << "\x82\xFD\x88\x9F"_ba << u"\uFFFD\uFFFD亜"_s;
    // Lead and trail are both in range here, but the pair has no character. An ASCII trail is
    // given back as itself (0x40 is @), whereas the 0x80 in the next row disappears into the
    // single replacement.
    QTest::newRow("unmapped pair with ascii trail keeps the ascii")
        << "\x85\x40"_ba << u"\uFFFD@"_s;
    QTest::newRow("unmapped pair with high trail is one character")
        << "\x85\x80" + "5"_ba << u"\uFFFD5"_s;
    // There is no trail byte left to look at, so the lead alone becomes one U+FFFD.
    QTest::newRow("lead byte at the very end") << "4.5\x82"_ba << u"4.5\uFFFD"_s;
    QTest::newRow("lead byte alone") << "\xE0"_ba << u"\uFFFD"_s;
}

void TextDecodingTest::decodesCp932() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(DecodeCp932(bytes), expected);
    QCOMPARE(DecodeText(bytes, TextEncoding::Cp932), expected);
}

void TextDecodingTest::checksUtf8_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("allowCutEnd");
    QTest::addColumn<bool>("valid");

    QTest::newRow("empty") << QByteArray() << false << true;
    QTest::newRow("ascii") << "3.9"_ba << false << true;
    QTest::newRow("japanese") << u"年ごとの気温(℃)～"_s.toUtf8() << false << true;
    QTest::newRow("four-byte character") << "\xF0\x9F\x98\x80"_ba << false << true;
    QTest::newRow("highest code point") << "\xF4\x8F\xBF\xBF"_ba << false << true;
    QTest::newRow("bom") << "\xEF\xBB\xBFx"_ba << false << true;
    // The first bytes 0x94, 0x81 and 0xB1 in these three rows are continuation bytes in UTF-8 and
    // cannot begin a character.
    QTest::newRow("cp932 kanji") << "\x94\x4E"_ba << false << false;
    QTest::newRow("cp932 wave dash") << "\x81\x60"_ba << false << false;
    QTest::newRow("cp932 half-width katakana") << "\xB1"_ba << false << false;
    // UTF-8 allows only the shortest form. These bytes would spell U+0000 in two bytes, and the
    // next row U+002F in three.
    QTest::newRow("overlong nul") << "\xC0\x80"_ba << false << false;
    QTest::newRow("overlong three bytes") << "\xE0\x80\xAF"_ba << false << false;
    // Would decode to U+D800, half of a surrogate pair; the row after it would give U+110000, one
    // past the highest code point.
    QTest::newRow("surrogate") << "\xED\xA0\x80"_ba << false << false;
    QTest::newRow("above U+10FFFF") << "\xF4\x90\x80\x80"_ba << false << false;
    QTest::newRow("stray continuation") << "a\x80"_ba << false << false;
    QTest::newRow("bad third byte") << "\xE3\x81\x41"_ba << false << false;
    QTest::newRow("cut at the end") << "a\xE3\x81"_ba << false << false;
    // 0xE3 announces three bytes and only two are there. The same bytes fail in the row above,
    // where no cut is allowed.
    QTest::newRow("cut at the end of a cut line") << "a\xE3\x81"_ba << true << true;
    QTest::newRow("cut line still checks what it holds") << "\xC0\x80\xE3"_ba << true << false;
    // 0x41 is no continuation byte, so the sequence is broken and not merely cut off.
    QTest::newRow("cut allowance does not excuse a bad last byte")
        << "a\xE3\x41"_ba << true << false;
}

void TextDecodingTest::checksUtf8() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, allowCutEnd);
    QFETCH(bool, valid);
    QCOMPARE(IsValidUtf8(bytes, allowCutEnd), valid);
}

void TextDecodingTest::decodesUtf8_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("japanese") << u"気温(℃)"_s.toUtf8() << u"気温(℃)"_s;
    // The mark comes out as U+FEFF in front of the text; the decoder does not strip it.
    QTest::newRow("bom is kept") << "\xEF\xBB\xBFH"_ba << u"\uFEFFH"_s;
    // Split into two literals so that the 2 is not read as part of the hex escape.
    QTest::newRow("invalid byte replaced, next kept") << "1\xFF"
                                                         "2"_ba
                                                      << u"1\uFFFD2"_s;
    QTest::newRow("cut character at the end") << "7\xE3"_ba << u"7\uFFFD"_s;
}

void TextDecodingTest::decodesUtf8() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(DecodeUtf8(bytes), expected);
    QCOMPARE(DecodeText(bytes, TextEncoding::Utf8), expected);
}

QTEST_GUILESS_MAIN(TextDecodingTest)
#include "tst_textdecoding.moc"
