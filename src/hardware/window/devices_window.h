// The devices window: the installed device drivers as a list.
#pragma once

#include "common/filtered_table.h"
#include "common/value_filter.h"
#include "hardware/device_drivers.h"
#include "hardware/window_commands.h"
#include "platform/platform.h"
#include "ui/command_window.h"
#include "ui/dialogs.h"
#include "ui/list_form.h"

namespace halvix::hardware {

class DevicesWindow : public ui::DetailWindow<DevicesWindowHandlers, ui::ListForm> {
public:
    // `hiding`: while it holds a maker, every cell shows through its filters.
    DevicesWindow(platform::Platform& platform, const ValueHiding& hiding);

    DeviceDrivers& model() { return drivers_; }

    void Refresh() override;
    void PrintList() override;
    // The rows gathered last shown again, through a fresh filter while hiding; no Refresh.
    void showValues();

    ui::PrintDialog PrintDialog1;

protected:
    void CreateComponents() override;
    void FormShow() override { Refresh(); }

private:
    platform::Platform& platform_;
    DeviceDrivers drivers_;
    const ValueHiding& hiding_;
    FilteredTable shown_;
};

}  // namespace halvix::hardware
