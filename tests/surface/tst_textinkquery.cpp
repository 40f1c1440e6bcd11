/*
 * Compares the ink rows and ascents that TextInkQuery gives at several pixel ratios with those of
 * Qt's font metrics for a face matched at the same resolution. Each query under test comes from a
 * layout query through atPixelRatio, and MatchedFace supplies the measure. The last test asks
 * ScaledGlyphRows directly, to see which texts it answers for and which it declines.
 */
#include "imageresolution.h"
#include "japanesefont.h"
#include "scaledglyphrows.h"
#include "textinkquery.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One pixel is enough, because font metrics take only the resolution from the device and nothing
// is painted on it.
QImage DeviceAt(int dotsPerInch) {
    QImage device(1, 1, QImage::Format_RGB32);
    SetDotsPerInch(device, dotsPerInch);
    return device;
}

// The face as Qt itself matches it at that size and resolution.
QFontMetricsF MatchedFace(double points, double pixelRatio) {
    QFont font = JapaneseGothicFont(points);
    SetJapaneseGothicStretch(font, 100);
    // The ratio becomes a resolution. With 96 dots per inch for the layout, a ratio of 1.5 gives
    // 144, at which 17.5 points are 17.5 * 144 / 72 = 35 pixels.
    const QImage device = DeviceAt(qRound(kLayoutDotsPerInch * pixelRatio));
    return QFontMetricsF(font, &device);
}

GlyphRows MatchedRows(const QString& text, double points, double pixelRatio) {
    // The box is measured from the baseline with y growing downwards, so ink above the baseline
    // has a negative top. Only the vertical extent is kept.
    const QRectF box = MatchedFace(points, pixelRatio).tightBoundingRect(text);
    return {box.top(), box.bottom()};
}

constexpr double kPixelRatios[] = {1, 1.25, 1.5, 2, 3};

} // namespace

class TextInkQueryTest : public QObject {
    Q_OBJECT

private slots:
    void rowsAtEveryRatioAreTheMatchedFacesRows_data();
    void rowsAtEveryRatioAreTheMatchedFacesRows();
    void ascentAtEveryRatioIsTheMatchedFacesAscent();
    void copiesAnswerOnlyTextsLaidOutInOnePiece_data();
    void copiesAnswerOnlyTextsLaidOutInOnePiece();
};

void TextInkQueryTest::rowsAtEveryRatioAreTheMatchedFacesRows_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("a row's digits, point and wave dash") << u"0123456789.-～"_s;
    QTest::newRow("the total's heading") << u"合計"_s;
    QTest::newRow("the bound headings") << u"以上"_s;
    QTest::newRow("a bound heading of other strokes") << u"未満"_s;
    QTest::newRow("spaced, as a count is written") << u"  3"_s;
    QTest::newRow("letters below the baseline") << u"gjpqy"_s;
    QTest::newRow("marks above it only") << u"^'"_s;
    QTest::newRow("kanji and kana") << u"年ごとの気温"_s;
    // Qt joins the pieces of these by their heights: the copies must not
    // answer for them, and the answer is still Qt's.
    QTest::newRow("kanji before a descender") << u"体重(kg)"_s;
    QTest::newRow("kana before a descender") << u"あg"_s;
    QTest::newRow("a letter and its combining accent") << u"A\u0301"_s;
    QTest::newRow("right to left") << u"اب"_s;
}

void TextInkQueryTest::rowsAtEveryRatioAreTheMatchedFacesRows() {
    QFETCH(QString, text);
    TextInkQuery layout;
    for (const double ratio : kPixelRatios) {
        TextInkQuery query = layout.atPixelRatio(ratio);
        // Every half point the table tries, and the sizes of the headings.
        for (double points = 4; points <= 18; points += 0.5) {
            // Halves are exact in binary, so the loop ends on 18 itself after 29 sizes. The same
            // query answers them all, so an answer left over from an earlier size would show here.
            const GlyphRows rows = query.deviceRows(text, points);
            const GlyphRows matched = MatchedRows(text, points, ratio);
            QVERIFY2(rows == matched,
                     qPrintable(u"%1 pt at %2: %3 to %4, matched %5 to %6"_s.arg(points)
                                    .arg(ratio)
                                    .arg(rows.top)
                                    .arg(rows.bottom)
                                    .arg(matched.top)
                                    .arg(matched.bottom)));
        }
    }
}

void TextInkQueryTest::ascentAtEveryRatioIsTheMatchedFacesAscent() {
    TextInkQuery layout;
    for (const double ratio : kPixelRatios) {
        TextInkQuery query = layout.atPixelRatio(ratio);
        for (double points = 4; points <= 36; points += 0.25) {
            const double matched = MatchedFace(points, ratio).ascent();
            // Compared with == and no tolerance: a difference in the last digit already fails.
            QVERIFY2(query.deviceAscent(points) == matched,
                     qPrintable(u"%1 pt at %2: %3, matched %4"_s.arg(points)
                                    .arg(ratio)
                                    .arg(query.deviceAscent(points))
                                    .arg(matched)));
        }
    }
    // QFont takes only point sizes above zero, so there is no matched face to compare with and the
    // expected ascent is written out.
    QCOMPARE(layout.deviceAscent(0), 0.0);
}

void TextInkQueryTest::copiesAnswerOnlyTextsLaidOutInOnePiece_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("answered");
    // Digits, spaces and the wave dash belong to no single script in Unicode, so they can stay
    // together in one piece.
    QTest::newRow("digits") << u"140 ～ 145"_s << true;
    QTest::newRow("kanji") << u"合計"_s << true;
    QTest::newRow("latin") << u"gjpqy"_s << true;
    // From here on no answer may come. Han, kana and Latin are separate scripts, which Qt shapes
    // in separate pieces, and the last row has no text at all.
    QTest::newRow("kanji then latin") << u"上g"_s << false;
    QTest::newRow("kanji then kana") << u"年ごと"_s << false;
    QTest::newRow("combining accent") << u"A\u0301"_s << false;
    QTest::newRow("right to left") << u"اب"_s << false;
    QTest::newRow("tab") << u"1\t2"_s << false;
    QTest::newRow("nothing") << QString() << false;
}

void TextInkQueryTest::copiesAnswerOnlyTextsLaidOutInOnePiece() {
    QFETCH(QString, text);
    QFETCH(bool, answered);
    QFont font = JapaneseGothicFont(17.5);
    SetJapaneseGothicStretch(font, 100);
    const QImage layoutDevice = DeviceAt(kLayoutDotsPerInch);
    ScaledGlyphRows scaled;
    // Font and device describe the face at the layout's resolution, where 17.5 points are about
    // 23.3 pixels; the last argument asks for the rows at 35 pixels.
    const auto rows = scaled.rows(font, layoutDevice, text, 35);
    // An empty optional is how a text is declined, so this checks both directions: no answer where
    // none is due, and one where it is.
    QCOMPARE(rows.has_value(), answered);
    if (rows) {
        // 17.5 points at 1.5 x are 35 pixels.
        QCOMPARE(*rows, MatchedRows(text, 17.5, 1.5));
        // Ink that rises above the baseline has a negative top, so two rows that agreed only in
        // being zero would not pass.
        QVERIFY(rows->top < 0);
    }
}

QTEST_MAIN(TextInkQueryTest)
#include "tst_textinkquery.moc"
