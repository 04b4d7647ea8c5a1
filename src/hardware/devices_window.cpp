#include "hardware/devices_window.h"

#include "ui/application.h"
#include "ui/list_print.h"

namespace halvix::hardware {

TfrmDevices::TfrmDevices(platform::Platform& platform)
    : DetailWindow(DevicesWindowCommands(), platform.shell, "TfrmDevices", "Device Info",
                   ui::FormDesign{510, 414, WS_OVERLAPPEDWINDOW}),
      platform_(platform),
      drivers_(platform) {}

void TfrmDevices::CreateComponents() {
    buildMenus(DevicesWindowMenus());
    makeList("ListView1", drivers_.table(), {true, false}, "StatusBar1", 150);
}

void TfrmDevices::Refresh1Click() {
    makeComponents();
    drivers_.Refresh();
    setStatusText("StatusBar1", 0, drivers_.countText());
}

void TfrmDevices::Print1Click() {
    makeComponents();
    ui::PrintListView(hwnd(), drivers_.table(), list()->columnWidths(), "Device Info", PrintDialog1, platform_);
}

}  // namespace halvix::hardware
