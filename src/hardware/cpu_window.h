// The CPU window.
#pragma once

#include "ui/detail_form.h"

namespace halvix::hardware {

class TfrmCPU : public ui::DetailForm {
public:
    TfrmCPU() : DetailForm("TfrmCPU", "CPU Info") {}
    static constexpr int kClientWidth = 600;
    static constexpr int kClientHeight = 520;
    static constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    ui::Timer* Timer1 = nullptr;  // enabled by whoever opens the window

protected:
    void FormCreate() override;
};

}  // namespace halvix::hardware
