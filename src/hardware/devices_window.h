// The devices window: the installed device drivers as a list.
#pragma once

#include "hardware/device_drivers.h"
#include "hardware/window_commands.h"
#include "platform/platform.h"
#include "ui/command_window.h"
#include "ui/dialogs.h"
#include "ui/list_form.h"

namespace halvix::hardware {

class TfrmDevices : public ui::DetailWindow<DevicesWindowHandlers, ui::ListForm> {
public:
    explicit TfrmDevices(platform::Platform& platform);

    DeviceDrivers& model() { return drivers_; }

    void Refresh1Click() override;
    void Print1Click() override;

    ui::PrintDialog PrintDialog1;

protected:
    void CreateComponents() override;
    void FormShow() override { Refresh1Click(); }

private:
    platform::Platform& platform_;
    DeviceDrivers drivers_;
};

}  // namespace halvix::hardware
