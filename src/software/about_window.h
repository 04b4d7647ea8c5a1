// The About window.
#pragma once

#include "ui/detail_form.h"

namespace halvix::software {

class TAboutBox : public ui::DetailForm {
public:
    TAboutBox() : DetailForm("TAboutBox", "About") {}
    static constexpr int kClientWidth = 313;
    static constexpr int kClientHeight = 255;
    static constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

protected:
    void FormCreate() override;
};

}  // namespace halvix::software
