// The startup programs window.
#pragma once

#include "ui/detail_form.h"

namespace halvix::software {

class TfrmStartup : public ui::DetailForm {
public:
    TfrmStartup() : DetailForm("TfrmStartup", "Startup") {}
    static constexpr int kClientWidth = 658;
    static constexpr int kClientHeight = 524;
    static constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;

protected:
    void FormCreate() override;
};

}  // namespace halvix::software
