// Reading arbitrary bytes as a source of groups: a CSV, TSV, .xlsx or .ods
// file or pasted cells.
//
// Input: one byte choosing the source (its value modulo 5: .csv, .tsv,
// .xlsx, .ods, pasted cells as UTF-8), then the file's bytes.

#include "candidategroups.h"
#include "columncollector.h"
#include "fuzzcheck.h"
#include "groupsourcereading.h"
#include "memoryfilesystem.h"

#include <cmath>
#include <cstdint>
#include <QByteArray>

using namespace Qt::StringLiterals;

namespace {

void CheckRead(const GroupSourceRead& read, const QString& kind) {
    // A refusal always says why; a read never passes silently over nothing.
    Require(!read.groups.isEmpty() || !read.message.isEmpty(), "a refusal has a message",
            [&] { return kind; });
    Require(read.sheetNames.isEmpty() || (read.sheet >= 0 && read.sheet < read.sheetNames.size()),
            "the sheet read is one of the sheets");
    for (const CandidateGroup& group : read.groups) {
        Require(!group.name.isEmpty(), "every group has a name");
        Require(!group.values.isEmpty(), "every group holds a value",
                [&] { return Visible(group.name); });
        Require(group.values.size() <= ColumnCollector::kMaxValues,
                "a group takes at most 100000 values");
        Require(group.cut == false || group.values.size() == ColumnCollector::kMaxValues,
                "a cut group is full");
        Require(group.leftOut.size() <= group.leftOutCount, "named cells are among those left out");
        for (const double value : group.values)
            Require(std::isfinite(value), "every value can be counted",
                    [&] { return Visible(group.name); });
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static const QString kNames[] = {u"記録.csv"_s, u"記録.tsv"_s, u"記録.xlsx"_s, u"記録.ods"_s};
    const int kind = data[0] % 5;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    if (kind == 4) {
        CheckRead(ReadPastedCells(QString::fromUtf8(bytes)), u"pasted"_s);
        return 0;
    }
    MemoryFileSystem fileSystem;
    const QString path = u"/資料/"_s + kNames[kind];
    fileSystem.files.insert(path, bytes);
    const GroupSourceRead read = ReadGroupSource(path, fileSystem, data[0] / 5 % 3);
    CheckRead(read, kNames[kind]);
    Require(fileSystem.files.value(path) == bytes, "the file is never changed");
    return 0;
}
