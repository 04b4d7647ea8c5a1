// The display window.
#pragma once

#include "ui/detail_form.h"

namespace halvix::hardware {

class TfrmDisplay : public ui::DetailForm {
public:
    TfrmDisplay() : DetailForm("TfrmDisplay", "Display", {497, 458, ui::kFixedToolStyle}) {}
};

}  // namespace halvix::hardware
