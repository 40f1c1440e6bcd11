/*
 * Checks what leaves the program as a picture or a page: the clipboard, saved PNG and SVG files,
 * printed PDFs, worksheets and the title line over a print. For each test init draws the table and
 * the histogram of one example state and sets up a fake platform whose choosers answer with a path
 * set by the test. The pictures go to a real temporary folder, while the question of where the
 * data folder lies is answered by a file system in memory. Results are read back from outside the
 * program's own code, with Qt's image and XML readers and the poppler tools.
 */
#include "analysisstate.h"
#include "countingstate.h"
#include "examplestates.h"
#include "fakeplatform.h"
#include "frequencytabledrawing.h"
#include "histogramdrawing.h"
#include "memoryfilesystem.h"
#include "pictureexport.h"
#include "printedtitle.h"
#include "surfaceimage.h"
#include "surfacelook.h"
#include "tempprogramfolder.h"
#include "worksheetexport.h"

#include <csignal>
#include <memory>
#include <optional>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImageReader>
#include <QMimeData>
#include <QPageLayout>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QXmlStreamReader>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(AnalysisState)
Q_DECLARE_METATYPE(PictureFileType)

namespace {

const QColor kYellow = kSurfaceBackground;
const QColor kGreen(0x00, 0x80, 0x00);
const SurfaceLook& kTable = kTableSurfaceLook;
const SurfaceLook& kHistogram = kHistogramSurfaceLook;
// In window coordinates, like the frame in pictures(), whose corner is at 144, 64. Relative to
// that corner the table starts at 2, 2 and the histogram at 338, 2, the places
// bothPicturesStandAsInTheWindow looks at.
const QPoint kTablePlace(146, 66);
const QPoint kHistogramPlace(482, 66);

enum class Picture { Table, Histogram, Both };

// The first non-background pixel's distance from each edge: left, top,
// right and bottom, in the image's own pixels; -1 each for no ink at all.
QList<int> InkMargins(const QImage& image) {
    // The starting values lie outside the image on the far side, so the first inked pixel replaces
    // all four, and right stays -1 when there is none.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != kSurfaceBackground) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {-1, -1, -1, -1};
    // The last column has the number width - 1: ink from column 3 to 6 in an image 10 wide leaves
    // 3 on the left and 10 - 1 - 6 = 3 on the right.
    return {left, top, image.width() - 1 - right, image.height() - 1 - bottom};
}

// The tolerance holds for each colour channel by itself and includes its limit. It takes up the
// blending at edges when a printed page is turned back into pixels.
bool Near(QColor a, QColor b, int tolerance = 8) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The runs of columns (or rows) of the part of a printed page that hold ink,
// anything not near the paper's white, as starts and lengths; runs closer
// than a few pixels are one, as the columns between a scale's digits and
// its axis belong to one picture.
QList<std::pair<int, int>> InkRuns(const QImage& page, bool across, const QRect& part) {
    constexpr int kJoined = 4;
    // With across set, i walks over columns and j down each of them; otherwise the two change
    // places. The part must lie inside the page, as each of its pixels may be read.
    const int from = across ? part.left() : part.top();
    const int to = across ? part.right() : part.bottom();
    QList<std::pair<int, int>> runs;
    for (int i = from; i <= to; ++i) {
        bool ink = false;
        const int breadthFrom = across ? part.top() : part.left();
        const int breadthTo = across ? part.bottom() : part.right();
        // Stops at the first inked pixel, since one is enough for the whole column or row.
        for (int j = breadthFrom; j <= breadthTo && !ink; ++j)
            ink = !Near(across ? page.pixelColor(i, j) : page.pixelColor(j, i), Qt::white, 24);
        if (!ink)
            continue;
        // The difference is the number of blank columns since the last run. After a run from 10 to
        // 14, stored as {10, 5}, ink at 18 leaves three blanks and stretches it to {10, 9}, while
        // ink at 19 leaves four and starts a new run.
        if (!runs.isEmpty() && i - (runs.last().first + runs.last().second) < kJoined)
            runs.last().second = i - runs.last().first + 1;
        else
            runs.append({i, 1});
    }
    return runs;
}

// The ways a file can come about. writeTo has a case for each, so the tests of difficult targets
// can run through them by data row.
enum class Output { SavedPicture, SavedSvg, PrintedFile, SavedWorksheet, PrintedWorksheet };

// Runs a program of poppler-utils on the file and gives what it wrote.
QString Poppler(const char* program, const QStringList& arguments) {
    // A missing tool or a failed run comes back as a sentence in place of the output. It matches
    // none of the texts the tests look for, so they fail, and the sentence shows up in most of
    // their messages.
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
    if (path.isEmpty())
        return u"poppler-utils is not installed"_s;
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return u"%1 failed"_s.arg(QLatin1StringView(program));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Two pages, each a line of text over a ruled box, as a worksheet draws them.
std::vector<WorksheetPage> TwoPages() {
    // One page carries blanks to fill in and the other a single word, so the tests can tell which
    // page a text was found on.
    std::vector<WorksheetPage> pages;
    for (const QString& line : {u"　年　　組　　番　名前"_s, u"答え"_s}) {
        PictureText text;
        text.text = line;
        text.position = {20, 20};
        pages.push_back({text, LineBy(20, 60, 400, 0), LineBy(20, 60, 0, 300)});
    }
    return pages;
}

const QString kTitleLine = u"身長　資料の個数 40　最初の値 135　階級の幅 5　2026年12月22日"_s;

// A character device to aim a link at: /dev/full itself where the test may
// not write in /dev; as root, where a fault would put a file in place of the
// machine's /dev/full, a node of that same device in the test's folder.
QString DeviceNode(const QDir& folder) {
    if (geteuid() != 0)
        return u"/dev/full"_s;
    const QString path = folder.filePath(u"full"_s);
    // Device 1,7 is the number Linux gives /dev/full, where every write fails for lack of space.
    // An empty path tells the caller that the node could not be made.
    if (mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        return {};
    return path;
}

// What lies at the path itself, links not followed, with a link's target.
QString EntryKind(const QString& path) {
    struct stat status {};
    // Uses lstat because stat would follow a link and describe its target. An empty path ends here
    // too, which lets the test of unwritable targets ask about a device in rows that have none.
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return u"nothing"_s;
    if (S_ISLNK(status.st_mode))
        return u"link to "_s + QFile::symLinkTarget(path);
    if (S_ISCHR(status.st_mode))
        return u"character device %1,%2"_s.arg(major(status.st_rdev)).arg(minor(status.st_rdev));
    if (S_ISFIFO(status.st_mode))
        return u"pipe"_s;
    if (S_ISDIR(status.st_mode))
        return u"folder"_s;
    // The size is part of the text, so a file that was emptied or partly written shows as a change
    // in a listing.
    return u"file of %1 bytes"_s.arg(status.st_size);
}

// Every entry of the folder, hidden ones too, with its kind.
QStringList Listing(const QDir& folder) {
    // Without the System filter QDir would leave out pipes and device nodes, and without Hidden a
    // temporary file whose name starts with a dot would go unseen.
    QStringList entries;
    for (const QString& name :
         folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        entries.append(name + u": "_s + EntryKind(folder.filePath(name)));
    return entries;
}

// Files may grow only to this size while it stands, as on a disk that is
// nearly full; writing beyond fails instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // By default the signal for exceeding the limit ends the process. Ignored, it lets the
        // write fail with an error the program can report. The destructor does not restore the
        // signal's handling, only the limit.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        // Only the soft limit is lowered; the hard limit stays, so the destructor may raise the
        // soft one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit holds for the whole process, so an object should live just as long as the writing
    // it is meant to disturb.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    // A copy would put the limit back when it is destroyed, possibly while the first object still
    // counts on it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
};

// The disk as it is, but with a program folder the pupil may or may not
// write to and a documents folder of the test's choice.

} // namespace

// Qt Test runs init before each data row, so every row starts with freshly drawn pictures, an
// empty folder and choosers without a history. The private methods wrap the program's entry points
// so that several tests can drive them alike.
class PictureExportTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void titleLineCutsItsNamesFirst_data();
    void titleLineCutsItsNamesFirst();

    void tableText_data();
    void tableText();
    void copyPutsTheScreensImageOnTheClipboard_data();
    void copyPutsTheScreensImageOnTheClipboard();
    void savedPictureIsThreeTimesAt288Dpi_data();
    void savedPictureIsThreeTimesAt288Dpi();
    void histogramInkKeepsInsideThePicture_data();
    void histogramInkKeepsInsideThePicture();
    void saveProposesTheDataFolder_data();
    void saveProposesTheDataFolder();
    void cancelledSaveWritesNothing();
    void unwritableTargetIsLeftAsItWasAndTells_data();
    void unwritableTargetIsLeftAsItWasAndTells();
    void aLinkToAFileIsWrittenThrough_data();
    void aLinkToAFileIsWrittenThrough();
    void savingOverAFileReplacesItWhole();
    void namedPictureIsSavedAsItsNameSays_data();
    void namedPictureIsSavedAsItsNameSays();
    void bothPicturesStandAsInTheWindow();
    void printingPutsBothPicturesOnALandscapePage();
    void cancelledPrintPrintsNothing();
    void worksheetIsSavedAsPortraitPagesOfText();
    void worksheetIsPrintedOnPortraitA4();
    void printedTitleLine_data();
    void printedTitleLine();

private:
    WindowPictures pictures() const;
    void save(Picture picture) const;
    // Saves the table's picture, or prints, to the path.
    void writeTo(Output output, const QString& path);

    AnalysisState state_;
    std::unique_ptr<SurfaceImage> table_;
    std::unique_ptr<SurfaceImage> histogram_;
    std::unique_ptr<TempProgramFolder> folder_;
    // Only where the data folder is: the pictures go to the real disk.
    MemoryFileSystem fileSystem_;
    std::unique_ptr<FakePlatform> platform_;
};

// Replaces all that a previous row may have changed, such as the pixel ratio set on a picture, the
// folders added in memory or the messages recorded.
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
    // The program's own folder counts as writable, so the save dialogs are offered a path in it;
    // saveProposesTheDataFolder sets up the other cases for itself.
    fileSystem_.addFolder(folder_->path(), true);
    platform_ = std::make_unique<FakePlatform>(folder_->path(), fileSystem_);
}

