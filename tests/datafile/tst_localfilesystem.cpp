/*
 * Runs LocalFileSystem against real files, folders, pipes and links in temporary folders, and
 * checks both its answers and what it leaves on disk. One table stages a different entry at the
 * data file's path for each row and asks whether it exists, is a file, opens and can be created.
 * Further tests cover creating below a missing folder, making folders, and finding the documents
 * folder. That last test changes environment variables of the whole process, so it restores them
 * before it compares anything.
 */
#include "localfilesystem.h"
#include "tempprogramfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// What may already stand at the data file's path when the file system is asked about it.
enum class Entry { Nothing, File, Folder, Pipe, LinkToFile, LinkToDevice };

} // namespace
// Lets a table column hold an Entry. The macro has to stand outside any namespace, so it follows
// the unnamed one.
Q_DECLARE_METATYPE(Entry)

class LocalFileSystemTest : public QObject {
    Q_OBJECT

private slots:
    void answersForEachKindOfEntry_data();
    void answersForEachKindOfEntry();
    void createsNothingInAMissingFolder();
    void createsFilesOnlyInAFolder_data();
    void createsFilesOnlyInAFolder();
    void documentsFolderFollowsTheDesktopsName();
};

void LocalFileSystemTest::answersForEachKindOfEntry_data() {
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("isFile");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<FileSystem::CreateResult>("created");

    // The one row in which creating succeeds. Whatever else holds the name, even a folder or a
    // pipe, gives AlreadyExists.
    QTest::newRow("nothing there")
        << Entry::Nothing << false << false << false << FileSystem::CreateResult::Created;
    QTest::newRow("file with data")
        << Entry::File << true << true << true << FileSystem::CreateResult::AlreadyExists;
    QTest::newRow("folder of that name")
        << Entry::Folder << true << false << false << FileSystem::CreateResult::AlreadyExists;
    // Opening a pipe would wait for a writer: it must be refused, not opened.
    QTest::newRow("named pipe of that name")
        << Entry::Pipe << true << false << false << FileSystem::CreateResult::AlreadyExists;
    // Links are judged by their target: this one counts as a file and is read through, while the
    // link to a device below exists but is neither a file nor opened.
    QTest::newRow("link to a file with data")
        << Entry::LinkToFile << true << true << true << FileSystem::CreateResult::AlreadyExists;
    // Its bytes never end.
    QTest::newRow("link to /dev/zero")
        << Entry::LinkToDevice << true << false << false << FileSystem::CreateResult::AlreadyExists;
}

void LocalFileSystemTest::answersForEachKindOfEntry() {
    QFETCH(Entry, entry);
    QFETCH(bool, exists);
    QFETCH(bool, isFile);
    QFETCH(bool, opens);
    QFETCH(FileSystem::CreateResult, created);

    const TempProgramFolder folder;
    const QString path = folder.dataFilePath();
    const QByteArray data = "H\r\n3.9\r\n"_ba;
    if (entry == Entry::File)
        QVERIFY(folder.writeDataFile(data));
    if (entry == Entry::Folder)
        QVERIFY(QDir(folder.path()).mkdir(u"1.txt"_s));
    // Mode 0600 lets the owner read and write, so a refusal to open comes from the kind of entry
    // and not from its permissions.
    if (entry == Entry::Pipe)
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (entry == Entry::LinkToFile) {
        // The bytes may still sit in the QFile's buffer when the link is made; target closes at
        // the end of this block and writes them out before the path is read.
        QFile target(folder.path() + u"/target.txt"_s);
        QVERIFY(target.open(QIODevice::WriteOnly) && target.write(data) == data.size());
        QVERIFY(QFile::link(target.fileName(), path));
    }
    if (entry == Entry::LinkToDevice)
        QVERIFY(QFile::link(u"/dev/zero"_s, path));

    LocalFileSystem fileSystem;
    QCOMPARE(fileSystem.FileExists(path), exists);
    QCOMPARE(fileSystem.isFile(path), isFile);
    // A null device is the refusal. For the pipe and /dev/zero it also keeps readAll below from
    // waiting or reading without end.
    const std::unique_ptr<QIODevice> device = fileSystem.openForReading(path);
    QCOMPARE(device != nullptr, opens);
    if (device)
        QCOMPARE(device->readAll(), data);

    // Asked last, because in the row with nothing there it makes the file that the checks above
    // expect to be missing.
    QCOMPARE(fileSystem.createEmptyFile(path), created);
    // Creating never touches what was there, and leaves an empty file otherwise.
    const QFileInfo after(path);
    QVERIFY(after.exists());
    QCOMPARE(after.isDir(), entry == Entry::Folder);
    // isSymLink looks at the entry itself, where exists follows it, so this shows that the link
    // was not replaced by a plain file.
    QCOMPARE(after.isSymLink(), entry == Entry::LinkToFile || entry == Entry::LinkToDevice);
    // The staged file must keep its 8 bytes; a newly created one has none.
    if (entry == Entry::File || entry == Entry::Nothing)
        QCOMPARE(after.size(), entry == Entry::File ? data.size() : 0);
}

