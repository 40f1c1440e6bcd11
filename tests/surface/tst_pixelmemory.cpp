/*
 * Checks that an image from ImageInMappedMemory has the size, format and line length of an
 * ordinary QImage, takes a fill and painting up to its last pixel, and parts from its copies when
 * written to. The data function gives the sizes and formats, and the test runs once for each row
 * with a plain QImage beside it as the measure.
 */
#include "pixelmemory.h"
#include "surfacelook.h"

#include <QColor>
#include <QPainter>
#include <QTest>

class PixelMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void imageBehavesAsAnyImage_data();
    void imageBehavesAsAnyImage();
};

void PixelMemoryTest::imageBehavesAsAnyImage_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QImage::Format>("format");

    QTest::newRow("table surface") << kTableSurfaceLook.areaSize << QImage::Format_RGB32;
    QTest::newRow("histogram surface") << kHistogramSurfaceLook.areaSize << QImage::Format_RGB32;
    QTest::newRow("histogram at ratio 2") << QSize(1002, 1242) << QImage::Format_RGB32;
    QTest::newRow("table saved at 3x") << QSize(975, 1863) << QImage::Format_RGB32;
    // 1001 pixels of three bytes make 3003 bytes, which QImage pads to 3004 because its lines
    // start on 32-bit boundaries.
    QTest::newRow("odd width in a packed format") << QSize(1001, 700) << QImage::Format_RGB888;
    QTest::newRow("too small to be worth a mapping") << QSize(10, 10) << QImage::Format_RGB32;
}

void PixelMemoryTest::imageBehavesAsAnyImage() {
    QFETCH(QSize, size);
    QFETCH(QImage::Format, format);
    const QImage reference(size, format);

    QImage image = ImageInMappedMemory(size.width(), size.height(), format);
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), format);
    QCOMPARE(image.bytesPerLine(), reference.bytesPerLine());

    const QColor yellow = kSurfaceBackground;
    image.fill(yellow);
    {
        QPainter painter(&image);
        // Only the last row turns blue, so the corner read below shows that the memory reaches the
        // end.
        painter.fillRect(QRect(0, size.height() - 1, size.width(), 1), Qt::blue);
    }
    QCOMPARE(image.pixelColor(0, 0), yellow);
    QCOMPARE(image.pixelColor(size.width() - 1, size.height() - 1), QColor(Qt::blue));

    // Shared like any image: changing one copy leaves the other as it was.
    const QImage copy = image;
    image.setPixelColor(0, 0, Qt::red);
    QCOMPARE(copy.pixelColor(0, 0), yellow);
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
}

QTEST_GUILESS_MAIN(PixelMemoryTest)
#include "tst_pixelmemory.moc"
