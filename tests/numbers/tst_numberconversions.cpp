/*
 * Checks the conversions between numbers and text: FormatNumber and GeneralText from number to
 * text, TextToNumber and ReadsNumber from text to number. Tables of fixed rows hold the edge
 * cases, and two tests with random texts compare TextToNumber first with a second reader built on
 * a regular expression, then with itself on full-width spellings. Doubles read from text are
 * compared through Exactly, as their shortest round-trip text. The locale is state shared by the
 * whole process, so init sets it before each row and cleanup puts it back.
 */
#include "numberconversions.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <QLocale>
#include <QRandomGenerator>
#include <QTest>
#include <regex>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The shortest text that reads back as exactly this double, so a comparison
// tells 0 from -0 and neighbouring doubles apart where QCOMPARE's fuzzy
// comparison would not.
QString Exactly(double value) {
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so the buffer cannot run out and the error code needs no look.
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the length has to come from the end pointer.
    return QString::fromLatin1(text, written.ptr - text);
}

// The reading of half-width text written out from the number grammar alone:
// blanks removed, the longest leading match of sign, digits with one full stop
// and exponent, read by from_chars.
double ByTheNumberGrammar(const QString& text) {
    // The cast below keeps one byte of each character, so the text must be half-width: a
    // full-width zero, U+FF10, would arrive here as the byte 0x10.
    std::string compact;
    for (QChar c : text) {
        if (c != u' ' && c != u'\t' && c != u'\n')
            compact += char(c.unicode());
    }
    // The mantissa needs a digit on at least one side of the stop, and the exponent is optional
    // only as a whole: "1e+" matches just "1", and "-." matches nothing. The expression is static
    // because thousands of texts pass through here and compiling it each time would be slow.
    static const std::regex number(R"(^([+-]?)(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
    std::smatch match;
    // A text without a number gives a plain zero, even where it starts with a minus: "-" reads as
    // 0, while "-0" goes on and reads as -0.
    if (!std::regex_search(compact, match, number))
        return 0;
    // The sign stays out because from_chars accepts no leading plus. It is put back at the end,
    // where it also reaches a zero and an infinity.
    const std::string unsigned_ = match.str(2) + match.str(3);
    double magnitude = 0;
    // When the value is out of range from_chars leaves magnitude as it was, so the code below has
    // to choose the result itself: "1e400" becomes infinity and "1e-400" becomes 0.
    const auto read =
        std::from_chars(unsigned_.data(), unsigned_.data() + unsigned_.size(), magnitude);
    // A short text leaves the range only through its exponent.
    if (read.ec == std::errc::result_out_of_range)
        magnitude = match.str(3).find('-') == std::string::npos ? kInfinity : 0.0;
    // Negating keeps the sign of zero: "-0" and "-1e-400" both give -0, which Exactly tells from
    // 0.
    return match.str(1) == "-" ? -magnitude : magnitude;
}

// Half-width texts made of the characters the number rule looks at, and a few
// that end a number.
QString RandomHalfWidthText(QRandomGenerator& random) {
    // Characters that matter to the grammar stand here several times so that they are drawn more
    // often; with equal shares few texts would hold a stop, a sign and an exponent together.
    static const QString alphabet = u"0123456789000111..........++----eeEE    \t\n,x\r"_s;
    QString text;
    // Between 0 and 11 characters, so the empty text occurs too. ByTheNumberGrammar counts on
    // short texts when it decides between infinity and zero.
    const int length = random.bounded(12);
    for (int i = 0; i < length; ++i)
        text += alphabet[random.bounded(int(alphabet.size()))];
    return text;
}

// The text with some of its characters typed in their full-width forms, the
// long-vowel mark only where a minus is the number's own sign.
QString WithFullWidthForms(const QString& text, QRandomGenerator& random) {
    QString folded;
    // Stays true over leading blanks, so in " -5" the minus still counts as the first character.
    bool beforeFirstCharacter = true;
    for (QChar c : text) {
        const bool blank = c == u' ' || c == u'\t' || c == u'\n';
        const bool first = beforeFirstCharacter && !blank;
        // Has to be updated before the coin toss below can skip to the next character. Otherwise a
        // character kept half-width would not end the leading stretch, and the minus of "1e-3"
        // could turn into a long-vowel mark, which is no exponent sign: the text would read as 1
        // instead of 0.001.
        beforeFirstCharacter = beforeFirstCharacter && blank;
        // About half of the characters stay as they are, so most longer texts mix both widths.
        if (random.bounded(2) == 0) {
            folded += c;
            continue;
        }
        // Matters only for the stop and the minus, which have more than one typed form. A minus
        // becomes U+2212 one time in three; the long-vowel mark takes another third where the
        // minus comes first, and everywhere else the full-width minus gets that share.
        const int pick = random.bounded(3);
        // The full-width digits lie in the same order as the half-width ones, so the distance from
        // zero carries over: 7 becomes the character seven after the full-width zero.
        if (c.isDigit())
            folded += QChar(u'０' + (c.unicode() - u'0'));
        else if (c == u'.')
            folded += pick == 0 ? u'。' : u'．';
        else if (c == u'+')
            folded += u'＋';
        else if (c == u'-')
            folded += pick == 0 ? u'−' : pick == 1 && first ? u'ー' : u'－';
        else if (c == u'e')
            folded += u'ｅ';
        else if (c == u'E')
            folded += u'Ｅ';
        else if (c == u' ')
            folded += u'　';
        else
            folded += c;
    }
    return folded;
}

} // namespace

