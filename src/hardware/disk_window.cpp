#include "hardware/disk_window.h"

#include <shellapi.h>

#include "common/config.h"
#include "ui/detail_controls.h"
#include "ui/dialogs.h"

namespace halvix::hardware {

namespace {

namespace cmd = disk_cmd;

// Design: the whole window is 518 x 746 pixels.
constexpr int kLabelLeft = 8, kLabelWidth = 150, kValueLeft = 162, kValueWidth = 214;
constexpr int kRowTop = 48, kRowPitch = 26;
constexpr int kGaugeLeft = 392;
constexpr int kFlagsHeight = 126;  // six rows: the twelve flags in two columns

struct Row {
    const char* label;
    const char* caption;
    const char* value;
};
// Rows 2 to 10 (row 1's value is the drive box) and 11 to 16.
constexpr Row kDriveRows[] = {
    {"Edit1", "Drive Type", "info1"},        {"Edit2", "UNC", "info2"},
    {"Edit3", "Volume Serial No.", "info3"}, {"Edit4", "Capacity", "info4"},
    {"Edit5", "Free", "info5"},              {"Edit8", "Bytes Per Sector", "info6"},
    {"Edit9", "Sectors Per Cluster", "Info7"}, {"Edit10", "Total Clusters", "Info8"},
    {"Edit11", "Free Clusters", "Info9"},
};
constexpr Row kSmartRows[] = {
    {"Edit17", "SMART Enabled", "Edit18"}, {"Edit16", "Temperature", "Edit15"},
    {"Edit13", "Modal Number", "Edit12"},  {"Edit7", "Serial Number", "Edit6"},
    {"Edit19", "Firmware Revision", "Edit14"}, {"Edit21", "Size", "Edit20"},
};

const std::vector<TableColumn> kAttributeColumns = {
    {"Attribute", 58}, {"Name", 150}, {"State", 70},   {"Current", 52}, {"Worst", 48},
    {"Threshold", 62}, {"Raw Value", 80}, {"Pre-Fail", 56}, {"Events", 50}, {"Error Rate", 64},
};

// The icon the shell associates with the root. The call writes the path of the
// icon's file back into its argument, so it gets a MAX_PATH buffer of its own.
HICON driveIcon(const std::string& root) {
    char path[MAX_PATH] = {};
    lstrcpynA(path, root.c_str(), MAX_PATH);
    WORD index = 0;
    return ExtractAssociatedIconA(GetModuleHandleA(nullptr), path, &index);
}

}  // namespace

TfrmDisk::TfrmDisk(platform::Platform& platform)
    : DetailForm("TfrmDisk", "Drive Information", {518, 746, ui::kFixedToolStyle, false}), platform_(platform) {
    attributes_.setColumns(kAttributeColumns);
}

TfrmDisk::~TfrmDisk() {
    if (imgDrive_ && IsWindow(imgDrive_->hwnd())) ui::setIcon(*imgDrive_, nullptr);
}

void TfrmDisk::CreateComponents() {
    buildMenuBar({{"File1", "File", ui::kNoCommand, nullptr,
                   {{"Print1", "Print", cmd::Print1}, {"N1", "-"}, {"Exit1", "Exit", cmd::Exit1, "F10"}}},
                  {"View1", "View", ui::kNoCommand, nullptr, {{"Refresh1", "Refresh", cmd::Refresh1}}}});
    auto* box = addScrollBox("ScrollBox1", ui::kWhite);
    RECT client{};
    GetClientRect(hwnd(), &client);
    box->setBounds(0, 0, client.right, client.bottom);
    const HWND p = box->hwnd();

    addLabel(p, "Label1", "Item", kLabelLeft, 16, ui::kRowHeadingFont);
    addLabel(p, "Label2", "Details", kValueLeft, 16, ui::kRowHeadingFont);
    int top = kRowTop;
    ui::addRowPair(*this, p, "Desc1", "Drive", "", top, kLabelLeft, kLabelWidth, kValueLeft, kValueWidth);
    cbDrive_ = ui::addDropDownList(*this, p, "cbDrive", kValueLeft, top, kValueWidth, 240, cmd::cbDrive);
    for (const Row& r : kDriveRows)
        ui::addRowPair(*this, p, r.label, r.caption, r.value, top += kRowPitch, kLabelLeft, kLabelWidth, kValueLeft,
                       kValueWidth);

    // Beside the rows: the drive's icon and the "% Used" gauge on its black panel.
    imgDrive_ = ui::addIconBox(*this, p, "imgDrive", kGaugeLeft + 28, kRowTop);
    addLabel(p, "Label7", "% Used", kGaugeLeft + 18, kRowTop + 44, ui::kRowLabelFont);
    auto panel = std::make_unique<ui::ScrollBox>(*this, "Panel1", ui::ScrollBox::createWindow(p));
    panel->setColours(ui::kAqua, ui::kBlack);
    panel->setBounds(kGaugeLeft, kRowTop + 64, 96, 170);
    const HWND panelWindow = panel->hwnd();
    add(std::move(panel));
    ui::addProgressBar(*this, panelWindow, "ProgressBar1", 20, 10, 24, 124, true);
    ui::addProgressBar(*this, panelWindow, "ProgressBar2", 52, 10, 24, 124, true);
    ui::Control* caption = addLabel(panelWindow, "Label6", "0 %", 4, 142, ui::kRowLabelFont, ui::kAqua, 88, 18);
    SetWindowLongPtrA(caption->hwnd(), GWL_STYLE, GetWindowLongPtrA(caption->hwnd(), GWL_STYLE) | SS_CENTER);

    top += kRowPitch + 12;
    addLabel(p, "Label4", "File System Flags", kLabelLeft, top, ui::kRowLabelFont);
    ui::addCheckList(*this, p, "clbFlags", kLabelLeft, top + 20, 476, kFlagsHeight, 2);

    top += 20 + kFlagsHeight + 16;
    const ui::Control* smartHeading = addLabel(p, "Label5", "SMART Information ", kLabelLeft, top, ui::kRowLabelFont);
    addLabel(p, "Label8", "(for SMART enabled hard disks) ", smartHeading->bounds().right + 4, top, ui::kRowValueFont);
    top += 26 - kRowPitch;
    for (const Row& r : kSmartRows)
        ui::addRowPair(*this, p, r.label, r.caption, r.value, top += kRowPitch, kLabelLeft, kLabelWidth, kValueLeft,
                       kValueWidth);

    top += kRowPitch + 8;
    const RECT table{kLabelLeft, top, kLabelLeft + 476, top + 220};
    listView_ = std::make_unique<ui::ListView>(p, nextId(), table, ui::ListView::Style{});
    add(std::make_unique<ui::Control>(*this, "ListView", listView_->hwnd()));
    listView_->show(attributes_);
    addLinkLabel(p, "Label3", config::kHomePageUrl, kLabelLeft, table.bottom + 12, ui::kLinkLabelFont, cmd::Label3);
    box->updateRange();
}

void TfrmDisk::onCommand(ui::CommandId command) {
    switch (command) {
        case cmd::Print1: return Print1Click();
        case cmd::Exit1: return Exit1Click();
        case cmd::Refresh1: return Refresh1Click();
        case cmd::Label3: return Label3Click();
        case cmd::cbDrive: return cbDriveChange();
        case cmd::cbDriveCloseUp: return cbDriveCloseUp();
        default: return;
    }
}

LRESULT TfrmDisk::handleMessage(UINT msg, WPARAM wp, LPARAM lp, bool& handled) {
    handled = false;
    const ui::Control* combo = cbDrive_;
    if (!combo) return 0;
    switch (msg) {
        case WM_COMMAND:
            handled = ui::routeListNotification(*this, wp, lp, *combo, cmd::cbDriveCloseUp);
            return 0;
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

void TfrmDisk::Refresh1Click() {
    makeComponents();
    const DriveList list = ListDrives(platform_.system);
    auto& combo = *findAs<ui::Control>("cbDrive");
    ui::setListEntries(combo, list.entries);
    ui::selectListEntry(combo, list.selected ? static_cast<int>(*list.selected) : -1);
    cbDriveChange();
}

void TfrmDisk::cbDriveChange() {
    makeComponents();
    auto& combo = *findAs<ui::Control>("cbDrive");
    const int selected = ui::listSelection(combo);
    std::optional<std::string> entry;
    if (selected >= 0) entry = ui::listEntry(combo, selected);
    showView(ShowDrive(platform_, entry));
}

void TfrmDisk::showView(const DiskView& v) {
    auto set = [this](const char* name, const std::string& text) { findAs<ui::Control>(name)->setText(text); };
    auto& bar1 = *findAs<ui::Control>("ProgressBar1");
    auto& bar2 = *findAs<ui::Control>("ProgressBar2");
    // What every pick starts from; a drive that is not gathered keeps it.
    ui::setProgress(bar1, 0);
    ui::setProgress(bar2, 0);
    set("Label6", "0%");
    for (const char* name : {"Edit18", "Edit15", "Edit12", "Edit6", "Edit14", "Edit20"}) set(name, "");
    attributes_.clear();

    // With nothing selected the view is empty, and so is every field: no
    // drive's figures, flags or icon stay beside an empty drive box.
    set("info1", v.driveType);
    auto& icon = *findAs<ui::Control>("imgDrive");
    ui::setIcon(icon, v.ready ? driveIcon(v.root) : nullptr);
    set("info2", v.unc);
    set("info3", v.serial);
    auto& combo = *findAs<ui::Control>("cbDrive");
    const int selected = ui::listSelection(combo);
    if (v.gathered && selected >= 0 && ui::listEntry(combo, selected) != v.entry)
        ui::replaceListEntry(combo, selected, v.entry);
    set("info4", v.capacity);
    set("info5", v.freeSpace);
    ui::setProgress(bar1, v.gauge.position);
    ui::setProgress(bar2, v.gauge.position);
    set("Label6", v.gauge.caption);
    set("info6", v.bytesPerSector);
    set("Info7", v.sectorsPerCluster);
    set("Info8", v.totalClusters);
    set("Info9", v.freeClusters);
    std::vector<ui::CheckItem> flags;
    for (const FlagItem& f : v.flags) flags.push_back({f.text, f.checked});
    ui::setCheckItems(*findAs<ui::Control>("clbFlags"), flags);

    const SmartSection& s = v.smart;
    set("Edit18", s.status);
    set("Edit15", s.temperature);
    set("Edit12", s.model);
    set("Edit6", s.serial);
    set("Edit14", s.firmware);
    set("Edit20", s.size);
    for (const AttributeRow& a : s.attributes) attributes_.addRow({a[0], std::vector<std::string>(a.begin() + 1, a.end())});
}

void TfrmDisk::cbDriveCloseUp() {
    // The wheel then scrolls the window instead of picking drives.
    auto* info1 = findAs<ui::Control>("info1");
    SetFocus(info1->hwnd());
    SendMessageA(info1->hwnd(), EM_SETSEL, 0, 0);
}

bool TfrmDisk::FormMouseWheel(HWND target, int notches) {
    // The drive box would pick another drive with each turn.
    if (!cbDrive_) return false;
    const HWND combo = cbDrive_->hwnd();
    if (target == combo || GetParent(target) == combo) return true;
    SendMessageA(findAs<ui::Control>("ScrollBox1")->hwnd(), WM_VSCROLL, notches > 0 ? SB_PAGEDOWN : SB_PAGEUP, 0);
    return true;
}

void TfrmDisk::Print1Click() { ui::printWindowImage(hwnd(), "Drive Information"); }

void TfrmDisk::Label3Click() { platform::openInBrowser(platform_.shell, config::kHomePageUrl); }

}  // namespace halvix::hardware
