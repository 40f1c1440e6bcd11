/*
 * Adds chosen columns of files and pasted cells to a collection of groups, then checks what a
 * later load does with them. The files live in memory and record the calls made on them, so the
 * tests can tell a file that was only asked for its stamp from one that was opened. Most tests
 * take the same path: add, change or remove a file, forget the recorded calls, read again, then
 * compare the reported changes, the notice and the remaining groups.
 */
#include "detailsources.h"
#include "groupsourcemessages.h"
#include "groupsourcereading.h"
#include "memoryfilesystem.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kClasses = u"/data/記録.csv"_s;
const QString kHeights = u"/data/身長.csv"_s;

// The groups' names and first values, as one text a group: 「1組 12 15」.
QStringList Shown(const DetailSources& sources) {
    // The result follows the order of the group indices, which readAgain reports and remove takes,
    // so one comparison checks names, values and positions together.
    QStringList shown;
    for (int i = 0; i < sources.groupCount(); ++i) {
        const CandidateGroup& group = sources.group(i);
        QStringList parts{group.name};
        for (const double value : group.values)
            parts.append(QString::number(value));
        shown.append(parts.join(u' '));
    }
    return shown;
}

DetailSources::Taken Read(const QString& path, const MemoryFileSystem& files,
                          const QList<int>& chosen) {
    // Braces evaluate from left to right, so the stamp is taken before the file is read. A file
    // changed between the two would then differ from its stored stamp at the next load.
    return {path, 0, files.fileStamp(path), ReadGroupSource(path, files), chosen};
}

} // namespace

class DetailSourcesTest : public QObject {
    Q_OBJECT

private slots:
    void noticeNamesOnlyTheChosenColumns();
    void unchangedFileIsNotReadAgain();
    void changedFileIsReadAgain();
    void columnsAndFilesThatAreGone();
    void pastedCellsStay();
    void takingOut();
};

void DetailSourcesTest::noticeNamesOnlyTheChosenColumns() {
    MemoryFileSystem files;
    files.files.insert(kClasses, "1組,2組,3組\n12,欠席,-\n15,20,30\n"_ba);
    DetailSources sources;
    // Columns count from 0, so 1組 and 3組 are chosen. The notice names C2, the 「-」 in the third
    // column under the heading, but not 欠席 in B2, whose column is not chosen.
    const QString notice = sources.add(Read(kClasses, files, {0, 2}));
    QCOMPARE(notice, u"資料【 記録.csv 】に、数として読めないセルが 1 個あります（C2「-」）。"
                     u"これらはふくめずに数えます。"_s);
    QCOMPARE(Shown(sources), (QStringList{u"1組 12 15"_s, u"3組 30"_s}));
    // With no column chosen there is nothing to report, even though this path was never put into
    // the files.
    QCOMPARE(sources.add(Read(kHeights, files, {})), QString());
}

void DetailSourcesTest::unchangedFileIsNotReadAgain() {
    MemoryFileSystem files;
    files.files.insert(kClasses, "1組,2組\n12,欠席\n15,20\n"_ba);
    DetailSources sources;
    const QString notice = sources.add(Read(kClasses, files, {0, 1}));
    QVERIFY(!notice.isEmpty());
    // Reading the file for add() has recorded calls too; without this they would count as calls of
    // readAgain.
    files.calls.clear();
    const DetailSources::ReadAgain again = sources.readAgain(files);
    QCOMPARE(files.callsTo(u"openForReading"), QStringList());
    // The stamp is asked for once, and as it is the same the values read before are kept.
    QCOMPARE(files.callsTo(u"fileStamp"), QStringList{kClasses});
    QVERIFY(again.changed.isEmpty());
    QVERIFY(again.gone.isEmpty());
    // Every load says what the groups leave out, as 1.txt's notices do.
    QCOMPARE(again.notice, notice);
    QCOMPARE(Shown(sources), (QStringList{u"1組 12 15"_s, u"2組 20"_s}));
}

