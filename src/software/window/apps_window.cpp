#include "software/window/apps_window.h"

#include "ui/application.h"
#include "ui/icons.h"
#include "ui/list_print.h"

namespace halvix::software {

namespace {

constexpr int kCoolBarHeight = 75;

}  // namespace

UninstallWindow::UninstallWindow(platform::Platform& platform, const ValueHiding& hiding)
    : DetailWindow(AppsWindowCommands(), platform.shell, "TfrmUnistall", "Application Install / Uninstall Information",
                   ui::FormDesign{608, 433, WS_OVERLAPPEDWINDOW}),
      platform_(platform),
      apps_(platform),
      hiding_(hiding),
      // Every cell is what the registry gave (the owner may be the publisher, a path the user's folder).
      shown_(apps_.table(), hiding, [](std::size_t) { return true; }) {}

UninstallWindow::~UninstallWindow() {
    if (images_) ImageList_Destroy(images_);
}

void UninstallWindow::CreateComponents() {
    buildMenus(AppsWindowMenus());
    findAs<ui::MenuItem>("oolbar1")->setChecked(true);
    setListMenu(buildPopupMenu(AppsListMenu()));
    // Images from the program's tool-bar pictures; each button's hint is its caption.
    std::vector<ui::ToolButtonEntry> buttons;
    for (const AppsToolButton& b : AppsToolBar())
        buttons.push_back({b.name, b.caption, b.caption, b.image, b.caption ? commandOf(b.name) : ui::kNoCommand});
    images_ = ui::CreateToolBarImages();
    setCoolBar(std::make_unique<ui::CoolToolBar>(
                   *this, ui::CoolToolBarDesign{"CoolBar1", "ToolBar1", kCoolBarHeight, {77, 52}, images_}, buttons),
               kCoolBarHeight);
    makeList("ListView1", shown_.shown(), {true, false}, "StatusBar1", 150);
}

std::optional<std::size_t> UninstallWindow::selectedRow() {
    makeComponents();
    return list()->selectedRow();
}

void UninstallWindow::Refresh() {
    makeComponents();
    {
        const ui::BusyCursor busy;
        apps_.Refresh();
    }
    showGathered();
}

// After the list was read again (a Refresh, an uninstaller started, an entry deleted).
void UninstallWindow::showGathered() {
    if (hiding_) shown_.show(hiding_.afterGathering);  // numbered from 1 again
    showStatus(apps_.countText());
}

void UninstallWindow::showValues() { shown_.show(hiding_.again); }

void UninstallWindow::Sort() { apps_.Sort(); }

void UninstallWindow::PrintList() {
    makeComponents();
    ui::PrintListView(hwnd(), shown_.shown(), list()->columnWidths(), "Installed Applications", PrintDialog1, platform_,
                      list()->shownHeadings());
}

void UninstallWindow::ToggleToolBar() {
    auto* item = findAs<ui::MenuItem>("oolbar1");
    item->setChecked(!item->checked());
    showCoolBar(item->checked());
}

void UninstallWindow::Uninstall() {
    apps_.Uninstall(selectedRow(), [] { ui::Application::instance().processMessages(); });
    showGathered();
}

void UninstallWindow::OpenHelpLink() { apps_.Open(selectedRow(), kAppHelpLink); }
void UninstallWindow::OpenInstallLocation() { apps_.Open(selectedRow(), kAppInstallLocation); }
void UninstallWindow::OpenInstallSource() { apps_.Open(selectedRow(), kAppInstallSource); }
void UninstallWindow::ViewReadme() { apps_.Open(selectedRow(), kAppReadme); }

void UninstallWindow::DeleteEntry() {
    auto& app = ui::Application::instance();
    apps_.DeleteEntry(
        selectedRow(), [&](const std::string& question) { return app.messageBox(question, MB_OKCANCEL | MB_ICONINFORMATION) == IDOK; },
        [&](const std::string& message) { app.messageBox(message, MB_OK); });
    showGathered();
}

}  // namespace halvix::software
