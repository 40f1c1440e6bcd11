#include "applicationicon.h"
#include "iconsizes.h"

#include <QFile>
#include <QGuiApplication>
#include <QTest>

// Its own program: once any picture is decoded by a plugin (the hints JPEG),
// the plugins stay loaded for the rest of the process.
class IconLoadingTest : public QObject {
    Q_OBJECT

private slots:
    void iconLoadsNoImagePlugin();
};

void IconLoadingTest::iconLoadsNoImagePlugin() {
    const QIcon icon = ApplicationIcon();
    for (const int size : kWindowIconSizes)
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));

    // Qt's own PNG reader is built in; a plugin mapped into the process means
    // something asked every image plugin whether it reads the icon.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY2(!mapped.contains("/imageformats/"),
             mapped.mid(mapped.indexOf("/imageformats/") - 60, 120).constData());
}

QTEST_MAIN(IconLoadingTest)
#include "tst_iconloading.moc"
