// The disk window.
#pragma once

#include "ui/detail_form.h"

namespace halvix::hardware {

class TfrmDisk : public ui::DetailForm {
public:
    TfrmDisk() : DetailForm("TfrmDisk", "Drive Information") {}
    static constexpr int kClientWidth = 600;
    static constexpr int kClientHeight = 560;
    static constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

protected:
    void FormCreate() override;
};

}  // namespace halvix::hardware
