#include "hardware/window/devices_window.h"

#include "ui/application.h"
#include "ui/list_print.h"

namespace halvix::hardware {

DevicesWindow::DevicesWindow(platform::Platform& platform, const ValueHiding& hiding)
    : DetailWindow(DevicesWindowCommands(), platform.shell, "TfrmDevices", "Device Info",
                   ui::FormDesign{510, 414, WS_OVERLAPPEDWINDOW}),
      platform_(platform),
      drivers_(platform),
      hiding_(hiding),
      // What the registry gave, as the report's device list filters it (a provider may be the organisation).
      shown_(drivers_.table(), hiding, [](std::size_t) { return true; }) {}

void DevicesWindow::CreateComponents() {
    buildMenus(DevicesWindowMenus());
    makeList("ListView1", shown_.shown(), {true, false}, "StatusBar1", 150);
}

void DevicesWindow::Refresh() {
    makeComponents();
    drivers_.Refresh();
    if (hiding_) shown_.show(hiding_.afterGathering);  // numbered from 1 again
    showStatus(drivers_.countText());
}

void DevicesWindow::showValues() { shown_.show(hiding_.again); }

void DevicesWindow::PrintList() {
    makeComponents();
    ui::PrintListView(hwnd(), shown_.shown(), list()->columnWidths(), "Device Info", PrintDialog1, platform_,
                      list()->shownHeadings());
}

}  // namespace halvix::hardware
