#include "analysisstate.h"
#include "countingmessagebox.h"
#include "datafileloader.h"
#include "localfilesystem.h"
#include "platformservices.h"
#include "refusingchoosers.h"
#include "xdgopener.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kMiB = 1024 * 1024;
// A load reads no further than this, and one byte more to know the file goes on.
constexpr qint64 kReadLimit = 64 * kMiB;
constexpr char kPeakMemoryOption[] = "--peak-memory-of-load-in";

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

// Writes `piece` `times` times, so that a file of hundreds of megabytes never
// sits in this process's memory.
using FileWriter = std::function<bool(QFile&)>;

FileWriter Repeated(QByteArray piece, qint64 times) {
    return [piece = std::move(piece), times](QFile& file) {
        for (qint64 i = 0; i < times; ++i) {
            if (file.write(piece) != piece.size())
                return false;
        }
        return true;
    };
}

FileWriter Bytes(QByteArray bytes) {
    return Repeated(std::move(bytes), 1);
}

FileWriter Then(FileWriter first, FileWriter second) {
    return [first = std::move(first), second = std::move(second)](QFile& file) {
        return first(file) && second(file);
    };
}

// Lines of 1 MiB that begin with a number. ASCII text decodes to the most
// memory per byte kept; Japanese text costs the most time to check and decode.
QByteArray MebibyteAsciiLine() {
    return "3.9"_ba + QByteArray(kMiB - 3, 'x') + "\r\n";
}

QByteArray MebibyteJapaneseLine() {
    QByteArray line = "3.9"_ba;
    const QByteArray character = u"気"_s.toUtf8();
    while (line.size() + character.size() <= kMiB)
        line += character;
    line += QByteArray(kMiB - line.size(), 'x');
    return line + "\r\n";
}

// The kilobytes of the largest resident set so far, and of the present one.
// The real file system over a folder, with the dialogs refused and the
// messages counted: what every load here is handed.
struct LoadingServices {
    explicit LoadingServices(const QString& folder)
        : services{folder,          fileSystem,     messages,       opener,
                   savePathChooser, printerChooser, dataFileChooser} {}
    LoadingServices(const LoadingServices&) = delete;
    LoadingServices& operator=(const LoadingServices&) = delete;

    LocalFileSystem fileSystem;
    CountingMessageBox messages;
    XdgOpener opener;
    RefusingSavePathChooser savePathChooser;
    RefusingPrinterChooser printerChooser;
    RefusingDataFileChooser dataFileChooser;
    const PlatformServices services;
};

struct ResidentMemory {
    long peakKiB = -1;
    long currentKiB = -1;
};

ResidentMemory ReadResidentMemory() {
    ResidentMemory memory;
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return memory;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            memory.peakKiB = std::atol(line + 6);
        else if (std::strncmp(line, "VmRSS:", 6) == 0)
            memory.currentKiB = std::atol(line + 6);
    }
    std::fclose(status);
    return memory;
}

// Run in a fresh process (see main): loads 1.txt from the folder once and
// prints by how many KiB the load raised the resident set's peak above what
// the process held before it. A fresh process has no freed heap that the load
// could reuse unseen. Writing 5 to clear_refs sets the peak to the present
// resident set, so start-up's own peak does not hide the load's.
int MeasurePeakMemoryOfLoad(const char* folderPath) {
    LoadingServices loading(QString::fromLocal8Bit(folderPath));
    const PlatformServices& services = loading.services;
    auto state = std::make_unique<AnalysisState>();

    std::FILE* clear = std::fopen("/proc/self/clear_refs", "w");
    if (!clear || std::fputs("5", clear) < 0 || std::fclose(clear) != 0)
        return 1;
    const ResidentMemory before = ReadResidentMemory();
    LoadDataFile(*state, services);
    const ResidentMemory after = ReadResidentMemory();
    if (before.currentKiB < 0 || after.peakKiB < 0 || state->LineCount == 0)
        return 1;
    std::printf("%ld\n", after.peakKiB - before.currentKiB);
    return 0;
}

// The peak raise of one load, in KiB, from a fresh run of this program; -1
// when it could not be measured.
long PeakMemoryOfLoad(const QString& folder) {
    // Read here: in the shell that popen starts, /proc/self is the shell.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return -1;
    const QByteArray command = "'"_ba + program.c_str() + "' " + kPeakMemoryOption + " '" +
                               QFile::encodeName(folder) + "'";
    std::FILE* child = popen(command.constData(), "r");
    if (!child)
        return -1;
    long kib = -1;
    if (std::fscanf(child, "%ld", &kib) != 1)
        kib = -1;
    return pclose(child) == 0 ? kib : -1;
}

// Holes in place of the bytes: a file of any size costs no disk.
FileWriter Sparse(qint64 size) {
    return [size](QFile& file) {
        return file.resize(size);
    };
}

