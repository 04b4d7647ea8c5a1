// The installed applications window.
#pragma once

#include "ui/detail_form.h"

namespace halvix::software {

class TfrmUnistall : public ui::DetailForm {
public:
    TfrmUnistall() : DetailForm("TfrmUnistall", "Application Install / Uninstall Information", {608, 433, WS_OVERLAPPEDWINDOW}) {}
};

}  // namespace halvix::software
