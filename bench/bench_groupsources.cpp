// Reading a teacher's table into groups: 100,000 rows of 8 numeric columns as
// CSV, .xlsx and .ods, and the peak memory of each read beside that of one
// data file, each measured in a process of its own.

#include "groupsourcereading.h"
#include "localfilesystem.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

using namespace Qt::StringLiterals;

namespace {

// Each generator below writes this many data rows under one header row, and ReadSource demands as
// many values in the first group, so a change here reaches both sides.
constexpr int kRows = 100000;
// At most 26, because XlsxSheet names a column by the single letter 'A' + c; 8 columns run from A
// to H.
constexpr int kColumns = 8;
// PeakOfReadingInChild passes this option and main looks for it, so the benchmark program serves
// as its own measuring child.
constexpr char kPeakMemoryOption[] = "--peak-memory-of";

// Values with one decimal, as measurements are written.
QByteArray Value(int row, int column) {
    // % and / are taken left to right before the sum: row 2, column 3 gives 74 + 33 = 107, then
    // 10.7, then 110.7. Values stay within 100.0 to 189.9, so each is five characters long, and a
    // column repeats after 900 rows because 37 and 900 share no factor.
    return QByteArray::number(100 + (row * 37 + column * 11) % 900 / 10.0, 'f', 1);
}

QByteArray Csv() {
    QByteArray csv;
    for (int c = 0; c < kColumns; ++c)
        csv += (c ? "," : "") + QByteArray::number(c + 1) + "組";
    csv += "\r\n";
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c)
            csv += (c ? "," : "") + Value(r, c);
        csv += "\r\n";
    }
    return csv;
}

QByteArray XlsxSheet() {
    QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet "
        "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    xml += "<row r=\"1\">";
    // Inline strings keep the header's text in the sheet itself, so the workbook needs no shared
    // strings part.
    for (int c = 0; c < kColumns; ++c)
        xml += "<c r=\"" + QByteArray(1, char('A' + c)) + "1\" t=\"inlineStr\"><is><t>" +
               QByteArray::number(c + 1) + "組</t></is></c>";
    xml += "</row>";
    for (int r = 0; r < kRows; ++r) {
        // Sheet rows count from 1 and the header holds row 1, so data row 0 becomes row 2,
        // starting at cell A2, and the last becomes row 100001.
        const QByteArray row = QByteArray::number(r + 2);
        xml += "<row r=\"" + row + "\">";
        for (int c = 0; c < kColumns; ++c)
            xml += "<c r=\"" + QByteArray(1, char('A' + c)) + row + "\"><v>" + Value(r, c) +
                   "</v></c>";
        xml += "</row>";
    }
    return xml + "</sheetData></worksheet>";
}

QByteArray OdsContent() {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
                     "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                     "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                     "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body>"
                     "<office:spreadsheet><table:table table:name=\"記録\"><table:table-row>";
    for (int c = 0; c < kColumns; ++c)
        xml += "<table:table-cell office:value-type=\"string\"><text:p>" +
               QByteArray::number(c + 1) + "組</text:p></table:table-cell>";
    xml += "</table:table-row>";
    for (int r = 0; r < kRows; ++r) {
        xml += "<table:table-row>";
        for (int c = 0; c < kColumns; ++c) {
            // The cell carries its number twice, as the typed attribute and as the displayed text,
            // and both must agree.
            const QByteArray value = Value(r, c);
            xml += "<table:table-cell office:value-type=\"float\" office:value=\"" + value +
                   "\"><text:p>" + value + "</text:p></table:table-cell>";
        }
        xml += "</table:table-row>";
    }
    // One element stands for 1,048,475 empty rows after the data. ReadSource expects exactly kRows
    // values, so a read must not count these.
    return xml + "<table:table-row table:number-rows-repeated=\"1048475\"/></table:table>"
                 "</office:spreadsheet></office:body></office:document-content>";
}

bool WriteZip(const QString& path, const QList<std::pair<QString, QByteArray>>& entries) {
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const auto& [name, bytes] : entries) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)) ||
            file.write(bytes) != bytes.size())
            return false;
        file.close();
    }
    // Closing writes the archive's central directory, by which readers find the entries, so the
    // error code is asked for only afterwards.
    zip.close();
    return zip.getZipError() == 0;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Owns the temporary folder, which QTemporaryDir deletes along with the object. ready turns true
// only if all four files were written, as the chain of && stops at the first failure.
struct Sources {
    QTemporaryDir folder;
    QString txt, csv, xlsx, ods;
    bool ready = false;

