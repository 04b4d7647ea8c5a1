// The memory window.
#pragma once

#include "ui/detail_form.h"

namespace halvix::hardware {

class TfrmMemory : public ui::DetailForm {
public:
    TfrmMemory() : DetailForm("TfrmMemory", "Memory") {}
    static constexpr int kClientWidth = 498;
    static constexpr int kClientHeight = 419;
    static constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

protected:
    void FormCreate() override;
};

}  // namespace halvix::hardware
