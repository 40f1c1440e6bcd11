#pragma once

#include "datafilechooser.h"
#include "printerchooser.h"
#include "savepathchooser.h"

// The save, print and open dialogs, cancelled at once: the benchmarked actions never
// open them.
class RefusingSavePathChooser final : public SavePathChooser {
public:
    ChosenSavePath chooseSavePath(const QString&, const QList<PictureFileType>&) override {
        return {};
    }
};

class RefusingPrinterChooser final : public PrinterChooser {
public:
    bool choosePrinter(QPrinter&) override { return false; }
};

class RefusingDataFileChooser final : public DataFileChooser {
public:
    QString chooseDataFile(const QString&) override { return {}; }
};
