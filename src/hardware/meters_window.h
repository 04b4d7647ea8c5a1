// The CPU meters window.
#pragma once

#include "ui/detail_form.h"

namespace halvix::hardware {

class TfrmMeters : public ui::DetailForm {
public:
    TfrmMeters() : DetailForm("TfrmMeters", "CPU Meters") {}
    static constexpr int kClientWidth = 544;
    static constexpr int kClientHeight = 208;
    static constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    ui::Timer* Timer1 = nullptr;  // enabled by whoever opens the window

protected:
    void FormCreate() override;
};

}  // namespace halvix::hardware
