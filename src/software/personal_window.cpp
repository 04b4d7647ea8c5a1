#include "software/personal_window.h"

#include "app/config.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/edit_sheet.h"

namespace halvix::software {

namespace {

const ui::FontStyle kLabelFont{"MS Sans Serif", 13, true};
const ui::FontStyle kValueFont{"MS Sans Serif", 13, false};
const ui::FontStyle kHeadingFont{"Arial Narrow", 21, true};
const ui::FontStyle kLinkFont{"MS Sans Serif", 13, true, true};
constexpr int kRowTop = 48;
constexpr int kRowPitch = 32;

}  // namespace

TfrmPersonal::TfrmPersonal(platform::Platform& platform)
    : DetailForm("TfrmPersonal", "Personal network and system information", {589, 358, ui::kFixedToolStyle}),
      platform_(platform) {}

TfrmPersonal::~TfrmPersonal() = default;

void TfrmPersonal::FormCreate() {
    buildMenuBar({{"File1", "File", nullptr, {{"QuickPrint1", "Quick Print"}, {"N1", "-"}, {"Close1", "Close"}}},
                  {"View1", "View", nullptr, {{"Refresh1", "Refresh", "F5"}}}});
    findAs<ui::MenuItem>("QuickPrint1")->onClick = [this] { QuickPrint1Click(); };
    findAs<ui::MenuItem>("Close1")->onClick = [this] { Close1Click(); };
    findAs<ui::MenuItem>("Refresh1")->onClick = [this] { Refresh1Click(); };

    auto* box = addScrollBox("ScrollBox1", ui::kWhite);
    RECT client{};
    GetClientRect(hwnd(), &client);
    box->setBounds(0, 0, client.right, client.bottom);
    HWND parent = box->hwnd();
    addLabel(parent, "Label1", "Item", 8, 16, kHeadingFont);
    addLabel(parent, "Label2", "Details", 192, 16, kHeadingFont);
    for (const PersonalRow& row : kPersonalRows) {
        const int top = kRowTop + kRowPitch * (row.row - 1);
        addEdit(parent, row.labelName, 8, top, 170, 22, kLabelFont, ui::kSkyBlue)->setText(row.caption);
        addEdit(parent, row.valueName, 192, top, 400 > client.right - 200 ? client.right - 200 : 400, 22, kValueFont,
                ui::infoBackground());
    }
    auto* link = addLinkLabel(parent, "Label3", app::kHomePageUrl, 8, kRowTop + kRowPitch * kPersonalRowCount + 8,
                              kLinkFont);
    link->onClick = [this] { Label3Click(); };
    box->updateRange();
    sheet_ = std::make_unique<ui::EditSheet>(
        *this, [](int row) { return std::string(kPersonalRows[row - 1].labelName); },
        [](int row) { return std::string(kPersonalRows[row - 1].valueName); });

    Timer1 = addTimer("Timer1", 1000, true);
    Timer1->onTimer = [this] { Timer1Timer(); };
}

void TfrmPersonal::Refresh1Click() {
    RefreshPersonal(platform_, *sheet_, [](bool busy) {
        ui::Application::instance().setBusyCursor(busy);
        if (busy) ui::Application::instance().processMessages();
    });
}

void TfrmPersonal::Timer1Timer() { UpdateUptime(platform_, *sheet_); }

void TfrmPersonal::QuickPrint1Click() { ui::printWindowImage(hwnd(), "Personal network and system information"); }

void TfrmPersonal::Label3Click() { app::OpenHomePage(platform_.shell); }

}  // namespace halvix::software
