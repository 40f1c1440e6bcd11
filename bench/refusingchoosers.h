#pragma once

#include "printerchooser.h"
#include "savepathchooser.h"

// The save and print dialogs, cancelled at once: the benchmarked actions never
// open them.
class RefusingSavePathChooser final : public SavePathChooser {
public:
    QString chooseSavePath(const QString&) override { return {}; }
};

class RefusingPrinterChooser final : public PrinterChooser {
public:
    bool choosePrinter(QPrinter&) override { return false; }
};
