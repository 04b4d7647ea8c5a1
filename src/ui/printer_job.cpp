#include "ui/printer_job.h"

#include <winspool.h>

#include "common/error.h"
#include "platform/win32/network_win32.h"

namespace halvix::ui {

namespace {
[[noreturn]] void settingsRefused(const std::string& name) {
    throw Error("The print settings cannot be applied to the printer \"" + name + "\".");
}

// The dialog's settings (or the printer's defaults) with the job's
// orientation, paper and copies, as the driver accepts them. A driver that
// refuses them, or gives back another orientation or paper, is an error: the
// page would come out otherwise than asked.
std::vector<char> jobSettings(HANDLE printer, const std::string& name, const PrintJob& job) {
    char* printerName = const_cast<char*>(name.c_str());
    const LONG size = DocumentPropertiesA(nullptr, printer, printerName, nullptr, nullptr, 0);
    if (size < static_cast<LONG>(sizeof(DEVMODEA))) settingsRefused(name);
    std::vector<char> input;
    if (job.settings.size() >= sizeof(DEVMODEA)) {
        input = job.settings;
    } else {
        input.resize(static_cast<std::size_t>(size));
        if (DocumentPropertiesA(nullptr, printer, printerName, reinterpret_cast<DEVMODEA*>(input.data()), nullptr,
                                DM_OUT_BUFFER) != IDOK)
            settingsRefused(name);
    }
    auto* in = reinterpret_cast<DEVMODEA*>(input.data());
    if (job.orientation != PageOrientation::AsSet) {
        in->dmFields |= DM_ORIENTATION;
        in->dmOrientation =
            static_cast<short>(job.orientation == PageOrientation::Landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
    }
    if (job.paperSize != 0) {
        // A form name or a length and width of their own would win over the size.
        in->dmFields = (in->dmFields | DM_PAPERSIZE) & ~(DM_FORMNAME | DM_PAPERLENGTH | DM_PAPERWIDTH);
        in->dmPaperSize = job.paperSize;
    }
    in->dmFields |= DM_COPIES;
    in->dmCopies = static_cast<short>(job.copies > 0 ? job.copies : 1);
    std::vector<char> output(static_cast<std::size_t>(size));
    auto* out = reinterpret_cast<DEVMODEA*>(output.data());
    if (DocumentPropertiesA(nullptr, printer, printerName, out, in, DM_IN_BUFFER | DM_OUT_BUFFER) != IDOK)
        settingsRefused(name);
    if (job.orientation != PageOrientation::AsSet && (out->dmFields & DM_ORIENTATION) &&
        out->dmOrientation != in->dmOrientation)
        settingsRefused(name);
    if (job.paperSize != 0 && (out->dmFields & DM_PAPERSIZE) && out->dmPaperSize != job.paperSize)
        settingsRefused(name);
    return output;
}

// GDI ignores the driver name for printers on the NT family; the 9x family needs it.
std::string driverName(HANDLE printer) {
    DWORD needed = 0;
    GetPrinterA(printer, 2, nullptr, 0, &needed);
    if (needed == 0) return {};
    std::vector<BYTE> buffer(needed);
    if (!GetPrinterA(printer, 2, buffer.data(), needed, &needed)) return {};
    const auto* info = reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data());
    return info->pDriverName ? info->pDriverName : "";
}

}  // namespace

PrinterContext::PrinterContext(const PrintJob& job)
    : printerName(job.printer.empty() ? platform::win32::DefaultPrinterName() : job.printer) {
    if (printerName.empty()) throw Error(kNoPrinterMessage);
    HANDLE printer = nullptr;
    if (!OpenPrinterA(const_cast<char*>(printerName.c_str()), &printer, nullptr))
        throw Error("The printer \"" + printerName + "\" cannot be opened.");
    const std::vector<char> settings = jobSettings(printer, printerName, job);
    const std::string driver = driverName(printer);
    ClosePrinter(printer);
    const auto* mode = reinterpret_cast<const DEVMODEA*>(settings.data());
    printerDc = CreateDCA(driver.empty() ? nullptr : driver.c_str(), printerName.c_str(), nullptr, mode);
    if (!printerDc) throw Error("The printer \"" + printerName + "\" cannot be opened.");
}

PrinterContext::~PrinterContext() {
    if (printerDc) DeleteDC(printerDc);
}

bool AnyPrinterInstalled() {
    if (!platform::win32::DefaultPrinterName().empty()) return true;
    // Level 5 is the one every named system lists; local covers the 9x family's whole list.
    DWORD needed = 0, count = 0;
    EnumPrintersA(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 5, nullptr, 0, &needed, &count);
    if (needed == 0) return false;
    std::vector<BYTE> buffer(needed);
    return EnumPrintersA(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 5, buffer.data(), needed, &needed,
                         &count) &&
           count > 0;
}

}  // namespace halvix::ui