// Qt Test runs each slot once for every row of the slot named like it with _data, and all of that
// again for every row of initTestCase_data. A new row in either place therefore multiplies with
// the other, and init and cleanup surround each single run.
class NumberConversionsTest : public QObject {
    Q_OBJECT

private slots:
    // Every test runs once per locale: what a pupil's desktop sets must not
    // change a single character.
    void initTestCase_data();
    void init();
    void cleanup();

    void formatNumber_data();
    void formatNumber();
    void generalText_data();
    void generalText();
    void textToNumber_data();
    void textToNumber();
    void readsNumberWhereverTextToNumberReadsOne_data();
    void readsNumberWhereverTextToNumberReadsOne();
    void readsNumber_data();
    void readsNumber();
    void halfWidthTextReadsByTheNumberGrammar();
    void fullWidthFormsReadAsTheirHalfWidthOnes();
};

// Qt's default locale and the C library's locale are separate settings, so they get separate
// columns. The second row changes Qt's alone and the third changes both; a conversion that leans
// on either would show a decimal comma in one of them.
void NumberConversionsTest::initTestCase_data() {
    QTest::addColumn<QLocale>("qtLocale");
    QTest::addColumn<QByteArray>("cLocale");

    QTest::newRow("C") << QLocale::c() << "C"_ba;
    QTest::newRow("Qt German") << QLocale(QLocale::German, QLocale::Germany) << "C"_ba;
    QTest::newRow("C library German")
        << QLocale(QLocale::German, QLocale::Germany) << "de_DE.UTF-8"_ba;
}

// Runs before each data row. A locale missing on the machine makes setlocale return null, and the
// row is then skipped rather than failed.
void NumberConversionsTest::init() {
    QFETCH_GLOBAL(QLocale, qtLocale);
    QFETCH_GLOBAL(QByteArray, cLocale);
    QLocale::setDefault(qtLocale);
    if (!std::setlocale(LC_ALL, cLocale.constData()))
        QSKIP(qPrintable(
            u"the C library locale %1 is not installed"_s.arg(QString::fromLatin1(cLocale))));
    // Without a decimal comma the third row would repeat the first two and prove nothing about the
    // C library's locale, so the comma itself is checked first.
    QVERIFY2(cLocale == "C" || *std::localeconv()->decimal_point == ',',
             "the German C library locale should use a decimal comma");
}

// Both settings outlive the test function, so they go back to "C" before the next row chooses its
// own.
void NumberConversionsTest::cleanup() {
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
}

