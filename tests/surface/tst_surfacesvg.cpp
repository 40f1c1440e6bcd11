#include "surfaceimage.h"
#include "surfacelook.h"
#include "surfacesvg.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

const QColor kBackground = kSurfaceBackground;
const QColor kLine(0x03, 0x00, 0x00);
const QColor kOrange(0xFF, 0x80, 0x00);

QByteArray Svg(const SurfaceImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!WriteSurfaceSvg(picture, buffer, u"度数分布表"_s))
        return {};
    return bytes;
}

// A <text> as a reader of the file finds it: its words, and the horizontal
// scale of the group it stands in (1 without one).
struct ReadText {
    QString words;
    double scale = 1;
};

QList<ReadText> TextsOf(const QByteArray& svg, QString* error) {
    QList<ReadText> texts;
    QList<double> scales{1};
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            double scale = scales.last();
            const QString transform = reader.attributes().value(u"transform"_s).toString();
            if (transform.startsWith(u"matrix("_s))
                scale = transform.mid(7).section(u',', 0, 0).toDouble();
            scales.append(scale);
            if (reader.name() == u"text"_s)
                texts.append({reader.readElementText(), scale});
        }
        if (reader.isEndElement() || (reader.isStartElement() && reader.name() == u"text"_s))
            scales.removeLast();
    }
    if (reader.hasError())
        *error = reader.errorString();
    return texts;
}

QImage Rendered(const QByteArray& svg, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace

class SurfaceSvgTest : public QObject {
    Q_OBJECT

private slots:
    void textsStayWords_data();
    void textsStayWords();
    void pageIsTheDrawingArea();
    void boxesAndLinesLandOnTheirPixels();
};

void SurfaceSvgTest::textsStayWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stretch");

    QTest::newRow("a heading") << u"累積相対度数"_s << 100;
    QTest::newRow("bounds with a full-width tilde") << u"140 ～ 145"_s << 100;
    QTest::newRow("marks of markup in a typed name") << u"<1組> & \"2組\""_s << 100;
    QTest::newRow("a character outside the BMP") << u"𠮷田"_s << 100;
    QTest::newRow("condensed") << u"1901年～1950年"_s << 70;
    // Wider than the picture as the face has it, inside it condensed.
    QTest::newRow("condensed to fit where it would not")
        << u"四捨五入しているため、相対度数の和が１にならない"_s << 60;
}

// Every text a <text> with its own words, so that a slide program shows it
// as text and lets it be edited; a condensed one in a group that condenses it.
void SurfaceSvgTest::textsStayWords() {
    QFETCH(QString, text);
    QFETCH(int, stretch);

    SurfaceImage picture(QSize(300, 80), kBackground, Qt::black, 12);
    picture.Clear();
    picture.SetFontSize(12);
    picture.SetTextPosition(4, 4);
    picture.DrawText(u"度数"_s);
    picture.SetTextStretch(stretch);
    picture.SetTextPosition(40, 30);
    picture.DrawText(text);
    picture.SetTextStretch(100);

    QString error;
    const QList<ReadText> texts = TextsOf(Svg(picture), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The writer gives each run of one script a <text> of its own.
    QVERIFY(texts.size() >= 2);
    QCOMPARE(texts[0].words, u"度数"_s);
    QCOMPARE(texts[0].scale, 1.0);
    QString words;
    for (qsizetype i = 1; i < texts.size(); ++i) {
        words += texts[i].words;
        QCOMPARE(texts[i].scale, stretch / 100.0);
    }
    QCOMPARE(words, text);
}

void SurfaceSvgTest::pageIsTheDrawingArea() {
    const SurfaceImage picture(QSize(501, 621), kBackground, Qt::black, 12);
    QXmlStreamReader reader(Svg(picture));
    QVERIFY(reader.readNextStartElement());
    QCOMPARE(reader.name(), u"svg"_s);
    QCOMPARE(reader.attributes().value(u"viewBox"_s), u"0 0 501 621"_s);
    // At the screen's size: 501 px at 96 dpi.
    const QString width = reader.attributes().value(u"width"_s).toString();
    QVERIFY2(width.endsWith(u"mm"_s) &&
                 std::abs(width.chopped(2).toDouble() - 501 * 25.4 / 96) < 0.01,
             qPrintable(width));
}

// Read back by an SVG renderer, the boxes and the level lines cover the
// pixels they cover on the screen, in their colours.
void SurfaceSvgTest::boxesAndLinesLandOnTheirPixels() {
    SurfaceImage picture(QSize(120, 90), kBackground, Qt::black, 12);
    picture.Clear();
    picture.SetForeColor(kOrange);
    picture.FillBox(10, 80, 20, -50);
    picture.FillBox(40, 20, 0, 60);
    picture.SetForeColor(kBackground);
    picture.FillBox(60, 5, 30, 10);
    picture.DrawLine(5, 85, 110, 0, kLine);
    picture.DrawLine(100, 5, 0, 70, kLine);

    const QByteArray svg = Svg(picture);
    const QImage read = Rendered(svg, picture.areaSize());
    QVERIFY(!read.isNull());
    QCOMPARE(read, picture.image());
}

QTEST_MAIN(SurfaceSvgTest)
#include "tst_surfacesvg.moc"
