// The memory window.
#pragma once

#include "ui/detail_form.h"

namespace halvix::hardware {

class TfrmMemory : public ui::DetailForm {
public:
    TfrmMemory() : DetailForm("TfrmMemory", "Memory", {498, 419, ui::kFixedToolStyle}) {}
};

}  // namespace halvix::hardware
