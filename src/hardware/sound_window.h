// The sound window.
#pragma once

#include "ui/detail_form.h"

namespace halvix::hardware {

class TfrmSound : public ui::DetailForm {
public:
    TfrmSound() : DetailForm("TfrmSound", "Sound", {420, 360, ui::kFixedToolStyle}) {}
};

}  // namespace halvix::hardware
