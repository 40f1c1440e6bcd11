#include "datafile.h"

using namespace Qt::StringLiterals;

QString DataFilePath(const QString& programFolder) {
    return programFolder + u"/1.txt"_s;
}
