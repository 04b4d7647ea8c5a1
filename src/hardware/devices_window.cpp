#include "hardware/devices_window.h"

#include "ui/application.h"
#include "ui/list_print.h"

namespace halvix::hardware {

TfrmDevices::TfrmDevices(platform::Platform& platform, const ValueHiding& hiding)
    : DetailWindow(DevicesWindowCommands(), platform.shell, "TfrmDevices", "Device Info",
                   ui::FormDesign{510, 414, WS_OVERLAPPEDWINDOW}),
      platform_(platform),
      drivers_(platform),
      hiding_(hiding),
      // What the registry gave, as the report's device list filters it (a provider may be the organisation).
      shown_(drivers_.table(), hiding, [](std::size_t) { return true; }) {}

void TfrmDevices::CreateComponents() {
    buildMenus(DevicesWindowMenus());
    makeList("ListView1", shown_.shown(), {true, false}, "StatusBar1", 150);
}

void TfrmDevices::Refresh1Click() {
    makeComponents();
    drivers_.Refresh();
    if (hiding_) shown_.show(hiding_.afterGathering);  // numbered from 1 again
    setStatusText("StatusBar1", 0, drivers_.countText());
}

void TfrmDevices::showValues() { shown_.show(hiding_.again); }

void TfrmDevices::Print1Click() {
    makeComponents();
    ui::PrintListView(hwnd(), shown_.shown(), list()->columnWidths(), "Device Info", PrintDialog1, platform_);
}

}  // namespace halvix::hardware
