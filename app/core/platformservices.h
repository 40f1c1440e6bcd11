#pragma once

#include <QString>

class DesktopOpener;
class FileSystem;
class MessageBox;

// Everything the main window's actions take from the platform. The program
// passes the real ones; tests pass fakes and a temporary program folder.
struct PlatformServices {
    QString programFolder;
    FileSystem& fileSystem;
    MessageBox& messageBox;
    DesktopOpener& desktopOpener;
};
