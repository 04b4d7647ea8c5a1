// The main window's commands as one table (what each runs: a handler of the
// window or a launcher item), and where its components sit: the menu bar, the
// tool bar with its drop-down menus, the sheet's pop-up menu and the link.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "app/launcher.h"
#include "common/command_table.h"

namespace halvix::app {

// Every command of the main window, named after what it does.
namespace cmd {
enum : CommandNumber {
    // File and Edit menus.
    SaveSummary = 100, ExportHtml, ExportJson, PrintReport, QuickPrint, Exit, CopyToClipboard,
    // View menu and the tool bar.
    Refresh, ShowPersonalInfo, ShowMemory, ShowDisplay, ShowDisks, ShowApplications, ShowCpu, ShowSound,
    ShowStartupPrograms, ShowDevices, ShowMetersModal, ShowMeters, ToggleTransparentBackground, ToggleHidePersonalData, ScrollPageDown,
    ScrollPageUp, SheetMenuItem,
    // System menu.
    OpenRunDialog, OpenExplorer, FindFiles, FindComputer, MinimizeAll, OpenTaskBarProperties, ToggleTaskBar,
    ShutDownWindows, OpenTaskManager, OpenVolumeControl, OpenGroupPolicy,
    // Control Panel menu.
    OpenAccessibilityApplet, OpenAddRemoveApplet, OpenDisplayApplet, OpenDesktopApplet, OpenInternetApplet,
    OpenRegionalApplet, OpenJoystickApplet, OpenMouseApplet, OpenMultimediaApplet, OpenModemsApplet,
    OpenNetworkApplet, OpenOdbcApplet, OpenPasswordApplet, OpenPrintersFolder, OpenSystemApplet, OpenThemesApplet,
    OpenDateTimeApplet, OpenWorkgroupApplet,
    // Programs menu.
    RunSystemFileChecker, Scandisk, OpenDefragmenter, OpenSysEdit, RunFileSignatureVerification, OpenDeviceManager,
    RunDxDiag, OpenOnScreenKeyboard,
    // Hardware menu.
    MonitorStandby, MonitorOff, OpenCdDoor, CloseCdDoor, ToggleSystemBeep, ToggleMicrophoneMute,
    // Language and Help menus, the link label.
    UseEnglish, UseFrench, ShowHelp, OpenProductPage, ShowAbout, OpenHomePage,
};
}  // namespace cmd

// What the main window's commands run, besides the launcher items.
class MainWindowHandlers {
public:
    virtual ~MainWindowHandlers() = default;
    virtual void SaveSummary() = 0;
    virtual void ExportHtml() = 0;
    virtual void ExportJson() = 0;
    virtual void PrintReport() = 0;
    virtual void QuickPrint() = 0;
    virtual void Exit() = 0;
    virtual void CopyToClipboard() = 0;
    virtual void Refresh() = 0;
    virtual void ShowPersonalInfo() = 0;
    virtual void ShowMemory() = 0;
    virtual void ShowDisplay() = 0;
    virtual void ShowDisks() = 0;
    virtual void ShowApplications() = 0;
    virtual void ShowCpu() = 0;
    virtual void ShowSound() = 0;
    virtual void ShowStartupPrograms() = 0;
    virtual void ShowDevices() = 0;
    virtual void ShowMetersModal() = 0;
    virtual void ShowMeters() = 0;
    virtual void ToggleTransparentBackground() = 0;
    virtual void ToggleHidePersonalData() = 0;
    virtual void ScrollPageDown() = 0;
    virtual void ScrollPageUp() = 0;
    virtual void ToggleTaskBar() = 0;
    virtual void ToggleSystemBeep() = 0;
    virtual void ToggleMicrophoneMute() = 0;
    virtual void UseEnglish() = 0;
    virtual void UseFrench() = 0;
    virtual void ShowHelp() = 0;
    virtual void OpenProductPage() = 0;
    virtual void ShowAbout() = 0;
    virtual void OpenHomePage() = 0;
    // A launcher item: the program, applet or utility its row names.
    virtual void launch(LaunchItem item) = 0;
};

// A row of the table: a handler, a launcher item, or neither (the command does nothing).
struct MainCommand {
    CommandInfo info;
    void (MainWindowHandlers::*run)() = nullptr;
    std::optional<LaunchItem> launches = std::nullopt;
};

std::span<const MainCommand> MainCommands();

// Runs what the command's row says; false for a command the table lacks.
bool RunCommand(std::span<const MainCommand> table, MainWindowHandlers& handlers, CommandNumber id);

// Where the components sit, by name (separators as in MenuLayout).
struct ToolButtonLayout {
    const char* name;
    int image;  // -1: a separator
    std::vector<const char*> dropDown = {};
};
std::vector<MenuLayout> MainMenuBarLayout();
std::vector<ToolButtonLayout> MainToolBarLayout();
std::vector<const char*> MainSheetMenuLayout();  // the scroll box's context menu
constexpr const char* kMainLinkLabel = "Label3";

}  // namespace halvix::app
