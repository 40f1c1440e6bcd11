#include "analysisstate.h"
#include "examplestates.h"
#include "fakeplatform.h"
#include "frequencytabledrawing.h"
#include "histogramdrawing.h"
#include "memoryfilesystem.h"
#include "pictureexport.h"
#include "surfaceimage.h"
#include "surfacelook.h"
#include "tempprogramfolder.h"

#include <memory>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImageReader>
#include <QMimeData>
#include <QPageLayout>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QColor kYellow = kSurfaceBackground;
const QColor kGreen(0x00, 0x80, 0x00);
const SurfaceLook& kTable = kTableSurfaceLook;
const SurfaceLook& kHistogram = kHistogramSurfaceLook;
const QPoint kTablePlace(146, 66);
const QPoint kHistogramPlace(482, 66);

enum class Picture { Table, Histogram, Both };

bool Near(QColor a, QColor b, int tolerance = 8) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The runs of columns (or rows) that hold the colour somewhere: the extents
// of the pictures across (or down) the page, as starts and lengths.
QList<std::pair<int, int>> ExtentsOf(const QImage& image, QColor colour, bool across) {
    const int length = across ? image.width() : image.height();
    const int breadth = across ? image.height() : image.width();
    QList<std::pair<int, int>> runs;
    for (int i = 0; i < length; ++i) {
        bool found = false;
        for (int j = 0; j < breadth && !found; ++j)
            found = Near(across ? image.pixelColor(i, j) : image.pixelColor(j, i), colour);
        if (!found)
            continue;
        if (!runs.isEmpty() && runs.last().first + runs.last().second == i)
            ++runs.last().second;
        else
            runs.append({i, 1});
    }
    return runs;
}

} // namespace

class PictureExportTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void tableText_data();
    void tableText();
    void copyPutsTheScreensImageOnTheClipboard_data();
    void copyPutsTheScreensImageOnTheClipboard();
    void savedPictureIsThreeTimesAt288Dpi_data();
    void savedPictureIsThreeTimesAt288Dpi();
    void saveProposesTheDataFolder_data();
    void saveProposesTheDataFolder();
    void cancelledSaveWritesNothing();
    void failedSaveLeavesNoFileAndTells_data();
    void failedSaveLeavesNoFileAndTells();
    void savingOverAFileReplacesItWhole();
    void bothPicturesStandAsInTheWindow();
    void printingPutsBothPicturesOnALandscapePage();
    void cancelledPrintPrintsNothing();

private:
    WindowPictures pictures() const;
    void save(Picture picture) const;

    AnalysisState state_;
    std::unique_ptr<SurfaceImage> table_;
    std::unique_ptr<SurfaceImage> histogram_;
    std::unique_ptr<TempProgramFolder> folder_;
    // Only where the data folder is: the pictures go to the real disk.
    MemoryFileSystem fileSystem_;
    std::unique_ptr<FakePlatform> platform_;
};

void PictureExportTest::init() {
    state_ = HintsExampleState();
    table_ = std::make_unique<SurfaceImage>(kTable.areaSize, kTable.background, kTable.foreColor,
                                            kTable.fontPoints);
    histogram_ = std::make_unique<SurfaceImage>(kHistogram.areaSize, kHistogram.background,
                                                kHistogram.foreColor, kHistogram.fontPoints);
    DrawFrequencyTable(state_, *table_);
    DrawHistogram(state_, *histogram_);
    folder_ = std::make_unique<TempProgramFolder>();
    fileSystem_ = MemoryFileSystem{};
    fileSystem_.addFolder(folder_->path(), true);
    platform_ = std::make_unique<FakePlatform>(folder_->path(), fileSystem_);
}

WindowPictures PictureExportTest::pictures() const {
    return {*table_,     *histogram_,
            kTablePlace, kHistogramPlace,
            2,           QApplication::palette(),
            kGreen,      QRect(144, 64, 841, 625)};
}

void PictureExportTest::save(Picture picture) const {
    switch (picture) {
    case Picture::Table:
        SaveTablePicture(*table_, platform_->services);
        break;
    case Picture::Histogram:
        SaveHistogramPicture(*histogram_, platform_->services);
        break;
    case Picture::Both:
        SaveBothPictures(pictures(), platform_->services);
        break;
    }
}

