/*
 * Finds the printing module's entries by name at their first use and calls them through function
 * pointers, which are kept for later calls; a null pointer gives no printer, or false.
 */
#include "printer.h"

#include "ownmodule.h"
#include "printermoduleentries.h"

namespace {

constexpr char kModule[] = "dosubunpu_print";

} // namespace

std::unique_ptr<Printer> NewPrinter(const QPageLayout& layout, const QString& docName) {
    static const auto newPrinter =
        reinterpret_cast<NewPrinterEntry>(OwnModuleEntry(kModule, kNewPrinterEntry));
    return std::unique_ptr<Printer>(newPrinter ? newPrinter(layout, docName) : nullptr);
}

bool RunPrintDialog(QPrinter& printer) {
    static const auto runDialog =
        reinterpret_cast<RunPrintDialogEntry>(OwnModuleEntry(kModule, kRunPrintDialogEntry));
    return runDialog && runDialog(printer);
}
