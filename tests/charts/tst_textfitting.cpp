/*
 * Checks that text is cut only between whole characters, first in WholeCharacters alone and then
 * in the cuts FitText makes. The first test compares with beginnings written out by hand. The
 * second narrows the limit step by step and passes each shortened text back through
 * WholeCharacters, so it relies on what the first one proves.
 */
#include "textfitting.h"
#include "textinkquery.h"

#include <QTest>

using namespace Qt::StringLiterals;

// A cut text keeps whole characters: a character outside the BMP is two
// UTF-16 units, and a letter with a combining mark reads as one character.
class TextFittingTest : public QObject {
    Q_OBJECT

private slots:
    void wholeCharactersNeverSplitOne_data();
    void wholeCharactersNeverSplitOne();
    void aCutHeadingKeepsWholeCharacters_data();
    void aCutHeadingKeepsWholeCharacters();
};

void TextFittingTest::wholeCharactersNeverSplitOne_data() {
    QTest::addColumn<QString>("text");
    // Lengths count UTF-16 units, so a length of 1 falls inside 𠮷 and nothing is kept.
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<QString>("kept");

    QTest::newRow("plain text, cut where asked") << u"身長の記録"_s << qsizetype(2) << u"身長"_s;
    QTest::newRow("inside 𠮷: before it") << u"𠮷野家"_s << qsizetype(1) << QString();
    QTest::newRow("after 𠮷: it stays") << u"𠮷野家"_s << qsizetype(2) << u"𠮷"_s;
    // The second unit is the second か and its mark is the third, so a cut after two units would
    // strip the mark; the whole letter goes instead.
    QTest::newRow("between か and its voicing mark: before か")
        << u"かか\u3099く"_s << qsizetype(2) << u"か"_s;
    QTest::newRow("between e and its acute: before e")
        << u"caf\u0065\u0301 latte"_s << qsizetype(4) << u"caf"_s;
    QTest::newRow("after the mark: the letter stays")
        << u"caf\u0065\u0301 latte"_s << qsizetype(5) << u"caf\u0065\u0301"_s;
    QTest::newRow("longer than the text: all of it") << u"𠮷"_s << qsizetype(5) << u"𠮷"_s;
    QTest::newRow("nothing asked") << u"𠮷"_s << qsizetype(0) << QString();
}

void TextFittingTest::wholeCharactersNeverSplitOne() {
    QFETCH(QString, text);
    QFETCH(qsizetype, length);
    QFETCH(QString, kept);
    QCOMPARE(WholeCharacters(text, length), kept);
}

void TextFittingTest::aCutHeadingKeepsWholeCharacters_data() {
    QTest::addColumn<QString>("text");

    QTest::newRow("characters outside the BMP") << u"𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷"_s;
    QTest::newRow("letters with combining marks")
        << u"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"
           u"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"_s;
    QTest::newRow("kana with voicing marks")
        << u"か\u3099き\u3099く\u3099け\u3099こ\u3099か\u3099き\u3099く\u3099け\u3099こ\u3099"
           u"か\u3099き\u3099く\u3099"_s;
}

// Cut to every width from a few characters up: each cut is text's beginning
// that WholeCharacters keeps, with 「…」 after it, and ends before the limit.
void TextFittingTest::aCutHeadingKeepsWholeCharacters() {
    QFETCH(QString, text);
    TextInkQuery query;
    // The right end at full width: every limit tried is short of it, so the text must be condensed
    // or cut.
    const double whole = query.ink(text, 12).right();
    int cuts = 0;
    for (double right = 20; right < whole; right += 3) {
        const auto fitted = FitText(query, text, {}, 12, right, Overflow::CondenseThenCut);
        QVERIFY(fitted);
        // Condensing alone made room at this limit, so there is no cut to check.
        if (fitted->text == text)
            continue;
        QVERIFY2(fitted->text.endsWith(u"…"_s), qPrintable(fitted->text));
        // 「…」 is a single UTF-16 unit, so chopping one unit leaves just the kept beginning.
        const QString kept = fitted->text.chopped(1);
        // Had the cut split a character, WholeCharacters would give back less than kept.
        QCOMPARE(WholeCharacters(text, kept.size()), kept);
        QVERIFY(fitted->ink.isEmpty() || fitted->ink.right() <= right);
        ++cuts;
    }
    // Without this, a text that condensing always saved would pass with no cut ever checked.
    QVERIFY2(cuts > 3, "the widths tried cut the text too seldom to tell");
}

QTEST_MAIN(TextFittingTest)
#include "tst_textfitting.moc"
