// The CPU meters window: a small window on top of the others with the live
// load figure, its bar and a scrolling graph of the last 42 readings.
#pragma once

#include "hardware/meters_view.h"
#include "hardware/window_commands.h"
#include "platform/platform.h"
#include "ui/command_window.h"
#include "ui/paint_box.h"
#include "ui/progress_bar.h"

namespace halvix::hardware {

class MetersWindow : public ui::DetailWindow<DetailHandlers> {
public:
    explicit MetersWindow(platform::Platform& platform);
    ui::Timer* Timer1 = nullptr;  // enabled by whoever opens the window; nothing disables it

    // Every tick: one step of the figure, the bar and the graph.
    void OnTimer() { GetUsage(); }
    void GetUsage();

protected:
    void FormCreate() override;
    void CreateComponents() override;
    LRESULT handleMessage(UINT msg, WPARAM wp, LPARAM lp, bool& handled) override;

private:
    MetersModel model_;
    ui::PaintBox* image_ = nullptr;
    ui::ProgressBar* bar_ = nullptr;
    ui::Control* figure_ = nullptr;
};

}  // namespace halvix::hardware
