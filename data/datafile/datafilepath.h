#pragma once

#include <QString>

// The data file's full path: the program's folder with "/1.txt" appended by
// plain joining, so a program in "/" reads "//1.txt".
QString DataFilePath(const QString& programFolder);
