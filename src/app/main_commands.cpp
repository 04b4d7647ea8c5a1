#include "app/main_commands.h"

namespace halvix::app {

namespace {

using H = MainWindowHandlers;
using I = LaunchItem;

// One row per command: identifier, name, the components that send it (the
// menu-bar item first: it shows the short-cut), short-cut, what it runs.
// Captions come from the language tables, by component.
const MainCommand kCommands[] = {
    {{cmd::SaveSummary, "SaveSummary", {"Save1", "Save2"}, "F2"}, &H::SaveSummary},
    {{cmd::ExportHtml, "ExportHtml", {"ExporttoHTML1", "ExporttoHTML2"}}, &H::ExportHtml},
    {{cmd::ExportJson, "ExportJson", {"ExporttoJSON1"}}, &H::ExportJson},
    {{cmd::PrintReport, "PrintReport", {"Print1", "Print2"}, "Ctrl+P"}, &H::PrintReport},
    {{cmd::QuickPrint, "QuickPrint", {"QuickPrint1"}}, &H::QuickPrint},
    {{cmd::Exit, "Exit", {"Exit1", "Toolbutton14"}, "F12"}, &H::Exit},
    {{cmd::CopyToClipboard, "CopyToClipboard", {"CopytoClipboard1", "InfotoClipboard1"}, "Ctrl+C"},
     &H::CopyToClipboard},
    {{cmd::Refresh, "Refresh", {"Refresh1", "ToolButton1"}, "F5"}, &H::Refresh},
    {{cmd::ShowPersonalInfo, "ShowPersonalInfo", {"PersonalInfo1", "ToolButton6"}, "F6"}, &H::ShowPersonalInfo},
    {{cmd::ShowMemory, "ShowMemory", {"MemoryInfo1", "ToolButton7"}, "F7"}, &H::ShowMemory},
    {{cmd::ShowDisplay, "ShowDisplay", {"DisplayInfo1", "ToolButton8"}, "F8"}, &H::ShowDisplay},
    {{cmd::ShowDisks, "ShowDisks", {"DiskInfo1", "ToolButton9"}, "F9"}, &H::ShowDisks},
    {{cmd::ShowApplications, "ShowApplications", {"Uninstallers1", "ToolButton13"}, "F10"}, &H::ShowApplications},
    {{cmd::ShowCpu, "ShowCpu", {"CPUInfo1", "ToolButton2"}, "F11"}, &H::ShowCpu},
    {{cmd::ShowSound, "ShowSound", {"Sound1", "ToolButton4"}}, &H::ShowSound},
    {{cmd::ShowStartupPrograms, "ShowStartupPrograms", {"Startup1", "ToolButton3"}}, &H::ShowStartupPrograms},
    {{cmd::ShowDevices, "ShowDevices", {"ToolButton12"}}, &H::ShowDevices},
    {{cmd::ShowMetersModal, "ShowMetersModal", {"SystemResourceMeters1"}}, &H::ShowMetersModal},
    {{cmd::ShowMeters, "ShowMeters", {"CPUmeter1"}}, &H::ShowMeters},
    {{cmd::ToggleTransparentBackground, "ToggleTransparentBackground", {"ransparentBackground1"}, "Ctrl+T"},
     &H::ToggleTransparentBackground},
    {{cmd::ToggleHidePersonalData, "ToggleHidePersonalData", {"HidePersonalData1"}}, &H::ToggleHidePersonalData},
    {{cmd::ScrollPageDown, "ScrollPageDown", {"ScrollDown1"}, "Ctrl+D"}, &H::ScrollPageDown},
    {{cmd::ScrollPageUp, "ScrollPageUp", {"ScrollUp1"}, "Ctrl+U"}, &H::ScrollPageUp},
    // The sheet's context item has no action of its own.
    {{cmd::SheetMenuItem, "SheetMenuItem", {"ransparentBackground2"}}},
    {{cmd::OpenRunDialog, "OpenRunDialog", {"Run1"}}, nullptr, I::RunDialog},
    {{cmd::OpenExplorer, "OpenExplorer", {"Explorer1"}}, nullptr, I::Explorer},
    {{cmd::FindFiles, "FindFiles", {"FindFiles1"}}, nullptr, I::FindFiles},
    {{cmd::FindComputer, "FindComputer", {"FindComputer1"}}, nullptr, I::FindComputer},
    {{cmd::MinimizeAll, "MinimizeAll", {"MinimizeAll1"}}, nullptr, I::MinimizeAll},
    {{cmd::OpenTaskBarProperties, "OpenTaskBarProperties", {"rayProperties1"}}, nullptr, I::TrayProperties},
    {{cmd::ToggleTaskBar, "ToggleTaskBar", {"HideTaskbar1"}}, &H::ToggleTaskBar},
    {{cmd::ShutDownWindows, "ShutDownWindows", {"ShutdownWindows1"}}, nullptr, I::ShutdownWindows},
    {{cmd::OpenTaskManager, "OpenTaskManager", {"askManager1"}}, nullptr, I::TaskManager},
    {{cmd::OpenVolumeControl, "OpenVolumeControl", {"VolumeControl1"}}, nullptr, I::VolumeControl},
    {{cmd::OpenGroupPolicy, "OpenGroupPolicy", {"GroupPolicy1"}}, nullptr, I::GroupPolicy},
    {{cmd::OpenAccessibilityApplet, "OpenAccessibilityApplet", {"Accessibility1"}}, nullptr, I::AccessibilityApplet},
    {{cmd::OpenAddRemoveApplet, "OpenAddRemoveApplet", {"AddRemovePrograms1"}}, nullptr, I::AddRemoveApplet},
    {{cmd::OpenDisplayApplet, "OpenDisplayApplet", {"Display1"}}, nullptr, I::DisplayApplet},
    {{cmd::OpenDesktopApplet, "OpenDesktopApplet", {"Desktop1"}}, nullptr, I::DesktopApplet},
    {{cmd::OpenInternetApplet, "OpenInternetApplet", {"Internet1"}}, nullptr, I::InternetApplet},
    {{cmd::OpenRegionalApplet, "OpenRegionalApplet", {"Regional1"}}, nullptr, I::RegionalApplet},
    {{cmd::OpenJoystickApplet, "OpenJoystickApplet", {"Joystick1"}}, nullptr, I::JoystickApplet},
    {{cmd::OpenMouseApplet, "OpenMouseApplet", {"Mouse1"}}, nullptr, I::MouseApplet},
    {{cmd::OpenMultimediaApplet, "OpenMultimediaApplet", {"Multimedia1"}}, nullptr, I::MultimediaApplet},
    {{cmd::OpenModemsApplet, "OpenModemsApplet", {"Modems1"}}, nullptr, I::ModemsApplet},
    {{cmd::OpenNetworkApplet, "OpenNetworkApplet", {"Network1"}}, nullptr, I::NetworkApplet},
    {{cmd::OpenOdbcApplet, "OpenOdbcApplet", {"ODBC1"}}, nullptr, I::OdbcApplet},
    {{cmd::OpenPasswordApplet, "OpenPasswordApplet", {"Password1"}}, nullptr, I::PasswordApplet},
    {{cmd::OpenPrintersFolder, "OpenPrintersFolder", {"Printers1"}}, nullptr, I::PrintersFolder},
    {{cmd::OpenSystemApplet, "OpenSystemApplet", {"System2"}}, nullptr, I::SystemApplet},
    {{cmd::OpenThemesApplet, "OpenThemesApplet", {"heme1"}}, nullptr, I::Theme},
    {{cmd::OpenDateTimeApplet, "OpenDateTimeApplet", {"imeDate1"}}, nullptr, I::DateTime},
    {{cmd::OpenWorkgroupApplet, "OpenWorkgroupApplet", {"Workgroup1"}}, nullptr, I::WorkgroupApplet},
    {{cmd::RunSystemFileChecker, "RunSystemFileChecker", {"SystemFileChecker1"}}, nullptr, I::SystemFileChecker},
    {{cmd::Scandisk, "Scandisk", {"Scandisk1"}}, nullptr, I::Scandisk},
    {{cmd::OpenDefragmenter, "OpenDefragmenter", {"Defrag1"}}, nullptr, I::Defragmenter},
    {{cmd::OpenSysEdit, "OpenSysEdit", {"SysEdit1"}}, nullptr, I::SysEdit},
    {{cmd::RunFileSignatureVerification, "RunFileSignatureVerification", {"FileSignatureVerification1"}}, nullptr,
     I::FileSignatureVerification},
    {{cmd::OpenDeviceManager, "OpenDeviceManager", {"DeviceManager1"}}, nullptr, I::DeviceManager},
    {{cmd::RunDxDiag, "RunDxDiag", {"Dxdiag1"}}, nullptr, I::DxDiag},
    {{cmd::OpenOnScreenKeyboard, "OpenOnScreenKeyboard", {"OnScreenKeyboard1"}}, nullptr, I::OnScreenKeyboard},
    {{cmd::MonitorStandby, "MonitorStandby", {"StandbyMonitor1"}}, nullptr, I::MonitorStandby},
    {{cmd::MonitorOff, "MonitorOff", {"SwitchOffMonitor1"}}, nullptr, I::MonitorOff},
    {{cmd::OpenCdDoor, "OpenCdDoor", {"EjectCD1"}}, nullptr, I::OpenCdDoor},
    {{cmd::CloseCdDoor, "CloseCdDoor", {"LoadCD1"}}, nullptr, I::CloseCdDoor},
    {{cmd::ToggleSystemBeep, "ToggleSystemBeep", {"MuteSpeakers1"}}, &H::ToggleSystemBeep},
    {{cmd::ToggleMicrophoneMute, "ToggleMicrophoneMute", {"MuteMicrophone1"}}, &H::ToggleMicrophoneMute},
    {{cmd::UseEnglish, "UseEnglish", {"English1"}}, &H::UseEnglish},
    {{cmd::UseFrench, "UseFrench", {"French1"}}, &H::UseFrench},
    {{cmd::ShowHelp, "ShowHelp", {"UsingHalvix1"}}, &H::ShowHelp},
    {{cmd::OpenProductPage, "OpenProductPage", {"Halvixwebpage1"}}, &H::OpenProductPage},
    {{cmd::ShowAbout, "ShowAbout", {"About1"}}, &H::ShowAbout},
    {{cmd::OpenHomePage, "OpenHomePage", {kMainLinkLabel}}, &H::OpenHomePage},
};

}  // namespace

std::span<const MainCommand> MainCommands() { return kCommands; }

bool RunCommand(std::span<const MainCommand> table, MainWindowHandlers& handlers, CommandNumber id) {
    const MainCommand* row = CommandById(table, id);
    if (!row) return false;
    if (row->run)
        (handlers.*(row->run))();
    else if (row->launches)
        handlers.launch(*row->launches);
    return true;
}

std::vector<MenuLayout> MainMenuBarLayout() {
    return {
        {"File1", {"Save1", "ExporttoHTML1", "ExporttoJSON1", "-N1", "Print1", "QuickPrint1", "-N11", "Exit1"}},
        {"Edit1", {"CopytoClipboard1"}},
        {"View1",
         {"Refresh1", "-N13", "PersonalInfo1", "MemoryInfo1", "DisplayInfo1", "DiskInfo1", "Uninstallers1",
          "CPUInfo1", "Sound1", "Startup1", "-N14", "SystemResourceMeters1", "-N10", "ransparentBackground1", "HidePersonalData1", "-N5",
          "ScrollDown1", "ScrollUp1"}},
        {"System1",
         {"Run1", "Explorer1", "-N2", "FindFiles1", "FindComputer1", "-N3", "MinimizeAll1", "rayProperties1",
          "HideTaskbar1", "-N4", "ShutdownWindows1", "-N6", "askManager1", "-N9", "VolumeControl1", "-N15",
          "GroupPolicy1"}},
        {"ControlPanel1",
         {"Accessibility1", "AddRemovePrograms1", "Display1", "Desktop1", "Internet1", "Regional1", "Joystick1",
          "Mouse1", "Multimedia1", "Modems1", "Network1", "ODBC1", "Password1", "Printers1", "System2", "heme1",
          "imeDate1", "Workgroup1"}},
        {"Programs1",
         {"SystemFileChecker1", "Scandisk1", "Defrag1", "SysEdit1", "FileSignatureVerification1", "DeviceManager1",
          "Dxdiag1", "OnScreenKeyboard1"}},
        {"Hardware1",
         {"StandbyMonitor1", "SwitchOffMonitor1", "-N7", "EjectCD1", "LoadCD1", "-N8", "MuteSpeakers1",
          "MuteMicrophone1"}},
        {"Language1", {"English1", "French1"}},
        {"Help1", {"UsingHalvix1", "Halvixwebpage1", "-N12", "About1"}},
    };
}

std::vector<ToolButtonLayout> MainToolBarLayout() {
    return {
        {"ToolButton1", 0, {"Save2", "InfotoClipboard1", "Print2", "ExporttoHTML2"}},
        {"ToolButton10", -1},
        {"ToolButton6", 5},
        {"ToolButton7", 6},
        {"ToolButton8", 8},
        {"ToolButton9", 9},
        {"ToolButton2", 7, {"CPUmeter1"}},
        {"ToolButton12", 10},
        {"ToolButton13", 11},
        {"ToolButton3", 12},
        {"ToolButton4", 14},
        {"ToolButton11", -1},
        {"Toolbutton14", 4},
    };
}

std::vector<const char*> MainSheetMenuLayout() { return {"ransparentBackground2"}; }

}  // namespace halvix::app
