#include "ui/list_print.h"

#include "draw/list_printout.h"
#include "ui/gdi_surface.h"

namespace halvix::ui {

void PrintListView(HWND owner, const TableModel& table, const std::vector<int>& widths, const std::string& title,
                   PrintDialog& dialog, platform::Platform& platform, const std::vector<std::string>& headings) {
    if (!dialog.execute(owner)) return;
    PrintJob job;
    job.printer = dialog.printerName;
    job.title = title;
    job.copies = dialog.copies;
    job.settings = dialog.settings;  // paper, tray, quality, duplex as chosen there
    job.orientation = ui::PageOrientation::Landscape;  // whatever was chosen there
    PrinterSurface surface(job);
    draw::PrintListView(table, widths, title, platform.locale.shortDate(platform.system.localTime()), surface,
                        headings);
    surface.finish();
}

}  // namespace halvix::ui
