// The sound window.
#pragma once

#include "ui/detail_form.h"

namespace halvix::hardware {

class TfrmSound : public ui::DetailForm {
public:
    TfrmSound() : DetailForm("TfrmSound", "Sound") {}
    static constexpr int kClientWidth = 420;
    static constexpr int kClientHeight = 360;
    static constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

protected:
    void FormCreate() override;
};

}  // namespace halvix::hardware
