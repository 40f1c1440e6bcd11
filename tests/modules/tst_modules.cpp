/*
 * Checks that the libraries behind workbooks and SVG drawings are absent from the process until
 * something needs them, and that printing works through its module. What is loaded is read from
 * the process's own memory map, so this runs on Linux only. A loaded library is expected to stay,
 * which makes the order of slots and table rows part of the test: the started window has to be
 * looked at before any workbook is read.
 */
#include "fakeplatform.h"
#include "groupsourcereading.h"
#include "localfilesystem.h"
#include "mainwindow.h"
#include "printer.h"
#include "recordingchoosers.h"
#include "surfaceimage.h"
#include "surfacesvg.h"
#include "tempprogramfolder.h"
#include "wholeoutput.h"

#include <memory>
#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The libraries only a workbook or an SVG drawing needs.
const QRegularExpression kLaterLibraries(u"/lib(quazip[^/]*|Qt6Core5Compat|bz2|Qt6Svg)\\.so"_s);

// Gives each name without lib in front and .so behind, so /usr/lib/libbz2.so.1 counts as bz2. A
// library is mapped in several pieces and appears on several lines, hence the check for repeats.
// When the map cannot be read, the text returned in place of names makes the test for an empty
// list fail instead of pass.
QStringList MappedLaterLibraries() {
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        return {u"/proc/self/maps unreadable"_s};
    QStringList found;
    const QString text = QString::fromUtf8(maps.readAll());
    for (auto match = kLaterLibraries.globalMatch(text); match.hasNext();) {
        const QString name = match.next().captured(1);
        if (!found.contains(name))
            found.append(name);
    }
    return found;
}

// Compares whole names: quazip alone would not find quazip1-qt6.
bool Mapped(const QString& name) {
    return MappedLaterLibraries().contains(name);
}

} // namespace

// Run beside the program, built or installed: the modules are found where
// the program finds them.
class ModulesTest : public QObject {
    Q_OBJECT

private slots:
    void startedWindowMapsNone();
    void firstUseLoads_data();
    void firstUseLoads();
    void printsThroughItsModule();
    void printDialogRunsFromItsModule();
};

void ModulesTest::startedWindowMapsNone() {
    TempProgramFolder folder;
    LocalFileSystem fileSystem;
    FakePlatform platform(folder.path(), fileSystem);
    auto window = std::make_unique<MainWindow>(platform.services);
    window->show();
    // Waits until the window is really on the screen, so that libraries loaded while it first
    // appears are seen too.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(MappedLaterLibraries(), QStringList());
}

// The ods row depends on the xlsx row before it: it expects bz2 to be there already, so run by
// itself it fails at its first check.
void ModulesTest::firstUseLoads_data() {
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

void ModulesTest::firstUseLoads() {
    QFETCH(QString, workbook);
    QFETCH(QString, library);
    QFETCH(QString, firstGroup);
    QFETCH(bool, firstUse);
    // Looks before the use, and the last line looks after it. Only both together show that the use
    // did the loading.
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
    QVERIFY(Mapped(library));
}

// Qt's print support is linked into the tests themselves, so only what the
// module does is seen here: the printer it makes, offered as set up, prints.
void ModulesTest::printsThroughItsModule() {
    TempProgramFolder folder;
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    const std::unique_ptr<Printer> printer = NewPrinter(layout, u"ワークシート"_s);
    QVERIFY(printer);
    RecordingPrinterChooser chooser;
    // Has to be set before choose, which passes the chooser's path on to the printer.
    chooser.pdfPath = folder.path() + u"/printed.pdf"_s;
    QVERIFY(printer->choose(chooser));
    QVERIFY(chooser.offeredLayout.isEquivalentTo(layout));
    QCOMPARE(printer->docName(), u"ワークシート"_s);
    QCOMPARE(printer->pdfPath(), chooser.pdfPath);
    QVERIFY(PrintPages(*printer, [](QPainter& painter) { painter.drawRect(10, 10, 100, 100); }));
    QFile printed(chooser.pdfPath);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    // A PDF file begins with these five characters, so an empty or broken output is noticed.
    QVERIFY(printed.read(5) == "%PDF-");
}

// The desktop's print dialog is the module's too; cancelled, nothing prints.
void ModulesTest::printDialogRunsFromItsModule() {
    QString shown;
    // RunPrintDialog does not return while its dialog is open, so the answer is queued beforehand
    // and runs in the dialog's own event loop. Without it the test would wait for a user. If no
    // dialog opens, shown stays empty and the last comparison fails.
    QTimer::singleShot(0, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            shown = dialog->objectName();
            static_cast<QDialog*>(dialog)->reject();
        }
    });
    QPrinter printer;
    QVERIFY(!RunPrintDialog(printer));
    QCOMPARE(shown, u"PrintDialog"_s);
}

// Windows and dialogs need a QApplication, which this macro creates when the test is linked with
// Qt Widgets.
QTEST_MAIN(ModulesTest)
#include "tst_modules.moc"
