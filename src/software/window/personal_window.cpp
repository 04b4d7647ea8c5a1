#include "software/window/personal_window.h"

#include <algorithm>
#include <vector>

#include "common/config.h"
#include "ui/application.h"
#include "ui/row_sheet_view.h"

namespace halvix::software {

PersonalWindow::PersonalWindow(platform::Platform& platform, const ValueHiding& hiding)
    : DetailWindow(PersonalWindowCommands(), platform.shell, "TfrmPersonal", "Personal network and system information",
                   ui::FormDesign{589, 358, ui::kFixedToolStyle}),
      platform_(platform),
      hiding_(hiding) {}

PersonalWindow::~PersonalWindow() = default;

void PersonalWindow::FormCreate() {
    Timer1 = ui::Timer::make(*this, "Timer1", 1000, true);
    Timer1->onTimer = [this] { OnTimer(); };
    // Made on first use, the window is shown at once: the uptime cannot wait for the first tick.
    OnTimer();
}

void PersonalWindow::CreateComponents() {
    buildMenus(PersonalWindowMenus());

    auto* box = ui::ScrollBox::make(*this, "ScrollBox1", ui::kWhite);
    RECT client{};
    GetClientRect(hwnd(), &client);
    box->setBounds(0, 0, client.right, client.bottom);
    ui::RowSheetLayout layout;
    layout.valueWidth = std::min(400, static_cast<int>(client.right) - 200);
    auto sheet = std::make_unique<ui::RowSheetView>(*this, box->hwnd(), ui::rowSheetRows(kPersonalRows), layout);
    ui::LinkLabel::make(*this, box->hwnd(), "Label3", config::kHomePageUrl, 8, sheet->bottom() + 8, ui::kLinkLabelFont,
                        commandOf("Label3"));
    shown_ = std::move(sheet);
    sheet_ = std::make_unique<FilteredSheet>(*shown_, kPersonalRowCount, [](int row, const std::string&) {
        return kPersonalRows[static_cast<std::size_t>(row - 1)].gathered;
    });
    // Made while hiding: no identifier shows even while the first Refresh fills the rows.
    if (hiding_) sheet_->show(hiding_.again);
    box->updateRange();
}

void PersonalWindow::Refresh() {
    makeComponents();
    const auto setBusy = ui::BusyCursorSwitch();
    RefreshPersonal(platform_, *sheet_, [&setBusy](bool busy) {
        setBusy(busy);
        if (busy) ui::Application::instance().processMessages();
    });
    if (hiding_) sheet_->show(hiding_.afterGathering);  // numbered from 1 again
}

void PersonalWindow::showValues() {
    makeComponents();
    sheet_->show(hiding_.again);
}

void PersonalWindow::OnTimer() {
    makeComponents();
    UpdateUptime(platform_, *sheet_);
}

}  // namespace halvix::software
