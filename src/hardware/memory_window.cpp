#include "hardware/memory_window.h"

#include "common/config.h"
#include "ui/detail_controls.h"
#include "ui/dialogs.h"

namespace halvix::hardware {

namespace {

namespace cmd = memory_cmd;

constexpr int kLabelLeft = 8, kLabelWidth = 188, kValueLeft = 202, kValueWidth = 280;

struct Row {
    const char* label;
    const char* caption;
    const char* value;
};
constexpr Row kRows[] = {
    {"Desc1", "Physical Total", "Info1"},  {"Desc2", "Physical Free", "Info2"},
    {"Desc3", "Page File Total", "Info3"}, {"Desc4", "Page File Free", "Info4"},
    {"Desc6", "Virtual Total", "Info5"},   {"Desc21", "Virtual Free", "Info6"},
    {"Edit1", "Memory Utilization", ""},   {"Edit3", "Allocation Granularity", "Info7"},
    {"Edit5", "Application Address Range", "Info8"}, {"Edit6", "Page Size", "Info9"},
};

}  // namespace

void TfrmMemory::CreateComponents() {
    buildMenuBar({{"File1", "File", ui::kNoCommand, nullptr,
                   {{"Print1", "Quick Print", cmd::Print1}, {"N1", "-"}, {"Close1", "Close", cmd::Close1}}},
                  {"View1", "View", ui::kNoCommand, nullptr, {{"Refresh1", "Refresh", cmd::Refresh1}}}});
    auto* box = addScrollBox("ScrollBox1", ui::kWhite);
    RECT client{};
    GetClientRect(hwnd(), &client);
    box->setBounds(0, 0, client.right, client.bottom);
    const HWND p = box->hwnd();
    addLabel(p, "Label1", "Item", kLabelLeft, 12, ui::FontStyle{"Arial Narrow", 21, true, false, true});
    addLabel(p, "Label2", "Details", kValueLeft, 12, ui::FontStyle{"Arial Narrow", 21, true, false, true});
    int top = 44;
    for (const Row& r : kRows) {
        ui::addRowPair(*this, p, r.label, r.caption, r.value, top, kLabelLeft, kLabelWidth, kValueLeft, kValueWidth);
        if (!*r.value) ui::addGauge(*this, p, "Gauge1", kValueLeft, top, 238, 22);
        top += 32;
    }
    addLinkLabel(p, "Label3", config::kHomePageUrl, kLabelLeft, top + 4, ui::kLinkLabelFont, cmd::Label3);
    box->updateRange();
}

void TfrmMemory::onCommand(ui::CommandId command) {
    switch (command) {
        case cmd::Print1: return Print1Click();
        case cmd::Close1: return Close1Click();
        case cmd::Refresh1: return Refresh1Click();
        case cmd::Label3: return Label3Click();
        default: return;
    }
}

void TfrmMemory::Refresh1Click() {
    makeComponents();
    const MemoryView v = ReadMemoryView(platform_);
    auto set = [this](const char* name, const std::string& text) { findAs<ui::Control>(name)->setText(text); };
    set("Info1", v.physicalTotal);
    set("Info2", v.physicalFree);
    set("Info3", v.pageFileTotal);
    set("Info4", v.pageFileFree);
    set("Info5", v.virtualTotal);
    set("Info6", v.virtualFree);
    findAs<ui::Gauge>("Gauge1")->setProgress(v.memoryLoad);
    set("Info7", v.allocationGranularity);
    set("Info8", v.addressRange);
    set("Info9", v.pageSize);
}

void TfrmMemory::Print1Click() { ui::printWindowImage(hwnd(), "Memory"); }

void TfrmMemory::Label3Click() { platform::openInBrowser(platform_.shell, config::kHomePageUrl); }

}  // namespace halvix::hardware
