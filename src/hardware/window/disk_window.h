// The disk window: one drive letter at a time, its volume figures, a "% Used"
// gauge, the file-system flags and the SMART data of its physical disk.
#pragma once

#include <memory>

#include "common/table_model.h"
#include "common/value_filter.h"
#include "hardware/disk_view.h"
#include "hardware/window_commands.h"
#include "platform/platform.h"
#include "ui/command_window.h"
#include "ui/list_view.h"
#include "ui/row_sheet_view.h"

namespace halvix::ui {
class DropDownList;
}

namespace halvix::hardware {

class DiskWindow : public ui::DetailWindow<DiskWindowHandlers> {
public:
    // `hiding`: while it holds a maker, the serials, names and paths show through its filters.
    DiskWindow(platform::Platform& platform, const ValueHiding& hiding);

    void Refresh() override;
    void ShowSelectedDrive() override;
    void LeaveDriveBox() override;
    // The drive last gathered shown again, through a fresh filter while hiding; no Refresh.
    void showValues();

    // The attribute table, or an NVMe disk's health figures, as the list shows it.
    const TableModel& attributeTable() const { return attributes_; }

protected:
    void CreateComponents() override;
    void FormShow() override { Refresh(); }
    // One page down or up per turn; nothing at all while the drive box has the focus.
    bool FormMouseWheel(HWND target, int notches) override;
    LRESULT handleMessage(UINT msg, WPARAM wp, LPARAM lp, bool& handled) override;

private:
    // `hiding`: the maker of this showing's filter; empty: as gathered.
    void showView(const DiskView& view, const ValueFilterMaker& hiding);
    platform::Platform& platform_;
    const ValueHiding& hiding_;
    DiskView view_;  // as gathered
    // Set once the components exist; before that, messages find nothing to route.
    ui::DropDownList* cbDrive_ = nullptr;
    TableModel attributes_;
    bool showsHealth_ = false;  // the list's columns are the health log's
    std::unique_ptr<ui::ListView> listView_;
    std::unique_ptr<ui::RowSheetView> driveSheet_, smartSheet_;
};

}  // namespace halvix::hardware