// Each row gives a value, a pattern and the exact text, padding included. The rows stand on both
// sides of each limit, so moving a limit by one step makes at least one of them fail.
void NumberConversionsTest::formatNumber_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<NumberPattern>("pattern");
    QTest::addColumn<QString>("expected");

    const auto two = NumberPattern::TwoDecimals;
    const auto one = NumberPattern::OneDecimal;
    const auto width3 = NumberPattern::Width3;
    const auto width2 = NumberPattern::Width2;

    // Fixed decimals: halves go away from zero, on the 15-digit decimal.
    QTest::newRow("0.125, half up, not to even") << 0.125 << two << u"0.13"_s;
    QTest::newRow("-0.125, half away from zero") << -0.125 << two << u"-0.13"_s;
    QTest::newRow("2.345, stored below the half") << 2.345 << two << u"2.35"_s;
    // The stored double is slightly less than 1.005, so rounding its exact value would give 1.00.
    // Taken to 15 digits first it is 1.00500000000000, a tie, and that goes up to 1.01.
    QTest::newRow("1.005, stored below the half") << 1.005 << two << u"1.01"_s;
    QTest::newRow("0.05 to one decimal") << 0.05 << one << u"0.1"_s;
    QTest::newRow("0.25 to one decimal") << 0.25 << one << u"0.3"_s;
    QTest::newRow("0.24 to one decimal") << 0.24 << one << u"0.2"_s;
    QTest::newRow("-2.5 one decimal") << -2.5 << one << u"-2.5"_s;
    QTest::newRow("0 two decimals") << 0.0 << two << u"0.00"_s;
    QTest::newRow("7 one decimal") << 7.0 << one << u"7.0"_s;
    QTest::newRow("2 two decimals") << 2.0 << two << u"2.00"_s;
    QTest::newRow("0.5 two decimals") << 0.5 << two << u"0.50"_s;
    QTest::newRow("0.995, carry into the integer") << 0.995 << two << u"1.00"_s;
    // 9.95 carries through both of its digits and needs a new one in front, so the result is a
    // character longer than the value's own digits suggest.
    QTest::newRow("9.95, carry adds a digit") << 9.95 << one << u"10.0"_s;
    QTest::newRow("99.999, carry through all nines") << 99.999 << two << u"100.00"_s;
    QTest::newRow("0.005, half of the last place") << 0.005 << two << u"0.01"_s;
    QTest::newRow("0.0049, below half of the last place") << 0.0049 << two << u"0.00"_s;
    QTest::newRow("0.0005, far below the last place") << 0.0005 << two << u"0.00"_s;
    QTest::newRow("0.07 keeps its leading zero") << 0.07 << two << u"0.07"_s;
    // The minus goes once the shown digits are all zero. Two rows on, -0.05 still rounds to -0.1
    // and keeps it.
    QTest::newRow("-0.001 rounds to a plain zero") << -0.001 << two << u"0.00"_s;
    QTest::newRow("-0.04 rounds to a plain zero") << -0.04 << one << u"0.0"_s;
    QTest::newRow("-0.05 rounds away to -0.1") << -0.05 << one << u"-0.1"_s;
    QTest::newRow("-0.0 two decimals") << -0.0 << two << u"0.00"_s;
    QTest::newRow("no thousands separators") << 1234567.891 << two << u"1234567.89"_s;
    // The 15 digits are used up before the stop: the value first becomes 123456789012346, and the
    // decimal place is then filled with a zero instead of the 7 that the .67 would round to.
    QTest::newRow("15 digits before the decimals")
        << 123456789012345.67 << one << u"123456789012346.0"_s;
    // A double that lies exactly halfway at the 15th digit rounds away from
    // zero there too, not to the even neighbour.
    QTest::newRow("halfway at the 15th digit, away from zero")
        << 562949953421538.5 << two << u"562949953421539.00"_s;
    QTest::newRow("-halfway at the 15th digit, away from zero")
        << -562949953421538.5 << one << u"-562949953421539.0"_s;
    // 13 digits before the stop and two after it make 15, so the third decimal of .125 is the one
    // rounded away; the double holds .125 exactly and the tie goes up to .13.
    QTest::newRow("halfway at the 15th digit with 13 before the stop")
        << 1234567890123.125 << two << u"1234567890123.13"_s;
    // Only the first 15 digits come from the value; the places after them are zeros up to the
    // stop, 21 digits here.
    QTest::newRow("1e20 written out") << 1e20 << two << u"100000000000000000000.00"_s;
    // 15 digits and 294 zeros are the 309 places a number of about 1.8e308 has before its stop.
    QTest::newRow("largest double written out")
        << std::numeric_limits<double>::max() << one
        << u"179769313486232"_s + QString(294, u'0') + u".0"_s;

    // General form, right-aligned, never cut.
    QTest::newRow("3 in three") << 3.0 << width3 << u"  3"_s;
    QTest::newRow("12 in three") << 12.0 << width3 << u" 12"_s;
    QTest::newRow("5 in two") << 5.0 << width2 << u" 5"_s;
    QTest::newRow("40 in two") << 40.0 << width2 << u"40"_s;
    QTest::newRow("200 in three") << 200.0 << width3 << u"200"_s;
    QTest::newRow("4.5 in three") << 4.5 << width3 << u"4.5"_s;
    // The width is a minimum: a shorter text gets spaces in front, a longer one runs over. Cutting
    // it would show another number.
    QTest::newRow("0.25 in three, not cut") << 0.25 << width3 << u"0.25"_s;
    QTest::newRow("12.5 in three, not cut") << 12.5 << width3 << u"12.5"_s;
    QTest::newRow("100 in two, not cut") << 100.0 << width2 << u"100"_s;
    QTest::newRow("2.5 in two") << 2.5 << width2 << u"2.5"_s;
    QTest::newRow("-1.5 in three") << -1.5 << width3 << u"-1.5"_s;
    QTest::newRow("-2 in three") << -2.0 << width3 << u" -2"_s;
    QTest::newRow("0 in two") << 0.0 << width2 << u" 0"_s;
    QTest::newRow("-0.0 in two, no sign") << -0.0 << width2 << u" 0"_s;
    // The sum is stored as 0.30000000000000004. At 15 digits the tail disappears, and the text
    // exactly fills the three places.
    QTest::newRow("0.1 + 0.2 at 15 digits") << 0.1 + 0.2 << width3 << u"0.3"_s;
    QTest::newRow("1/3 at 15 digits") << 1.0 / 3 << width3 << u"0.333333333333333"_s;
    QTest::newRow("2/3 rounds its last digit") << 2.0 / 3 << width3 << u"0.666666666666667"_s;
    // The 1 is the 16th digit, so the value becomes 7 before its width is measured and gets two
    // spaces in front.
    QTest::newRow("7.000000000000001 at 15 digits") << 7.000000000000001 << width3 << u"  7"_s;
    QTest::newRow("100.5 no trailing zeros") << 100.5 << width3 << u"100.5"_s;
    QTest::newRow("1234567 no thousands separators") << 1234567.0 << width3 << u"1234567"_s;
    QTest::newRow("0.0001 still fixed") << 0.0001 << width3 << u"0.0001"_s;
    // The change of form lies between 0.0001, still fixed, and this value, whose first digit
    // stands at the fifth decimal. The exponent has at least two digits, hence -05.
    QTest::newRow("0.000015 in exponent form") << 0.000015 << width3 << u"1.5E-05"_s;
    QTest::newRow("15 digits still fixed") << 999999999999999.0 << width3 << u"999999999999999"_s;
    QTest::newRow("1e15 in exponent form") << 1e15 << width3 << u"1E+15"_s;
    // The form is chosen after rounding: the value is below 1e15, but its 15 digits round up to
    // 1e15, which needs a 16th place.
    QTest::newRow("rounding up to 1e15 gives exponent form")
        << 999999999999999.9 << width3 << u"1E+15"_s;
    QTest::newRow("long mantissa in exponent form")
        << 123456789012345678.0 << width2 << u"1.23456789012346E+17"_s;
    // The value has 16 digits and ends in 5, a true tie at the 15th. Rounding to even would drop
    // it and show 1E+15.
    QTest::newRow("halfway at the 15th digit in exponent form")
        << 1000000000000005.0 << width3 << u"1.00000000000001E+15"_s;
    QTest::newRow("-1e100") << -1e100 << width3 << u"-1E+100"_s;
    QTest::newRow("1e-300") << 1e-300 << width2 << u"1E-300"_s;
    QTest::newRow("smallest subnormal")
        << std::numeric_limits<double>::denorm_min() << width3 << u"4.94065645841247E-324"_s;
    QTest::newRow("largest double")
        << std::numeric_limits<double>::max() << width3 << u"1.79769313486232E+308"_s;

    // Values that are not numbers of the analysis are named in every pattern.
    QTest::newRow("+inf two decimals") << kInfinity << two << u"∞"_s;
    QTest::newRow("-inf one decimal") << -kInfinity << one << u"-∞"_s;
    QTest::newRow("NaN two decimals") << std::nan("") << two << u"NaN"_s;
    QTest::newRow("+inf in three") << kInfinity << width3 << u"  ∞"_s;
    // The infinity sign is padded as a number would be, with the minus counted in the width.
    QTest::newRow("-inf in three") << -kInfinity << width3 << u" -∞"_s;
    QTest::newRow("+inf in two") << kInfinity << width2 << u" ∞"_s;
    QTest::newRow("-inf in two") << -kInfinity << width2 << u"-∞"_s;
    QTest::newRow("NaN in two, not cut") << std::nan("") << width2 << u"NaN"_s;
}

