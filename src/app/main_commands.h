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
    SaveSummary = 100, ExportHtml, ExportJson, PrintReport, QuickPrint, Exit, CopyToClipboard, OpenCapture, SaveCapture,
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
    virtual void Save1Click() = 0;
    virtual void ExporttoHTML1Click() = 0;
    virtual void ExporttoJSON1Click() = 0;
    virtual void OpenCapture() = 0;
    virtual void SaveCapture() = 0;
    virtual void Print1Click() = 0;
    virtual void QuickPrint1Click() = 0;
    virtual void Exit1Click() = 0;
    virtual void CopytoClipboard1Click() = 0;
    virtual void Refresh1Click() = 0;
    virtual void PersonalInfo1Click() = 0;
    virtual void MemoryInfo1Click() = 0;
    virtual void DisplayInfo1Click() = 0;
    virtual void DiskInfo1Click() = 0;
    virtual void Uninstallers1Click() = 0;
    virtual void CPUInfo1Click() = 0;
    virtual void Sound1Click() = 0;
    virtual void Startup1Click() = 0;
    virtual void Devices1Click() = 0;
    virtual void SystemResourceMeters1Click() = 0;
    virtual void CPUmeter1Click() = 0;
    virtual void ransparentBackground1Click() = 0;
    virtual void HidePersonalData1Click() = 0;
    virtual void ScrollDown1Click() = 0;
    virtual void ScrollUp1Click() = 0;
    virtual void HideTaskbar1Click() = 0;
    virtual void MuteSpeakers1Click() = 0;
    virtual void MuteMicrophone1Click() = 0;
    virtual void English1Click() = 0;
    virtual void French1Click() = 0;
    virtual void UsingHalvix1Click() = 0;
    virtual void Halvixwebpage1Click() = 0;
    virtual void About1Click() = 0;
    virtual void Label3Click() = 0;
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

// What would act on a machine rather than show it: the launcher's items and
// the desktop toggles. None of them runs while a capture is shown.
bool ActsOnTheMachine(const MainCommand& row);

// Runs what the command's row says; false for a command the table lacks.
bool runCommand(std::span<const MainCommand> table, MainWindowHandlers& handlers, CommandNumber id);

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
