#include "analysisstate.h"
#include "countingmessagebox.h"
#include "detailsurface.h"
#include "detailwindow.h"
#include "guibenchmarkmain.h"
#include "localfilesystem.h"
#include "mainwindow.h"
#include "platformservices.h"
#include "refusingchoosers.h"
#include "xdgopener.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The fullest window there is: 199 values with one decimal, from 0 to 39.9.
QByteArray FullestDataFile() {
    QByteArray bytes = "読書時間(分) 人数(人)\n";
    for (int i = 1; i < AnalysisState::kMaxStoredLines; ++i)
        bytes += QByteArray::number((i * 37 % 400) / 10.0, 'f', 1) + '\n';
    return bytes;
}

// Answers the dialog with the second group's file, as a teacher would.
class SecondFileChooser final : public DataFileChooser {
public:
    QString chooseDataFile(const QString&, const QString&) override { return path; }
    QString path;
};

// A program folder with that 1.txt, the real file system and the main window,
// loaded.
class LoadedMainWindow {
public:
    LoadedMainWindow() {
        QFile file(folder.filePath(u"1.txt"_s));
        ready = folder.isValid() && file.open(QIODevice::WriteOnly) &&
                file.write(FullestDataFile()) > 0;
        file.close();
        window = std::make_unique<MainWindow>(PlatformServices{folder.path(), fileSystem,
                                                               messageBox, opener, savePathChooser,
                                                               printerChooser, dataFileChooser});
        window->setQuitAction([] {});
        window->findChild<QPushButton*>(u"Command1"_s)->click();
        ready = ready && window->state().LineCount == AnalysisState::kMaxStoredLines;
    }

    // A second group of 199 values as well: its file beside 1.txt, chosen
    // through the window's button.
    bool compare() {
        dataFileChooser.path = folder.filePath(u"2組.txt"_s);
        QFile file(dataFileChooser.path);
        if (!file.open(QIODevice::WriteOnly) || file.write(FullestDataFile()) <= 0)
            return false;
        file.close();
        detail()->findChild<QPushButton*>(u"CompareButton"_s)->click();
        return messageBox.shown == 0 && detail()->windowTitle().contains(u"2組"_s);
    }

    // Seven more groups of 1,000 values each, from one CSV file through the
    // column dialog, all ticked: eight groups with the loaded one.
    bool compareSeven() {
        dataFileChooser.path = folder.filePath(u"七組.csv"_s);
        QFile file(dataFileChooser.path);
        QByteArray csv = "1組,2組,3組,4組,5組,6組,7組\n";
        for (int row = 0; row < 1000; ++row) {
            QByteArrayList cells;
            for (int column = 0; column < 7; ++column)
                cells.append(
                    QByteArray::number(((row * (13 + column) + 7 * column) % 400) / 10.0, 'f', 1));
            csv += cells.join(',') + '\n';
        }
        if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size())
            return false;
        file.close();
        detail()->setDialogRunner([](QDialog&) { return int(QDialog::Accepted); });
        detail()->findChild<QPushButton*>(u"CompareButton"_s)->click();
        return messageBox.shown == 0 && detail()->groups().size() == 8;
    }

    // At its full size, whatever the screen it opens on.
    void openDetail() const {
        window->findChild<QMenu*>(u"Picture1Menu"_s)->actions().front()->trigger();
        detail()->resize(DetailWindow::kDefaultSize);
    }
    DetailWindow* detail() const { return window->findChild<DetailWindow*>(); }

    QTemporaryDir folder;
    LocalFileSystem fileSystem;
    CountingMessageBox messageBox;
    XdgOpener opener;
    RefusingSavePathChooser savePathChooser;
    RefusingPrinterChooser printerChooser;
    SecondFileChooser dataFileChooser;
    std::unique_ptr<MainWindow> window;
    bool ready = false;
};

