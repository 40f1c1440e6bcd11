#pragma once

#include "datafilechooser.h"
#include "printerchooser.h"
#include "savepathchooser.h"

#include <QPrinter>
#include <QString>
#include <QStringList>

// Answers the save dialog with a fixed path (empty: cancelled) and kind of
// file, and remembers the paths and the kinds it was offered.
class RecordingSavePathChooser final : public SavePathChooser {
public:
    ChosenSavePath chooseSavePath(const QString& proposedPath,
                                  const QList<PictureFileType>& offered) override {
        proposed.append(proposedPath);
        offeredTypes = offered;
        return {answer, answerType};
    }

    QString answer;
    PictureFileType answerType = PictureFileType::Png;
    QStringList proposed;
    QList<PictureFileType> offeredTypes;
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
    QString chooseDataFile(const QString& startFolder) override {
        startFolders.append(startFolder);
        return answer;
    }

    QString answer;
    QStringList startFolders;
};
