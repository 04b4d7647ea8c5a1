// The startup programs window.
#pragma once

#include "ui/detail_form.h"

namespace halvix::software {

class TfrmStartup : public ui::DetailForm {
public:
    TfrmStartup() : DetailForm("TfrmStartup", "Startup", {658, 524, WS_OVERLAPPEDWINDOW}) {}
};

}  // namespace halvix::software