// The parent folder is not made on the way: creation fails and leaves nothing behind.
void LocalFileSystemTest::createsNothingInAMissingFolder() {
    const TempProgramFolder folder;
    const QString path = folder.path() + u"/missing/1.txt"_s;
    LocalFileSystem fileSystem;
    QCOMPARE(fileSystem.createEmptyFile(path), FileSystem::CreateResult::Failed);
    QVERIFY(!QFileInfo::exists(path));
}

void LocalFileSystemTest::createsFilesOnlyInAFolder_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("mayCreateFiles");
    QTest::addColumn<bool>("folderMade");

    QTest::newRow("existing folder") << u""_s << true << true;
    // Neither level exists yet, so one createFolder call has to make both.
    QTest::newRow("missing folder two levels deep") << u"/ドキュメント/度数分布"_s << false << true;
    QTest::newRow("a file in the way") << u"/1.txt"_s << false << false;
}

// A folder the pupil cannot write to cannot be staged for a root test run;
// the package test starts the program as an unprivileged user for that.
void LocalFileSystemTest::createsFilesOnlyInAFolder() {
    QFETCH(QString, entry);
    QFETCH(bool, mayCreateFiles);
    QFETCH(bool, folderMade);
    const TempProgramFolder folder;
    QVERIFY(folder.writeDataFile("H\r\n"_ba));
    const QString path = folder.path() + entry;
    LocalFileSystem fileSystem;

    // Asked before createFolder, so the missing folder must answer false here and true afterwards.
    // Asking alone creates nothing.
    QCOMPARE(fileSystem.mayCreateFilesIn(path), mayCreateFiles);
    QCOMPARE(fileSystem.createFolder(path), folderMade);
    QCOMPARE(QFileInfo(path).isDir(), folderMade);
    QCOMPARE(fileSystem.mayCreateFilesIn(path), folderMade);
    // Making a folder never touches the file that stood in its way.
    QCOMPARE(QFileInfo(folder.dataFilePath()).size(), 3);
}

// Gives the process a temporary home whose user-dirs.dirs names the documents folder in Japanese,
// and expects that folder with $HOME filled in.
void LocalFileSystemTest::documentsFolderFollowsTheDesktopsName() {
    const TempProgramFolder home;
    const QString configFolder = home.path() + u"/.config"_s;
    QVERIFY(QDir().mkpath(configFolder));
    QFile userDirs(configFolder + u"/user-dirs.dirs"_s);
    QVERIFY(userDirs.open(QIODevice::WriteOnly));
    userDirs.write(u"XDG_DOCUMENTS_DIR=\"$HOME/ドキュメント\"\n"_s.toUtf8());
    userDirs.close();
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configFolder));

    LocalFileSystem fileSystem;
    // Both answers are fetched while the changed environment holds and compared only after it is
    // restored: a failing QCOMPARE returns at once and would leave the temporary home in force.
    const QString documents = fileSystem.documentsFolder();
    const QString homeFolder = fileSystem.homeFolder();

    qputenv("HOME", savedHome);
    // qgetenv returns a null array for a variable that was not set. Writing that back would leave
    // the variable set but empty, so it is removed instead.
    if (savedConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedConfig);
    QCOMPARE(homeFolder, home.path());
    QCOMPARE(documents, home.path() + u"/ドキュメント"_s);
}

QTEST_GUILESS_MAIN(LocalFileSystemTest)
#include "tst_localfilesystem.moc"
