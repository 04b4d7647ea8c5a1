#include "hardware/window/cpu_window.h"

#include <utility>

#include "common/config.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/dialogs.h"
#include "ui/panel.h"
#include "ui/window_picture.h"

namespace halvix::hardware {

namespace {

constexpr int kOuterWidth = 644, kOuterHeight = 736;
const ui::FontStyle kHeadingFont{"MS Sans Serif", 13, true};
const ui::FontStyle kFigureFont{"MS Sans Serif", 16, true};
const ui::FontStyle kUnitFont{"MS Sans Serif", 13, false};
const ui::FontStyle kButtonFont{"MS Sans Serif", 11, false};
const ui::FontStyle kListFont{"MS Sans Serif", 13, false};

// The rows, then the load panel to their right; the clock, counter and check
// list below them.
constexpr int kRowTop = 48, kRowPitch = 31;
constexpr int kPanelLeft = 528, kPanelTop = 40;
constexpr int kBelowRows = kRowTop + kCpuRowCount * kRowPitch + 24;  // 599
constexpr int kListRows = 13;                                        // 25 items in two columns
constexpr int kListItemHeight = 18;

int sheetRowOf(std::string_view component) {
    for (int i = 0; i < kCpuRowCount; ++i)
        if (component == kCpuRows[static_cast<std::size_t>(i)].valueName) return i + 1;
    return 0;
}

}  // namespace

CpuWindow::CpuWindow(platform::Platform& platform, std::function<MetersWindow&()> meters)
    : DetailWindow(CpuWindowCommands(), platform.shell, "TfrmCPU", "CPU Info",
                   ui::FormDesign{636, 680, ui::kFixedToolStyle}),
      platform_(platform),
      meters_(std::move(meters)),
      ticker_(platform) {}

CpuWindow::~CpuWindow() = default;

void CpuWindow::FormCreate() {
    Timer1 = ui::Timer::make(*this, "Timer1", 1000, false);
    Timer1->onTimer = [this] { OnTimer(); };
    // The window's outer size as designed.
    SetWindowPos(hwnd(), nullptr, 0, 0, kOuterWidth, kOuterHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CpuWindow::CreateComponents() {
    buildMenus(CpuWindowMenus());
    box_ = ui::ScrollBox::make(*this, "ScrollBox1", ui::kWhite);
    HWND parent = box_->hwnd();

    sheet_ = std::make_unique<ui::RowSheetView>(*this, parent, ui::rowSheetRows(kCpuRows),
                                                ui::RowSheetLayout{kRowTop, kRowPitch, 150, 330, 22});

    // The load panel: two aqua bars and the figure, on black.
    ui::Label::make(*this, parent, "Label6", "CPU Usage", kPanelLeft, 20, kHeadingFont);
    auto* panel1 = ui::Panel::make(*this, parent, "Panel1", {kPanelLeft, kPanelTop, 83, 534}, ui::kBlack);
    bar1_ = ui::ProgressBar::make(*this, panel1->hwnd(), "ProgressBar1", {12, 10, 24, 484}, true, false);
    bar2_ = ui::ProgressBar::make(*this, panel1->hwnd(), "ProgressBar2", {47, 10, 24, 484}, true, false);
    loadLabel_ = ui::Label::make(*this, panel1->hwnd(), "Label5", "0 %", 8, 505, kFigureFont, ui::kAqua, 70, 20);
    ui::Button::make(*this, parent, "BitBtn1", captionOf("BitBtn1"), {kPanelLeft, kPanelTop + 542, 83, 25},
                     commandOf("BitBtn1"), kButtonFont);

    // The clock and the counter in digit images.
    ui::Label::make(*this, parent, "Label8", "CPU Speed", 8, kBelowRows, kHeadingFont);
    auto* panel6 = ui::Panel::make(*this, parent, "Panel6", {8, kBelowRows + 18, 124, 33}, ui::kBlack);
    clockBox_ = ui::PaintBox::make(*this, panel6->hwnd(), "ptBoxTotTracks", {4, 4, 80, 25});
    ui::Label::make(*this, panel6->hwnd(), "Label9", "MHz", 90, 10, kUnitFont, ui::kAqua);
    ui::Label::make(*this, parent, "Label10", "CPU clock cycles ", 150, kBelowRows, kHeadingFont);
    auto* panel2 = ui::Panel::make(*this, parent, "Panel2", {150, kBelowRows + 18, 410, 33}, ui::kBlack);
    counterBox_ = ui::PaintBox::make(*this, panel2->hwnd(), "PaintBox1", {4, 4, 322, 25});
    ui::Label::make(*this, panel2->hwnd(), "Label7", " Clock cycles", 328, 10, kUnitFont, ui::kAqua);

    // The features, column by column.
    const int listTop = kBelowRows + 80;
    ui::Label::make(*this, parent, "Label4", "Features", 8, listTop - 18, kHeadingFont);
    features_ = ui::CheckList::make(*this, parent, "clbCPU", {8, listTop, 607, kListRows * kListItemHeight + 4}, 2,
                                    kListFont);
    ui::LinkLabel::make(*this, parent, "Label3", config::kHomePageUrl, 8, listTop + kListRows * kListItemHeight + 16, ui::kLinkLabelFont, commandOf("Label3"));
    box_->updateRange();
    scrollToTop();

    // At the screen's centre when first shown.
    RECT me{};
    GetWindowRect(hwnd(), &me);
    const int x = (GetSystemMetrics(SM_CXSCREEN) - (me.right - me.left)) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - (me.bottom - me.top)) / 2;
    SetWindowPos(hwnd(), nullptr, x < 0 ? 0 : x, y < 0 ? 0 : y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CpuWindow::scrollToTop() { SendMessageA(box_->hwnd(), WM_VSCROLL, SB_PAGEUP, 0); }

void CpuWindow::FormShow() {
    Refresh();
    scrollToTop();
}

void CpuWindow::FormClose() { Timer1->setEnabled(false); }

LRESULT CpuWindow::handleMessage(UINT msg, WPARAM /*wp*/, LPARAM /*lp*/, bool& handled) {
    handled = false;
    switch (msg) {
        case WM_CLOSE:
            // The close box, Exit and F12 all arrive here; the window is then hidden as usual.
            FormClose();
            return 0;
        default: return 0;
    }
}

// The scroll box fills the window: a notch pages it, wherever the focus is,
// except in the feature list, which scrolls its own lines.
bool CpuWindow::FormMouseWheel(HWND target, int notches) {
    if (!box_) return false;
    if (features_ && (target == features_->hwnd() || IsChild(features_->hwnd(), target))) return false;
    box_->scrollPages(notches);
    return true;
}

void CpuWindow::Refresh() {
    makeComponents();
    oneAtATime_.runOrWait(detail_cmd::Refresh, [this] {
        const ui::BusyCursor busy;
        RefreshCpuWindow(platform_, *this);
    });
}

void CpuWindow::OnTimer() {
    makeComponents();
    oneAtATime_.run([this] { ticker_.Tick(*this); });
}

void CpuWindow::MeasureClock() {
    makeComponents();
    oneAtATime_.runOrWait(cpu_cmd::MeasureClock, [this] { ticker_.MeasureClock(*this); });
}

void CpuWindow::ShowCpuMeter() {
    MetersWindow& meters = meters_();
    meters.Timer1->setEnabled(true);
    meters.show();  // without waiting
}

std::string CpuWindow::text(std::string_view component) const {
    const int row = sheetRowOf(component);
    return row ? sheet_->value(row) : std::string();
}

void CpuWindow::setText(std::string_view component, const std::string& text) {
    if (const int row = sheetRowOf(component)) sheet_->setValue(row, text);
}

void CpuWindow::setFeatures(const std::vector<FeatureItem>& items) {
    std::vector<ui::CheckItem> shown;
    for (const FeatureItem& item : items) shown.push_back({item.caption, item.checked});
    features_->setItems(shown);
}

void CpuWindow::showLoad(const std::string& text, int position) {
    loadLabel_->setText(text);
    bar1_->setPosition(position);
    bar2_->setPosition(bar1_->position());
}

void CpuWindow::processMessages() { ui::Application::instance().processMessages(); }

draw::Surface& CpuWindow::clockDigits() { return clockBox_->surface(); }

draw::Surface& CpuWindow::counterDigits() { return counterBox_->surface(); }

}  // namespace halvix::hardware
