// The personal information window.
#pragma once

#include "ui/detail_form.h"

namespace halvix::software {

class TfrmPersonal : public ui::DetailForm {
public:
    TfrmPersonal() : DetailForm("TfrmPersonal", "Personal network and system information") {}
    static constexpr int kClientWidth = 589;
    static constexpr int kClientHeight = 358;
    static constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

protected:
    void FormCreate() override;
};

}  // namespace halvix::software
