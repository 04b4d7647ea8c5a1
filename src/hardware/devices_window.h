// The devices window.
#pragma once

#include "ui/detail_form.h"

namespace halvix::hardware {

class TfrmDevices : public ui::DetailForm {
public:
    TfrmDevices() : DetailForm("TfrmDevices", "Device Info") {}
    static constexpr int kClientWidth = 510;
    static constexpr int kClientHeight = 414;
    static constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;

protected:
    void FormCreate() override;
};

}  // namespace halvix::hardware
