#include "hardware/window/display_window.h"

#include "common/config.h"
#include "ui/drop_down_list.h"
#include "ui/row_sheet_view.h"

namespace halvix::hardware {

namespace {

const ui::RowSheetLayout kLayout{44, 32, 170, 286, 22, 8, 192, 12};

}  // namespace

void DisplayWindow::CreateComponents() {
    buildMenus(DisplayWindowMenus());
    auto* box = ui::ScrollBox::make(*this, "ScrollBox1", ui::kWhite);
    scrollBox_ = box;
    const HWND p = box->hwnd();
    // Row 1's value is the adapter box.
    sheet_ = std::make_unique<ui::RowSheetView>(*this, p, ui::rowSheetRows(kDisplayRows), kLayout);
    const int bottom = sheet_->bottom();
    cbDisplay_ = ui::DropDownList::make(*this, p, "cbDisplay", kLayout.valueLeft, kLayout.rowTop, kLayout.valueWidth,
                                        160, commandOf("cbDisplay"));
    ui::LinkLabel::make(*this, p, "Label3", config::kHomePageUrl, kLayout.labelLeft, bottom + 4, ui::kLinkLabelFont, commandOf("Label3"));
    box->updateRange();
}

bool DisplayWindow::FormMouseWheel(HWND target, int notches) {
    if (!scrollBox_) return false;
    const HWND box = scrollBox_->hwnd();
    if (target != box && !IsChild(box, target)) return false;
    if (notches <= 0) return false;
    ScrollWindowEx(box, 0, notches, nullptr, nullptr, nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    return true;
}

void DisplayWindow::Refresh() {
    makeComponents();
    view_ = ReadDisplayView(platform_);
    cbDisplay_->setEntries(view_.adapters);
    cbDisplay_->select(view_.adapters.empty() ? -1 : 0);
    showAdapterRows(true);
    ShowScreenRows(view_, *sheet_);
}

void DisplayWindow::ShowAdapter() {
    makeComponents();
    showAdapterRows(false);
}

void DisplayWindow::showAdapterRows(bool afterRefresh) {
    const int selected = cbDisplay_->selection();
    const AdapterRows rows = AdapterRowsOf(
        view_, selected >= 0 ? std::optional<std::size_t>(static_cast<std::size_t>(selected)) : std::nullopt,
        afterRefresh);
    ShowAdapterRows(rows, *sheet_);
}

}  // namespace halvix::hardware
