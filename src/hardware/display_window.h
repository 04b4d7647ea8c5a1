// The display window: the display adapters with the chipset, DAC and memory of
// the one picked, the video BIOS and the screen's capabilities.
#pragma once

#include "hardware/display_view.h"
#include "platform/platform.h"
#include "ui/detail_form.h"

namespace halvix::ui {
class DropDownList;
}

namespace halvix::hardware {

namespace display_cmd {
enum : ui::CommandId { Print1 = 100, Close1, Refresh1, Label3, cbDisplay };
}

class TfrmDisplay : public ui::DetailForm {
public:
    explicit TfrmDisplay(platform::Platform& platform)
        : DetailForm("TfrmDisplay", "Display", {497, 458, ui::kFixedToolStyle}), platform_(platform) {}

    void Refresh1Click() override;
    void cbDisplayChange();
    void Print1Click();
    void Close1Click() { close(); }
    void Label3Click();

protected:
    void CreateComponents() override;
    void FormShow() override { Refresh1Click(); }
    void onCommand(ui::CommandId command) override;
    // Down: the content one pixel down per notch, the scroll bar staying; up: nothing.
    bool FormMouseWheel(HWND target, int notches) override;

private:
    void showAdapterRows(bool afterRefresh);
    platform::Platform& platform_;
    ui::DropDownList* cbDisplay_ = nullptr;  // set once the components exist
    ui::Control* scrollBox_ = nullptr;
    DisplayView view_;  // the lists of the last Refresh, read by each pick
};

}  // namespace halvix::hardware
