// The CPU window: the processor's identification, its WMI properties and
// features, and while it is open the live load, clock and counter displays.
#pragma once

#include <functional>
#include <memory>

#include "hardware/cpu_view.h"
#include "hardware/window/meters_window.h"
#include "hardware/window_commands.h"
#include "platform/platform.h"
#include "ui/check_list.h"
#include "ui/command_window.h"
#include "ui/paint_box.h"
#include "ui/progress_bar.h"
#include "ui/row_sheet_view.h"

namespace halvix::hardware {

class CpuWindow : public ui::DetailWindow<CpuWindowHandlers>, private CpuWindowTarget, private CpuDisplays {
public:
    // `meters` reaches the meters window, which it creates on first use.
    CpuWindow(platform::Platform& platform, std::function<MetersWindow&()> meters);
    ~CpuWindow() override;
    ui::Timer* Timer1 = nullptr;  // enabled by whoever opens the window, disabled when it closes

    // Handlers. The tick, the Refresh and CPU Speed never run inside one
    // another: a tick that comes while another runs is skipped, a Refresh or
    // CPU Speed runs once the running one has finished.
    void Refresh() override;
    void OnTimer();
    void MeasureClock() override;
    void ShowCpuMeter() override;

protected:
    void FormCreate() override;
    void CreateComponents() override;
    void FormShow() override;
    LRESULT handleMessage(UINT msg, WPARAM wp, LPARAM lp, bool& handled) override;
    bool FormMouseWheel(HWND target, int notches) override;

private:
    void FormClose();
    void scrollToTop();
    // What the Refresh writes.
    std::string text(std::string_view component) const override;
    void setText(std::string_view component, const std::string& text) override;
    void setFeatures(const std::vector<FeatureItem>& items) override;
    // What the tick draws on.
    void showLoad(const std::string& text, int position) override;
    void processMessages() override;
    draw::Surface& clockDigits() override;
    draw::Surface& counterDigits() override;

    platform::Platform& platform_;
    std::function<MetersWindow&()> meters_;
    CpuTicker ticker_;
    OneAtATime oneAtATime_;
    std::unique_ptr<ui::RowSheetView> sheet_;
    ui::ScrollBox* box_ = nullptr;
    ui::ProgressBar* bar1_ = nullptr;
    ui::ProgressBar* bar2_ = nullptr;
    ui::Control* loadLabel_ = nullptr;
    ui::PaintBox* clockBox_ = nullptr;
    ui::PaintBox* counterBox_ = nullptr;
    ui::CheckList* features_ = nullptr;
};

}  // namespace halvix::hardware
