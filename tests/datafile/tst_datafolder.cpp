/*
 * Checks which folder the load and edit actions use for 1.txt, and what they tell the pupil when
 * the file is missing or cannot be made. Table rows describe the folders and files at the start.
 * The tests build these in a MemoryFileSystem, hand it to a FakePlatform and run LoadDataFile or
 * EditDataFile on that platform's services. They then compare the recorded message boxes, the
 * desktop opener's calls and the files left behind with what the row expects.
 */
#include "analysisstate.h"
#include "datafile.h"
#include "datafileeditor.h"
#include "datafileloader.h"
#include "fakeplatform.h"
#include "memoryfilesystem.h"
#include "recordingmessagebox.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

enum class Documents {
    // The folder exists and can be written to, but has no 度数分布 in it.
    Present,
    // Not there yet, but the home folder takes it.
    Missing,
    // Not there, and the home folder takes no new folder.
    CannotBeMade,
    // 度数分布/1.txt is already in it.
    HoldDataFile,
    // A file named 度数分布 stands where the folder would go.
    FileInTheWay,
};

const QString kHome = u"/home/pupil"_s;
const QString kDocuments = u"/home/pupil/ドキュメント"_s;
const QString kDocumentsData = u"/home/pupil/ドキュメント/度数分布"_s;
const QString kCopyFolder = u"/media/usb/dosubunpu"_s;
// A header and one value: a load of either says nothing.
const QByteArray kBesideBytes = "beside(a) count(b)\n5\n"_ba;
// The header differs from the one in kBesideBytes, so the first loaded line tells which of the two
// files was read.
const QByteArray kDocumentsBytes = "documents(a) count(b)\n5\n"_ba;

// The whole text is compared, so the wording and the \r line breaks here must match the program's
// message exactly.
QString NamedMissing(const QString& shownFolder) {
    return u"資料【 1.txt 】がありません。\r"_s + u"そのファイルを「"_s + shownFolder +
           u"」に入れるか\r"_s + u"下のボタンから作成しましょう。"_s;
}

// The pupil's home with its documents as the row says, and the program's
// folder with or without a 1.txt.
void Stage(MemoryFileSystem& fileSystem, const QString& programFolder, bool programWritable,
           bool dataFileBeside, Documents documents) {
    fileSystem.home = kHome;
    fileSystem.documents = kDocuments;
    fileSystem.addFolder(programFolder, programWritable);
    if (dataFileBeside)
        fileSystem.files.insert(DataFilePath(programFolder), kBesideBytes);
    // Home's write permission is all that separates Missing from CannotBeMade; neither gets a
    // documents folder below.
    fileSystem.addFolder(kHome, documents != Documents::CannotBeMade);
    if (documents != Documents::Missing && documents != Documents::CannotBeMade)
        fileSystem.addFolder(kDocuments, true);
    if (documents == Documents::HoldDataFile) {
        fileSystem.addFolder(kDocumentsData, true);
        fileSystem.files.insert(DataFilePath(kDocumentsData), kDocumentsBytes);
    }
    if (documents == Documents::FileInTheWay)
        fileSystem.files.insert(kDocumentsData, QByteArray());
}

// The boxes an action is expected to show, all titled お知らせ.
QList<RecordingMessageBox::Message> Notices(const QStringList& texts) {
    QList<RecordingMessageBox::Message> notices;
    for (const QString& text : texts)
        notices.append({text, MessageBox::kNoticeTitle});
    return notices;
}

} // namespace
// Lets the test table carry the enum as a column. The macro belongs outside any namespace, hence
// its place after the closing brace.
Q_DECLARE_METATYPE(Documents)

// Where load and edit find 1.txt: beside a copy of the program that the pupil
// can write to, and in 「度数分布」 in the documents folder for an installed one.
class DataFolderTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a _data slot with its test by name, so the two must be renamed together.
    void loadAndEditUseTheDataFolder_data();
    void loadAndEditUseTheDataFolder();
    void missingMessageNamesTheDocumentsFolder_data();
    void missingMessageNamesTheDocumentsFolder();
};