// The numbers fit together: the histogram starts 338 from the frame's left edge, and with its
// width of 501 and the border of 2 that makes the frame's 841. In height 2 + 621 + 2 makes 625.
WindowPictures PictureExportTest::pictures() const {
    return {*table_,     *histogram_,
            kTablePlace, kHistogramPlace,
            2,           QApplication::palette(),
            kGreen,      QRect(144, 64, 841, 625)};
}

// Nothing comes back to the caller; the outcome is seen in the chooser's record, in the message
// box and in the folder.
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

// A line of the expected text holds the lower bound, the upper bound and the count, separated by
// tabs. The last line gives the total and leaves the column of the upper bound empty, hence its
// two tabs.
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
    // The first value 2.25 needs two decimals and the width 0.5 only one; all the bounds are
    // written with two.
    QTest::newRow("the first value's decimals, not the width's")
        << 2.25 << 0.5 << QList{1, 2} << u"2.25\t2.75\t1\n2.75\t3.25\t2\n合計\t\t3\n"_s;
    // Without classes the text is empty altogether, without even a line for the total.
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
    // The total is a field of its own in the state, so it is added up here for the last line of
    // the text to match the counts.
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
    // The clipboard gets the image at the screen's own pixels: 325 by 621 doubled is 650 by 1242.
    QTest::newRow("table on a screen of ratio 2") << true << 2.0 << QSize(650, 1242);
}