void DetailSourcesTest::changedFileIsReadAgain() {
    MemoryFileSystem files;
    files.files.insert(kClasses, "1組,2組\n12,13\n"_ba);
    files.files.insert(kHeights, "身長(cm)\n150\n"_ba);
    DetailSources sources;
    // Only the second column is chosen. It is followed by its position, so after the change it
    // comes back under its new heading as B組, with 13 and 16.
    sources.add(Read(kClasses, files, {1}));
    sources.add(Read(kHeights, files, {0}));
    // The teacher adds a row and renames the heading.
    files.files.insert(kClasses, "1組,B組\n12,13\n14,16\n"_ba);
    files.calls.clear();
    const DetailSources::ReadAgain again = sources.readAgain(files);
    QCOMPARE(files.callsTo(u"openForReading"), QStringList{kClasses});
    // This is the index of the group, not of the column, which is 1 in its file.
    QCOMPARE(again.changed, QList<int>{0});
    QVERIFY(again.gone.isEmpty());
    QCOMPARE(again.notice, QString());
    QCOMPARE(Shown(sources), (QStringList{u"B組 13 16"_s, u"身長 150"_s}));
}

void DetailSourcesTest::columnsAndFilesThatAreGone() {
    MemoryFileSystem files;
    files.files.insert(kClasses, "1組,2組,3組\n1,2,3\n"_ba);
    files.files.insert(kHeights, "身長(cm)\n150\n"_ba);
    DetailSources sources;
    sources.add(Read(kClasses, files, {0, 1, 2}));
    sources.add(Read(kHeights, files, {0}));
    files.files.insert(kClasses, "1組,2組,3組\n1,なし,3\n"_ba);
    files.files.remove(kHeights);
    const DetailSources::ReadAgain again = sources.readAgain(files);
    // These are indices from before the load, where 2組 was 1 and 身長 was 3. The highest comes
    // first, so taking them out in this order does not shift the ones still to go.
    QCOMPARE(again.gone, (QList<int>{3, 1}));
    // These are indices from after the removal: 3組 was 2 and is now 1.
    QCOMPARE(again.changed, (QList<int>{0, 1}));
    QCOMPARE(Shown(sources), (QStringList{u"1組 1"_s, u"3組 3"_s}));
    // One load can have several things to say; they are joined by a carriage return alone.
    QCOMPARE(again.notice, u"資料【 記録.csv 】の B列に数がないので、比べる資料から外しました。\r"
                           u"資料【 身長.csv 】がありません。"_s);
    // Gone once: the next load says nothing of it.
    QCOMPARE(sources.readAgain(files).notice, QString());
}

void DetailSourcesTest::pastedCellsStay() {
    MemoryFileSystem files;
    DetailSources sources;
    // Pasted cells have no file behind them, so they come without a stamp to compare.
    sources.add({QString(), 0, std::nullopt, ReadPastedCells(u"1組\t2組\r\n5\t6\r\n"), {1}});
    files.calls.clear();
    const DetailSources::ReadAgain again = sources.readAgain(files);
    // Not even a stamp may be asked for.
    QVERIFY(files.calls.isEmpty());
    QVERIFY(again.changed.isEmpty() && again.gone.isEmpty());
    QCOMPARE(Shown(sources), QStringList{u"2組 6"_s});
}

void DetailSourcesTest::takingOut() {
    MemoryFileSystem files;
    files.files.insert(kClasses, "1組,2組\n1,2\n"_ba);
    files.files.insert(kHeights, "身長(cm)\n150\n"_ba);
    DetailSources sources;
    sources.add(Read(kClasses, files, {0, 1}));
    sources.add(Read(kHeights, files, {0}));
    // The higher index goes first. After remove(0), index 1 would mean 身長 instead of 2組.
    sources.remove(1);
    sources.remove(0);
    QCOMPARE(Shown(sources), QStringList{u"身長 150"_s});
    // A file none of whose groups is shown is not read at a load.
    files.files.insert(kClasses, "x\n"_ba);
    files.calls.clear();
    QCOMPARE(sources.readAgain(files).notice, QString());
    // The changed file is not even asked for its stamp, since both of its groups were taken out.
    QCOMPARE(files.callsTo(u"fileStamp"), QStringList{kHeights});
    sources.clear();
    QCOMPARE(sources.groupCount(), 0);
}

// No widgets are used here, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(DetailSourcesTest)
#include "tst_detailsources.moc"
