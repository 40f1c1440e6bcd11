/*
 * Opens the real open and save dialogs and checks what they offer and what they return. Both block
 * until they are closed, so a test first hands its answer to WhenOpen and only then calls
 * chooseDataFile or chooseSavePath. The answer runs inside the dialog's own event loop, notes what
 * is offered in local variables of the test, and accepts or rejects. The comparisons with those
 * variables follow once the call has returned.
 */
#include "desktopdialogs.h"

#include <functional>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Runs answer on the open dialog once it is shown, then lets it close.
void WhenOpen(std::function<void(QFileDialog&)> answer) {
    // A timer of 0 ms fires at the next turn of an event loop, which here is the one the modal
    // dialog starts. WhenOpen must therefore be called before the dialog is opened. The answer has
    // to close the dialog itself, or the blocked call does not return.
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
    void saveOffersTheKindsAndFollowsTheChoice_data();
    void saveOffersTheKindsAndFollowsTheChoice();
};

void DesktopDialogsTest::opensInTheDataFolderForTextFiles() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString chosen = folder.filePath(u"2組.txt"_s);
    QFile file(chosen);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The dialog is in ExistingFile mode, so the file has to be on the disk before it can be
    // accepted.
    file.write("H\n1\n");
    file.close();

    QString offeredFolder;
    QStringList filters;
    // Capturing by reference works because the locals outlive the blocking call below.
    WhenOpen([&](QFileDialog& dialog) {
        offeredFolder = dialog.directory().absolutePath();
        filters = dialog.nameFilters();
        QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
        dialog.selectFile(chosen);
        // QFileDialog makes accept protected, while it is public in QDialog. The call is virtual,
        // so the file dialog's own version still runs.
        static_cast<QDialog&>(dialog).accept();
    });
    OpenDataFileDialog dialog;
    QCOMPARE(dialog.chooseDataFile(folder.path()), chosen);
    QCOMPARE(offeredFolder, QDir(folder.path()).absolutePath());
    QCOMPARE(filters, QStringList{u"テキストファイル (*.txt *.TXT)"_s});
}

void DesktopDialogsTest::cancelledGivesNothing() {
    QTemporaryDir folder;
    WhenOpen([](QFileDialog& dialog) { dialog.reject(); });
    OpenDataFileDialog dialog;
    QCOMPARE(dialog.chooseDataFile(folder.path()), QString());
}

// QtTest keeps column values through Qt's meta-type system, so the enum is declared to it before
// the first column that uses it.
Q_DECLARE_METATYPE(PictureFileType)

void DesktopDialogsTest::saveOffersTheKindsAndFollowsTheChoice_data() {
    QTest::addColumn<QList<PictureFileType>>("offered");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<PictureFileType>("type");

    const QList<PictureFileType> pngOnly{PictureFileType::Png};
    const QList<PictureFileType> both{PictureFileType::Png, PictureFileType::Svg};
    const QString png = u"PNG (*.png)"_s;
    const QString svg = u"SVG (*.svg)"_s;
    // An empty typed name means that the proposed 「表.png」 is left as it stands.
    QTest::newRow("PNG only, the proposed name")
        << pngOnly << png << QString() << u"表.png"_s << PictureFileType::Png;
    QTest::newRow("SVG chosen: the proposed name's ending follows")
        << both << svg << QString() << u"表.svg"_s << PictureFileType::Svg;
    QTest::newRow("SVG chosen, a name without an ending")
        << both << svg << u"図"_s << u"図.svg"_s << PictureFileType::Svg;
    QTest::newRow("PNG chosen, a name without an ending")
        << both << png << u"図"_s << u"図.png"_s << PictureFileType::Png;
    QTest::newRow("a worksheet: PDF only, a name without an ending")
        << QList<PictureFileType>{PictureFileType::Pdf} << u"PDF (*.pdf)"_s << u"シート"_s
        << u"シート.pdf"_s << PictureFileType::Pdf;
    // The typed ending stays in the path, but the type follows the chosen kind: 「図.svg」 comes back
    // together with Png.
    QTest::newRow(".svg typed, PNG left chosen")
        << both << png << u"図.svg"_s << u"図.svg"_s << PictureFileType::Png;
}

// Which kinds the save dialog lists, and what it gives back once a kind is
// chosen and a name typed.
void DesktopDialogsTest::saveOffersTheKindsAndFollowsTheChoice() {
    QFETCH(QList<PictureFileType>, offered);
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(PictureFileType, type);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QStringList filters;
    WhenOpen([&](QFileDialog& dialog) {
        filters = dialog.nameFilters();
        // Chosen as the pupil chooses it, in the list of kinds.
        auto* kinds = dialog.findChild<QComboBox*>(u"fileTypeCombo"_s);
        QVERIFY(kinds);
        const int index = kinds->findText(filter);
        QVERIFY(index >= 0);
        kinds->setCurrentIndex(index);
        // setCurrentIndex does not send these two signals, which Qt keeps for a choice made by the
        // user, so they are sent by hand.
        emit kinds->activated(index);
        emit kinds->textActivated(filter);
        if (!typed.isEmpty())
            dialog.selectFile(typed);
        static_cast<QDialog&>(dialog).accept();
    });
    SaveFileDialog dialog;
    const ChosenSavePath chosen = dialog.chooseSavePath(folder.filePath(u"表.png"_s), offered);

    QStringList expectedFilters;
    // The kinds must be listed in the order in which they were offered.
    for (const PictureFileType kind : offered)
        expectedFilters.append(kind == PictureFileType::Svg   ? u"SVG (*.svg)"_s
                               : kind == PictureFileType::Pdf ? u"PDF (*.pdf)"_s
                                                              : u"PNG (*.png)"_s);
    QCOMPARE(filters, expectedFilters);
    QCOMPARE(chosen.path, QDir(folder.path()).filePath(saved));
    QCOMPARE(chosen.type, type);
}

QTEST_MAIN(DesktopDialogsTest)
#include "tst_desktopdialogs.moc"
