// The About window.
#pragma once

#include "ui/detail_form.h"

namespace halvix::software {

class TAboutBox : public ui::DetailForm {
public:
    TAboutBox() : DetailForm("TAboutBox", "About", {313, 255, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME}) {}
};

}  // namespace halvix::software
