// The disk window.
#pragma once

#include "ui/detail_form.h"

namespace halvix::hardware {

class TfrmDisk : public ui::DetailForm {
public:
    TfrmDisk() : DetailForm("TfrmDisk", "Drive Information", {600, 560, ui::kFixedToolStyle}) {}
};

}  // namespace halvix::hardware
