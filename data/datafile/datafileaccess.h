#pragma once

#include <QString>

class FileSystem;
class MessageBox;

// What the data file actions need from the platform: the program's own
// folder, where 1.txt lives, the file system and the message box.
struct DataFileAccess {
    QString programFolder;
    FileSystem& fileSystem;
    MessageBox& messageBox;
};
