// The help window.
#pragma once

#include "ui/detail_form.h"

namespace halvix::software {

class TfrmHelp : public ui::DetailForm {
public:
    TfrmHelp() : DetailForm("TfrmHelp", "Help") {}
    static constexpr int kClientWidth = 499;
    static constexpr int kClientHeight = 400;
    static constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

protected:
    void FormCreate() override;
};

}  // namespace halvix::software
