// The display window.
#pragma once

#include "ui/detail_form.h"

namespace halvix::hardware {

class TfrmDisplay : public ui::DetailForm {
public:
    TfrmDisplay() : DetailForm("TfrmDisplay", "Display") {}
    static constexpr int kClientWidth = 497;
    static constexpr int kClientHeight = 458;
    static constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

protected:
    void FormCreate() override;
};

}  // namespace halvix::hardware
