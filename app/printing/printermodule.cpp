/*
 * Wraps a QPrinter behind the Printer interface and exports the two entries the program looks up
 * by name. choose() lends the wrapped printer to a chooser, which can bring it back here through
 * the dialog entry. The dialog works on that same QPrinter, so the page layout, resolution and
 * file path are to be read after choosing.
 */
#include "printer.h"
#include "printerchooser.h"
#include "printermoduleentries.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

class QtPrinter final : public Printer {
public:
    QtPrinter(const QPageLayout& layout, const QString& docName)
        : printer_(QPrinter::HighResolution) {
        printer_.setPageLayout(layout);
        printer_.setDocName(docName);
    }

    bool choose(PrinterChooser& chooser) override { return chooser.choosePrinter(printer_); }
    QString pdfPath() const override { return printer_.outputFileName(); }
    QPageLayout pageLayout() const override { return printer_.pageLayout(); }
    int resolution() const override { return printer_.resolution(); }
    QString docName() const override { return printer_.docName(); }
    QPaintDevice& paper() override { return printer_; }
    bool failed() const override { return printer_.printerState() == QPrinter::Error; }

private:
    QPrinter printer_;
};

} // namespace

// The caller owns the object: NewPrinter() puts it into a unique_ptr, which deletes it through
// Printer's virtual destructor.
extern "C" Q_DECL_EXPORT Printer* dosubunpu_new_printer(const QPageLayout& layout,
                                                        const QString& docName) {
    // The caller casts the address it finds to this type unchecked, so a changed signature has to
    // stop the build here.
    static_assert(std::is_same_v<decltype(&dosubunpu_new_printer), NewPrinterEntry>);
    return new QtPrinter(layout, docName);
}

extern "C" Q_DECL_EXPORT bool dosubunpu_run_print_dialog(QPrinter& printer) {
    static_assert(std::is_same_v<decltype(&dosubunpu_run_print_dialog), RunPrintDialogEntry>);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setObjectName(u"PrintDialog"_s);
    return dialog.exec() == QDialog::Accepted;
}
