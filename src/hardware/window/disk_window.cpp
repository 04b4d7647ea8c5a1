#include "hardware/window/disk_window.h"

#include <shellapi.h>

#include "common/config.h"
#include "common/text.h"
#include "ui/check_list.h"
#include "ui/drop_down_list.h"
#include "ui/icon_box.h"
#include "ui/panel.h"
#include "ui/progress_bar.h"
#include "ui/row_sheet_view.h"

namespace halvix::hardware {

namespace {

// Design: the whole window is 518 x 746 pixels.
const ui::RowSheetLayout kLayout{48, 26, 150, 214, 22, 8, 162, 16};
constexpr int kGaugeLeft = 392;
constexpr int kFlagsHeight = 126;  // six rows: the twelve flags in two columns

const std::vector<TableColumn> kAttributeColumns = {
    {"Attribute", 58}, {"Name", 150}, {"State", 70},   {"Current", 52}, {"Worst", 48},
    {"Threshold", 62}, {"Raw Value", 80}, {"Pre-Fail", 56}, {"Events", 50}, {"Error Rate", 64},
};

// An NVMe disk's health log has a name and a value per figure: no thresholds,
// worst values or flags, so the attribute columns would stand empty.
const std::vector<TableColumn> kHealthColumns = {{"Name", 190}, {"Value", 262}};

// The icon the shell associates with the root. The call writes the path of the
// icon's file back into its argument, so it gets a MAX_PATH buffer of its own.
HICON driveIcon(const std::string& root) {
    char path[MAX_PATH] = {};
    lstrcpynA(path, root.c_str(), MAX_PATH);
    WORD index = 0;
    return ExtractAssociatedIconA(GetModuleHandleA(nullptr), path, &index);
}

}  // namespace

DiskWindow::DiskWindow(platform::Platform& platform, const ValueHiding& hiding)
    : DetailWindow(DiskWindowCommands(), platform.shell, "TfrmDisk", "Drive Information",
                   ui::FormDesign{518, 746, ui::kFixedToolStyle, false}),
      platform_(platform),
      hiding_(hiding) {
    attributes_.setColumns(kAttributeColumns);
}

void DiskWindow::CreateComponents() {
    buildMenus(DiskWindowMenus());
    auto* box = ui::ScrollBox::make(*this, "ScrollBox1", ui::kWhite);
    const HWND p = box->hwnd();
    // Row 1's value is the drive box; the SMART rows come below the flags.
    driveSheet_ = std::make_unique<ui::RowSheetView>(*this, p, ui::rowSheetRows(kDriveRows), kLayout);
    int top = driveSheet_->bottom();
    cbDrive_ = ui::DropDownList::make(*this, p, "cbDrive", kLayout.valueLeft, kLayout.rowTop, kLayout.valueWidth, 240,
                                      commandOf("cbDrive"), commandOf("cbDrive.OnCloseUp"));

    // Beside the rows: the drive's icon and the "% Used" gauge on its black panel.
    ui::IconBox::make(*this, p, "imgDrive", kGaugeLeft + 28, kLayout.rowTop);
    ui::Label::make(*this, p, "Label7", "% Used", kGaugeLeft + 18, kLayout.rowTop + 44, ui::kRowLabelFont);
    const HWND panel = ui::Panel::make(*this, p, "Panel1", {kGaugeLeft, kLayout.rowTop + 64, 96, 170}, ui::kBlack)->hwnd();
    ui::ProgressBar::make(*this, panel, "ProgressBar1", {20, 10, 24, 124}, true, true);
    ui::ProgressBar::make(*this, panel, "ProgressBar2", {52, 10, 24, 124}, true, true);
    ui::Control* caption = ui::Label::make(*this, panel, "Label6", "0 %", 4, 142, ui::kRowLabelFont, ui::kAqua, 88, 18);
    SetWindowLongPtrA(caption->hwnd(), GWL_STYLE, GetWindowLongPtrA(caption->hwnd(), GWL_STYLE) | SS_CENTER);

    top += 12;
    ui::Label::make(*this, p, "Label4", "File System Flags", kLayout.labelLeft, top, ui::kRowLabelFont);
    ui::CheckList::make(*this, p, "clbFlags", {kLayout.labelLeft, top + 20, 476, kFlagsHeight}, 2, ui::kRowValueFont);

    top += 20 + kFlagsHeight + 16;
    const ui::Control* smartHeading = ui::Label::make(*this, p, "Label5", "SMART Information ", kLayout.labelLeft, top, ui::kRowLabelFont);
    ui::Label::make(*this, p, "Label8", "(for SMART enabled hard disks) ", smartHeading->bounds().right + 4, top, ui::kRowValueFont);
    ui::RowSheetLayout smart = kLayout;
    smart.rowTop = top + 26;
    smart.headingTop = -1;
    smartSheet_ = std::make_unique<ui::RowSheetView>(*this, p, ui::rowSheetRows(kSmartRows), smart);
    top = smartSheet_->bottom();

    top += 8;
    const RECT table{kLayout.labelLeft, top, kLayout.labelLeft + 476, top + 220};
    listView_ = ui::ListView::make(*this, p, "ListView", table, ui::ListView::Style{});
    listView_->show(attributes_);
    ui::LinkLabel::make(*this, p, "Label3", config::kHomePageUrl, kLayout.labelLeft, table.bottom + 12, ui::kLinkLabelFont, commandOf("Label3"));
    box->updateRange();
}

LRESULT DiskWindow::handleMessage(UINT msg, WPARAM wp, LPARAM /*lp*/, bool& handled) {
    handled = false;
    const ui::Control* combo = cbDrive_;
    if (!combo) return 0;
    switch (msg) {
        case WM_SETCURSOR:
            // The drive box shows the hand.
            if (reinterpret_cast<HWND>(wp) == combo->hwnd() || GetParent(reinterpret_cast<HWND>(wp)) == combo->hwnd()) {
                SetCursor(LoadCursor(nullptr, IDC_HAND));
                handled = true;
                return TRUE;
            }
            return 0;
        default: return 0;
    }
}

void DiskWindow::Refresh() {
    makeComponents();
    const DriveList list = ListDrives(platform_.system);
    cbDrive_->setEntries(list.entries);
    cbDrive_->select(list.selected ? static_cast<int>(*list.selected) : -1);
    ShowSelectedDrive();
}

void DiskWindow::ShowSelectedDrive() {
    makeComponents();
    const int selected = cbDrive_->selection();
    std::optional<std::string> entry;
    if (selected >= 0) entry = cbDrive_->entry(selected);
    showView(ShowDrive(platform_, entry), hiding_.afterGathering);
}

void DiskWindow::showValues() {
    makeComponents();
    showView(view_, hiding_.again);
}

void DiskWindow::showView(const DiskView& gathered, const ValueFilterMaker& hiding) {
    view_ = gathered;
    // What the system gave that can name the machine or its user, in the
    // order the window shows it, so that placeholders number from the top.
    DiskView v = gathered;
    if (hiding) {
        const ValueFilter hide = hiding();
        for (std::string* value : {&v.entry, &v.unc, &v.serial, &v.smart.model, &v.smart.serial, &v.smart.firmware})
            *value = hide(*value);
    }
    auto& bar1 = *findAs<ui::ProgressBar>("ProgressBar1");
    auto& bar2 = *findAs<ui::ProgressBar>("ProgressBar2");
    // What every pick starts from; a drive that is not gathered keeps it.
    bar1.setPosition(0);
    bar2.setPosition(0);
    setTextOf("Label6", "0%");
    ShowSmartRows(SmartSection{}, *smartSheet_);
    attributes_.clear();

    // With nothing selected the view is empty, and so is every field: no
    // drive's figures, flags or icon stay beside an empty drive box.
    ShowDriveRows(v, *driveSheet_);
    findAs<ui::IconBox>("imgDrive")->setIcon(v.ready ? driveIcon(v.root) : nullptr);
    const int selected = cbDrive_->selection();
    if (v.gathered && selected >= 0 && cbDrive_->entry(selected) != text::ShownText(v.entry))
        cbDrive_->replaceEntry(selected, v.entry);
    bar1.setPosition(v.gauge.position);
    bar2.setPosition(v.gauge.position);
    setTextOf("Label6", v.gauge.caption);
    std::vector<ui::CheckItem> flags;
    for (const FlagItem& f : v.flags) flags.push_back({f.text, f.checked});
    findAs<ui::CheckList>("clbFlags")->setItems(flags);

    const SmartSection& s = v.smart;
    ShowSmartRows(s, *smartSheet_);
    const bool health = !s.health.empty();
    if (health != showsHealth_) {
        attributes_.setColumns(health ? kHealthColumns : kAttributeColumns);
        showsHealth_ = health;
    }
    for (const AttributeRow& a : s.attributes) attributes_.addRow({a[0], std::vector<std::string>(a.begin() + 1, a.end())});
    for (const HealthFigure& f : s.health) attributes_.addRow({f.name, {f.text}});
}

void DiskWindow::LeaveDriveBox() {
    // The wheel then scrolls the window instead of picking drives.
    auto* info1 = findAs<ui::Control>("info1");
    SetFocus(info1->hwnd());
    SendMessageA(info1->hwnd(), EM_SETSEL, 0, 0);
}

bool DiskWindow::FormMouseWheel(HWND target, int notches) {
    // The drive box would pick another drive with each turn.
    if (!cbDrive_) return false;
    const HWND combo = cbDrive_->hwnd();
    if (target == combo || GetParent(target) == combo) return true;
    SendMessageA(findAs<ui::Control>("ScrollBox1")->hwnd(), WM_VSCROLL, notches > 0 ? SB_PAGEDOWN : SB_PAGEUP, 0);
    return true;
}

}  // namespace halvix::hardware
