#pragma once

#include "datafilechooser.h"
#include "printerchooser.h"
#include "savepathchooser.h"

#include <QPrinter>
#include <QString>
#include <QStringList>

// Answers the save dialog with a fixed path (empty: cancelled) and remembers
// the paths it was offered.
class RecordingSavePathChooser final : public SavePathChooser {
public:
    QString chooseSavePath(const QString& proposedPath) override {
        proposed.append(proposedPath);
        return answer;
    }

    QString answer;
    QStringList proposed;
};

// Answers the print dialog by printing to a PDF file (empty: cancelled), and
// remembers how the printer stood when the dialog was opened.
class RecordingPrinterChooser final : public PrinterChooser {
public:
    bool choosePrinter(QPrinter& printer) override {
        ++asked;
        offeredLayout = printer.pageLayout();
        if (pdfPath.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        return true;
    }

    QString pdfPath;
    int asked = 0;
    QPageLayout offeredLayout;
};

// Answers the open dialog with a fixed path (empty: cancelled) and remembers
// the folders it was opened in.
class RecordingDataFileChooser final : public DataFileChooser {
public:
    QString chooseDataFile(const QString& startFolder, const QString& filter) override {
        startFolders.append(startFolder);
        filters.append(filter);
        return answer;
    }

    QString answer;
    QStringList startFolders;
    QStringList filters;
};
