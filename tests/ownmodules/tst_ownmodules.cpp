/*
 * Checks that the libraries for workbooks and SVG drawings are loaded on first use and not at
 * program start. The evidence is the process's own memory map, searched for their file names. The
 * order of the tests and of the rows matters, because what one step loads the next finds loaded:
 * first a bare window, then an xlsx workbook, an ods workbook and an SVG drawing.
 */
#include "fakeplatform.h"
#include "groupsourcereading.h"
#include "localfilesystem.h"
#include "mainwindow.h"
#include "surfaceimage.h"
#include "surfacesvg.h"
#include "tempprogramfolder.h"

#include <memory>
#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The libraries only a workbook or an SVG drawing needs.
const QRegularExpression kLaterLibraries(u"/lib(quazip[^/]*|Qt6Core5Compat|bz2|Qt6Svg)\\.so"_s);

// Gives the names without "lib" in front and ".so" behind, as in "bz2". An unreadable map gives a
// line of text instead of an empty list, so the test of the started window fails rather than
// passes.
QStringList MappedLaterLibraries() {
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        return {u"/proc/self/maps unreadable"_s};
    QStringList found;
    const QString text = QString::fromUtf8(maps.readAll());
    for (auto match = kLaterLibraries.globalMatch(text); match.hasNext();) {
        const QString name = match.next().captured(1);
        // A library is mapped in several pieces, each with a line of its own, so its name comes up
        // repeatedly.
        if (!found.contains(name))
            found.append(name);
    }
    return found;
}

bool Mapped(const QString& name) {
    return MappedLaterLibraries().contains(name);
}

} // namespace

// Run beside the program, built or installed: the modules are found where
// the program finds them.
class OwnModulesTest : public QObject {
    Q_OBJECT

private slots:
    // Has to stay the first test: after firstUseLoads the libraries would be mapped already.
    void startedWindowMapsNone();
    void firstUseLoads_data();
    void firstUseLoads();
};

void OwnModulesTest::startedWindowMapsNone() {
    TempProgramFolder folder;
    LocalFileSystem fileSystem;
    FakePlatform platform(folder.path(), fileSystem);
    auto window = std::make_unique<MainWindow>(platform.services);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(MappedLaterLibraries(), QStringList());
}

void OwnModulesTest::firstUseLoads_data() {
    QTest::addColumn<QString>("workbook");
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("firstGroup");
    QTest::addColumn<bool>("firstUse");
    // In this order: the first workbook loads the zip libraries, the second
    // finds them loaded.
    QTest::newRow("xlsx workbook") << u"records.xlsx"_s << u"quazip1-qt6"_s << u"1組"_s << true;
    QTest::newRow("ods workbook") << u"records.ods"_s << u"bz2"_s << u"1組"_s << false;
    QTest::newRow("svg drawing") << QString() << u"Qt6Svg"_s << QString() << true;
}

void OwnModulesTest::firstUseLoads() {
    QFETCH(QString, workbook);
    QFETCH(QString, library);
    QFETCH(QString, firstGroup);
    QFETCH(bool, firstUse);
    // Checks the state before the use, so a library loaded too early fails here. An empty workbook
    // name selects the drawing below.
    QCOMPARE(Mapped(library), !firstUse);
    if (!workbook.isEmpty()) {
        const LocalFileSystem fileSystem;
        const GroupSourceRead read =
            ReadGroupSource(QStringLiteral(DOSUBUNPU_GROUP_FIXTURES "/") + workbook, fileSystem);
        QVERIFY2(!read.groups.isEmpty(), qPrintable(read.message));
        QCOMPARE(read.groups.first().name, firstGroup);
    } else {
        SurfaceImage picture(QSize(40, 30), Qt::white, Qt::black, 12);
        picture.FillBox(5, 5, 10, 10);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(WriteSurfaceSvg(picture, buffer, u"図"_s));
        QVERIFY(bytes.contains("<svg"));
        QVERIFY(bytes.contains("<title>図</title>"));
    }
    // The same question after the use. The ods row was true before as well, so there it shows only
    // that the library is still mapped.
    QVERIFY(Mapped(library));
}

QTEST_MAIN(OwnModulesTest)
#include "tst_ownmodules.moc"
