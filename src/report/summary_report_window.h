// The printed summary report form (never shown by itself).
#pragma once

#include "ui/detail_form.h"

namespace halvix::report {

class TQuickReport4 : public ui::DetailForm {
public:
    TQuickReport4() : DetailForm("TQuickReport4", "Halvix report", {600, 800, WS_OVERLAPPEDWINDOW}) {}
};

}  // namespace halvix::report
