#include "hardware/window/meters_window.h"

#include "common/config.h"
#include "ui/application.h"
#include "ui/panel.h"

namespace halvix::hardware {

namespace {

const ui::FontStyle kHeadingFont{"MS Sans Serif", 21, true};
const ui::FontStyle kFigureFont{"MS Sans Serif", 13, true};
constexpr int kSnapDistance = 10;  // pixels from a screen edge that pull the window onto it

}  // namespace

MetersWindow::MetersWindow(platform::Platform& platform)
    : DetailWindow(MetersWindowCommands(), platform.shell, "TfrmMeters", "CPU Meters",
                   ui::FormDesign{544, 208, ui::kFixedToolStyle}),
      model_(platform) {}

void MetersWindow::FormCreate() {
    Timer1 = ui::Timer::make(*this, "Timer1", 1000, false);
    Timer1->onTimer = [this] { OnTimer(); };
    SetWindowPos(hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void MetersWindow::CreateComponents() {
    buildMenus(MetersWindowMenus());
    auto* box = ui::ScrollBox::make(*this, "ScrollBox1", ui::kWhite);
    HWND parent = box->hwnd();
    ui::Label::make(*this, parent, "Label11", "CPU usage and history", 8, 6, kHeadingFont);
    auto* barPanel = ui::Panel::make(*this, parent, "Panel4", {8, 36, 72, 113}, ui::kBlack);
    bar_ = ui::ProgressBar::make(*this, barPanel->hwnd(), "ProgressBar1", {20, 4, 32, 105}, true, true);
    bar_->setPosition(kMetersInitialBar);
    auto* graphPanel = ui::Panel::make(*this, parent, "Panel3", {96, 36, 428, 113}, ui::kBlack);
    image_ = ui::PaintBox::make(*this, graphPanel->hwnd(), "Image1", {4, 4, kGraphWidth, kGraphHeight});
    model_.DrawEmptyGrid(image_->surface());
    figure_ = ui::Label::make(*this, parent, "Label5", kMetersInitialFigure, 8, 156, kFigureFont, ui::kBlack, 72, 16);
    ui::Label::make(*this, parent, "Label3", config::kHomePageUrl, 96, 156, ui::kLinkLabelFont, ui::kBlue);
    box->updateRange();
    // Centred on the main window as it is when first shown.
    if (ui::Form* main = ui::Application::instance().mainForm()) centreOn(main->hwnd());
}

LRESULT MetersWindow::handleMessage(UINT msg, WPARAM /*wp*/, LPARAM lp, bool& handled) {
    handled = false;
    if (msg == WM_MOVING) {
        // Pulled onto a screen edge when dragged near it.
        auto* r = reinterpret_cast<RECT*>(lp);
        const draw::Rect snapped = SnapToScreenEdges({r->left, r->top, r->right, r->bottom},
                                                     {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)},
                                                     kSnapDistance);
        *r = RECT{snapped.left, snapped.top, snapped.right, snapped.bottom};
        handled = true;
        return TRUE;
    }
    return 0;
}

void MetersWindow::GetUsage() {
    makeComponents();
    const MetersReading reading = model_.GetUsage(image_->surface());
    if (reading.figureText) figure_->setText(*reading.figureText);
    if (reading.barPosition) bar_->setPosition(*reading.barPosition);
}

}  // namespace halvix::hardware
