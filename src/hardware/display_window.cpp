#include "hardware/display_window.h"

#include "common/config.h"
#include "ui/detail_controls.h"
#include "ui/dialogs.h"

namespace halvix::hardware {

namespace {

namespace cmd = display_cmd;

constexpr int kLabelLeft = 8, kLabelWidth = 170, kValueLeft = 192, kValueWidth = 286;

struct Row {
    const char* label;
    const char* caption;
    const char* value;
};
constexpr Row kRows[] = {
    {"Desc3", "Chipset", "Info3"},        {"Desc4", "DAC", "Info4"},          {"Desc6", "Memory", "Info5"},
    {"Desc21", "BIOS", "Info6"},          {"Edit3", "Technology", "Info7"},   {"Edit5", "Metrics", "Info8"},
    {"Edit6", "Font Resolution", "Info9"}, {"Edit1", "Pixel Width", "Info10"}, {"Edit7", "Pixel Height", "Info11"},
    {"Edit9", "Pixel Diagonal", "Info12"},
};

}  // namespace

void TfrmDisplay::CreateComponents() {
    buildMenuBar({{"File1", "File", ui::kNoCommand, nullptr,
                   {{"Print1", "Print", cmd::Print1}, {"N1", "-"}, {"Close1", "Close", cmd::Close1}}},
                  {"View1", "View", ui::kNoCommand, nullptr, {{"Refresh1", "Refresh", cmd::Refresh1}}}});
    auto* box = addScrollBox("ScrollBox1", ui::kWhite);
    scrollBox_ = box;
    RECT client{};
    GetClientRect(hwnd(), &client);
    box->setBounds(0, 0, client.right, client.bottom);
    const HWND p = box->hwnd();
    addLabel(p, "Label1", "Item", kLabelLeft, 12, ui::kRowHeadingFont);
    addLabel(p, "Label2", "Details", kValueLeft, 12, ui::kRowHeadingFont);
    int top = 44;
    ui::addRowPair(*this, p, "Desc1", "Adapters", "", top, kLabelLeft, kLabelWidth, kValueLeft, kValueWidth);
    cbDisplay_ = ui::addDropDownList(*this, p, "cbDisplay", kValueLeft, top, kValueWidth, 160, cmd::cbDisplay);
    for (const Row& r : kRows)
        ui::addRowPair(*this, p, r.label, r.caption, r.value, top += 32, kLabelLeft, kLabelWidth, kValueLeft,
                       kValueWidth);
    addLinkLabel(p, "Label3", config::kHomePageUrl, kLabelLeft, top + 36, ui::kLinkLabelFont, cmd::Label3);
    box->updateRange();
}

void TfrmDisplay::onCommand(ui::CommandId command) {
    switch (command) {
        case cmd::Print1: return Print1Click();
        case cmd::Close1: return Close1Click();
        case cmd::Refresh1: return Refresh1Click();
        case cmd::Label3: return Label3Click();
        case cmd::cbDisplay: return cbDisplayChange();
        default: return;
    }
}

LRESULT TfrmDisplay::handleMessage(UINT msg, WPARAM wp, LPARAM lp, bool& handled) {
    handled = false;
    if (msg != WM_COMMAND || !cbDisplay_) return 0;
    handled = ui::routeListNotification(*this, wp, lp, *cbDisplay_, ui::kNoCommand);
    return 0;
}

bool TfrmDisplay::FormMouseWheel(HWND target, int notches) {
    if (!scrollBox_) return false;
    const HWND box = scrollBox_->hwnd();
    if (target != box && !IsChild(box, target)) return false;
    if (notches <= 0) return false;
    ScrollWindowEx(box, 0, notches, nullptr, nullptr, nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    return true;
}

void TfrmDisplay::Refresh1Click() {
    makeComponents();
    view_ = ReadDisplayView(platform_);
    auto& list = *findAs<ui::Control>("cbDisplay");
    ui::setListEntries(list, view_.adapters);
    ui::selectListEntry(list, view_.adapters.empty() ? -1 : 0);
    showAdapterRows(true);
    auto set = [this](const char* name, const std::string& text) { findAs<ui::Control>(name)->setText(text); };
    set("Info6", view_.bios);
    set("Info7", view_.technology);
    set("Info8", view_.metrics);
    set("Info9", view_.fontResolution);
    set("Info10", view_.pixelWidth);
    set("Info11", view_.pixelHeight);
    set("Info12", view_.pixelDiagonal);
}

void TfrmDisplay::cbDisplayChange() {
    makeComponents();
    showAdapterRows(false);
}

void TfrmDisplay::showAdapterRows(bool afterRefresh) {
    const int selected = ui::listSelection(*findAs<ui::Control>("cbDisplay"));
    const AdapterRows rows = AdapterRowsOf(
        view_, selected >= 0 ? std::optional<std::size_t>(static_cast<std::size_t>(selected)) : std::nullopt,
        afterRefresh);
    findAs<ui::Control>("Info3")->setText(rows.chipset);
    findAs<ui::Control>("Info4")->setText(rows.dac);
    findAs<ui::Control>("Info5")->setText(rows.memory);
}

void TfrmDisplay::Print1Click() { ui::printWindowImage(hwnd(), "Display"); }

void TfrmDisplay::Label3Click() { platform::openInBrowser(platform_.shell, config::kHomePageUrl); }

}  // namespace halvix::hardware