void PictureExportTest::tableText_data() {
    QTest::addColumn<double>("firstValue");
    QTest::addColumn<double>("classWidth");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole width") << 0.0 << 10.0 << QList{3, 0, 12}
                                 << u"0\t10\t3\n10\t20\t0\n20\t30\t12\n合計\t\t15\n"_s;
    QTest::newRow("one decimal") << 2.0 << 0.5 << QList{1, 2}
                                 << u"2.0\t2.5\t1\n2.5\t3.0\t2\n合計\t\t3\n"_s;
    QTest::newRow("two decimals, negative")
        << -1.5 << 0.25 << QList{4, 5} << u"-1.50\t-1.25\t4\n-1.25\t-1.00\t5\n合計\t\t9\n"_s;
    QTest::newRow("the first value's decimals, not the width's")
        << 2.25 << 0.5 << QList{1, 2} << u"2.25\t2.75\t1\n2.75\t3.25\t2\n合計\t\t3\n"_s;
    QTest::newRow("no table") << 0.0 << 1.0 << QList<int>{} << QString();
}

void PictureExportTest::tableText() {
    QFETCH(double, firstValue);
    QFETCH(double, classWidth);
    QFETCH(QList<int>, counts);
    QFETCH(QString, text);

    AnalysisState state;
    state.FirstValue = firstValue;
    state.ClassWidth = classWidth;
    state.ClassCount = counts.size();
    for (qsizetype i = 0; i < counts.size(); ++i) {
        state.Frequencies[i] = counts[i];
        state.TotalCount += counts[i];
    }
    QCOMPARE(FrequencyTableText(state), text);
}

void PictureExportTest::copyPutsTheScreensImageOnTheClipboard_data() {
    QTest::addColumn<bool>("table");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("size");

    QTest::newRow("table") << true << 1.0 << kTable.areaSize;
    QTest::newRow("histogram") << false << 1.0 << kHistogram.areaSize;
    QTest::newRow("table on a screen of ratio 2") << true << 2.0 << QSize(650, 1242);
}

void PictureExportTest::copyPutsTheScreensImageOnTheClipboard() {
    QFETCH(bool, table);
    QFETCH(double, ratio);
    QFETCH(QSize, size);

    SurfaceImage& picture = table ? *table_ : *histogram_;
    picture.setDevicePixelRatio(ratio);
    QGuiApplication::clipboard()->clear();
    CopyPicture(picture, table ? FrequencyTableText(state_) : QString());

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasImage());
    const QImage copied = qvariant_cast<QImage>(data->imageData());
    QCOMPARE(copied.size(), size);
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), picture.image());
    QCOMPARE(data->hasText(), table);
    if (table)
        QVERIFY(data->text().startsWith(u"2.0\t2.5\t1\n"_s));
}

void PictureExportTest::savedPictureIsThreeTimesAt288Dpi_data() {
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");

    QTest::newRow("table") << Picture::Table << u"度数分布表.png"_s << QSize(975, 1863);
    QTest::newRow("histogram") << Picture::Histogram << u"ヒストグラム.png"_s << QSize(1503, 1863);
    QTest::newRow("both") << Picture::Both << u"度数分布表とヒストグラム.png"_s
                          << QSize(2523, 1875);
}

void PictureExportTest::savedPictureIsThreeTimesAt288Dpi() {
    QFETCH(Picture, picture);
    QFETCH(QString, name);
    QFETCH(QSize, size);

    const QString path = QDir(folder_->path()).filePath(u"chosen.png"_s);
    platform_->savePathChooser.answer = path;
    save(picture);

    QCOMPARE(platform_->savePathChooser.proposed,
             QStringList{QDir(folder_->path()).filePath(name)});
    QVERIFY(platform_->messageBox.messages.isEmpty());
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage saved = reader.read();
    QVERIFY2(!saved.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(saved.size(), size);
    QCOMPARE(qRound(saved.dotsPerMeterX() * 0.0254), 288);
    QCOMPARE(qRound(saved.dotsPerMeterY() * 0.0254), 288);
    // Every pixel arrived: the file holds the whole picture as drawn.
    const QImage drawn = picture == Picture::Table       ? SavedPicture(*table_)
                         : picture == Picture::Histogram ? SavedPicture(*histogram_)
                                                         : SavedBothPictures(pictures());
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), drawn);
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{u"chosen.png"_s});
}