bool WriteDataFile(const QTemporaryDir& folder, const FileWriter& write) {
    QFile file(folder.filePath(u"1.txt"_s));
    return folder.isValid() && file.open(QIODevice::WriteOnly) && write(file) && file.size() > 0;
}

// How a load must answer for its time to count.
enum class Answer { Silent, OneMessage };

void LoadFromTempFolder(benchmark::State& run, const FileWriter& write, bool measureMemory = false,
                        Answer answer = Answer::Silent) {
    QTemporaryDir folder;
    if (!WriteDataFile(folder, write)) {
        run.SkipWithError("cannot write 1.txt");
        return;
    }

    if (measureMemory) {
        const long kib = PeakMemoryOfLoad(folder.path());
        if (kib < 0) {
            run.SkipWithError("cannot measure the peak memory");
            return;
        }
        run.counters["peak_MiB"] = double(kib) / 1024;
    }

    LoadingServices loading(folder.path());
    const PlatformServices& services = loading.services;
    CountingMessageBox& messages = loading.messages;
    AnalysisState state;
    for (auto _ : run) {
        LoadDataFile(state, services);
        benchmark::DoNotOptimize(state.MaxValue);
    }
    const bool answered =
        answer == Answer::Silent ? messages.shown == 0 : messages.shown == run.iterations();
    if (!answered || state.LineCount == 0)
        run.SkipWithError("the file did not load as expected");
    run.counters["lines"] = state.LineCount;
    const qint64 size = QFileInfo(folder.filePath(u"1.txt"_s)).size();
    run.counters["file_MiB"] = double(size) / kMiB;
    run.SetBytesProcessed(run.iterations() * std::min(size, kReadLimit + 1));
}

// 1.txt is something other than a file, made by `make` at the path: each
// load must be refused with its message at once.
void LoadRefused(benchmark::State& run, const std::function<bool(const QByteArray&)>& make) {
    QTemporaryDir folder;
    if (!folder.isValid() || !make(QFile::encodeName(folder.filePath(u"1.txt"_s)))) {
        run.SkipWithError("cannot make 1.txt");
        return;
    }
    LoadingServices loading(folder.path());
    const PlatformServices& services = loading.services;
    CountingMessageBox& messages = loading.messages;
    AnalysisState state;
    for (auto _ : run) {
        LoadDataFile(state, services);
        benchmark::DoNotOptimize(state.LineCount);
    }
    if (messages.shown != run.iterations() || state.LineCount != 0)
        run.SkipWithError("the load was not refused");
}

// The yardstick for a load's time: reading the same file in the same chunks,
// as far as a load reads, and finding every line end, which no load can do
// without.
void ScanFromTempFolder(benchmark::State& run, const FileWriter& write) {
    QTemporaryDir folder;
    if (!WriteDataFile(folder, write)) {
        run.SkipWithError("cannot write 1.txt");
        return;
    }
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    for (auto _ : run) {
        QFile file(folder.filePath(u"1.txt"_s));
        if (!file.open(QIODevice::ReadOnly)) {
            run.SkipWithError("cannot read 1.txt");
            return;
        }
        qint64 lineEnds = 0;
        qint64 read = 0;
        for (qint64 got; read < kReadLimit &&
                         (got = file.read(buffer.data(),
                                          std::min<qint64>(buffer.size(), kReadLimit - read))) > 0;
             read += got) {
            for (const char wanted : {'\r', '\n'}) {
                const char* position = buffer.constData();
                const char* const end = position + got;
                while (const void* found =
                           std::memchr(position, wanted, std::size_t(end - position))) {
                    ++lineEnds;
                    position = static_cast<const char*>(found) + 1;
                }
            }
        }
        benchmark::DoNotOptimize(lineEnds);
        total += read;
    }
    run.SetBytesProcessed(total);
}

void BM_LoadCp932File200Lines(benchmark::State& run) {
    LoadFromTempFolder(run, Bytes(Cp932File200Lines()));
}
BENCHMARK(BM_LoadCp932File200Lines)->Unit(benchmark::kMicrosecond);

void BM_LoadExampleFile(benchmark::State& run) {
    LoadFromTempFolder(run, Bytes(ExampleFile()));
}
BENCHMARK(BM_LoadExampleFile)->Unit(benchmark::kMicrosecond);

// 200 lines of 1 MiB (a 210 MB file): read to the limit, 64 lines, each read
// whole and only its first part kept.
void BM_Load200AsciiLinesOf1MiB(benchmark::State& run) {
    LoadFromTempFolder(run, Repeated(MebibyteAsciiLine(), 200), true, Answer::OneMessage);
}
BENCHMARK(BM_Load200AsciiLinesOf1MiB)->Unit(benchmark::kMillisecond);

