#include "software/apps_window.h"

#include "ui/application.h"
#include "ui/icons.h"
#include "ui/list_print.h"

namespace halvix::software {

namespace {

using namespace apps_cmd;

constexpr int kCoolBarHeight = 75;

// Left to right; images from the program's tool-bar pictures.
const ui::ToolButtonEntry kButtons[] = {
    {"ToolButton1", "Uninstall", "Uninstall", 11, ToolButton1},
    {"ToolButton6", nullptr, nullptr, 0, ui::kNoCommand},
    {"ToolButton2", "Delete Entry", "Delete Entry", 15, ToolButton2},
    {"ToolButton3", "Open Location", "Open Location", 16, ToolButton3},
    {"ToolButton4", "Open Source", "Open Source", 17, ToolButton4},
    {"ToolButton5", "View Help", "View Help", 18, ToolButton5},
    {"ToolButton7", "Website", "Website", 19, ToolButton7},
    {"ToolButton8", nullptr, nullptr, 0, ui::kNoCommand},
    {"ToolButton9", "Exit", "Exit", 4, ToolButton9},
};

}  // namespace

TfrmUnistall::TfrmUnistall(platform::Platform& platform)
    : ListForm("TfrmUnistall", "Application Install / Uninstall Information", {608, 433, WS_OVERLAPPEDWINDOW}),
      platform_(platform),
      apps_(platform) {}

TfrmUnistall::~TfrmUnistall() {
    if (images_) ImageList_Destroy(images_);
}

void TfrmUnistall::CreateComponents() {
    buildMenuBar({{"File1", "File", ui::kNoCommand, nullptr,
                   {{"Print1", "Print", Print1, "Ctrl+P"}, {"N1", "-"}, {"Exit1", "Exit", Exit1, "F10"}}},
                  {"View1", "View", ui::kNoCommand, nullptr,
                   {{"Refresh1", "Refresh", Refresh1},
                    {"Sort1", "Sort", Sort1},
                    {"N2", "-"},
                    {"oolbar1", "Toolbar", oolbar1}}}});
    findAs<ui::MenuItem>("oolbar1")->setChecked(true);
    setListMenu(buildPopup({{"BrowseHelpLink1", "Browse Help Link", BrowseHelpLink1},
                            {"OpenInstallLocation1", "Open Install Location", OpenInstallLocation1},
                            {"OpenInstallSource1", "Open Install Source", OpenInstallSource1},
                            {"ViewReadme1", "View Readme", ViewReadme1},
                            {"N3", "-"},
                            {"Uninstall1", "Uninstall", Uninstall1},
                            {"N4", "-"},
                            {"DeleteEntry1", "Delete Entry", DeleteEntry1}}));
    images_ = ui::createToolBarImages();
    setCoolBar(std::make_unique<ui::CoolToolBar>(
                   *this, ui::CoolToolBarDesign{"CoolBar1", "ToolBar1", kCoolBarHeight, {77, 52}, images_}, kButtons),
               kCoolBarHeight);
    makeList("ListView1", apps_.table(), {true, false}, "StatusBar1", 150);
}

void TfrmUnistall::onCommand(ui::CommandId command) {
    switch (command) {
        case Print1: return Print1Click();
        case Exit1:
        case ToolButton9: return Exit1Click();
        case Refresh1: return Refresh1Click();
        case Sort1: return Sort1Click();
        case oolbar1: return oolbar1Click();
        case Uninstall1:
        case ToolButton1: return Uninstall1Click();
        case DeleteEntry1:
        case ToolButton2: return DeleteEntry1Click();
        case OpenInstallLocation1:
        case ToolButton3: return OpenInstallLocation1Click();
        case OpenInstallSource1:
        case ToolButton4: return OpenInstallSource1Click();
        case BrowseHelpLink1:
        case ToolButton5:
        case ToolButton7: return BrowseHelpLink1Click();
        case ViewReadme1: return ViewReadme1Click();
        default: return;
    }
}

std::optional<std::size_t> TfrmUnistall::selectedRow() {
    makeComponents();
    return list()->selectedRow();
}

void TfrmUnistall::Refresh1Click() {
    makeComponents();
    {
        const ui::BusyCursor busy;
        apps_.Refresh();
    }
    setStatusText("StatusBar1", 0, apps_.countText());
}

void TfrmUnistall::Sort1Click() { apps_.Sort(); }

void TfrmUnistall::Print1Click() {
    makeComponents();
    ui::PrintListView(hwnd(), apps_.table(), "Installed Applications", PrintDialog1, platform_);
}

void TfrmUnistall::oolbar1Click() {
    auto* item = findAs<ui::MenuItem>("oolbar1");
    item->setChecked(!item->checked());
    showCoolBar(item->checked());
}

void TfrmUnistall::Uninstall1Click() {
    apps_.Uninstall(selectedRow(), [] { ui::Application::instance().processMessages(); });
    setStatusText("StatusBar1", 0, apps_.countText());
}

void TfrmUnistall::BrowseHelpLink1Click() { apps_.Open(selectedRow(), kAppHelpLink); }
void TfrmUnistall::OpenInstallLocation1Click() { apps_.Open(selectedRow(), kAppInstallLocation); }
void TfrmUnistall::OpenInstallSource1Click() { apps_.Open(selectedRow(), kAppInstallSource); }
void TfrmUnistall::ViewReadme1Click() { apps_.Open(selectedRow(), kAppReadme); }

void TfrmUnistall::DeleteEntry1Click() {
    auto& app = ui::Application::instance();
    apps_.DeleteEntry(
        selectedRow(), [&](const std::string& question) { return app.messageBox(question, MB_OKCANCEL | MB_ICONINFORMATION) == IDOK; },
        [&](const std::string& message) { app.messageBox(message, MB_OK); });
    setStatusText("StatusBar1", 0, apps_.countText());
}

}  // namespace halvix::software
