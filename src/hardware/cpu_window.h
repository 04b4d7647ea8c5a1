// The CPU window.
#pragma once

#include "ui/detail_form.h"

namespace halvix::hardware {

class TfrmCPU : public ui::DetailForm {
public:
    TfrmCPU() : DetailForm("TfrmCPU", "CPU Info", {600, 520, ui::kFixedToolStyle}) {}
    ui::Timer* Timer1 = nullptr;  // enabled by whoever opens the window

protected:
    void FormCreate() override;
};

}  // namespace halvix::hardware
