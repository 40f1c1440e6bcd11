#include "analysisstate.h"
#include "countingmessagebox.h"
#include "datafileloader.h"
#include "localfilesystem.h"
#include "platformservices.h"
#include "xdgopener.h"

#include <benchmark/benchmark.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// 年ごとの１２月の気温(℃) 1901年～1950年(回) in CP932, then 199 values.
QByteArray Cp932File200Lines() {
    QByteArray bytes = QByteArray::fromHex("944e82b282c682cc825082518c8e82cc8b4389b728818e2920"
                                           "31393031944e816031393530944e2889f129") +
                       "\r\n";
    for (int i = 0; i < 199; ++i)
        bytes += QByteArray::number(2.0 + (i * 37 % 53) / 10.0, 'f', 1) + "\r\n";
    return bytes;
}

QByteArray ExampleFile() {
    // The example sits beside this file's folder in the source tree.
    const QDir source = QFileInfo(QStringLiteral(__FILE__)).dir();
    QFile example(source.filePath(u"../examples/1.txt"_s));
    return example.open(QIODevice::ReadOnly) ? example.readAll() : QByteArray();
}

void LoadFromTempFolder(benchmark::State& run, const QByteArray& bytes) {
    QTemporaryDir folder;
    QFile file(folder.filePath(u"1.txt"_s));
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        run.SkipWithError("cannot write 1.txt");
        return;
    }
    file.close();

    LocalFileSystem fileSystem;
    CountingMessageBox messages;
    XdgOpener opener;
    const PlatformServices services{folder.path(), fileSystem, messages, opener};
    AnalysisState state;
    for (auto _ : run) {
        LoadDataFile(state, services);
        benchmark::DoNotOptimize(state.MaxValue);
    }
    if (messages.shown != 0 || state.LineCount == 0)
        run.SkipWithError("the file did not load");
    run.counters["lines"] = state.LineCount;
}

void BM_LoadCp932File200Lines(benchmark::State& run) {
    LoadFromTempFolder(run, Cp932File200Lines());
}
BENCHMARK(BM_LoadCp932File200Lines)->Unit(benchmark::kMicrosecond);

void BM_LoadExampleFile(benchmark::State& run) {
    LoadFromTempFolder(run, ExampleFile());
}
BENCHMARK(BM_LoadExampleFile)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