// The texts are compared character by character, so missing padding or a stray separator fails as
// surely as a wrong digit.
void NumberConversionsTest::formatNumber() {
    QFETCH(double, value);
    QFETCH(NumberPattern, pattern);
    QFETCH(QString, expected);

    QCOMPARE(FormatNumber(value, pattern), expected);
}

// These rows serve two tests: textToNumber compares the value, and
// readsNumberWhereverTextToNumberReadsOne checks ReadsNumber against it. A row expecting 0 says
// nothing about whether the text holds a number; readsNumber_data settles that.
void NumberConversionsTest::textToNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("3.9") << u"3.9"_s << 3.9;
    QTest::newRow("spaces around -2.5") << u" -2.5 "_s << -2.5;
    QTest::newRow("space between digits") << u"1 2"_s << 12.0;
    QTest::newRow("tab and line feed between digits") << u"\t1\n2\t.\n5\n"_s << 12.5;
    QTest::newRow("space between sign and digits") << u" - 5"_s << -5.0;
    // Blanks vanish wherever they stand, so this reads as "1e-2", which is 0.01.
    QTest::newRow("space inside the exponent") << u"1 e - 2"_s << 0.01;
    QTest::newRow("unit after the number") << u"1.5cm"_s << 1.5;
    QTest::newRow("decimal comma ends the number") << u"12,5"_s << 12.0;
    QTest::newRow("second full stop ends the number") << u"1.2.3"_s << 1.2;
    QTest::newRow("leading full stop") << u".5"_s << 0.5;
    QTest::newRow("trailing full stop") << u"5."_s << 5.0;
    QTest::newRow("plus sign") << u"+3"_s << 3.0;
    QTest::newRow("sign alone") << u"-"_s << 0.0;
    QTest::newRow("full stop alone") << u"."_s << 0.0;
    QTest::newRow("sign and full stop") << u"-."_s << 0.0;
    QTest::newRow("two signs") << u"--5"_s << 0.0;
    QTest::newRow("plus then minus") << u"+-5"_s << 0.0;
    QTest::newRow("minus after the digits ends the number") << u"5-3"_s << 5.0;
    QTest::newRow("leading and trailing zeros") << u"000123.4500"_s << 123.45;
    QTest::newRow("zero with decimals") << u"0.000"_s << 0.0;
    QTest::newRow("negative zero keeps its sign") << u"-0"_s << -0.0;
    QTest::newRow("1e2") << u"1e2"_s << 100.0;
    QTest::newRow("1E-2") << u"1E-2"_s << 0.01;
    QTest::newRow("2.5e+1") << u"2.5e+1"_s << 25.0;
    QTest::newRow("exponent after leading full stop") << u".5e1"_s << 5.0;
    QTest::newRow("exponent after trailing full stop") << u"5.e1"_s << 50.0;
    // An exponent counts only with a digit in it. Without one the number ends before the e, and
    // the rest is ignored like any other trailing text.
    QTest::newRow("e without digits is not read") << u"1e"_s << 1.0;
    QTest::newRow("e and sign without digits is not read") << u"1e+"_s << 1.0;
    QTest::newRow("e and sign then a letter") << u"1e-x"_s << 1.0;
    QTest::newRow("exponent without mantissa") << u"e5"_s << 0.0;
    QTest::newRow("exponent after a lone full stop") << u".e5"_s << 0.0;
    QTest::newRow("letters") << u"abc"_s << 0.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("carriage return is not a blank") << u"1\r2"_s << 1.0;
    QTest::newRow("no-break space is not a blank") << u"1\u00A02"_s << 1.0;
    QTest::newRow("Arabic-Indic digits are not numerals") << u"٣"_s << 0.0;
    // The value is that of the leading 0, with the x ending the number, and not a failure to read.
    QTest::newRow("hexadecimal prefix is not read") << u"0x10"_s << 0.0;

    // What the Japanese input method types: full-width forms read as their
    // half-width ones.
    QTest::newRow("full-width 140") << u"１４０"_s << 140.0;
    QTest::newRow("full-width 0.5") << u"０．５"_s << 0.5;
    QTest::newRow("full-width minus") << u"－３．５"_s << -3.5;
    QTest::newRow("long-vowel mark as the sign") << u"ー３．５"_s << -3.5;
    QTest::newRow("ideographic full stop") << u"３。５"_s << 3.5;
    QTest::newRow("full-width exponent") << u"１ｅ－３"_s << 0.001;
    QTest::newRow("full-width capital E and plus") << u"＋２Ｅ＋２"_s << 200.0;
    QTest::newRow("full-width space between digits") << u"１　２"_s << 12.0;
    QTest::newRow("full-width space in a half-width number") << u"1　2"_s << 12.0;
    QTest::newRow("full-width comma ends the number") << u"１２，５"_s << 12.0;
    QTest::newRow("full-width letters end the number") << u"１．５ｃｍ"_s << 1.5;
    QTest::newRow("full-width digit after a half-width one") << u"1２"_s << 12.0;
    QTest::newRow("half-width digit after a full-width one") << u"３.9"_s << 3.9;
    // Both kinds of stop share one allowance: the first makes the decimals, the second ends the
    // number, whatever their widths.
    QTest::newRow("second full stop of either width ends the number") << u"1。2.3"_s << 1.2;
    QTest::newRow("long-vowel mark after a digit ends the number") << u"５ー"_s << 5.0;
    QTest::newRow("long-vowel mark between digits ends the number") << u"１ー２"_s << 1.0;
    // The mark stands for a minus only as the number's own sign. Here it leaves the exponent
    // without digits, so just the 1 is read.
    QTest::newRow("long-vowel mark is no exponent sign") << u"１ｅー３"_s << 1.0;
    QTest::newRow("long-vowel mark after blanks is the sign") << u"　 ー５"_s << -5.0;
    QTest::newRow("long-vowel mark after a sign ends the number") << u"+ー5"_s << 0.0;
    QTest::newRow("two long-vowel marks") << u"ーー５"_s << 0.0;
    QTest::newRow("long-vowel mark alone") << u"ー"_s << 0.0;
    QTest::newRow("long-vowel mark keeps the sign of zero") << u"ー０"_s << -0.0;
    QTest::newRow("minus sign U+2212 as the sign") << u"−３"_s << -3.0;
    QTest::newRow("minus sign U+2212 in the exponent") << u"1e−3"_s << 0.001;
    QTest::newRow("minus sign U+2212 after a digit ends the number") << u"5−3"_s << 5.0;
    QTest::newRow("full-width minus after a digit ends the number") << u"５－３"_s << 5.0;

    // Beyond the double range: infinities and zeros of the number's sign.
    QTest::newRow("1e400") << u"1e400"_s << kInfinity;
    QTest::newRow("-1e400") << u"-1e400"_s << -kInfinity;
    QTest::newRow("1e309 just above the range") << u"1e309"_s << kInfinity;
    QTest::newRow("largest double")
        << u"1.7976931348623157e308"_s << std::numeric_limits<double>::max();
    QTest::newRow("1e-400") << u"1e-400"_s << 0.0;
    QTest::newRow("-1e-400") << u"-1e-400"_s << -0.0;
    // The smallest double above zero is about 4.94e-324 and half of it about 2.47e-324. 2e-324
    // lies below that half and becomes 0, while 3e-324 in the next row lies above it and becomes
    // the smallest double.
    QTest::newRow("below half the smallest subnormal") << u"2e-324"_s << 0.0;
    QTest::newRow("rounds up to the smallest subnormal")
        << u"3e-324"_s << std::numeric_limits<double>::denorm_min();
    // The exponent has more digits than a 64-bit integer can hold, so a reader that adds it up
    // without a limit would overflow. Its sign decides between infinity and zero, and a zero
    // mantissa stays zero in either case.
    QTest::newRow("exponent of many digits") << u"1e99999999999999999999999999999"_s << kInfinity;
    QTest::newRow("negative exponent of many digits")
        << u"1e-99999999999999999999999999999"_s << 0.0;
    QTest::newRow("zero with an exponent of many digits")
        << u"0e99999999999999999999999999999"_s << 0.0;
    // The digits alone lie far above the double range and the exponent brings them back to 1, so
    // the range may be judged only for the two together.
    QTest::newRow("many digits brought back by the exponent")
        << u"1"_s + QString(500, u'0') + u"e-500"_s << 1.0;
    // After the stop come 500 zeros and a 1, which is 1e-501; the exponent 501 lifts it to exactly
    // 1.
    QTest::newRow("many fraction zeros brought back by the exponent")
        << u"0."_s + QString(500, u'0') + u"1e501"_s << 1.0;
    QTest::newRow("1e308 written out") << u"1"_s + QString(308, u'0') << 1e308;
    QTest::newRow("400 nines") << QString(400, u'9') << kInfinity;
    QTest::newRow("1e-301 written out") << u"0."_s + QString(300, u'0') + u"1"_s << 1e-301;

    // The nearest double also for long digit strings: 1 + 2^-53 lies halfway
    // between 1 and the next double; only digits far on decide the side.
    const QString halfway = u"1.00000000000000011102230246251565404236316680908203125"_s;
    QTest::newRow("exactly halfway rounds to even") << halfway << 1.0;
    QTest::newRow("halfway then zeros rounds to even") << halfway + QString(1000, u'0') << 1.0;
    // After a thousand zeros a single 1 breaks the tie, so the result is the next double, 1 +
    // 2^-52. A reader that drops digits after some limit would still see a tie and return 1.
    QTest::newRow("halfway then a distant non-zero digit rounds up")
        << halfway + QString(1000, u'0') + u"1"_s << std::nextafter(1.0, 2.0);
    // The last digits 125 become 1249 followed by nines, just under the tie, so the result must
    // stay 1 however many nines follow.
    QTest::newRow("below halfway by a distant digit")
        << u"1.000000000000000111022302462515654042363166809082031249"_s + QString(1000, u'9')
        << 1.0;

    // Megabyte lines: the number is read and the rest ignored.
    QTest::newRow("number then a megabyte of junk") << u"5"_s + QString(1 << 20, u'x') << 5.0;
    QTest::newRow("megabyte of digits") << u"1"_s + QString(1 << 20, u'0') << kInfinity;
    QTest::newRow("megabyte of fraction zeros") << u"0."_s + QString(1 << 20, u'0') + u"1"_s << 0.0;
    QTest::newRow("megabyte of blanks before the number") << QString(1 << 20, u' ') + u"7"_s << 7.0;
}

