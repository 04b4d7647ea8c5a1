// The help window.
#pragma once

#include "ui/detail_form.h"

namespace halvix::software {

class TfrmHelp : public ui::DetailForm {
public:
    TfrmHelp() : DetailForm("TfrmHelp", "Help", {499, 400, ui::kFixedToolStyle}) {}
};

}  // namespace halvix::software
