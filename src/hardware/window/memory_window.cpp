#include "hardware/window/memory_window.h"

#include "common/config.h"
#include "ui/gauge.h"
#include "ui/row_sheet_view.h"

namespace halvix::hardware {

namespace {

const ui::RowSheetLayout kLayout{44, 32, 188, 280, 22, 8, 202, 12, true};

}  // namespace

void MemoryWindow::CreateComponents() {
    buildMenus(MemoryWindowMenus());
    auto* box = ui::ScrollBox::make(*this, "ScrollBox1", ui::kWhite);
    const HWND p = box->hwnd();
    sheet_ = std::make_unique<ui::RowSheetView>(*this, p, ui::rowSheetRows(kMemoryRows), kLayout);
    const int bottom = sheet_->bottom();
    ui::Gauge::make(*this, p, "Gauge1",
                    {kLayout.valueLeft, kLayout.rowTop + (kMemoryGaugeRow - 1) * kLayout.rowPitch, 238,
                     kLayout.rowHeight});
    ui::LinkLabel::make(*this, p, "Label3", config::kHomePageUrl, kLayout.labelLeft, bottom + 4, ui::kLinkLabelFont, commandOf("Label3"));
    box->updateRange();
}

void MemoryWindow::Refresh() {
    makeComponents();
    const MemoryView v = ReadMemoryView(platform_);
    ShowMemoryRows(v, *sheet_);
    findAs<ui::Gauge>("Gauge1")->setProgress(v.memoryLoad);
}

}  // namespace halvix::hardware