// Comparing the texts of both values also makes a failure print their digits in full.
void NumberConversionsTest::textToNumber() {
    QFETCH(QString, text);
    QFETCH(double, expected);

    QCOMPARE(Exactly(TextToNumber(text)), Exactly(expected));
}

void NumberConversionsTest::readsNumberWhereverTextToNumberReadsOne_data() {
    textToNumber_data();
}

// A text with no number reads as 0 without a sign; every other value comes
// from a number.
void NumberConversionsTest::readsNumberWhereverTextToNumberReadsOne() {
    QFETCH(QString, text);
    QFETCH(double, expected);

    // Infinities, -0 and every value other than a plain 0 can come only from a number. The check
    // below takes the other direction: where no number is seen, the value has to be a plain 0.
    if (Exactly(expected) != Exactly(0.0))
        QVERIFY(ReadsNumber(text));
    if (!ReadsNumber(text))
        QCOMPARE(Exactly(TextToNumber(text)), Exactly(0.0));
}

// Texts that read as 0, with or without a number in them.
void NumberConversionsTest::readsNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readsNumber");

    QTest::newRow("0") << u"0"_s << true;
    QTest::newRow("zero with decimals") << u"0.000"_s << true;
    QTest::newRow("leading full stop then zero") << u".0"_s << true;
    QTest::newRow("blanks around a signed zero") << u" \t- 0\n"_s << true;
    QTest::newRow("zero then letters") << u"0x10"_s << true;
    // The value underflows to 0 but the text does hold a number, which is what ReadsNumber has to
    // tell apart from a text without one.
    QTest::newRow("underflow") << u"1e-400"_s << true;
    QTest::newRow("full-width zero after the long-vowel mark") << u"ー．０"_s << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blanks only") << u" \t\n　"_s << false;
    QTest::newRow("sign alone") << u"-"_s << false;
    QTest::newRow("sign and full stop") << u"-."_s << false;
    // The stop has no digit beside it, since the sign comes in between, so there is no mantissa
    // even though a 5 follows.
    QTest::newRow("full stop and sign") << u".-5"_s << false;
    QTest::newRow("two full stops") << u"..5"_s << false;
    QTest::newRow("two signs") << u"--5"_s << false;
    QTest::newRow("exponent without mantissa") << u"e5"_s << false;
    QTest::newRow("letters") << u"abc"_s << false;
    QTest::newRow("Arabic-Indic digit") << u"٣"_s << false;
}

