// The software and user windows' commands, one table per window (the shared
// rows from common/detail_commands.h, then the window's own), and where their
// components sit.
#pragma once

#include <span>
#include <vector>

#include "common/detail_commands.h"

namespace halvix::software {

// About window: OK closes it (Enter and Esc press OK), its link opens the home page.
std::span<const Command<DetailHandlers>> AboutWindowCommands();

// Personal information window.
std::span<const Command<DetailHandlers>> PersonalWindowCommands();
std::vector<MenuLayout> PersonalWindowMenus();

// Startup programs window.
std::span<const Command<DetailHandlers>> StartupWindowCommands();
std::vector<MenuLayout> StartupWindowMenus();

// Installed applications window: menus, the list's pop-up menu and the tool bar
// act on the selected row.
namespace apps_cmd {
enum : CommandNumber {
    PrintList = detail_cmd::kFirstOwn, Sort, ToggleToolBar, OpenHelpLink, OpenInstallLocation, OpenInstallSource,
    ViewReadme, Uninstall, DeleteEntry,
};
}  // namespace apps_cmd
class AppsWindowHandlers : public DetailHandlers {
public:
    virtual void PrintList() = 0;
    virtual void Sort() = 0;
    virtual void ToggleToolBar() = 0;
    virtual void OpenHelpLink() = 0;
    virtual void OpenInstallLocation() = 0;
    virtual void OpenInstallSource() = 0;
    virtual void ViewReadme() = 0;
    virtual void Uninstall() = 0;
    virtual void DeleteEntry() = 0;
};
std::span<const Command<AppsWindowHandlers>> AppsWindowCommands();
std::vector<MenuLayout> AppsWindowMenus();
std::vector<const char*> AppsListMenu();  // the list's pop-up menu
// The tool bar, left to right: the button, its caption and hint (nullptr: a
// separator), its picture.
struct AppsToolButton {
    const char* name;
    const char* caption;
    int image;
};
std::vector<AppsToolButton> AppsToolBar();

}  // namespace halvix::software
