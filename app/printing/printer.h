#pragma once

#include <memory>
#include <QPageLayout>
#include <QString>

class PrinterChooser;
class QPaintDevice;
class QPrinter;

// A printer, or a PDF file with the printer's page, as the print dialog sets
// it up. It lives in the printing module, which brings Qt's print support
// with it the first time something is printed rather than at every start.
class Printer {
public:
    virtual ~Printer() = default;

    // Offers the printer to the pupil; false when the pupil cancelled.
    virtual bool choose(PrinterChooser& chooser) = 0;

    // The PDF file chosen instead of paper; empty for paper.
    virtual QString pdfPath() const = 0;
    virtual QPageLayout pageLayout() const = 0;
    virtual int resolution() const = 0;
    virtual QString docName() const = 0;

    // The paper to paint on, page by page.
    virtual QPaintDevice& paper() = 0;
    // Whether the printer has told of a failure.
    virtual bool failed() const = 0;

protected:
    Printer() = default;
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;
};

// A printer at the printer's full resolution, offering this page and
// document name; null when the printing module cannot be loaded.
std::unique_ptr<Printer> NewPrinter(const QPageLayout& layout, const QString& docName);

// Qt's print dialog over the active window, for a printer the module made;
// false when cancelled, or when the module cannot be loaded.
bool RunPrintDialog(QPrinter& printer);