void NumberConversionsTest::readsNumber() {
    QFETCH(QString, text);
    QFETCH(bool, readsNumber);

    QCOMPARE(ReadsNumber(text), readsNumber);
}

// Half-width text reads exactly as the number grammar and the nearest double
// say, with no trace of the full-width folding.
void NumberConversionsTest::halfWidthTextReadsByTheNumberGrammar() {
    // The fixed seed gives the same 20000 texts on every run, so a failure can be repeated.
    QRandomGenerator random(20261222);
    int nonZero = 0;
    for (int i = 0; i < 20000; ++i) {
        const QString text = RandomHalfWidthText(random);
        const double expected = ByTheNumberGrammar(text);
        // Counts the texts with a value other than 0. More than a quarter must have one; otherwise
        // a change to the alphabet could leave both readers agreeing on little but zeros.
        nonZero += expected != 0;
        QVERIFY2(Exactly(TextToNumber(text)) == Exactly(expected),
                 qPrintable(u"「%1」 reads as %2 instead of %3"_s.arg(
                     text, Exactly(TextToNumber(text)), Exactly(expected))));
    }
    // The texts must reach numbers often enough to mean something.
    QVERIFY(nonZero > 20000 / 4);
}

// Both sides come from TextToNumber, so this shows only that the width makes no difference. That
// the half-width reading is right is the business of the test before it.
void NumberConversionsTest::fullWidthFormsReadAsTheirHalfWidthOnes() {
    QRandomGenerator random(8);
    int changed = 0;
    for (int i = 0; i < 20000; ++i) {
        const QString text = RandomHalfWidthText(random);
        const QString typed = WithFullWidthForms(text, random);
        // A text may come back unchanged, for instance an empty one; such a text compares equal
        // trivially, so more than half must differ for the run to count.
        changed += typed != text;
        QVERIFY2(Exactly(TextToNumber(typed)) == Exactly(TextToNumber(text)),
                 qPrintable(u"「%1」 reads as %2, 「%3」 as %4"_s.arg(
                     typed, Exactly(TextToNumber(typed)), text, Exactly(TextToNumber(text)))));
    }
    QVERIFY(changed > 20000 / 2);
}

