// The CPU meters window.
#pragma once

#include "ui/detail_form.h"

namespace halvix::hardware {

class TfrmMeters : public ui::DetailForm {
public:
    TfrmMeters() : DetailForm("TfrmMeters", "CPU Meters", {544, 208, ui::kFixedToolStyle}) {}
    ui::Timer* Timer1 = nullptr;  // enabled by whoever opens the window

protected:
    void FormCreate() override;
};

}  // namespace halvix::hardware
