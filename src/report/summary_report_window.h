// The printed summary report form (never shown by itself).
#pragma once

#include "ui/detail_form.h"

namespace halvix::report {

class TQuickReport4 : public ui::DetailForm {
public:
    TQuickReport4() : DetailForm("TQuickReport4", "Halvix report") {}
    static constexpr int kClientWidth = 600;
    static constexpr int kClientHeight = 800;
    static constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;

protected:
    void FormCreate() override;
};

}  // namespace halvix::report