// The value of a row is mantissa times ten to the exponent: 15247 and -2 make 152.47. The last
// column says whether the nearest double, written at 15 digits, gives the same text.
void NumberConversionsTest::generalText_data() {
    QTest::addColumn<qint64>("mantissa");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("isADouble");

    QTest::newRow("zero") << qint64(0) << 0 << u"0"_s << true;
    QTest::newRow("a zero at any exponent") << qint64(0) << -400 << u"0"_s << true;
    QTest::newRow("a height") << qint64(15247) << -2 << u"152.47"_s << true;
    QTest::newRow("a score") << qint64(100) << 0 << u"100"_s << true;
    QTest::newRow("below zero") << qint64(-35) << -1 << u"-3.5"_s << true;
    QTest::newRow("a tenth") << qint64(1) << -1 << u"0.1"_s << true;
    // 15 at exponent -5 is 0.00015, with its first digit at the fourth decimal, still fixed. One
    // exponent lower the first digit moves to the fifth, and the form changes just as in
    // FormatNumber.
    QTest::newRow("the last fixed exponent below") << qint64(15) << -5 << u"0.00015"_s << true;
    QTest::newRow("the first exponent below") << qint64(15) << -6 << u"1.5E-05"_s << true;
    QTest::newRow("fifteen places") << qint64(123456789012345) << 0 << u"123456789012345"_s << true;
    QTest::newRow("sixteen places") << qint64(1) << 15 << u"1E+15"_s << true;
    QTest::newRow("1e300") << qint64(1) << 300 << u"1E+300"_s << true;
    QTest::newRow("-1e-300") << qint64(-1) << -300 << u"-1E-300"_s << true;
    QTest::newRow("a subnormal double's decimal")
        << qint64(247032822920623) << -337 << u"2.47032822920623E-323"_s << true;
    QTest::newRow("fifteen digits, negative")
        << qint64(-123456789012345) << -308 << u"-1.23456789012345E-294"_s << true;
    // 2.5e-323 lies between two doubles, 2.47e-323 and 2.96e-323.
    QTest::newRow("a decimal among the subnormal doubles")
        << qint64(25) << -324 << u"2.5E-323"_s << false;
}

// A 15-digit decimal is written as FormatNumber writes its double, and
// where no double holds it, the decimal itself.
void NumberConversionsTest::generalText() {
    QFETCH(qint64, mantissa);
    QFETCH(int, exponent);
    QFETCH(QString, expected);
    QFETCH(bool, isADouble);
    const ShownDecimal decimal{mantissa, exponent};
    QCOMPARE(GeneralText(decimal), expected);
    // Width3 may put spaces in front, which GeneralText does not, so they are trimmed before
    // comparing.
    const QString viaDouble = FormatNumber(NearestDouble(decimal), NumberPattern::Width3).trimmed();
    // Compares with the flag instead of demanding equality, so the row marked false must really
    // differ. If it did not, it would no longer show why the decimal is written without going
    // through a double.
    QCOMPARE(viaDouble == expected, isADouble);
}

// The conversions need no event loop and no window, so the test's main creates no application
// object.
QTEST_APPLESS_MAIN(NumberConversionsTest)
#include "tst_numberconversions.moc"
