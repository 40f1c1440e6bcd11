#pragma once

#include "filesystem.h"
#include "platformservices.h"
#include "recordingchoosers.h"
#include "recordingdesktopopener.h"
#include "recordingmessagebox.h"

#include <QString>

// Everything an action is handed, each seam a fake that remembers what it
// was asked. The file system is the test's: the real disk under a temporary
// folder, a MemoryFileSystem, or one that fails on purpose.
class FakePlatform {
public:
    FakePlatform(const QString& programFolder, FileSystem& fileSystem)
        : services{programFolder,   fileSystem,     messageBox,     desktopOpener,
                   savePathChooser, printerChooser, dataFileChooser} {}

    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    RecordingMessageBox messageBox;
    RecordingDesktopOpener desktopOpener;
    RecordingSavePathChooser savePathChooser;
    RecordingPrinterChooser printerChooser;
    RecordingDataFileChooser dataFileChooser;
    PlatformServices services;
};
