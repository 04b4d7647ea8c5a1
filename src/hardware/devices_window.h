// The devices window.
#pragma once

#include "ui/detail_form.h"

namespace halvix::hardware {

class TfrmDevices : public ui::DetailForm {
public:
    TfrmDevices() : DetailForm("TfrmDevices", "Device Info", {510, 414, WS_OVERLAPPEDWINDOW}) {}
};

}  // namespace halvix::hardware