void PictureExportTest::saveProposesTheDataFolder_data() {
    QTest::addColumn<bool>("programFolderWritable");
    QTest::addColumn<bool>("documentsDataFolderMade");
    QTest::addColumn<QString>("proposedFolder");

    QTest::newRow("a copy the pupil can write beside") << true << true << u"program"_s;
    QTest::newRow("installed, data folder made") << false << true << u"documents/度数分布"_s;
    QTest::newRow("installed, data folder not made yet") << false << false << u"documents"_s;
}

void PictureExportTest::saveProposesTheDataFolder() {
    QFETCH(bool, programFolderWritable);
    QFETCH(bool, documentsDataFolderMade);
    QFETCH(QString, proposedFolder);

    const QDir base(folder_->path());
    fileSystem_.addFolder(base.filePath(u"program"_s), programFolderWritable);
    fileSystem_.addFolder(base.filePath(u"documents"_s), true);
    if (documentsDataFolderMade)
        fileSystem_.addFolder(base.filePath(u"documents/度数分布"_s), true);
    fileSystem_.documents = base.filePath(u"documents"_s);
    FakePlatform installed(base.filePath(u"program"_s), fileSystem_);

    SaveTablePicture(*table_, installed.services);
    SaveBothPictures(pictures(), installed.services);

    const QDir proposed(base.filePath(proposedFolder));
    QCOMPARE(installed.savePathChooser.proposed,
             (QStringList{proposed.filePath(u"度数分布表.png"_s),
                          proposed.filePath(u"度数分布表とヒストグラム.png"_s)}));
    // Proposing makes no folder.
    QCOMPARE(fileSystem_.folders.contains(base.filePath(u"documents/度数分布"_s)),
             documentsDataFolderMade);
    QVERIFY(fileSystem_.callsTo(u"createFolder").isEmpty());
}

void PictureExportTest::cancelledSaveWritesNothing() {
    platform_->savePathChooser.answer.clear();
    save(Picture::Both);

    QCOMPARE(platform_->savePathChooser.proposed.size(), 1);
    QVERIFY(QDir(folder_->path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
    QVERIFY(platform_->messageBox.messages.isEmpty());
}

void PictureExportTest::failedSaveLeavesNoFileAndTells_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("left");

    // A folder taken away after the dialog was answered; a folder of the name.
    QTest::newRow("folder gone") << u"gone/図.png"_s << QStringList();
    QTest::newRow("a folder of that name") << u"図.png"_s << QStringList{u"図.png"_s};
}

void PictureExportTest::failedSaveLeavesNoFileAndTells() {
    QFETCH(QString, chosen);
    QFETCH(QStringList, left);

    QDir folder(folder_->path());
    for (const QString& name : left)
        QVERIFY(folder.mkdir(name));
    platform_->savePathChooser.answer = folder.filePath(chosen);
    save(Picture::Table);

    const QList<RecordingMessageBox::Message> expected{
        {u"図を保存できませんでした。"_s, u"お知らせ"_s}};
    QCOMPARE(platform_->messageBox.messages, expected);
    // No partial picture and no half-written temporary file beside it.
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), left);
    for (const QString& name : left)
        QVERIFY(QDir(folder.filePath(name)).isEmpty());
}

void PictureExportTest::savingOverAFileReplacesItWhole() {
    const QString path = QDir(folder_->path()).filePath(u"ヒストグラム.png"_s);
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(10'000'000, 'x'));
    old.close();

    // The dialog asked before replacing; the pupil said yes.
    platform_->savePathChooser.answer = path;
    save(Picture::Histogram);

    QVERIFY(platform_->messageBox.messages.isEmpty());
    const QImage saved(path);
    QCOMPARE(saved.size(), QSize(1503, 1863));
    QVERIFY(QFileInfo(path).size() < 10'000'000);
}

void PictureExportTest::bothPicturesStandAsInTheWindow() {
    const QImage once = RenderBothPictures(pictures(), 1.0);
    QCOMPARE(once.size(), QSize(841, 625));
    // The drawing areas inside their borders, the window's green between them.
    QCOMPARE(once.copy(QRect(QPoint(2, 2), kTable.areaSize)), table_->image());
    QCOMPARE(once.copy(QRect(QPoint(338, 2), kHistogram.areaSize)), histogram_->image());
    for (const int x : {330, 333, 335})
        QCOMPARE(once.pixelColor(x, 300), kGreen);
    for (const QPoint border :
         {QPoint(0, 300), QPoint(1, 300), QPoint(327, 300), QPoint(336, 5), QPoint(500, 624)})
        QVERIFY(once.pixelColor(border) != kYellow && once.pixelColor(border) != kGreen);

    const QImage thrice = RenderBothPictures(pictures(), 3.0);
    QCOMPARE(thrice.size(), QSize(2523, 1875));
    QCOMPARE(thrice.copy(6, 6, 975, 1863), table_->rendered(3.0));
    QCOMPARE(thrice.copy(1014, 6, 1503, 1863), histogram_->rendered(3.0));
}

