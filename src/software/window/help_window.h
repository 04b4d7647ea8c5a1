// The help window: fixed texts, shown without being modal, brought forward
// when shown again.
#pragma once

#include "ui/detail_form.h"

namespace halvix::software {

class HelpWindow : public ui::DetailForm {
public:
    static constexpr int kClientWidth = 499;
    HelpWindow() : DetailForm("TfrmHelp", "Help", {kClientWidth, 400, ui::kFixedToolStyle}) {}

protected:
    void CreateComponents() override;
    LRESULT handleMessage(UINT msg, WPARAM wp, LPARAM lp, bool& handled) override;
};

}  // namespace halvix::software
