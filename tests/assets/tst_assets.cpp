#include "applicationicon.h"
#include "iconpainting.h"
#include "iconsizes.h"

#include <algorithm>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The start-of-frame markers of a JPEG stream up to its first scan: C0 for
// baseline, C2 for progressive and so on.
QList<int> FrameMarkers(const QByteArray& jpeg) {
    QList<int> markers;
    qsizetype at = 2; // after the start-of-image marker
    while (at + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[at]) == 0xFF) {
        const int marker = static_cast<unsigned char>(jpeg[at + 1]);
        if (marker == 0xDA) // start of scan: no frame header follows
            break;
        const int length = (static_cast<unsigned char>(jpeg[at + 2]) << 8) |
                           static_cast<unsigned char>(jpeg[at + 3]);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            markers.append(marker);
        at += 2 + length;
    }
    return markers;
}

} // namespace

// What the executable carries inside itself: read from the resources, never
// from a file beside the program.
class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void hintsPictureIsABaselineJpegOfItsOwnSize();
    void iconHasEverySize_data();
    void iconHasEverySize();
    void iconIsTheInstalledOne_data();
    void iconIsTheInstalledOne();
};

void AssetsTest::hintsPictureIsABaselineJpegOfItsOwnSize() {
    const QString path = u":/hintspicture.jpg"_s;
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage picture = reader.read();
    QVERIFY2(!picture.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(picture.size(), QSize(661, 479));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(FrameMarkers(file.readAll()), QList<int>{0xC0});
}

void AssetsTest::iconHasEverySize_data() {
    QTest::addColumn<int>("size");
    // What title bars, task bars and window switchers show, at a density of 1.
    for (const int size : {16, 32, 48, 64})
        QTest::addRow("%d pixels", size) << size;
}

void AssetsTest::iconHasEverySize() {
    QFETCH(int, size);
    const QIcon icon = ApplicationIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));

    // Drawn at this size, not scaled from another: a white client area under
    // a cyan title bar.
    const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
    QCOMPARE(image.size(), QSize(size, size));
    QCOMPARE(image.pixelColor(size / 2, size * 2 / 3), QColor(Qt::white));
    QCOMPARE(image.pixelColor(size / 4, size * 5 / 32), QColor(Qt::cyan));
}

void AssetsTest::iconIsTheInstalledOne_data() {
    QTest::addColumn<int>("size");
    for (const int size : kIconSizes)
        QTest::addRow("%d pixels", size) << size;
}

// The window's icon is painted and the desktop's read from the files, which
// the same painting wrote: both are one picture, pixel for pixel.
void AssetsTest::iconIsTheInstalledOne() {
    QFETCH(int, size);
    QImageReader reader(QStringLiteral(DOSUBUNPU_ICON_FOLDER "/dosubunpu-%1.png").arg(size));
    const QImage installed = reader.read();
    QVERIFY2(!installed.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(PaintApplicationIcon(size), installed);

    if (std::ranges::find(kWindowIconSizes, size) == std::ranges::end(kWindowIconSizes))
        return;
    const QImage shown = ApplicationIcon().pixmap(QSize(size, size), 1.0).toImage();
    QCOMPARE(shown, QPixmap::fromImage(installed).toImage());
}

QTEST_MAIN(AssetsTest)
#include "tst_assets.moc"