void PictureExportTest::printingPutsBothPicturesOnALandscapePage() {
    const QString pdftoppm = QStandardPaths::findExecutable(u"pdftoppm"_s);
    QVERIFY2(!pdftoppm.isEmpty(), "poppler-utils is not installed");
    QDir folder(folder_->path());
    platform_->printerChooser.pdfPath = folder.filePath(u"printed.pdf"_s);

    PrintBothPictures(pictures(), platform_->services);

    QCOMPARE(platform_->printerChooser.asked, 1);
    const QPageLayout& offered = platform_->printerChooser.offeredLayout;
    QCOMPARE(offered.pageSize().id(), QPageSize::A4);
    QCOMPARE(offered.orientation(), QPageLayout::Landscape);
    QCOMPARE(offered.margins(QPageLayout::Millimeter), QMarginsF(10, 10, 10, 10));

    QProcess raster;
    raster.start(pdftoppm, {u"-r"_s, u"50"_s, u"-png"_s, platform_->printerChooser.pdfPath,
                            folder.filePath(u"page"_s)});
    QVERIFY(raster.waitForFinished(30000));
    QCOMPARE(raster.exitCode(), 0);
    // One page only.
    const QStringList pages = folder.entryList({u"page*.png"_s}, QDir::Files);
    QCOMPARE(pages.size(), 1);
    const QImage page(folder.filePath(pages.first()));
    QVERIFY(!page.isNull());

    // A4 across: 297 × 210 mm at 50 dpi.
    QVERIFY2(std::abs(page.width() - 585) <= 2 && std::abs(page.height() - 413) <= 2,
             qPrintable(u"%1 × %2"_s.arg(page.width()).arg(page.height())));
    // Two yellow pictures side by side, as wide as the table and the
    // histogram are to each other, the pair centred across the page and as
    // high as the page between its margins of 10 mm (about 20 pixels).
    const QList<std::pair<int, int>> across = ExtentsOf(page, kYellow, true);
    QCOMPARE(across.size(), 2);
    const auto [tableStart, tableWidth] = across[0];
    const auto [histogramStart, histogramWidth] = across[1];
    QVERIFY2(std::abs(double(histogramWidth) / tableWidth -
                      double(kHistogram.areaSize.width()) / kTable.areaSize.width()) < 0.05,
             qPrintable(u"%1 and %2"_s.arg(tableWidth).arg(histogramWidth)));
    const int left = tableStart;
    const int right = page.width() - (histogramStart + histogramWidth);
    QVERIFY2(std::abs(left - right) <= 2, qPrintable(u"%1 and %2"_s.arg(left).arg(right)));
    const QList<std::pair<int, int>> down = ExtentsOf(page, kYellow, false);
    QCOMPARE(down.size(), 1);
    QVERIFY2(std::abs(down[0].first - 20) <= 2 &&
                 std::abs(page.height() - 20 - down[0].first - down[0].second) <= 2,
             qPrintable(u"%1 + %2"_s.arg(down[0].first).arg(down[0].second)));

    // Drawn, not empty: the table's frame and the histogram's bars show.
    int dark = 0, orange = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            dark += c.lightness() < 80 ? 1 : 0;
            orange += Near(c, QColor(0xFF, 0x80, 0x00), 24) ? 1 : 0;
        }
    }
    QVERIFY2(dark > 500, qPrintable(QString::number(dark)));
    QVERIFY2(orange > 2000, qPrintable(QString::number(orange)));
}

void PictureExportTest::cancelledPrintPrintsNothing() {
    platform_->printerChooser.pdfPath.clear();
    PrintBothPictures(pictures(), platform_->services);

    QCOMPARE(platform_->printerChooser.asked, 1);
    QVERIFY(QDir(folder_->path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
    QVERIFY(platform_->messageBox.messages.isEmpty());
}

QTEST_MAIN(PictureExportTest)
#include "tst_pictureexport.moc"
