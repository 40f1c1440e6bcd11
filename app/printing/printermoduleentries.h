#pragma once

#include <QPageLayout>
#include <QString>

class Printer;
class QPrinter;

// The printing module's entries, as the program looks them up.
using NewPrinterEntry = Printer* (*)(const QPageLayout& layout, const QString& docName);
inline constexpr char kNewPrinterEntry[] = "dosubunpu_new_printer";

using RunPrintDialogEntry = bool (*)(QPrinter& printer);
inline constexpr char kRunPrintDialogEntry[] = "dosubunpu_run_print_dialog";
