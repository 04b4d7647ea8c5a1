// The display window: the display adapters with the chipset, DAC and memory of
// the one picked, the video BIOS and the screen's capabilities.
#pragma once

#include "hardware/display_view.h"
#include "hardware/window_commands.h"
#include "platform/platform.h"
#include "ui/command_window.h"
#include "ui/row_sheet_view.h"

namespace halvix::ui {
class DropDownList;
}

namespace halvix::hardware {

class DisplayWindow : public ui::DetailWindow<DisplayWindowHandlers> {
public:
    explicit DisplayWindow(platform::Platform& platform)
        : DetailWindow(DisplayWindowCommands(), platform.shell, "TfrmDisplay", "Display",
                       ui::FormDesign{497, 458, ui::kFixedToolStyle}),
          platform_(platform) {}

    void Refresh() override;
    void ShowAdapter() override;

protected:
    void CreateComponents() override;
    void FormShow() override { Refresh(); }
    // Down: the content one pixel down per notch, the scroll bar staying; up: nothing.
    bool FormMouseWheel(HWND target, int notches) override;

private:
    void showAdapterRows(bool afterRefresh);
    platform::Platform& platform_;
    ui::DropDownList* cbDisplay_ = nullptr;  // set once the components exist
    ui::Control* scrollBox_ = nullptr;
    DisplayView view_;  // the lists of the last Refresh, read by each pick
    std::unique_ptr<ui::RowSheetView> sheet_;
};

}  // namespace halvix::hardware