void PictureExportTest::copyPutsTheScreensImageOnTheClipboard() {
    QFETCH(bool, table);
    QFETCH(double, ratio);
    QFETCH(QSize, size);

    SurfaceImage& picture = table ? *table_ : *histogram_;
    picture.setDevicePixelRatio(ratio);
    // Emptied first, so an image left by the previous row cannot pass for the copied one.
    QGuiApplication::clipboard()->clear();
    // The histogram is given an empty text and must then offer no text at all, which the hasText
    // check below tests; the table travels as an image and as text together.
    CopyPicture(picture, table ? FrequencyTableText(state_) : QString());

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasImage());
    const QImage copied = qvariant_cast<QImage>(data->imageData());
    QCOMPARE(copied.size(), size);
    // The clipboard may hand the image over in another pixel format, and images of different
    // formats would not compare equal, so it is converted first.
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), picture.image());
    QCOMPARE(data->hasText(), table);
    if (table)
        QVERIFY(data->text().startsWith(u"2.0\t2.5\t1\n"_s));
}

// Three times the window's pixels: 325 by 621 becomes 975 by 1863, 501 by 621 becomes 1503 by
// 1863, and the frame of 841 by 625 becomes 2523 by 1875.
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

    // The answer differs from the proposed name on purpose, so a save that ignored the answer and
    // used its own proposal would be noticed.
    const QString path = QDir(folder_->path()).filePath(u"chosen.png"_s);
    platform_->savePathChooser.answer = path;
    save(picture);

    QCOMPARE(platform_->savePathChooser.proposed,
             QStringList{QDir(folder_->path()).filePath(name)});
    // The main window's pictures are saved as PNG only.
    QCOMPARE(platform_->savePathChooser.offeredTypes, QList{PictureFileType::Png});
    QVERIFY(platform_->messageBox.messages.isEmpty());
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage saved = reader.read();
    QVERIFY2(!saved.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(saved.size(), size);
    // PNG keeps the resolution as whole dots per metre, 11339 here, which is 288.01 dots per inch,
    // so the value has to be rounded before comparing.
    QCOMPARE(qRound(saved.dotsPerMeterX() * 0.0254), 288);
    QCOMPARE(qRound(saved.dotsPerMeterY() * 0.0254), 288);
    // Every pixel arrived: the file holds the whole picture as drawn.
    const QImage drawn = picture == Picture::Table       ? SavedPicture(*table_)
                         : picture == Picture::Histogram ? SavedPicture(*histogram_)
                                                         : SavedBothPictures(pictures());
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), drawn);
    // The single entry also shows that no temporary file stays behind.
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{u"chosen.png"_s});
}

