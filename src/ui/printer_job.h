// A print job's set-up: the printer, its settings as the job wants them, and
// its device context.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace halvix::ui {

// What every printing command shows when the system has no printer.
constexpr const char* kNoPrinterMessage = "No printer is installed.";

enum class PageOrientation { AsSet, Portrait, Landscape };

struct PrintJob {
    std::string printer;     // empty: the default printer
    std::string title;       // the job's name in the print queue
    std::string outputFile;  // empty: the printer's own port
    // The print dialog's device settings (a DEVMODE with its driver's part);
    // empty: the printer's defaults. Orientation and paper below win over them.
    std::vector<char> settings;
    PageOrientation orientation = PageOrientation::AsSet;
    short paperSize = 0;  // a DMPAPER_ value; 0: as the settings say
    int copies = 1;
};

// Opens the printer and its device context for the job. Carries the printer's
// driver name too, which the 9x family needs to create the context.
struct PrinterContext {
    explicit PrinterContext(const PrintJob& job);
    ~PrinterContext();
    PrinterContext(const PrinterContext&) = delete;
    PrinterContext& operator=(const PrinterContext&) = delete;
    HDC printerDc = nullptr;
    std::string printerName;
};

// Whether the system has any printer at all.
bool AnyPrinterInstalled();

}  // namespace halvix::ui
