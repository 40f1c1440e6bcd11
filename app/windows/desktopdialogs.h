#pragma once

#include "datafilechooser.h"
#include "printerchooser.h"
#include "savepathchooser.h"

// Qt's own save dialog over the active window, for the kinds of picture file
// offered, asking before it replaces a file.
class SaveFileDialog final : public SavePathChooser {
public:
    ChosenSavePath chooseSavePath(const QString& proposedPath,
                                  const QList<PictureFileType>& offered) override;
};

// Qt's print dialog over the active window; it offers printing to a PDF file too.
class PrintDialog final : public PrinterChooser {
public:
    bool choosePrinter(QPrinter& printer) override;
};

// Qt's open dialog over the active window, for the data files (.txt) in the
// folder it starts in.
class OpenDataFileDialog final : public DataFileChooser {
public:
    QString chooseDataFile(const QString& startFolder) override;
};
