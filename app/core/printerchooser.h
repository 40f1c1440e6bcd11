#pragma once

class QPrinter;

// The desktop's print dialog, which sets up the printer (or a PDF file) the
// pictures go to. Behind a seam so that tests print to a file of their own.
class PrinterChooser {
public:
    virtual ~PrinterChooser() = default;
    // Lets the pupil set the printer up; false when the pupil cancelled.
    virtual bool choosePrinter(QPrinter& printer) = 0;

protected:
    PrinterChooser() = default;
    PrinterChooser(const PrinterChooser&) = default;
    PrinterChooser& operator=(const PrinterChooser&) = default;
};
