#include "closerlook.h"
#include "countingmessagebox.h"
#include "guibenchmarkmain.h"
#include "localfilesystem.h"
#include "platformservices.h"
#include "refusingchoosers.h"
#include "samplerun.h"
#include "samplingfields.h"
#include "samplingtab.h"
#include "xdgopener.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

// 100,000 heights with two decimals, the most a group takes from a sheet.
SamplingGroup LargeGroup() {
    SamplingGroup group{u"学年"_s, {}, {}};
    for (int i = 0; i < 100000; ++i)
        group.values.push_back(140 + (i * 7919 % 3001) / 100.0);
    return group;
}

class ShownTab {
public:
    ShownTab()
        : tab(PlatformServices{u"/tmp"_s, fileSystem, messageBox, opener, savePathChooser,
                               printerChooser, dataFileChooser}) {
        tab.resize(1000, 640);
        tab.show();
        tab.setGroups({LargeGroup()}, {u"身長"_s, u"(cm)"_s, u"人数"_s, u"(人)"_s});
        tab.setClasses(Classes{140, 2, 16});
        QApplication::processEvents();
    }

    LocalFileSystem fileSystem;
    CountingMessageBox messageBox;
    XdgOpener opener;
    RefusingSavePathChooser savePathChooser;
    RefusingPrinterChooser printerChooser;
    RefusingDataFileChooser dataFileChooser;
    SamplingTab tab;
};

// The runs a press of 「くり返し取り出す」 hands the tab: 10,000 samples of 50,
// and with 「標本の大きさを変えて比べる」 10,000 of each compared size too.
std::vector<SampleRun> Runs(const SamplingGroup& group, bool compared) {
    const SamplingPopulation population(group.name, group.values);
    std::vector<SampleRun> runs{DrawSamples(population, {50, kMostRepetitions, 7, std::nullopt},
                                            QThread::idealThreadCount())};
    if (compared)
        for (const int size : kComparedSizes)
            runs.push_back(DrawSamples(population, {size, kMostRepetitions, 7, std::nullopt},
                                       QThread::idealThreadCount()));
    return runs;
}

// From the finished run to the tab's pictures drawn anew and on the screen:
// the means' exact figures, spread and classes, the layout, the drawing into
// its image and the window's paint.
void BM_RedrawAfterManySamples(benchmark::State& state) {
    ShownTab shown;
    const std::vector<SampleRun> runs = Runs(LargeGroup(), state.range(0) != 0);
    for (auto _ : state) {
        shown.tab.showSamples(runs);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RedrawAfterManySamples)
    ->ArgName("compared")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// 標本を取り出す on 100,000 values, a sample of 50, with and without the
// population's ドットプロット behind it.
void BM_OneSample(benchmark::State& state) {
    ShownTab shown;
    shown.tab.findChild<QLineEdit*>(u"SampleSizeField"_s)->setText(u"50"_s);
    shown.tab.findChild<QCheckBox*>(u"SampleDotPlot"_s)->setChecked(state.range(0) != 0);
    for (auto _ : state) {
        shown.tab.drawOneSample();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OneSample)->ArgName("dots")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks<QApplication>(argc, argv);
}
