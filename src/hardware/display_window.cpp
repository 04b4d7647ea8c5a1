#include "hardware/display_window.h"

#include "common/config.h"
#include "ui/drop_down_list.h"
#include "ui/row_sheet_view.h"

namespace halvix::hardware {

namespace {

const ui::RowSheetLayout kLayout{44, 32, 170, 286, 22, 8, 192, 12};

// Row 1's value is the adapter box.
const ui::RowSheetRow kRows[] = {
    {"Desc1", "", "Adapters"},
    {"Desc3", "Info3", "Chipset"},          {"Desc4", "Info4", "DAC"},            {"Desc6", "Info5", "Memory"},
    {"Desc21", "Info6", "BIOS"},            {"Edit3", "Info7", "Technology"},     {"Edit5", "Info8", "Metrics"},
    {"Edit6", "Info9", "Font Resolution"},  {"Edit1", "Info10", "Pixel Width"},   {"Edit7", "Info11", "Pixel Height"},
    {"Edit9", "Info12", "Pixel Diagonal"},
};

}  // namespace

void TfrmDisplay::CreateComponents() {
    buildMenus(DisplayWindowMenus());
    auto* box = ui::ScrollBox::make(*this, "ScrollBox1", ui::kWhite);
    scrollBox_ = box;
    const HWND p = box->hwnd();
    const int bottom = ui::addRowSheet(*this, p, kRows, kLayout);
    cbDisplay_ = ui::DropDownList::make(*this, p, "cbDisplay", kLayout.valueLeft, kLayout.rowTop, kLayout.valueWidth,
                                        160, commandOf("cbDisplay"));
    ui::LinkLabel::make(*this, p, "Label3", config::kHomePageUrl, kLayout.labelLeft, bottom + 4, ui::kLinkLabelFont, commandOf("Label3"));
    box->updateRange();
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
    cbDisplay_->setEntries(view_.adapters);
    cbDisplay_->select(view_.adapters.empty() ? -1 : 0);
    showAdapterRows(true);
    setTextOf("Info6", view_.bios);
    setTextOf("Info7", view_.technology);
    setTextOf("Info8", view_.metrics);
    setTextOf("Info9", view_.fontResolution);
    setTextOf("Info10", view_.pixelWidth);
    setTextOf("Info11", view_.pixelHeight);
    setTextOf("Info12", view_.pixelDiagonal);
}

void TfrmDisplay::cbDisplayChange() {
    makeComponents();
    showAdapterRows(false);
}

void TfrmDisplay::showAdapterRows(bool afterRefresh) {
    const int selected = cbDisplay_->selection();
    const AdapterRows rows = AdapterRowsOf(
        view_, selected >= 0 ? std::optional<std::size_t>(static_cast<std::size_t>(selected)) : std::nullopt,
        afterRefresh);
    findAs<ui::Control>("Info3")->setText(rows.chipset);
    findAs<ui::Control>("Info4")->setText(rows.dac);
    findAs<ui::Control>("Info5")->setText(rows.memory);
}

}  // namespace halvix::hardware
