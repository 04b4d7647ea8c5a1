#include "software/window_commands.h"

namespace halvix::software {

namespace {

// One row per command: identifier, name, the components that send it (the
// menu item first: it shows the short-cut), short-cut, caption; what it runs.

using D = DetailHandlers;
const Command<D> kAboutCommands[] = {
    CloseCommand<D>({"OKButton"}, "OK"),
    HomePageCommand<D>("Label1"),
};

const Command<D> kPersonalCommands[] = {
    PrintPictureCommand<D>("QuickPrint1", "Quick Print"),
    CloseCommand<D>({"Close1"}, "Close"),
    RefreshCommand<D>("F5"),
    HomePageCommand<D>(),
};

const Command<D> kStartupCommands[] = {
    CloseCommand<D>({"Exit1"}, "Exit", "F12"),
    RefreshCommand<D>(),
};

using A = AppsWindowHandlers;
const Command<A> kAppsCommands[] = {
    {{apps_cmd::PrintList, "PrintList", {"Print1"}, "Ctrl+P", "Print"}, &A::PrintList},
    CloseCommand<A>({"Exit1", "ToolButton9"}, "Exit", "F10"),
    RefreshCommand<A>(),
    {{apps_cmd::Sort, "Sort", {"Sort1"}, nullptr, "Sort"}, &A::Sort},
    {{apps_cmd::ToggleToolBar, "ToggleToolBar", {"oolbar1"}, nullptr, "Toolbar"}, &A::ToggleToolBar},
    {{apps_cmd::OpenHelpLink, "OpenHelpLink", {"BrowseHelpLink1", "ToolButton5", "ToolButton7"}, nullptr,
      "Browse Help Link"},
     &A::OpenHelpLink},
    {{apps_cmd::OpenInstallLocation, "OpenInstallLocation", {"OpenInstallLocation1", "ToolButton3"}, nullptr,
      "Open Install Location"},
     &A::OpenInstallLocation},
    {{apps_cmd::OpenInstallSource, "OpenInstallSource", {"OpenInstallSource1", "ToolButton4"}, nullptr,
      "Open Install Source"},
     &A::OpenInstallSource},
    {{apps_cmd::ViewReadme, "ViewReadme", {"ViewReadme1"}, nullptr, "View Readme"}, &A::ViewReadme},
    {{apps_cmd::Uninstall, "Uninstall", {"Uninstall1", "ToolButton1"}, nullptr, "Uninstall"}, &A::Uninstall},
    {{apps_cmd::DeleteEntry, "DeleteEntry", {"DeleteEntry1", "ToolButton2"}, nullptr, "Delete Entry"},
     &A::DeleteEntry},
};

}  // namespace

std::span<const Command<DetailHandlers>> AboutWindowCommands() { return kAboutCommands; }

std::span<const Command<DetailHandlers>> PersonalWindowCommands() { return kPersonalCommands; }
std::vector<MenuLayout> PersonalWindowMenus() { return FileAndViewMenus({"QuickPrint1", "-N1", "Close1"}, {"Refresh1"}); }

std::span<const Command<DetailHandlers>> StartupWindowCommands() { return kStartupCommands; }
std::vector<MenuLayout> StartupWindowMenus() { return FileAndViewMenus({"Exit1"}, {"Refresh1"}); }

std::span<const Command<AppsWindowHandlers>> AppsWindowCommands() { return kAppsCommands; }
std::vector<MenuLayout> AppsWindowMenus() {
    return FileAndViewMenus({"Print1", "-N1", "Exit1"}, {"Refresh1", "Sort1", "-N2", "oolbar1"});
}
std::vector<const char*> AppsListMenu() {
    return {"BrowseHelpLink1", "OpenInstallLocation1", "OpenInstallSource1", "ViewReadme1", "-N3", "Uninstall1",
            "-N4", "DeleteEntry1"};
}
std::vector<AppsToolButton> AppsToolBar() {
    return {
        {"ToolButton1", "Uninstall", 11},  {"ToolButton6", nullptr, 0},       {"ToolButton2", "Delete Entry", 15},
        {"ToolButton3", "Open Location", 16}, {"ToolButton4", "Open Source", 17}, {"ToolButton5", "View Help", 18},
        {"ToolButton7", "Website", 19},    {"ToolButton8", nullptr, 0},       {"ToolButton9", "Exit", 4},
    };
}

}  // namespace halvix::software
