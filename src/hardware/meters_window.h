// The CPU meters window: a small window on top of the others with the live
// load figure, its bar and a scrolling graph of the last 42 readings.
#pragma once

#include "hardware/meters_view.h"
#include "platform/platform.h"
#include "ui/detail_form.h"
#include "ui/paint_box.h"
#include "ui/progress_bar.h"

namespace halvix::hardware {

class TfrmMeters : public ui::DetailForm {
public:
    explicit TfrmMeters(platform::Platform& platform);
    ui::Timer* Timer1 = nullptr;  // enabled by whoever opens the window; nothing disables it

    // Every tick: one step of the figure, the bar and the graph.
    void Timer1Timer() { GetUsage(); }
    void GetUsage();
    // View > Refresh has no action.
    void Refresh1Click() override {}

protected:
    void FormCreate() override;
    void CreateComponents() override;
    void onCommand(ui::CommandId command) override;
    LRESULT handleMessage(UINT msg, WPARAM wp, LPARAM lp, bool& handled) override;

private:
    MetersModel model_;
    ui::PaintBox* image_ = nullptr;
    ui::ProgressBar* bar_ = nullptr;
    ui::Control* figure_ = nullptr;
};

}  // namespace halvix::hardware