// Row values are matched to these columns by position. The first three are all bool, so swapping
// two of them in a row would go unnoticed by the type check.
void DataFolderTest::loadAndEditUseTheDataFolder_data() {
    QTest::addColumn<bool>("inBinFolder");
    QTest::addColumn<bool>("programWritable");
    QTest::addColumn<bool>("dataFileBeside");
    QTest::addColumn<Documents>("documents");
    QTest::addColumn<QString>("dataFolder");
    QTest::addColumn<QByteArray>("loadedHeader");
    QTest::addColumn<QStringList>("loadMessages");
    QTest::addColumn<QStringList>("editMessages");

    // A marker, not a path: the test body replaces it with the program folder of the row.
    const QString program = u"program folder"_s;
    const QStringList none;
    const QStringList named{NamedMissing(u"～/ドキュメント/度数分布"_s)};
    const QStringList missing{DataFileMessages::kMissing};
    const QStringList cannotCreate{DataFileMessages::kCannotCreate};
    // An empty header stands for a load that reads nothing: the test then expects a LineCount of 0
    // and an empty first line.
    const QByteArray nothing;
    const QByteArray beside = "beside(a) count(b)"_ba;
    const QByteArray inDocuments = "documents(a) count(b)"_ba;

    // clang-format off
    // Root may write the binary folder: its being the compiled-in one decides.
    QTest::newRow("bin folder, writable as for root")
        << true << true << false << Documents::Present << kDocumentsData << nothing << named << none;
    QTest::newRow("bin folder, a 1.txt left beside the program is not used")
        << true << true << true << Documents::Present << kDocumentsData << nothing << named << none;
    QTest::newRow("bin folder, not writable")
        << true << false << false << Documents::Present << kDocumentsData << nothing << named << none;
    QTest::newRow("bin folder, 1.txt already in the documents")
        << true << false << false << Documents::HoldDataFile << kDocumentsData << inDocuments << none << none;
    // Edit has two levels to make here, ドキュメント and 度数分布 inside it, and is expected to do so
    // without a message.
    QTest::newRow("bin folder, documents folder missing")
        << true << false << false << Documents::Missing << kDocumentsData << nothing << named << none;
    // Load only reports the missing file, so it still names the folder; the failure to make that
    // folder shows up in edit alone.
    QTest::newRow("bin folder, documents folder cannot be made")
        << true << false << false << Documents::CannotBeMade << kDocumentsData << nothing << named << cannotCreate;
    QTest::newRow("bin folder, a file named 度数分布 in the way")
        << true << false << false << Documents::FileInTheWay << kDocumentsData << nothing << named << cannotCreate;

    QTest::newRow("writable copy without 1.txt")
        << false << true << false << Documents::Present << program << nothing << missing << none;
    QTest::newRow("writable copy with 1.txt")
        << false << true << true << Documents::Present << program << beside << none << none;
    QTest::newRow("writable copy ignores a 1.txt in the documents")
        << false << true << false << Documents::HoldDataFile << program << nothing << missing << none;
    // A teacher's read-only share that holds the class's file.
    QTest::newRow("read-only copy with 1.txt")
        << false << false << true << Documents::Present << program << beside << none << none;
    // Only the file beside the program differs from the previous row, yet the folder changes: a
    // read-only copy uses its own folder just when 1.txt is already there.
    QTest::newRow("read-only copy without 1.txt")
        << false << false << false << Documents::Present << kDocumentsData << nothing << named << none;
    QTest::newRow("read-only copy, 1.txt already in the documents")
        << false << false << false << Documents::HoldDataFile << kDocumentsData << inDocuments << none << none;
    QTest::newRow("read-only copy, documents folder missing")
        << false << false << false << Documents::Missing << kDocumentsData << nothing << named << none;
    QTest::newRow("read-only copy, documents folder cannot be made")
        << false << false << false << Documents::CannotBeMade << kDocumentsData << nothing << named << cannotCreate;
    // clang-format on
}

