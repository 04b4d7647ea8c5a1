#include "software/personal_window.h"

#include <algorithm>
#include <vector>

#include "common/config.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/row_sheet_view.h"
#include "ui/window_picture.h"

namespace halvix::software {

namespace {

namespace cmd {
enum : ui::CommandId { QuickPrint1 = 100, Close1, Refresh1, Label3 };
}

}  // namespace

TfrmPersonal::TfrmPersonal(platform::Platform& platform)
    : DetailForm("TfrmPersonal", "Personal network and system information", {589, 358, ui::kFixedToolStyle}),
      platform_(platform) {}

TfrmPersonal::~TfrmPersonal() = default;

void TfrmPersonal::FormCreate() {
    Timer1 = addTimer("Timer1", 1000, true);
    Timer1->onTimer = [this] { Timer1Timer(); };
    // Made on first use, the window is shown at once: the uptime cannot wait for the first tick.
    Timer1Timer();
}

void TfrmPersonal::CreateComponents() {
    buildMenuBar({{"File1", "File", ui::kNoCommand, nullptr,
                   {{"QuickPrint1", "Quick Print", cmd::QuickPrint1}, {"N1", "-"}, {"Close1", "Close", cmd::Close1}}},
                  {"View1", "View", ui::kNoCommand, nullptr, {{"Refresh1", "Refresh", cmd::Refresh1, "F5"}}}});

    auto* box = addScrollBox("ScrollBox1", ui::kWhite);
    RECT client{};
    GetClientRect(hwnd(), &client);
    box->setBounds(0, 0, client.right, client.bottom);
    std::vector<ui::RowSheetRow> rows;
    for (const PersonalRow& row : kPersonalRows) rows.push_back({row.labelName, row.valueName, row.caption});
    ui::RowSheetLayout layout;
    layout.valueWidth = std::min(400, static_cast<int>(client.right) - 200);
    auto sheet = std::make_unique<ui::RowSheetView>(*this, box->hwnd(), rows, layout);
    addLinkLabel(box->hwnd(), "Label3", config::kHomePageUrl, 8, sheet->bottom() + 8, ui::kLinkLabelFont, cmd::Label3);
    sheet_ = std::move(sheet);
    box->updateRange();
}

void TfrmPersonal::onCommand(ui::CommandId command) {
    switch (command) {
        case cmd::QuickPrint1: return QuickPrint1Click();
        case cmd::Close1: return Close1Click();
        case cmd::Refresh1: return Refresh1Click();
        case cmd::Label3: return Label3Click();
        default: return;
    }
}

void TfrmPersonal::Refresh1Click() {
    makeComponents();
    const auto setBusy = ui::busyCursorSwitch();
    RefreshPersonal(platform_, *sheet_, [&setBusy](bool busy) {
        setBusy(busy);
        if (busy) ui::Application::instance().processMessages();
    });
}

void TfrmPersonal::Timer1Timer() {
    makeComponents();
    UpdateUptime(platform_, *sheet_);
}

void TfrmPersonal::QuickPrint1Click() { ui::printWindowPicture(hwnd(), "Personal network and system information"); }

void TfrmPersonal::Label3Click() { platform::openInBrowser(platform_.shell, config::kHomePageUrl); }

}  // namespace halvix::software
