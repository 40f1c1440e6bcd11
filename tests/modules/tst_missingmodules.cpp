/*
 * Uses the workbook reader, the SVG writer and the printing code in a program that finds no
 * modules, and checks that each gives up in an orderly way. Workbooks and the SVG writer are
 * called directly; saving a picture and printing go through a fake platform, whose choosers are
 * given their answers beforehand and whose message box records what the user would be told.
 */
#include "datafile.h"
#include "fakeplatform.h"
#include "groupsourcereading.h"
#include "localfilesystem.h"
#include "pictureexport.h"
#include "surfaceimage.h"
#include "surfacesvg.h"
#include "tempprogramfolder.h"
#include "worksheetexport.h"

#include <QBuffer>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

// Built with nowhere to find its modules, as a program would run whose
// package lost them: each use that needs one refuses with the message of its
// own failure, and nothing is written.
class MissingModulesTest : public QObject {
    Q_OBJECT

private slots:
    void workbookIsRefusedAsUnreadable_data();
    void workbookIsRefusedAsUnreadable();
    void svgPictureIsNotSaved();
    void printingTellsItFailed();
};

void MissingModulesTest::workbookIsRefusedAsUnreadable_data() {
    QTest::addColumn<QString>("workbook");
    QTest::newRow("xlsx") << u"records.xlsx"_s;
    QTest::newRow("ods") << u"records.ods"_s;
}

void MissingModulesTest::workbookIsRefusedAsUnreadable() {
    QFETCH(QString, workbook);
    const LocalFileSystem fileSystem;
    const GroupSourceRead read =
        ReadGroupSource(QStringLiteral(DOSUBUNPU_GROUP_FIXTURES "/") + workbook, fileSystem);
    QVERIFY(read.groups.isEmpty());
    // The refusal is the one for an unreadable file, so the user is not told of a missing module.
    QCOMPARE(read.message, DataFileMessages::Unreadable(workbook));
}

void MissingModulesTest::svgPictureIsNotSaved() {
    SurfaceImage picture(QSize(40, 30), Qt::white, Qt::black, 12);
    picture.FillBox(5, 5, 10, 10);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The writer has to report the failure itself and leave the device empty, since the save below
    // relies on more than a message.
    QVERIFY(!WriteSurfaceSvg(picture, buffer, u"図"_s));
    QVERIFY(bytes.isEmpty());

    TempProgramFolder folder;
    LocalFileSystem fileSystem;
    FakePlatform platform(folder.path(), fileSystem);
    // Path and type are both set before the call, as the fake chooser answers from them without
    // showing a dialog.
    platform.savePathChooser.answer = folder.path() + u"/表.svg"_s;
    platform.savePathChooser.answerType = PictureFileType::Svg;
    SaveNamedPicture(picture, u"度数分布表"_s, platform.services);
    QVERIFY(!QFileInfo::exists(platform.savePathChooser.answer));
    // Compares the whole list, so a second message would fail the test as well.
    QCOMPARE(platform.messageBox.messages, (QList<RecordingMessageBox::Message>{
                                               {u"図を保存できませんでした。"_s, u"お知らせ"_s}}));
}

void MissingModulesTest::printingTellsItFailed() {
    TempProgramFolder folder;
    LocalFileSystem fileSystem;
    FakePlatform platform(folder.path(), fileSystem);
    platform.printerChooser.pdfPath = folder.path() + u"/印刷.pdf"_s;
    PrintWorksheet({}, u"ワークシート"_s, platform.services);
    // Printing has to fail before the user is asked for a printer: a choice that could not be
    // carried out would be wasted.
    QCOMPARE(platform.printerChooser.asked, 0);
    QVERIFY(!QFileInfo::exists(platform.printerChooser.pdfPath));
    QCOMPARE(platform.messageBox.messages,
             (QList<RecordingMessageBox::Message>{{u"印刷できませんでした。"_s, u"お知らせ"_s}}));
}

QTEST_MAIN(MissingModulesTest)
#include "tst_missingmodules.moc"