void DataFolderTest::loadAndEditUseTheDataFolder() {
    QFETCH(bool, inBinFolder);
    QFETCH(bool, programWritable);
    QFETCH(bool, dataFileBeside);
    QFETCH(Documents, documents);
    QFETCH(QString, dataFolder);
    QFETCH(QByteArray, loadedHeader);
    QFETCH(QStringList, loadMessages);
    QFETCH(QStringList, editMessages);
    const QString programFolder = inBinFolder ? InstalledProgramFolder() : kCopyFolder;
    if (dataFolder == u"program folder"_s)
        dataFolder = programFolder;
    const QString dataFile = DataFilePath(dataFolder);

    // Load.
    {
        MemoryFileSystem fileSystem;
        Stage(fileSystem, programFolder, programWritable, dataFileBeside, documents);
        FakePlatform platform(programFolder, fileSystem);
        // Checked before loading, so a wrong choice of folder fails here and not as a puzzling
        // message further down.
        QCOMPARE(DataFolderForAction(platform.services).path, dataFolder);

        AnalysisState state;
        LoadDataFile(state, platform.services);

        QCOMPARE(platform.messageBox.messages, Notices(loadMessages));
        // Both staged files hold two lines, such as "beside(a) count(b)" and "5"; the final line
        // break does not count as a third.
        QCOMPARE(state.LineCount, loadedHeader.isEmpty() ? 0 : 2);
        QCOMPARE(state.DataLines[0], QString::fromUtf8(loadedHeader));
        // Loading never makes a folder.
        QCOMPARE(fileSystem.folders.contains(kDocumentsData), documents == Documents::HoldDataFile);
    }

    // Edit.
    {
        // A fresh file system keeps anything the load did from affecting the edit.
        MemoryFileSystem fileSystem;
        Stage(fileSystem, programFolder, programWritable, dataFileBeside, documents);
        // A copy by value, so files added by the edit do not appear in it.
        const QHash<QString, QByteArray> filesBefore = fileSystem.files;
        FakePlatform platform(programFolder, fileSystem);

        EditDataFile(platform.services);

        QCOMPARE(platform.messageBox.messages, Notices(editMessages));
        // An edit either shows a message or opens the file, so a row without edit messages expects
        // an opened file.
        const bool opened = editMessages.isEmpty();
        // Stays empty when the edit fails, so the comparison also proves that nothing was opened.
        QList<RecordingDesktopOpener::Call> expectedCalls;
        if (opened)
            expectedCalls.append({dataFile, dataFolder});
        QCOMPARE(platform.desktopOpener.calls, expectedCalls);
        QCOMPARE(fileSystem.isFile(dataFile), opened);
        // Every file that was there is as it was; at most the one new file
        // was added, empty.
        QHash<QString, QByteArray> filesAfter = fileSystem.files;
        // Taking the new file out leaves the rest to be compared with the earlier copy. For an
        // absent key take also returns an empty array, so it is the isFile check above that proves
        // the file was made.
        if (!filesBefore.contains(dataFile) && opened)
            QCOMPARE(filesAfter.take(dataFile), QByteArray());
        QVERIFY(filesAfter == filesBefore);
    }
}

void DataFolderTest::missingMessageNamesTheDocumentsFolder_data() {
    QTest::addColumn<QString>("homeFolder");
    QTest::addColumn<QString>("documentsFolder");
    QTest::addColumn<QString>("shownFolder");

    QTest::newRow("Japanese desktop")
        << kHome << u"/home/pupil/ドキュメント"_s << u"～/ドキュメント/度数分布"_s;
    QTest::newRow("English desktop")
        << kHome << u"/home/pupil/Documents"_s << u"～/Documents/度数分布"_s;
    QTest::newRow("documents are the home folder itself")
        << kHome << u"/home/pupil"_s << u"～/度数分布"_s;
    // The separator must not be lost with the home part: the result is ～/ドキュメント, not ～ドキュメント.
    QTest::newRow("home given with a final separator")
        << u"/home/pupil/"_s << u"/home/pupil/ドキュメント"_s << u"～/ドキュメント/度数分布"_s;
    QTest::newRow("documents outside the home folder")
        << kHome << u"/srv/pupils/12"_s << u"/srv/pupils/12/度数分布"_s;
    // "/home/pupil" is also the start of "/home/pupil2", so matching bare text would show
    // ～2/ドキュメント. Only whole folder names count.
    QTest::newRow("another pupil's home that begins alike")
        << kHome << u"/home/pupil2/ドキュメント"_s << u"/home/pupil2/ドキュメント/度数分布"_s;
    // Every absolute path lies under the root, so here the path is shown in full, without ～.
    QTest::newRow("home is the root folder")
        << u"/"_s << u"/Documents"_s << u"/Documents/度数分布"_s;
}

// The installed program folder makes the documents folder the one in use. That folder is never
// added to the file system, so the load finds no 1.txt and has to name where it looked.
void DataFolderTest::missingMessageNamesTheDocumentsFolder() {
    QFETCH(QString, homeFolder);
    QFETCH(QString, documentsFolder);
    QFETCH(QString, shownFolder);
    MemoryFileSystem fileSystem;
    fileSystem.home = homeFolder;
    fileSystem.documents = documentsFolder;
    fileSystem.addFolder(InstalledProgramFolder(), false);
    FakePlatform platform(InstalledProgramFolder(), fileSystem);
    AnalysisState state;

    LoadDataFile(state, platform.services);

    QCOMPARE(platform.messageBox.messages, Notices({NamedMissing(shownFolder)}));
}

// No GUI application is needed, since message boxes and opener calls are only recorded.
QTEST_GUILESS_MAIN(DataFolderTest)
#include "tst_datafolder.moc"
