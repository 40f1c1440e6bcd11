#include "desktopdialogs.h"

#include <functional>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Runs answer on the open dialog once it is shown, then lets it close.
void WhenOpen(std::function<void(QFileDialog&)> answer) {
    QTimer::singleShot(0, [answer = std::move(answer)] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        answer(*dialog);
    });
}

} // namespace

// The open dialog for a file to compare, answered as a pupil would.
class DesktopDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void opensInTheDataFolderForTextFiles();
    void cancelledGivesNothing();
};

void DesktopDialogsTest::opensInTheDataFolderForTextFiles() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString chosen = folder.filePath(u"2組.txt"_s);
    QFile file(chosen);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("H\n1\n");
    file.close();

    QString offeredFolder;
    QStringList filters;
    WhenOpen([&](QFileDialog& dialog) {
        offeredFolder = dialog.directory().absolutePath();
        filters = dialog.nameFilters();
        QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
        dialog.selectFile(chosen);
        static_cast<QDialog&>(dialog).accept();
    });
    OpenDataFileDialog dialog;
    QCOMPARE(dialog.chooseDataFile(folder.path(), u"資料のファイル (*.txt *.csv *.ods)"_s), chosen);
    QCOMPARE(offeredFolder, QDir(folder.path()).absolutePath());
    QCOMPARE(filters, QStringList{u"資料のファイル (*.txt *.csv *.ods)"_s});
}

void DesktopDialogsTest::cancelledGivesNothing() {
    QTemporaryDir folder;
    WhenOpen([](QFileDialog& dialog) { dialog.reject(); });
    OpenDataFileDialog dialog;
    QCOMPARE(dialog.chooseDataFile(folder.path(), u"資料のファイル (*.txt)"_s), QString());
}

QTEST_MAIN(DesktopDialogsTest)
#include "tst_desktopdialogs.moc"