void PictureExportTest::histogramInkKeepsInsideThePicture_data() {
    QTest::addColumn<AnalysisState>("state");
    QTest::addColumn<double>("ratio");

    const QList<std::pair<const char*, AnalysisState>> states = {
        {"the hints example", HintsExampleState()},
        {"few values: 「(人)」 in the corner",
         CountedState(0, 1, {1, 3, 2}, u"身長(cm) 人数(人)"_s)},
        {"a tall bar", CountedState(0, 5, {8, 4, 160, 9, 3, 6, 8, 1}, u"通学時間(分) 人数(人)"_s)},
        {"populations in the millions",
         CountedState(0, 100000, {12, 20, 9, 6, 4, 3, 2, 2, 1, 1}, u"市の人口(人) 市の数(市)"_s)},
    };
    // Four states at five ratios make 20 rows. The fractional ratios matter because there the
    // edges of shapes fall between whole pixels.
    for (const auto& [name, state] : states)
        for (const double ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
            QTest::addRow("%s at %g", name, ratio) << state << ratio;
}

// Drawn at any pixel ratio, as a window on that screen draws it and as the
// saved picture is, no ink lies within 2 px of the picture's edge: 「(人)」
// starts inside the corner and nothing touches the last row or column.
void PictureExportTest::histogramInkKeepsInsideThePicture() {
    QFETCH(AnalysisState, state);
    QFETCH(double, ratio);

    SurfaceImage table = BlankSurfaceImage(kTable);
    SurfaceImage onScreen = BlankSurfaceImage(kHistogram, ratio);
    SurfaceImage atOne = BlankSurfaceImage(kHistogram);
    DrawFrequencyTable(state, table);
    // Each histogram is drawn from a fresh copy of the state, so anything the first drawing might
    // write into it cannot influence the second.
    AnalysisState drawn = state;
    DrawHistogram(drawn, onScreen);
    drawn = state;
    DrawHistogram(drawn, atOne);

    // The same picture by a second way: drawn once at ratio 1 and then rendered at the wanted
    // ratio from what was drawn, as opposed to drawn at that ratio from the start.
    const QImage replayed = atOne.rendered(ratio);
    for (const QImage* image : {&onScreen.image(), &replayed}) {
        const QList<int> margins = InkMargins(*image);
        // InkMargins gives -1 for an image without ink, so an empty picture fails here as well. At
        // ratio 1.25 the limit is 2.5 device pixels, rounded up to 3.
        for (const int margin : margins)
            QVERIFY2(
                margin >= qCeil(2 * ratio),
                qPrintable(u"ink %1 device pixels from an edge (left, top, right, bottom)"_s.arg(
                    QString::number(margins[0]) + u", "_s + QString::number(margins[1]) + u", "_s +
                    QString::number(margins[2]) + u", "_s + QString::number(margins[3]))));
    }
}

// The last column is relative to the test's folder. A writable program folder is preferred;
// otherwise the data folder inside the documents is proposed, or the documents folder itself while
// the data folder does not exist yet.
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
    // These folders exist only in memory. That is enough because the test looks at the proposed
    // paths and at the calls made to the file system.
    fileSystem_.addFolder(base.filePath(u"program"_s), programFolderWritable);
    fileSystem_.addFolder(base.filePath(u"documents"_s), true);
    if (documentsDataFolderMade)
        fileSystem_.addFolder(base.filePath(u"documents/度数分布"_s), true);
    fileSystem_.documents = base.filePath(u"documents"_s);
    // A second platform is needed because the one from init takes the test's folder itself as the
    // program's place.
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
    // An empty answer stands for a cancelled dialog.
    platform_->savePathChooser.answer.clear();
    save(Picture::Both);

    // The dialog must have been shown once; without this check a save that did nothing at all
    // would pass too.
    QCOMPARE(platform_->savePathChooser.proposed.size(), 1);
    QVERIFY(QDir(folder_->path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
    QVERIFY(platform_->messageBox.messages.isEmpty());
}

// Each case first sets the answer of the chooser that its call will ask and then makes the call,
// so the path reaches the program the way a user's choice would.
void PictureExportTest::writeTo(Output output, const QString& path) {
    switch (output) {
    case Output::SavedPicture:
        platform_->savePathChooser.answer = path;
        save(Picture::Table);
        break;
    case Output::SavedSvg:
        platform_->savePathChooser.answer = path;
        // The tests pass paths without an ending here, so the chosen type alone decides that an
        // SVG is written.
        platform_->savePathChooser.answerType = PictureFileType::Svg;
        SaveNamedPicture(*table_, u"くわしい度数分布表.png", platform_->services);
        break;
    case Output::PrintedFile:
        platform_->printerChooser.pdfPath = path;
        PrintBothPictures(pictures(), kTitleLine, platform_->services);
        break;
    case Output::SavedWorksheet:
        platform_->savePathChooser.answer = path;
        SaveWorksheet(TwoPages(), u"ワークシート"_s, platform_->services);
        break;
    case Output::PrintedWorksheet:
        platform_->printerChooser.pdfPath = path;
        PrintWorksheet(TwoPages(), u"ワークシート"_s, platform_->services);
        break;
    }
}

void PictureExportTest::unwritableTargetIsLeftAsItWasAndTells_data() {
    QTest::addColumn<Output>("output");
    QTest::addColumn<QString>("target");

    for (const auto& [output, name] :
         {std::pair{Output::SavedPicture, "save"}, std::pair{Output::SavedSvg, "save as SVG"},
          std::pair{Output::PrintedFile, "print"},
          std::pair{Output::SavedWorksheet, "save worksheet"},
          std::pair{Output::PrintedWorksheet, "print worksheet"}}) {
        // The target's text is the name of the row and also the key the test compares with. A
        // spelling that differs there would set up no obstacle, so both places have to change
        // together.
        const auto row = [&](const char* target) {
            QTest::addRow("%s: %s", name, target) << output << QString::fromLatin1(target);
        };
        // Taken away after the dialog was answered.
        row("folder gone");
        row("a folder of that name");
        row("a named pipe");
        row("a link to a device");
        row("a link to a folder");
        row("a disk that fills up");
    }
}

void PictureExportTest::unwritableTargetIsLeftAsItWasAndTells() {
    QFETCH(Output, output);
    QFETCH(QString, target);

    const QDir folder(folder_->path());
    QString chosen = folder.filePath(u"図"_s);
    QString device;
    // The folder "gone" is never made, so the path looks to the program like one whose folder
    // vanished after the choice.
    if (target == u"folder gone"_s) {
        chosen = folder.filePath(u"gone/図"_s);
    } else if (target == u"a folder of that name"_s) {
        QVERIFY(folder.mkdir(u"図"_s));
    } else if (target == u"a named pipe"_s) {
        // Opening a pipe for writing waits until someone reads from it, and nobody does here, so a
        // program that simply opened the path would hang instead of reporting a failure.
        QCOMPARE(mkfifo(QFile::encodeName(chosen).constData(), 0644), 0);
    } else if (target == u"a link to a device"_s) {
        device = DeviceNode(folder);
        QVERIFY(!device.isEmpty());
        QVERIFY(QFile::link(device, chosen));
    } else if (target == u"a link to a folder"_s) {
        QVERIFY(folder.mkdir(u"folder"_s));
        QVERIFY(QFile::link(folder.filePath(u"folder"_s), chosen));
    }
    // Taken after the obstacle is in place and before the writing, so the comparison at the end
    // covers the obstacle itself and anything left beside it.
    const QStringList before = Listing(folder);
    const QString deviceBefore = EntryKind(device);

    if (target == u"a disk that fills up"_s) {
        // The limit gets a block of its own so that it is lifted before the checks. Every output
        // must need more than 4096 bytes, or the write would succeed and the row would fail.
        const FileSizeLimit nearlyFull(4096);
        writeTo(output, chosen);
    } else {
        writeTo(output, chosen);
    }

    // The wording depends on what the user asked for: a picture, a worksheet or a print. Both
    // kinds of print share one sentence.
    const QString text = output == Output::SavedPicture || output == Output::SavedSvg
                             ? u"図を保存できませんでした。"_s
                         : output == Output::SavedWorksheet
                             ? u"ワークシートを保存できませんでした。"_s
                             : u"印刷できませんでした。"_s;
    const QList<RecordingMessageBox::Message> expected{{text, u"お知らせ"_s}};
    // Compares the whole list, so a second message about the same failure would be an error too.
    QCOMPARE(platform_->messageBox.messages, expected);
    // Nothing replaced, no partial file and no temporary file beside it.
    QCOMPARE(Listing(folder), before);
    QCOMPARE(EntryKind(device), deviceBefore);
    // Confirms that the link really led to the full device, in either of the ways DeviceNode finds
    // one; a link to something else would have tested another case.
    if (!device.isEmpty())
        QCOMPARE(deviceBefore, u"character device 1,7"_s);
    // The listing shows the linked folder only as an entry, not what is in it, so its contents are
    // checked separately. In rows that made no such folder the check holds as well, as there is
    // nothing to list.
    QVERIFY(QDir(folder.filePath(u"folder"_s)).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
}

void PictureExportTest::aLinkToAFileIsWrittenThrough_data() {
    QTest::addColumn<Output>("output");
    QTest::addColumn<QByteArray>("format");

    QTest::newRow("save") << Output::SavedPicture << QByteArray("png");
    QTest::newRow("print") << Output::PrintedFile << QByteArray("pdf");
    QTest::newRow("save worksheet") << Output::SavedWorksheet << QByteArray("pdf");
    QTest::newRow("print worksheet") << Output::PrintedWorksheet << QByteArray("pdf");
}

// As an editor saves through a link: the link stays, the file it names is
// replaced whole.
void PictureExportTest::aLinkToAFileIsWrittenThrough() {
    QFETCH(Output, output);
    QFETCH(QByteArray, format);

    const QDir folder(folder_->path());
    // The link and its file lie in different folders, so a program that replaced the link, or left
    // a temporary file next to the real one, would show in one of the two checks below.
    QVERIFY(folder.mkdir(u"pictures"_s));
    const QString file = folder.filePath(u"pictures/old"_s);
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Filler at the front or the back of the new contents would break the checks at the end: the
    // file has to start as a PDF and finish with its end mark, or decode as a PNG.
    old.write(QByteArray(100'000, 'x'));
    old.close();
    const QString link = folder.filePath(u"図"_s);
    QVERIFY(QFile::link(file, link));

    writeTo(output, link);

    QVERIFY(platform_->messageBox.messages.isEmpty());
    // The link itself must survive and still name the same file, not be replaced by a regular file
    // holding the new contents.
    QCOMPARE(EntryKind(link), u"link to "_s + file);
    QCOMPARE(QDir(folder.filePath(u"pictures"_s))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{u"old"_s});
    // Opens by name once more and so reads whatever stands at the path now, even if the old file
    // was swapped for another.
    QVERIFY(old.open(QIODevice::ReadOnly));
    const QByteArray written = old.readAll();
    if (format == "png") {
        QCOMPARE(QImage::fromData(written, "png").size(), QSize(975, 1863));
    } else {
        QVERIFY(written.startsWith("%PDF-"));
        QVERIFY(written.trimmed().endsWith("%%EOF"));
    }
}

void PictureExportTest::savingOverAFileReplacesItWhole() {
    const QString path = QDir(folder_->path()).filePath(u"ヒストグラム.png"_s);
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Far larger than the new picture. An image reader would ignore leftover bytes after the end
    // of the PNG, so the size of the file is checked at the end as well.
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

// An ending of .png or .svg in the typed name wins over the type chosen in the dialog, and .SVG in
// capitals counts too. With another ending, such as .v2, the chosen type decides.
void PictureExportTest::namedPictureIsSavedAsItsNameSays_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<PictureFileType>("chosen");
    QTest::addColumn<QByteArray>("format");

    const PictureFileType png = PictureFileType::Png;
    const PictureFileType svg = PictureFileType::Svg;
    QTest::newRow("PNG as chosen") << u"表.png"_s << png << QByteArray("png");
    QTest::newRow("SVG as chosen") << u"表.svg"_s << svg << QByteArray("svg");
    QTest::newRow(".svg typed, PNG chosen") << u"表.svg"_s << png << QByteArray("svg");
    QTest::newRow(".SVG typed, PNG chosen") << u"表.SVG"_s << png << QByteArray("svg");
    QTest::newRow(".png typed, SVG chosen") << u"表.png"_s << svg << QByteArray("png");
    QTest::newRow("another ending, SVG chosen") << u"表.v2"_s << svg << QByteArray("svg");
    QTest::newRow("another ending, PNG chosen") << u"表.v2"_s << png << QByteArray("png");
}

// The SVG read back holds every text of the picture as <text>, in the order
// drawn, and nothing drawn as a path in its place.
void PictureExportTest::namedPictureIsSavedAsItsNameSays() {
    QFETCH(QString, name);
    QFETCH(PictureFileType, chosen);
    QFETCH(QByteArray, format);

    const QString path = QDir(folder_->path()).filePath(name);
    platform_->savePathChooser.answer = path;
    platform_->savePathChooser.answerType = chosen;
    SaveNamedPicture(*table_, u"くわしい度数分布表.png", platform_->services);

    QVERIFY(platform_->messageBox.messages.isEmpty());
    QCOMPARE(platform_->savePathChooser.offeredTypes,
             (QList{PictureFileType::Png, PictureFileType::Svg}));
    // The name stays exactly as typed; "表.v2" gets no further ending although a PNG or an SVG is
    // inside.
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{name});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    if (format == "png") {
        QCOMPARE(QImage::fromData(bytes, "png").convertToFormat(QImage::Format_RGB32),
                 SavedPicture(*table_));
        return;
    }
    // The expected words come from the picture's own log of drawing operations, so the test needs
    // no list of texts that would have to follow the table's layout.
    QStringList drawn;
    for (const SurfaceLog::Operation& operation : table_->log().operations())
        if (const auto* text = std::get_if<SurfaceLog::DrawText>(&operation))
            drawn.append(text->text);
    QStringList read;
    QString title;
    QXmlStreamReader reader(bytes);
    QVERIFY(reader.readNextStartElement());
    QCOMPARE(reader.name(), u"svg"_s);
    QCOMPARE(reader.attributes().value(u"viewBox"_s), u"0 0 325 621"_s);
    // readElementText reads on to the closing tag and raises an error if another element lies
    // inside, so a <text> with nested elements would be caught by the check after the loop.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"text"_s)
            read.append(reader.readElementText());
        else if (reader.isStartElement() && reader.name() == u"title"_s)
            title = reader.readElementText();
        else if (reader.isStartElement() && reader.name() == u"path"_s)
            QFAIL("a path in the SVG");
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    // Makes sure there were words to compare, as two empty sequences would be equal too.
    QVERIFY(drawn.size() > 20);
    // The writer gives each run of one script a <text> of its own
    // (「年」「ごとの１２」…), so the words are compared as one sequence.
    QCOMPARE(read.join(QString()), drawn.join(QString()));
    // The title is the name given to the save without its .png ending, not the name of the file
    // chosen.
    QCOMPARE(title, u"くわしい度数分布表"_s);
}

void PictureExportTest::bothPicturesStandAsInTheWindow() {
    const QImage once = RenderBothPictures(pictures(), 1.0);
    QCOMPARE(once.size(), QSize(841, 625));
    // The drawing areas inside their borders, the window's green between them.
    QCOMPARE(once.copy(QRect(QPoint(2, 2), kTable.areaSize)), table_->image());
    // 338 is the histogram's place in the window, 482, less the frame's left edge, 144.
    QCOMPARE(once.copy(QRect(QPoint(338, 2), kHistogram.areaSize)), histogram_->image());
    // The table ends before column 327 and its border before 329; the histogram's border starts at
    // 336. The columns checked lie between these and show the window's own colour.
    for (const int x : {330, 333, 335})
        QCOMPARE(once.pixelColor(x, 300), kGreen);
    for (const QPoint border :
         {QPoint(0, 300), QPoint(1, 300), QPoint(327, 300), QPoint(336, 5), QPoint(500, 624)})
        QVERIFY(once.pixelColor(border) != kYellow && once.pixelColor(border) != kGreen);

    const QImage thrice = RenderBothPictures(pictures(), 3.0);
    QCOMPARE(thrice.size(), QSize(2523, 1875));
    // The places and sizes at three times the scale: 2 becomes 6, 338 becomes 1014, and the areas
    // become 975 and 1503 wide.
    QCOMPARE(thrice.copy(6, 6, 975, 1863), table_->rendered(3.0));
    QCOMPARE(thrice.copy(1014, 6, 1503, 1863), histogram_->rendered(3.0));
}

void PictureExportTest::printingPutsBothPicturesOnALandscapePage() {
    const QString pdftoppm = QStandardPaths::findExecutable(u"pdftoppm"_s);
    QVERIFY2(!pdftoppm.isEmpty(), "poppler-utils is not installed");
    QDir folder(folder_->path());
    platform_->printerChooser.pdfPath = folder.filePath(u"printed.pdf"_s);

    PrintBothPictures(pictures(), kTitleLine, platform_->services);

    QCOMPARE(platform_->printerChooser.asked, 1);
    const QPageLayout& offered = platform_->printerChooser.offeredLayout;
    QCOMPARE(offered.pageSize().id(), QPageSize::A4);
    QCOMPARE(offered.orientation(), QPageLayout::Landscape);
    QCOMPARE(offered.margins(QPageLayout::Millimeter), QMarginsF(10, 10, 10, 10));

    // The PDF is turned into an image at 50 dots per inch, about two pixels to the millimetre.
    // That keeps the loops over all pixels short and is the reason for the tolerances of two or
    // three pixels below.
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
    // On white: nothing of the screen's yellow is left anywhere on the page.
    int yellow = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            yellow += Near(page.pixelColor(x, y), kYellow, 24) ? 1 : 0;
    QCOMPARE(yellow, 0);

    // Two pictures side by side, their ink as far apart and as wide as in the
    // window at one scale; the pair of drawing areas centred across the page,
    // under the title line's band (28 of the window's pixels) and as high as
    // the page between its margins of 10 mm (about 20 pixels).
    const QList<int> tableMargins = InkMargins(table_->image());
    const QList<int> histogramMargins = InkMargins(histogram_->image());
    // The page margin of 10 mm is about 20 pixels; 20 more skip the title line, whose characters
    // would otherwise fill the gap between the pictures and join the two runs.
    const int picturesFrom = 20 + 20;
    const QList<std::pair<int, int>> across =
        InkRuns(page, true, QRect(0, picturesFrom, page.width(), page.height() - picturesFrom));
    QCOMPARE(across.size(), 2);
    const auto [tableStart, tableInk] = across[0];
    const auto [histogramStart, histogramInk] = across[1];
    // Measured from ink to ink, since the edge of a drawing area cannot be seen on white paper. At
    // 50 dpi the 373 pixels between the margins hold 621 + 28 window pixels, so about 0.575 is to
    // be expected here.
    const double scale =
        double(tableInk) / (kTable.areaSize.width() - tableMargins[0] - tableMargins[2]);
    const auto near = [](double found, double wanted) {
        return std::abs(found - wanted) <= 2;
    };
    QVERIFY2(near(histogramInk, scale * (kHistogram.areaSize.width() - histogramMargins[0] -
                                         histogramMargins[2])),
             qPrintable(u"%1 and %2"_s.arg(tableInk).arg(histogramInk)));
    // The distance in the window from the table's last inked column to the histogram's first one,
    // the gap between the two pieces of ink that the page should show in scale.
    const int windowGap = (kHistogramPlace.x() + histogramMargins[0]) -
                          (kTablePlace.x() + kTable.areaSize.width() - tableMargins[2]);
    QVERIFY2(near(histogramStart - tableStart - tableInk, scale * windowGap),
             qPrintable(QString::number(histogramStart - tableStart - tableInk)));
    // Steps back from the ink to the edge of the drawing area by the blank margin the table has on
    // screen, and likewise on the right. Equal distances to the paper's edges then mean that the
    // pair is centred.
    const double left = tableStart - scale * tableMargins[0];
    const double right = histogramStart + histogramInk + scale * histogramMargins[2];
    QVERIFY2(near(left, page.width() - right), qPrintable(u"%1 and %2"_s.arg(left).arg(right)));
    // Searched only over the width of the pair. The title line comes first and the pictures last,
    // so there must be at least two runs, and the last one is measured.
    const QList<std::pair<int, int>> down =
        InkRuns(page, false, QRect(tableStart, 0, qRound(right - left), page.height()));
    QVERIFY(down.size() >= 2);
    // The two areas are equally high but their ink need not begin at the same row, so the smaller
    // of the two margins leads from the topmost ink to the edge; the bottom is found in the same
    // way.
    const double top = down.last().first - scale * std::min(tableMargins[1], histogramMargins[1]);
    const double bottom = down.last().first + down.last().second +
                          scale * std::min(tableMargins[3], histogramMargins[3]);
    QVERIFY2(near(top, 20 + scale * 28) && near(bottom, page.height() - 20),
             qPrintable(u"%1 to %2"_s.arg(top).arg(bottom)));
    const int pictureTop = down.last().first;

    // The title line stands in its band, from the table's left edge, in ink.
    int titleInk = 0;
    int titleLeft = page.width();
    // Looks from the page margin down to the first inked row of the pictures, so the dark pixels
    // counted belong to the title line.
    for (int y = 20; y < pictureTop; ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixelColor(x, y).lightness() < 128) {
                ++titleInk;
                titleLeft = std::min(titleLeft, x);
            }
        }
    }
    QVERIFY2(titleInk > 100, qPrintable(QString::number(titleInk)));
    QVERIFY2(std::abs(titleLeft - left) <= 3, qPrintable(u"%1 and %2"_s.arg(titleLeft).arg(left)));
    // And as text, which a reader of the PDF finds.
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    QVERIFY2(!pdftotext.isEmpty(), "poppler-utils is not installed");
    QProcess text;
    text.start(pdftotext, {platform_->printerChooser.pdfPath, u"-"_s});
    QVERIFY(text.waitForFinished(30000));
    QCOMPARE(text.exitCode(), 0);
    // The reader gives spaces and line breaks of its own between the parts.
    const QRegularExpression blanks(u"[\\s\\x{3000}]+"_s);
    const QString extracted = QString::fromUtf8(text.readAllStandardOutput()).remove(blanks);
    QVERIFY2(extracted.contains(QString(kTitleLine).remove(blanks)), qPrintable(extracted));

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
    // An empty path stands for a cancelled print dialog. The dialog must still have been asked
    // once, and neither a file nor a message may follow.
    platform_->printerChooser.pdfPath.clear();
    PrintBothPictures(pictures(), kTitleLine, platform_->services);

    QCOMPARE(platform_->printerChooser.asked, 1);
    QVERIFY(QDir(folder_->path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
    QVERIFY(platform_->messageBox.messages.isEmpty());
}

// Proposed beside the data file as 「ワークシート.pdf」; each page A4 upright,
// its words text a reader finds on that page.
void PictureExportTest::worksheetIsSavedAsPortraitPagesOfText() {
    // The chosen name differs from the proposed one, so the proposal and the place of writing are
    // checked independently.
    const QDir folder(folder_->path());
    const QString path = folder.filePath(u"sheet.pdf"_s);
    platform_->savePathChooser.answer = path;
    SaveWorksheet(TwoPages(), u"ワークシート"_s, platform_->services);

    QVERIFY(platform_->messageBox.messages.isEmpty());
    QCOMPARE(platform_->savePathChooser.proposed,
             QStringList{folder.filePath(u"ワークシート.pdf"_s)});
    const QString info = Poppler("pdfinfo", {path});
    QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+2\\n"_s)), qPrintable(info));
    // 210 × 297 mm in points.
    QVERIFY2(info.contains(QRegularExpression(u"Page size:\\s+595 x 842 pts \\(A4\\)"_s)),
             qPrintable(info));
    const QRegularExpression blanks(u"[\\s\\x{3000}]+"_s);
    // The options -f and -l limit the text to one page, and the last argument sends it to standard
    // output. What is left of the first line without its ideographic spaces are the five
    // characters expected here.
    QCOMPARE(Poppler("pdftotext", {u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, path, u"-"_s}).remove(blanks),
             u"年組番名前"_s);
    QCOMPARE(Poppler("pdftotext", {u"-f"_s, u"2"_s, u"-l"_s, u"2"_s, path, u"-"_s}).remove(blanks),
             u"答え"_s);
}

void PictureExportTest::worksheetIsPrintedOnPortraitA4() {
    const QString path = QDir(folder_->path()).filePath(u"printed.pdf"_s);
    platform_->printerChooser.pdfPath = path;
    PrintWorksheet(TwoPages(), u"ワークシート"_s, platform_->services);

    QCOMPARE(platform_->printerChooser.asked, 1);
    const QPageLayout& offered = platform_->printerChooser.offeredLayout;
    QCOMPARE(offered.pageSize().id(), QPageSize::A4);
    QCOMPARE(offered.orientation(), QPageLayout::Portrait);
    QVERIFY(platform_->messageBox.messages.isEmpty());
    const QString info = Poppler("pdfinfo", {path});
    QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+2\\n"_s)), qPrintable(info));
    QVERIFY(Poppler("pdftotext", {path, u"-"_s}).contains(u"答え"_s));

    // The second half repeats the print with a cancelled dialog. The first file is removed
    // beforehand, so finding none at the end means that none was written.
    platform_->printerChooser.pdfPath.clear();
    QVERIFY(QFile::remove(path));
    PrintWorksheet(TwoPages(), u"ワークシート"_s, platform_->services);
    // The count goes on from the first print; 2 means that the dialog was asked again.
    QCOMPARE(platform_->printerChooser.asked, 2);
    QVERIFY(!QFile::exists(path));
}

// The line is put together from the parts that apply: the variable and the number of values once
// data are loaded, then the class choices, and the date in every row. Each row leaves out or
// changes one of these conditions.
void PictureExportTest::printedTitleLine_data() {
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<double>("firstValue");
    QTest::addColumn<double>("classWidth");
    QTest::addColumn<double>("classCount");
    QTest::addColumn<std::optional<ClassChoice>>("histogram");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("line");

    const QDate day(2026, 12, 22);
    const std::optional<ClassChoice> none;
    // The same first value and width as the table has in most rows, so the line should name them
    // once and not separately for table and histogram.
    const std::optional<ClassChoice> same = ClassChoice{135, 5};
    QTest::newRow("nothing loaded")
        << false << 0.0 << 0.0 << 0.0 << none << day << u"2026年12月22日"_s;
    QTest::newRow("loaded, no table yet") << true << 0.0 << 0.0 << 0.0 << none << QDate(2027, 1, 5)
                                          << u"身長　資料の個数 40　2027年1月5日"_s;
    QTest::newRow("table, histogram still empty")
        << true << 135.0 << 5.0 << 8.0 << none << day << kTitleLine;
    QTest::newRow("table and histogram alike")
        << true << 135.0 << 5.0 << 8.0 << same << day << kTitleLine;
    // Other numbers in the histogram force the long form, where each picture's choice stands in
    // brackets behind its name.
    QTest::newRow("histogram made with others")
        << true << 135.0 << 5.0 << 8.0 << std::optional<ClassChoice>(ClassChoice{140, 10}) << day
        << u"身長　資料の個数 40　度数分布表（最初の値 135　階級の幅 5）　"
           u"ヒストグラム（最初の値 140　階級の幅 10）　2026年12月22日"_s;
    // A class count below zero means no table to describe. The histogram was drawn earlier with
    // its own choice, so it is named alone, and the table's 200 does not appear.
    QTest::newRow("no class in the table, an older histogram")
        << true << 200.0 << 5.0 << -12.0 << same << day
        << u"身長　資料の個数 40　ヒストグラム（最初の値 135　階級の幅 5）　2026年12月22日"_s;
    // The calculation leaves a value that may miss -3.5 in its last binary digits; rounding to 15
    // significant digits brings the plain number back.
    QTest::newRow("decimals, 15 significant digits, negative")
        << true << 0.1 + 0.2 - 3.8 << 0.25 << 4.0 << none << day
        << u"身長　資料の個数 40　最初の値 -3.5　階級の幅 0.25　2026年12月22日"_s;
}

void PictureExportTest::printedTitleLine() {
    QFETCH(bool, loaded);
    QFETCH(double, firstValue);
    QFETCH(double, classWidth);
    QFETCH(double, classCount);
    QFETCH(std::optional<ClassChoice>, histogram);
    QFETCH(QDate, date);
    QFETCH(QString, line);

    AnalysisState state;
    // Without data the state keeps its initial values, and the expected line shrinks to the date.
    if (loaded) {
        state.DataLoaded = 1;
        // One more than the 40 values the expected lines show.
        state.LineCount = 41;
        state.VariableName = u"身長"_s;
    }
    state.FirstValue = firstValue;
    state.ClassWidth = classWidth;
    state.ClassCount = classCount;
    QCOMPARE(PrintedTitleLine(state, histogram, date), line);
}

namespace {

// The detail window's line for two groups, as PrintedPageLine makes it.
TitleLine TwoGroupsLine(const QString& first, const QString& second) {
    // The flag of a piece says whether it is a name that may be shortened. Fixed wording is marked
    // false and has to come through unchanged in every row.
    const auto text = [](const QString& piece) {
        return TitleLine::Piece{piece, false};
    };
    const auto name = [](const QString& piece) {
        return TitleLine::Piece{piece, true};
    };
    // Each name stands twice in the line, so cutting one unit from a name saves two units of
    // width.
    return {{text(u"身長（"_s), name(first), text(u" と "_s), name(second),
             text(u"）　最初の値 135　階級の幅 5　資料の個数 "_s), name(first), text(u" 35・"_s),
             name(second), text(u" 38　2026年12月22日"_s)}};
}

QString Times(const QString& character, int count) {
    return character.repeated(count);
}

} // namespace

void PictureExportTest::titleLineCutsItsNamesFirst_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Ten pixels a UTF-16 unit, 「…」 included: the line's other 49 units
    // take 490.
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("firstShown");
    QTest::addColumn<QString>("secondShown");
    const QString a80 = Times(u"あ"_s, 80);
    const QString i80 = Times(u"い"_s, 80);
    // The line takes 49 + 4 × 2 = 57 units, or 570 pixels, well below 3000, so nothing is cut.
    QTest::newRow("short names, room to spare")
        << u"1組"_s << u"2組"_s << 3000.0 << u"1組"_s << u"2組"_s;
    // Uncut the line would need 49 + 4 × 80 = 369 units against the 300 available. A fifth of the
    // width is 60 units, 59 characters and the 「…」; the line then takes 49 + 4 × 60 = 289 and
    // fits.
    QTest::newRow("80 characters: a fifth of the width each")
        << a80 << i80 << 3000.0 << Times(u"あ"_s, 59) + u"…"_s << Times(u"い"_s, 59) + u"…"_s;
    // A fifth gives 39 and 「…」 each, 209 units in all; the longer name a
    // character shorter by turns until 200 hold the line.
    QTest::newRow("300 characters: shorter by turns until the line fits")
        << Times(u"あ"_s, 300) << Times(u"い"_s, 300) << 2000.0 << Times(u"あ"_s, 36) + u"…"_s
        << Times(u"い"_s, 37) + u"…"_s;
    // 70 units are available. Four characters and 「…」 make 5 units, four times 5 and the other 49
    // make 69, so the line fits just as the lower limit is reached.
    QTest::newRow("down to 4 characters, where it fits")
        << a80 << i80 << 700.0 << u"ああああ…"_s << u"いいいい…"_s;
    // The page then draws the line smaller, and last cuts its end.
    QTest::newRow("never below 4 characters")
        << a80 << i80 << 500.0 << u"ああああ…"_s << u"いいいい…"_s;
    // With 49 + 4 × 4 = 65 units the line is wider than the 50 available, yet names of four
    // characters are already at the limit and are left alone.
    QTest::newRow("names of 4 characters stay whole")
        << u"1年1組"_s << u"1年2組"_s << 500.0 << u"1年1組"_s << u"1年2組"_s;
    QTest::newRow("5 characters give up one")
        << u"ハンドボー"_s << u"1組"_s << 500.0 << u"ハンドボ…"_s << u"1組"_s;
    // Two units a character: 19 of them and 「…」 in a fifth, 40 units.
    QTest::newRow("characters outside the BMP stay whole")
        << Times(u"𠮷"_s, 50) << u"2組"_s << 2000.0 << Times(u"𠮷"_s, 19) + u"…"_s << u"2組"_s;
    // The letter and its mark are two units that belong together, so they count as one character
    // here and are never parted, though their width is that of two.
    QTest::newRow("a letter keeps its combining mark")
        << Times(u"か\u3099"_s, 50) << u"2組"_s << 2000.0 << Times(u"か\u3099"_s, 19) + u"…"_s
        << u"2組"_s;
}

// Cut alike wherever they stand, before anything else of the line.
void PictureExportTest::titleLineCutsItsNamesFirst() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(double, width);
    QFETCH(QString, firstShown);
    QFETCH(QString, secondShown);
    // A made-up measure that needs no font, so the expected cuts can be worked out by hand and
    // come out the same on every machine.
    const auto advance = [](const QString& text) {
        return 10.0 * double(text.size());
    };
    // Putting the expected names into the same line also checks that both places of a name are cut
    // alike and that the wording between them is untouched.
    QCOMPARE(NamesCutToFit(TwoGroupsLine(first, second), width, advance),
             TwoGroupsLine(firstShown, secondShown).whole());
}

// The main has to create an application object here, as the tests use the clipboard, the palette
// and fonts.
QTEST_MAIN(PictureExportTest)
#include "tst_pictureexport.moc"