void BM_Load200JapaneseLinesOf1MiB(benchmark::State& run) {
    LoadFromTempFolder(run, Repeated(MebibyteJapaneseLine(), 200), true, Answer::OneMessage);
}
BENCHMARK(BM_Load200JapaneseLinesOf1MiB)->Unit(benchmark::kMillisecond);

void BM_Scan200LinesOf1MiB(benchmark::State& run) {
    ScanFromTempFolder(run, Repeated(MebibyteAsciiLine(), 200));
}
BENCHMARK(BM_Scan200LinesOf1MiB)->Unit(benchmark::kMillisecond);

// 100 MB without a line end: one header line, scanned to the read limit.
void BM_Load100MBWithoutLineEnds(benchmark::State& run) {
    LoadFromTempFolder(run, Repeated(QByteArray(1'000'000, 'x'), 100), true, Answer::OneMessage);
}
BENCHMARK(BM_Load100MBWithoutLineEnds)->Unit(benchmark::kMillisecond);

void BM_Scan100MBWithoutLineEnds(benchmark::State& run) {
    ScanFromTempFolder(run, Repeated(QByteArray(1'000'000, 'x'), 100));
}
BENCHMARK(BM_Scan100MBWithoutLineEnds)->Unit(benchmark::kMillisecond);

// Far beyond the read limit: only its first 64 MiB are read, and the load
// says so. Sparse files read as zero bytes, one line without an end.
void BM_LoadSparse100GB(benchmark::State& run) {
    LoadFromTempFolder(run, Sparse(100'000'000'000), false, Answer::OneMessage);
}
BENCHMARK(BM_LoadSparse100GB)->Unit(benchmark::kMillisecond);

// A header and 1 GiB of blank lines, ended as Linux, Windows and old Macs end
// them; the CR alone passes the run of line ends a byte at a time.
void BM_Load1GiBOfBlankLinesLf(benchmark::State& run) {
    LoadFromTempFolder(run, Then(Bytes("H\n"_ba), Repeated(QByteArray(kMiB, '\n'), 1024)), false,
                       Answer::OneMessage);
}
BENCHMARK(BM_Load1GiBOfBlankLinesLf)->Unit(benchmark::kMillisecond);

void BM_Load1GiBOfBlankLinesCrLf(benchmark::State& run) {
    LoadFromTempFolder(run, Then(Bytes("H\r\n"_ba), Repeated("\r\n"_ba.repeated(kMiB / 2), 1024)),
                       false, Answer::OneMessage);
}
BENCHMARK(BM_Load1GiBOfBlankLinesCrLf)->Unit(benchmark::kMillisecond);

void BM_Load1GiBOfBlankLinesCr(benchmark::State& run) {
    LoadFromTempFolder(run, Then(Bytes("H\r"_ba), Repeated(QByteArray(kMiB, '\r'), 1024)), false,
                       Answer::OneMessage);
}
BENCHMARK(BM_Load1GiBOfBlankLinesCr)->Unit(benchmark::kMillisecond);

// Every kind of line end in turn, as in a file edited on several systems.
void BM_Load1GiBOfMixedLineEnds(benchmark::State& run) {
    LoadFromTempFolder(
        run, Then(Bytes("H\n"_ba), Repeated("\r\n\n\r\r\r\n\n"_ba.repeated(kMiB / 8), 1024)), false,
        Answer::OneMessage);
}
BENCHMARK(BM_Load1GiBOfMixedLineEnds)->Unit(benchmark::kMillisecond);

// 199 values, then blank lines to 1 GiB: read on only to know whether a
// value follows, until the limit.
void BM_Load199ValuesThen1GiBOfBlankLines(benchmark::State& run) {
    LoadFromTempFolder(run,
                       Then(Bytes(Cp932File200Lines()), Repeated(QByteArray(kMiB, '\n'), 1024)),
                       false, Answer::OneMessage);
}
BENCHMARK(BM_Load199ValuesThen1GiBOfBlankLines)->Unit(benchmark::kMillisecond);

// Either may be renamed over 1.txt between the test for it and the reading.
void BM_LoadWriterlessPipe(benchmark::State& run) {
    LoadRefused(run, [](const QByteArray& path) { return mkfifo(path.constData(), 0600) == 0; });
}
BENCHMARK(BM_LoadWriterlessPipe)->Unit(benchmark::kMicrosecond);

void BM_LoadLinkToDevZero(benchmark::State& run) {
    LoadRefused(run, [](const QByteArray& path) {
        return QFile::link(u"/dev/zero"_s, QFile::decodeName(path));
    });
}
BENCHMARK(BM_LoadLinkToDevZero)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kPeakMemoryOption) == 0)
        return MeasurePeakMemoryOfLoad(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
