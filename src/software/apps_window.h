// The installed applications window.
#pragma once

#include "ui/detail_form.h"

namespace halvix::software {

class TfrmUnistall : public ui::DetailForm {
public:
    TfrmUnistall() : DetailForm("TfrmUnistall", "Application Install / Uninstall Information") {}
    static constexpr int kClientWidth = 608;
    static constexpr int kClientHeight = 433;
    static constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;

protected:
    void FormCreate() override;
};

}  // namespace halvix::software
