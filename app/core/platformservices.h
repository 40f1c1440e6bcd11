#pragma once

#include "datafilechooser.h"
#include "desktopopener.h"
#include "filesystem.h"
#include "messagebox.h"
#include "printerchooser.h"
#include "savepathchooser.h"

#include <QString>

// Everything the actions take from the platform, handed to every action. The
// program passes the real ones; tests pass fakes and a temporary program
// folder. The drawing surfaces are the window's own and are passed apart.
struct PlatformServices {
    QString programFolder;
    FileSystem& fileSystem;
    MessageBox& messageBox;
    DesktopOpener& desktopOpener;
    SavePathChooser& savePathChooser;
    PrinterChooser& printerChooser;
    DataFileChooser& dataFileChooser;
};