    Sources() {
        txt = folder.filePath(u"1.txt"_s);
        csv = folder.filePath(u"記録.csv"_s);
        xlsx = folder.filePath(u"記録.xlsx"_s);
        ods = folder.filePath(u"記録.ods"_s);
        QByteArray text = "身長(cm) 度数(人)\r\n";
        for (int r = 0; r < 199; ++r)
            text += Value(r, 0) + "\r\n";
        // A reader reaches the sheet through rId1: workbook.xml gives the sheet that id, and the
        // .rels entry resolves it to worksheets/sheet1.xml, relative to xl/. The id and the path
        // must match in all three entries.
        ready = WriteFile(txt, text) && WriteFile(csv, Csv()) &&
                WriteZip(xlsx, {{u"xl/workbook.xml"_s,
                                 "<workbook xmlns:r=\"http://schemas.openxmlformats.org/"
                                 "officeDocument/2006/relationships\"><sheets><sheet name=\"記録\" "
                                 "r:id=\"rId1\"/></sheets></workbook>"},
                                {u"xl/_rels/workbook.xml.rels"_s,
                                 "<Relationships><Relationship Id=\"rId1\" Type=\"worksheet\" "
                                 "Target=\"worksheets/sheet1.xml\"/></Relationships>"},
                                {u"xl/worksheets/sheet1.xml"_s, XlsxSheet()}}) &&
                WriteZip(ods, {{u"mimetype"_s, "application/vnd.oasis.opendocument.spreadsheet"},
                               {u"content.xml"_s, OdsContent()}});
    }
};

Sources& TheSources() {
    // Built on the first call and kept until the process exits, so the benchmarks share one set of
    // files. The first call comes before a timed loop, which keeps the writing out of the figures.
    static Sources sources;
    return sources;
}

void ReadSource(benchmark::State& state, const QString& path) {
    if (!TheSources().ready) {
        state.SkipWithError("the files could not be written");
        return;
    }
    LocalFileSystem fileSystem;
    for (auto _ : state) {
        const GroupSourceRead read = ReadGroupSource(path, fileSystem);
        // Checked on each pass, so a fast but partial read cannot pass for a good time. The group
        // count is compared first, which keeps first() from being called on an empty list.
        if (read.groups.size() != kColumns || read.groups.first().values.size() != kRows) {
            state.SkipWithError("the groups were not read whole");
            return;
        }
        benchmark::DoNotOptimize(read.groups.data());
    }
}

void BM_ReadCsv(benchmark::State& state) {
    ReadSource(state, TheSources().csv);
}
void BM_ReadXlsx(benchmark::State& state) {
    ReadSource(state, TheSources().xlsx);
}
void BM_ReadOds(benchmark::State& state) {
    ReadSource(state, TheSources().ods);
}
BENCHMARK(BM_ReadCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadXlsx)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadOds)->Unit(benchmark::kMillisecond);

// The process's peak resident memory in KiB.
long PeakKiB() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long peak = -1;
    while (std::fgets(line, sizeof line, status)) {
        // The line looks like "VmHWM:   51234 kB": strtol skips the blanks and stops before the
        // unit. Without such a line the result stays -1.
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            peak = std::strtol(line + 6, nullptr, 10);
    }
    std::fclose(status);
    return peak;
}

// The high-water mark does not fall when memory is freed, so reads in one process would hide
// behind the largest before them; each gets a fresh child. Returns -1 if the child does not start,
// runs over 60 seconds or exits with an error.
long PeakOfReadingInChild(const QString& program, const QString& path) {
    QProcess child;
    child.start(program, {QString::fromLatin1(kPeakMemoryOption), path});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return -1;
    return child.readAllStandardOutput().trimmed().toLong();
}

// Above what reading one data file takes: the program, Qt and the reader.
void BM_PeakMemoryAboveDataFile(benchmark::State& state, const QString& which) {
    Sources& sources = TheSources();
    const QString program = QCoreApplication::applicationFilePath();
    const QString path = which == u"csv"    ? sources.csv
                         : which == u"xlsx" ? sources.xlsx
                                            : sources.ods;
    long above = 0;
    for (auto _ : state) {
        const long txt = PeakOfReadingInChild(program, sources.txt);
        const long sheet = PeakOfReadingInChild(program, path);
        // A child that could not find its own peak prints -1 and still exits with 0, so the sign
        // is tested here too.
        if (txt < 0 || sheet < 0) {
            state.SkipWithError("the reading process failed");
            return;
        }
        above = sheet - txt;
    }
    // From KiB to MiB: a child at 92160 against 40960 for the data file gives 51200, shown as 50.
    state.counters["MiB_above_txt"] = double(above) / 1024;
}
BENCHMARK_CAPTURE(BM_PeakMemoryAboveDataFile, csv, u"csv"_s)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeakMemoryAboveDataFile, xlsx, u"xlsx"_s)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeakMemoryAboveDataFile, ods, u"ods"_s)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Must exist before the benchmarks run, since applicationFilePath needs it to find the program
    // to start as a child.
    QCoreApplication application(argc, argv);
    // The child's branch returns before the benchmark library is initialized and without calling
    // TheSources, whose generated tables would raise the very peak being measured.
    if (argc == 3 && std::strcmp(argv[1], kPeakMemoryOption) == 0) {
        LocalFileSystem fileSystem;
        const GroupSourceRead read = ReadGroupSource(QString::fromLocal8Bit(argv[2]), fileSystem);
        if (read.groups.isEmpty())
            return 1;
        std::printf("%ld\n", PeakKiB());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
