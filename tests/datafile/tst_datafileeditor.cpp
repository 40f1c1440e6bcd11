#include "datafile.h"
#include "datafileeditor.h"
#include "fakeplatform.h"
#include "localfilesystem.h"
#include "memoryfilesystem.h"
#include "tempprogramfolder.h"
#include "xdgopener.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

// QtTest carries column values in a QVariant, so the type must be declared as a metatype for
// addColumn and QFETCH to take it.
Q_DECLARE_METATYPE(FileSystem::CreateResult)

namespace {

// What stands at 1.txt that an editor cannot show.
enum class InTheWay { Folder, Pipe, LinkToDevice, DanglingLink };

} // namespace
// The macro specialises a Qt template and has to stand at global scope, which is why the unnamed
// namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(InTheWay)

namespace {

// A modification time well in the past, so that any rewrite shows.
QDateTime OldTime() {
    // Whole seconds survive file systems with coarse time stamps. QDateTime compares instants, so
    // lastModified() may answer in local time and still equal this UTC value.
    return QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
}

// Gives false when the file cannot be opened or its time cannot be set, so callers wrap it in
// QVERIFY.
bool SetModificationTime(const QString& path, const QDateTime& time) {
    QFile file(path);
    // ReadWrite keeps the contents; WriteOnly by itself would empty the file before its time is
    // set.
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(time, QFileDevice::FileModificationTime);
}

// An unopenable file and an empty one both give an empty array, so a caller that must tell them
// apart needs a second check, such as the modification time.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// QtTest finds the private slots through the meta-object and runs them; a slot ending in _data is
// no test but fills the table of rows for the slot it is named after.
class DataFileEditorTest : public QObject {
    Q_OBJECT

private slots:
    void missingFileIsCreatedEmptyBeforeItIsOpened();
    void existingFileIsOpenedUntouched_data();
    void existingFileIsOpenedUntouched();
    void secondClickCreatesNothingAndOpensAgain();
    void creationOutcomes_data();
    void creationOutcomes();
    void existingFileIsNeverCreated();
    void openerThatCannotStartIsReported();
    void desktopThatCannotOpenIsReportedWhenItEnds_data();
    void desktopThatCannotOpenIsReportedWhenItEnds();
    void xdgOpenWithoutAnEditorIsReported();
    void notAFileInTheWay_data();
    void notAFileInTheWay();
    void pathsFollowTheFolderText_data();
    void pathsFollowTheFolderText();
};

// The size is taken inside the opener's hook: a look at the disk afterwards could not tell a file
// made before the opening from one made after it.
void DataFileEditorTest::missingFileIsCreatedEmptyBeforeItIsOpened() {
    TempProgramFolder folder;
    LocalFileSystem fileSystem;
    FakePlatform platform(folder.path(), fileSystem);
    // -1 stays when the hook does not run or finds no regular file, so neither case can pass for
    // the expected size 0.
    qint64 sizeWhenOpened = -1;
    platform.desktopOpener.whileOpening = [&] {
        const QFileInfo info(folder.dataFilePath());
        sizeWhenOpened = info.isFile() ? info.size() : -1;
    };

    EditDataFile(platform.services);

    QCOMPARE(sizeWhenOpened, 0);
    QVERIFY(QFileInfo(folder.dataFilePath()).isFile());
    QCOMPARE(QFileInfo(folder.dataFilePath()).size(), 0);
    // A Call holds the file's path and then the folder. Comparing whole lists also rules out a
    // second opening.
    const QList<RecordingDesktopOpener::Call> expected{{folder.dataFilePath(), folder.path()}};
    QCOMPARE(platform.desktopOpener.calls, expected);
    QVERIFY(platform.messageBox.messages.isEmpty());
}

void DataFileEditorTest::existingFileIsOpenedUntouched_data() {
    QTest::addColumn<QByteArray>("bytes");

    // These header bytes are not valid UTF-8, so reading the text and writing it back as UTF-8
    // would change them and show.
    QTest::newRow("header and values")
        << QByteArray("\x94N(\x81\x8E) 1901(\x89\xF1)\r\n3.9\r\n6.8\r\n");
    // A file of length 0 exists all the same and must go down the same path as a full one.
    QTest::newRow("already empty") << QByteArray();
    QTest::newRow("no line end at the end") << QByteArray("x(a) y(b)\r\n1");
}

void DataFileEditorTest::existingFileIsOpenedUntouched() {
    QFETCH(QByteArray, bytes);
    TempProgramFolder folder;
    QVERIFY(folder.writeDataFile(bytes));
    // The time is set after the writing, which would otherwise renew it.
    QVERIFY(SetModificationTime(folder.dataFilePath(), OldTime()));
    LocalFileSystem fileSystem;
    FakePlatform platform(folder.path(), fileSystem);

    EditDataFile(platform.services);

    QCOMPARE(ReadAll(folder.dataFilePath()), bytes);
    QCOMPARE(QFileInfo(folder.dataFilePath()).lastModified(), OldTime());
    const QList<RecordingDesktopOpener::Call> expected{{folder.dataFilePath(), folder.path()}};
    QCOMPARE(platform.desktopOpener.calls, expected);
    QVERIFY(platform.messageBox.messages.isEmpty());
}

// The first call creates 1.txt and the second has to find it, with the pupil's line inside, and
// leave it alone.
void DataFileEditorTest::secondClickCreatesNothingAndOpensAgain() {
    TempProgramFolder folder;
    LocalFileSystem fileSystem;
    FakePlatform platform(folder.path(), fileSystem);

    EditDataFile(platform.services);
    // The pupil saves a line in the editor before clicking again.
    QVERIFY(folder.writeDataFile("x(a) y(b)\r\n"));
    // Winds the clock back after the pupil's own save, so that a change of time can come from the
    // second EditDataFile alone.
    QVERIFY(SetModificationTime(folder.dataFilePath(), OldTime()));
    EditDataFile(platform.services);

    QCOMPARE(ReadAll(folder.dataFilePath()), QByteArray("x(a) y(b)\r\n"));
    QCOMPARE(QFileInfo(folder.dataFilePath()).lastModified(), OldTime());
    // Two equal calls are expected: the second click asks the desktop again with the same path and
    // folder.
    const RecordingDesktopOpener::Call call{folder.dataFilePath(), folder.path()};
    const QList<RecordingDesktopOpener::Call> expected{call, call};
    QCOMPARE(platform.desktopOpener.calls, expected);
    QVERIFY(platform.messageBox.messages.isEmpty());
}

// Each row names the answer the creation is to give, whether the opener is then called, and the
// texts the pupil sees.
void DataFileEditorTest::creationOutcomes_data() {
    QTest::addColumn<FileSystem::CreateResult>("result");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("created") << FileSystem::CreateResult::Created << true << QStringList();
    // Someone else's file appeared in between: it is the pupil's, open it.
    QTest::newRow("appeared in between")
        << FileSystem::CreateResult::AlreadyExists << true << QStringList();
    QTest::newRow("cannot be created") << FileSystem::CreateResult::Failed << false
                                       << QStringList{DataFileMessages::kCannotCreate};
}

void DataFileEditorTest::creationOutcomes() {
    QFETCH(FileSystem::CreateResult, result);
    QFETCH(bool, opened);
    QFETCH(QStringList, messages);
    const QString folder = u"/school/dosubunpu"_s;
    const QString file = u"/school/dosubunpu/1.txt"_s;
    MemoryFileSystem fileSystem;
    fileSystem.addFolder(folder, true);
    // What another program does between the existence test and the creation.
    fileSystem.beforeAnswering = [&](const QString& call) {
        // The hook receives a call as text, the method and then the path. It acts at the creation
        // of 1.txt alone, so the existence test before it still finds nothing.
        if (call != u"createEmptyFile "_s + file)
            return;
        // The file is put there just before the creation is answered, so the creation meets an
        // existing entry.
        if (result == FileSystem::CreateResult::AlreadyExists)
            fileSystem.files.insert(file, QByteArray());
        // Without its place in writableFolders the folder takes no new entries and the creation
        // fails. In the "created" row neither branch runs.
        if (result == FileSystem::CreateResult::Failed)
            fileSystem.writableFolders.remove(folder);
    };
    FakePlatform platform(folder, fileSystem);

    EditDataFile(platform.services);

    // One attempt in every row: a failed creation is not tried again.
    QCOMPARE(fileSystem.callsTo(u"createEmptyFile"), QStringList{file});
    QCOMPARE(platform.desktopOpener.calls.size(), opened ? 1 : 0);
    // The titles are checked one by one and the texts gathered, so the row needs to list only the
    // texts.
    QStringList shown;
    for (const RecordingMessageBox::Message& message :
         std::as_const(platform.messageBox.messages)) {
        QCOMPARE(message.title, MessageBox::kNoticeTitle);
        shown.append(message.text);
    }
    QCOMPARE(shown, messages);
}

// Bytes and times would not show a creation attempt that was turned down; the recorded calls do.
void DataFileEditorTest::existingFileIsNeverCreated() {
    MemoryFileSystem fileSystem;
    fileSystem.addFolder(u"/school/dosubunpu"_s, true);
    fileSystem.files.insert(u"/school/dosubunpu/1.txt"_s, "x(a) y(b)\r\n");
    FakePlatform platform(u"/school/dosubunpu"_s, fileSystem);

    EditDataFile(platform.services);

    QVERIFY(fileSystem.callsTo(u"createEmptyFile").isEmpty());
    QCOMPARE(platform.desktopOpener.calls.size(), 1);
    QVERIFY(platform.messageBox.messages.isEmpty());
}

void DataFileEditorTest::openerThatCannotStartIsReported() {
    TempProgramFolder folder;
    LocalFileSystem fileSystem;
    FakePlatform platform(folder.path(), fileSystem);
    platform.desktopOpener.canStart = false;

    EditDataFile(platform.services);

    const QList<RecordingMessageBox::Message> expected{
        {DataFileMessages::kCannotOpen, MessageBox::kNoticeTitle}};
    QCOMPARE(platform.messageBox.messages, expected);
    // The new file stays, ready for the next try or for another editor.
    QVERIFY(QFileInfo(folder.dataFilePath()).isFile());
    // The opener was asked once although it could not start, so there is no second try behind the
    // message.
    QCOMPARE(platform.desktopOpener.calls.size(), 1);
}

void DataFileEditorTest::desktopThatCannotOpenIsReportedWhenItEnds_data() {
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<bool>("reported");

    QTest::newRow("opened") << 0 << false;
    QTest::newRow("no application for text files") << 3 << true;
    // A shell reports a process ended by signal 9 as 128 + 9 = 137. Together with the row for 3
    // this shows that the report does not hang on one special status.
    QTest::newRow("killed") << 128 + 9 << true;
}

void DataFileEditorTest::desktopThatCannotOpenIsReportedWhenItEnds() {
    QFETCH(int, exitStatus);
    QFETCH(bool, reported);
    TempProgramFolder folder;
    LocalFileSystem fileSystem;
    FakePlatform platform(folder.path(), fileSystem);

    EditDataFile(platform.services);
    // The action returns without waiting for the desktop's answer.
    QVERIFY(platform.messageBox.messages.isEmpty());
    // The opener's run is still pending here; without it finish() below would have nothing to end.
    QCOMPARE(platform.desktopOpener.running.size(), 1);

    // Delivers the exit status, and with it the message if there is one: 0 adds nothing, 3 and 137
    // add kCannotOpen.
    platform.desktopOpener.finish(exitStatus);
    QList<RecordingMessageBox::Message> expected;
    if (reported)
        expected.append({DataFileMessages::kCannotOpen, MessageBox::kNoticeTitle});
    QCOMPARE(platform.messageBox.messages, expected);
}

// The real opener with a stand-in xdg-open that answers as it does on a bare
// desktop with no editor.
void DataFileEditorTest::xdgOpenWithoutAnEditorIsReported() {
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    QFile script(bin.filePath(u"xdg-open"_s));
    QVERIFY(script.open(QIODevice::WriteOnly));
    QVERIFY(script.write("#!/bin/sh\nexit 3\n") > 0);
    // Closing writes out the buffered text. Linux can also refuse to run a file that is still open
    // for writing.
    script.close();
    // The shell needs to read the script as well as the system to execute it.
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QByteArray savedPath = qgetenv("PATH");
    // The new folder goes in front, so its xdg-open is found before an installed one, and the rest
    // of PATH stays usable.
    QVERIFY(qputenv("PATH", QFile::encodeName(bin.path()) + ':' + savedPath));

    TempProgramFolder folder;
    LocalFileSystem fileSystem;
    FakePlatform platform(folder.path(), fileSystem);
    XdgOpener opener;
    const PlatformServices& fake = platform.services;
    // The services are listed again by position with the real opener in the fourth place; the
    // others remain the fakes of this platform, so its message box still records.
    EditDataFile({fake.programFolder, fake.fileSystem, fake.messageBox, opener,
                  fake.savePathChooser, fake.printerChooser, fake.dataFileChooser});
    // The environment belongs to the whole process, so PATH is put back before the comparison,
    // which leaves the test at once when it fails.
    qputenv("PATH", savedPath);

    const QList<RecordingMessageBox::Message> expected{
        {DataFileMessages::kCannotOpen, MessageBox::kNoticeTitle}};
    // The script's exit is reported later through the event loop, so the comparison is repeated
    // until it holds or times out.
    QTRY_COMPARE(platform.messageBox.messages, expected);
}

void DataFileEditorTest::notAFileInTheWay_data() {
    QTest::addColumn<InTheWay>("entry");

    QTest::newRow("folder") << InTheWay::Folder;
    // An editor would wait for a writer, or read forever.
    QTest::newRow("named pipe") << InTheWay::Pipe;
    QTest::newRow("link to /dev/zero") << InTheWay::LinkToDevice;
    // An existence test that follows links, such as QFileInfo::exists, says no here, yet a link
    // occupies the name. The outcome must still be kCannotCreate.
    QTest::newRow("link to nothing") << InTheWay::DanglingLink;
}

void DataFileEditorTest::notAFileInTheWay() {
    QFETCH(InTheWay, entry);
    TempProgramFolder folder;
    const QString path = folder.dataFilePath();
    switch (entry) {
    case InTheWay::Folder:
        QVERIFY(QDir(folder.path()).mkdir(u"1.txt"_s));
        break;
    case InTheWay::Pipe:
        // mkfifo is a system call wrapper and takes the path in the file system's own encoding; 0
        // means the pipe was made.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case InTheWay::LinkToDevice:
        QVERIFY(QFile::link(u"/dev/zero"_s, path));
        break;
    case InTheWay::DanglingLink:
        // The target is left out on purpose; the last check makes sure that it still does not
        // exist.
        QVERIFY(QFile::link(folder.path() + u"/nowhere"_s, path));
        break;
    }
    const QFileInfo before(path);
    LocalFileSystem fileSystem;
    FakePlatform platform(folder.path(), fileSystem);

    EditDataFile(platform.services);

    const QList<RecordingMessageBox::Message> expected{
        {DataFileMessages::kCannotCreate, MessageBox::kNoticeTitle}};
    QCOMPARE(platform.messageBox.messages, expected);
    QVERIFY(platform.desktopOpener.calls.isEmpty());
    // Left as it was: nothing is made where the link points either.
    const QFileInfo after(path);
    QCOMPARE(after.isDir(), before.isDir());
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QVERIFY(!QFileInfo::exists(folder.path() + u"/nowhere"_s));
}

void DataFileEditorTest::pathsFollowTheFolderText_data() {
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QString>("filePath");

    QTest::newRow("ordinary folder")
        << u"/home/pupil/dosubunpu"_s << u"/home/pupil/dosubunpu/1.txt"_s;
    // The path is the folder's text plus "/1.txt" with no tidying, so "/" gives "//1.txt".
    QTest::newRow("root folder doubles the separator") << u"/"_s << u"//1.txt"_s;
    QTest::newRow("folder ending in a separator")
        << u"/home/pupil/dosubunpu/"_s << u"/home/pupil/dosubunpu//1.txt"_s;
    QTest::newRow("folder with spaces and Japanese")
        << u"/home/pupil/度数 分布"_s << u"/home/pupil/度数 分布/1.txt"_s;
}

void DataFileEditorTest::pathsFollowTheFolderText() {
    QFETCH(QString, programFolder);
    QFETCH(QString, filePath);
    MemoryFileSystem fileSystem;
    fileSystem.addFolder(programFolder, true);
    // The file is stored under the very text of the row. A path with its doubled separator cleaned
    // away would not match this key.
    fileSystem.files.insert(filePath, QByteArray());
    FakePlatform platform(programFolder, fileSystem);

    EditDataFile(platform.services);

    // One existence test, asked with the unchanged text; the opener must then get that same text
    // together with the folder as given.
    QCOMPARE(fileSystem.callsTo(u"FileExists"), QStringList{filePath});
    const QList<RecordingDesktopOpener::Call> expected{{filePath, programFolder}};
    QCOMPARE(platform.desktopOpener.calls, expected);
}

// No window is needed, so the tests run without a display, yet there is an application object
// whose events QTRY_COMPARE can process.
QTEST_GUILESS_MAIN(DataFileEditorTest)
#include "tst_datafileeditor.moc"
