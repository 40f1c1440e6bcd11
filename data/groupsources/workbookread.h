#pragma once

#include <QStringList>

class ColumnCollector;
class ZipContainer;

// What reading one sheet of a workbook came to.
struct WorkbookRead {
    enum class Outcome {
        Read,
        NotThisFormat, // the container holds no such workbook, or a broken one
        Encrypted,
        TooLarge, // unpacking reached the container's budget
    };
    Outcome outcome = Outcome::NotThisFormat;
    QStringList sheetNames;
};
