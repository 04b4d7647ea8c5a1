#include "hardware/memory_window.h"

#include "common/config.h"
#include "ui/gauge.h"
#include "ui/row_sheet_view.h"

namespace halvix::hardware {

namespace {

const ui::RowSheetLayout kLayout{44, 32, 188, 280, 22, 8, 202, 12, true};
constexpr int kGaugeRow = 7;  // "Memory Utilization" shows a gauge

const ui::RowSheetRow kRows[] = {
    {"Desc1", "Info1", "Physical Total"},  {"Desc2", "Info2", "Physical Free"},
    {"Desc3", "Info3", "Page File Total"}, {"Desc4", "Info4", "Page File Free"},
    {"Desc6", "Info5", "Virtual Total"},   {"Desc21", "Info6", "Virtual Free"},
    {"Edit1", "", "Memory Utilization"},   {"Edit3", "Info7", "Allocation Granularity"},
    {"Edit5", "Info8", "Application Address Range"}, {"Edit6", "Info9", "Page Size"},
};

}  // namespace

void TfrmMemory::CreateComponents() {
    buildMenus(MemoryWindowMenus());
    auto* box = ui::ScrollBox::make(*this, "ScrollBox1", ui::kWhite);
    const HWND p = box->hwnd();
    const int bottom = ui::addRowSheet(*this, p, kRows, kLayout);
    ui::Gauge::make(*this, p, "Gauge1",
                    {kLayout.valueLeft, kLayout.rowTop + (kGaugeRow - 1) * kLayout.rowPitch, 238, kLayout.rowHeight});
    ui::LinkLabel::make(*this, p, "Label3", config::kHomePageUrl, kLayout.labelLeft, bottom + 4, ui::kLinkLabelFont, commandOf("Label3"));
    box->updateRange();
}

void TfrmMemory::Refresh1Click() {
    makeComponents();
    const MemoryView v = ReadMemoryView(platform_);
    setTextOf("Info1", v.physicalTotal);
    setTextOf("Info2", v.physicalFree);
    setTextOf("Info3", v.pageFileTotal);
    setTextOf("Info4", v.pageFileFree);
    setTextOf("Info5", v.virtualTotal);
    setTextOf("Info6", v.virtualFree);
    findAs<ui::Gauge>("Gauge1")->setProgress(v.memoryLoad);
    setTextOf("Info7", v.allocationGranularity);
    setTextOf("Info8", v.addressRange);
    setTextOf("Info9", v.pageSize);
}

}  // namespace halvix::hardware
