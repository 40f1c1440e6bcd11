#include "localfilesystem.h"
#include "tempprogramfolder.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

enum class Entry { Nothing, File, Folder, Pipe };

} // namespace
Q_DECLARE_METATYPE(Entry)

class LocalFileSystemTest : public QObject {
    Q_OBJECT

private slots:
    void answersForEachKindOfEntry_data();
    void answersForEachKindOfEntry();
    void createsNothingInAMissingFolder();
};

void LocalFileSystemTest::answersForEachKindOfEntry_data() {
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("isFile");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<FileSystem::CreateResult>("created");

    QTest::newRow("nothing there")
        << Entry::Nothing << false << false << false << FileSystem::CreateResult::Created;
    QTest::newRow("file with data")
        << Entry::File << true << true << true << FileSystem::CreateResult::AlreadyExists;
    QTest::newRow("folder of that name")
        << Entry::Folder << true << false << false << FileSystem::CreateResult::AlreadyExists;
    // Opening a pipe would wait for a writer: it must be refused, not opened.
    QTest::newRow("named pipe of that name")
        << Entry::Pipe << true << false << false << FileSystem::CreateResult::AlreadyExists;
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
    if (entry == Entry::Pipe)
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);

    LocalFileSystem fileSystem;
    QCOMPARE(fileSystem.FileExists(path), exists);
    QCOMPARE(fileSystem.IsFile(path), isFile);
    const std::unique_ptr<QIODevice> device = fileSystem.OpenForReading(path);
    QCOMPARE(device != nullptr, opens);
    if (device)
        QCOMPARE(device->readAll(), data);

    QCOMPARE(fileSystem.CreateEmptyFile(path), created);
    // Creating never touches what was there, and leaves an empty file otherwise.
    const QFileInfo after(path);
    QVERIFY(after.exists());
    QCOMPARE(after.isDir(), entry == Entry::Folder);
    if (entry == Entry::File || entry == Entry::Nothing)
        QCOMPARE(after.size(), entry == Entry::File ? data.size() : 0);
}

void LocalFileSystemTest::createsNothingInAMissingFolder() {
    const TempProgramFolder folder;
    const QString path = folder.path() + u"/missing/1.txt"_s;
    LocalFileSystem fileSystem;
    QCOMPARE(fileSystem.CreateEmptyFile(path), FileSystem::CreateResult::Failed);
    QVERIFY(!QFileInfo::exists(path));
}

QTEST_GUILESS_MAIN(LocalFileSystemTest)
#include "tst_localfilesystem.moc"
