#include "analysisstate.h"
#include "countingmessagebox.h"
#include "frequencyactions.h"
#include "guibenchmarkmain.h"
#include "localfilesystem.h"
#include "pictureexport.h"
#include "platformservices.h"
#include "refusingchoosers.h"
#include "surfaceimage.h"
#include "surfacelook.h"
#include "xdgopener.h"

#include <benchmark/benchmark.h>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Answers the save dialog with one path, as a pupil who always saves there.
class FixedPathChooser final : public SavePathChooser {
public:
    explicit FixedPathChooser(QString path)
        : path_(std::move(path)) {}
    ChosenSavePath chooseSavePath(const QString&, const QList<PictureFileType>&) override {
        return {path_};
    }

private:
    QString path_;
};

// The window's two surfaces with the fullest drawing there is: 199 values
// in 40 classes, every class filled, drawn by the real actions.
class DrawnPictures {
public:
    DrawnPictures()
        : table(BlankSurfaceImage(kTableSurfaceLook))
        , histogram(BlankSurfaceImage(kHistogramSurfaceLook)) {
        AnalysisState state;
        state.DataLines[0] = u"１２月の気温(℃) 年数(回)"_s;
        for (int i = 1; i < AnalysisState::kMaxStoredLines; ++i)
            state.DataLines[i] = QString::number((i * 37 % 400) / 10.0, 'f', 1);
        state.LineCount = AnalysisState::kMaxStoredLines;
        state.DataLoaded = 1;
        state.MaxValue = 39.9;
        for (int i = 1; i < AnalysisState::kMaxStoredLines; ++i)
            state.DataValues[i] = state.DataLines[i].toDouble();
        CountingMessageBox messageBox;
        LocalFileSystem fileSystem;
        XdgOpener opener;
        RefusingSavePathChooser savePathChooser;
        RefusingPrinterChooser printerChooser;
        RefusingDataFileChooser dataFileChooser;
        const PlatformServices services{QString(),       fileSystem,     messageBox,     opener,
                                        savePathChooser, printerChooser, dataFileChooser};
        MakeHistogram(state, u"0"_s, u"1"_s, services, table, histogram);
        drawn = messageBox.shown == 0 && state.ClassCount == AnalysisState::kMaxClassCount;
    }

    WindowPictures pictures() const {
        return {table,
                histogram,
                QPoint(146, 66),
                QPoint(482, 66),
                2,
                QGuiApplication::palette(),
                QColor(0x00, 0x80, 0x00),
                QRect(144, 64, 841, 625)};
    }

    SurfaceImage table;
    SurfaceImage histogram;
    bool drawn = false;
};

// Both pictures drawn anew from their operations at three times the size.
void BM_RenderBothAtThreeTimes(benchmark::State& benchmarkState) {
    const DrawnPictures drawn;
    for (auto _ : benchmarkState) {
        const QImage table = drawn.table.rendered(kSavedScale);
        const QImage histogram = drawn.histogram.rendered(kSavedScale);
        benchmark::DoNotOptimize(table.constBits());
        benchmark::DoNotOptimize(histogram.constBits());
    }
    if (!drawn.drawn)
        benchmarkState.SkipWithError("the drawings did not make 40 classes");
}
BENCHMARK(BM_RenderBothAtThreeTimes)->Unit(benchmark::kMillisecond)->Repetitions(10);

// A temporary folder and the services of a save whose dialog always answers
// with the file of that name there.
struct SaveTarget {
    explicit SaveTarget(const QString& fileName)
        : path(QDir(folder.path()).filePath(fileName))
        , savePathChooser(path) {}

    bool saved() const { return messageBox.shown == 0 && QFileInfo(path).isFile(); }

    QTemporaryDir folder;
    QString path;
    LocalFileSystem fileSystem;
    CountingMessageBox messageBox;
    XdgOpener opener;
    FixedPathChooser savePathChooser;
    RefusingPrinterChooser printerChooser;
    RefusingDataFileChooser dataFileChooser;
    PlatformServices services{folder.path(),   fileSystem,     messageBox,     opener,
                              savePathChooser, printerChooser, dataFileChooser};
};

// What 「表とヒストグラムを保存…」 does once the pupil has chosen the file:
// both pictures with their borders on the green at three times the size,
// encoded as PNG and written through a QSaveFile.
void BM_SaveBothPictures(benchmark::State& benchmarkState) {
    const DrawnPictures drawn;
    SaveTarget target(u"度数分布表とヒストグラム.png"_s);
    const WindowPictures pictures = drawn.pictures();
    for (auto _ : benchmarkState)
        SaveBothPictures(pictures, target.services);
    benchmarkState.counters["file_KiB"] = double(QFileInfo(target.path).size()) / 1024;
    if (!drawn.drawn || !target.saved())
        benchmarkState.SkipWithError("the picture was not saved");
}
BENCHMARK(BM_SaveBothPictures)->Unit(benchmark::kMillisecond)->Repetitions(10);

// The picture of both alone, to tell its share.
void BM_DrawBothPictures(benchmark::State& benchmarkState) {
    const DrawnPictures drawn;
    for (auto _ : benchmarkState) {
        const QImage image = SavedBothPictures(drawn.pictures());
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DrawBothPictures)->Unit(benchmark::kMillisecond)->Repetitions(10);

// The encoding alone, in memory, to tell its share.
void BM_EncodeBothPictures(benchmark::State& benchmarkState) {
    const DrawnPictures drawn;
    const QImage image = SavedBothPictures(drawn.pictures());
    qint64 size = 0;
    for (auto _ : benchmarkState) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "png", kPngQuality);
        size = buffer.size();
    }
    benchmarkState.counters["file_KiB"] = double(size) / 1024;
}
BENCHMARK(BM_EncodeBothPictures)->Unit(benchmark::kMillisecond)->Repetitions(10);

// The two single pictures, each saved on its own.
void BM_SaveEachPicture(benchmark::State& benchmarkState) {
    const DrawnPictures drawn;
    SaveTarget target(u"図.png"_s);
    for (auto _ : benchmarkState) {
        SaveTablePicture(drawn.table, target.services);
        SaveHistogramPicture(drawn.histogram, target.services);
    }
    if (!drawn.drawn || !target.saved())
        benchmarkState.SkipWithError("the pictures were not saved");
}
BENCHMARK(BM_SaveEachPicture)->Unit(benchmark::kMillisecond)->Repetitions(10);

} // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv);
}