// One change of the width field with 199 values in 40 classes: reading the
// fields, the exact table, both layouts and both drawings; with two groups,
// both groups' numbers, the polygons, the legend and the box plots as well;
// with eight (199 values and seven of 1,000), all of it for every group, in
// the tab shown (0: 度数分布, 1: 箱ひげ図).
void BM_RedrawAfterAChange(benchmark::State& state) {
    LoadedMainWindow loaded;
    loaded.openDetail();
    DetailWindow* detail = loaded.detail();
    const int groups = int(state.range(0));
    const bool compared = groups == 1 || (groups == 2 && loaded.compare()) ||
                          (groups == 8 && detail && loaded.compareSeven());
    if (!loaded.ready || !detail || !compared) {
        state.SkipWithError("the window did not load");
        return;
    }
    detail->resize(DetailWindow::kDefaultSize);
    detail->findChild<QTabWidget*>(u"DetailTabs"_s)->setCurrentIndex(int(state.range(1)));
    auto* first = detail->findChild<QLineEdit*>(u"FirstValueField"_s);
    auto* width = detail->findChild<QLineEdit*>(u"ClassWidthField"_s);
    first->setText(u"0"_s);
    // 1 and 0.999 both give 40 classes of 0 to 39.9, and every bound moves.
    const QString widths[] = {u"1"_s, u"0.999"_s};
    int turn = 0;
    for (auto _ : state) {
        width->setText(widths[turn]);
        turn = 1 - turn;
        benchmark::DoNotOptimize(detail->table());
    }
    if (!detail->table() || detail->table()->classes.classCount != AnalysisState::kMaxClassCount)
        state.SkipWithError("not 40 classes");
}
BENCHMARK(BM_RedrawAfterAChange)
    ->ArgNames({"groups", "tab"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({8, 0})
    ->Args({8, 1})
    ->Unit(benchmark::kMillisecond);

// 資料の読込 with seven compared sources of 100,000 values each, seven CSV
// files of one column: the load, every source looked at again, the eight
// groups counted and drawn. Unchanged (0) the files are not read again;
// changed (1) each is rewritten before every load, as if the teacher had
// saved all seven.
void BM_LoadWithSevenLargeSources(benchmark::State& state) {
    LoadedMainWindow loaded;
    loaded.openDetail();
    DetailWindow* detail = loaded.detail();
    if (!loaded.ready || !detail) {
        state.SkipWithError("the window did not load");
        return;
    }
    detail->setDialogRunner([](QDialog&) { return int(QDialog::Accepted); });
    const auto write = [&](int source, int turn) {
        QByteArray csv = "組" + QByteArray::number(source + 1) + "\n";
        csv.reserve(700000);
        for (int row = 0; row < 100000; ++row)
            csv += QByteArray::number(((row * (17 + source) + turn) % 4000) / 100.0, 'f', 2) + '\n';
        QFile file(loaded.folder.filePath(u"source%1.csv"_s.arg(source)));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(csv) == csv.size();
    };
    for (int source = 0; source < 7; ++source) {
        if (!write(source, 0)) {
            state.SkipWithError("no file");
            return;
        }
        loaded.dataFileChooser.path = loaded.folder.filePath(u"source%1.csv"_s.arg(source));
        detail->findChild<QPushButton*>(u"CompareButton"_s)->click();
    }
    if (detail->groups().size() != 8 || detail->groups()[7].sortedValues().size() != 100000) {
        state.SkipWithError("not eight groups");
        return;
    }
    const bool changed = state.range(0) == 1;
    auto* load = loaded.window->findChild<QPushButton*>(u"Command1"_s);
    int turn = 0;
    for (auto _ : state) {
        if (changed) {
            state.PauseTiming();
            ++turn;
            for (int source = 0; source < 7; ++source)
                write(source, turn);
            state.ResumeTiming();
        }
        load->click();
        benchmark::DoNotOptimize(detail->table());
    }
    if (detail->groups().size() != 8)
        state.SkipWithError("a source was lost");
}
BENCHMARK(BM_LoadWithSevenLargeSources)
    ->ArgName("changed")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The same change with the figures over the histogram as well: the dot plot
// of the 199 values, the 度数折れ線 and the 累積相対度数折れ線 with its
// quartiles read; against BM_RedrawAfterAChange/groups:1.
void BM_RedrawWithTheFigures(benchmark::State& state) {
    LoadedMainWindow loaded;
    loaded.openDetail();
    DetailWindow* detail = loaded.detail();
    if (!loaded.ready || !detail) {
        state.SkipWithError("the window did not load");
        return;
    }
    auto* polygon = detail->findChild<QCheckBox*>(u"Polygon"_s);
    // The figures are checkable entries of the 図を加える menu; the quartile
    // reading is enabled only once the cumulative polygon is on.
    const QString figures[] = {u"CumulativePolygon"_s, u"ReadQuartiles"_s, u"DotPlot"_s};
    std::vector<QAction*> actions;
    for (const QString& name : figures)
        actions.push_back(detail->findChild<QAction*>(name));
    if (!polygon || std::find(actions.begin(), actions.end(), nullptr) != actions.end()) {
        state.SkipWithError("a figure's choice is missing");
        return;
    }
    polygon->setChecked(true);
    for (QAction* action : actions)
        action->setChecked(true);
    auto* first = detail->findChild<QLineEdit*>(u"FirstValueField"_s);
    auto* width = detail->findChild<QLineEdit*>(u"ClassWidthField"_s);
    first->setText(u"0"_s);
    const QString widths[] = {u"1"_s, u"0.999"_s};
    int turn = 0;
    for (auto _ : state) {
        width->setText(widths[turn]);
        turn = 1 - turn;
        benchmark::DoNotOptimize(detail->table());
    }
    const auto* graph = detail->findChild<DetailSurface*>(u"DetailGraph"_s);
    if (!detail->table() || detail->table()->classes.classCount != AnalysisState::kMaxClassCount)
        state.SkipWithError("not 40 classes");
    else if (graph->laidOut().dots.empty())
        state.SkipWithError("no dot plot drawn");
}
BENCHMARK(BM_RedrawWithTheFigures)->Unit(benchmark::kMillisecond);

// From the menu entry to the window's first picture: the window made, laid
// out and drawn, and its pixels rendered once as a screen would show them.
void BM_OpenTheWindow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto loaded = std::make_unique<LoadedMainWindow>();
        loaded->window->show();
        QApplication::processEvents();
        state.ResumeTiming();
        loaded->openDetail();
        DetailWindow* detail = loaded->detail();
        QApplication::processEvents();
        benchmark::DoNotOptimize(detail->grab());
        state.PauseTiming();
        loaded.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTheWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks<QApplication>(argc, argv);
}
