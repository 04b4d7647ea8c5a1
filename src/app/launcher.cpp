#include "app/launcher.h"

#include <iterator>

#include "common/error.h"
#include "common/text.h"
#include "platform/windows_version.h"

namespace halvix::app {

namespace {

enum class Kind { Automation, Explore, ShellOpen, Applet, CommandLine, MonitorPower, Mci };
enum class Folder { None, Windows, System };

// One row per menu item. Automation: `text` is the "Shell.Application" method.
// Explore: that method with the root of the drive that holds Windows, else the
// shell's "explore" verb on it. ShellOpen: verb, file (in `folder` when one is named), parameters. Applet:
// the control panel file after kControlPanelCommand. CommandLine: `text` after
// the program folder of the family (the 9x family keeps CONTROL.EXE in the
// Windows folder, the NT family in the system folder). MonitorPower: `value`. Mci: the command string.
struct LaunchRow {
    LaunchItem item;
    Kind kind;
    const char* text;
    const char* verb = "";
    const char* parameters = "";
    Folder folder = Folder::None;
    int value = 0;
};

using I = LaunchItem;
const LaunchRow kLaunchTable[] = {
    {I::RunDialog, Kind::Automation, "FileRun"},
    // "Explore" needs the folder to show: the shell has no method without one.
    {I::Explorer, Kind::Explore, "Explore"},
    {I::FindFiles, Kind::Automation, "findfiles"},
    {I::FindComputer, Kind::Automation, "findcomputer"},
    {I::MinimizeAll, Kind::Automation, "MinimizeAll"},
    {I::TrayProperties, Kind::Automation, "TrayProperties"},
    {I::ShutdownWindows, Kind::Automation, "ShutdownWindows"},
    {I::TaskManager, Kind::ShellOpen, "taskmgr", "open"},
    {I::VolumeControl, Kind::ShellOpen, "sndvol32.exe", "open"},  // owner and folder: see launch()
    {I::GroupPolicy, Kind::ShellOpen, "gpedit.msc", "open"},
    {I::AccessibilityApplet, Kind::Applet, "Access.cpl"},
    {I::AddRemoveApplet, Kind::Applet, "Appwiz.cpl"},
    {I::DisplayApplet, Kind::Applet, "Desk.cpl"},
    {I::DesktopApplet, Kind::Applet, "Desk.cpl"},
    {I::InternetApplet, Kind::Applet, "Inetcpl.cpl"},
    {I::RegionalApplet, Kind::Applet, "Intl.cpl"},
    {I::JoystickApplet, Kind::Applet, "Joy.cpl"},
    {I::MouseApplet, Kind::Applet, "Main.cpl"},
    {I::MultimediaApplet, Kind::Applet, "Mmsys.cpl"},
    {I::ModemsApplet, Kind::Applet, "Modem.cpl"},
    {I::NetworkApplet, Kind::Applet, "Netcpl.cpl"},
    {I::OdbcApplet, Kind::Applet, "Odbccp32.cpl"},
    {I::PasswordApplet, Kind::Applet, "Password.cpl"},
    {I::PrintersFolder, Kind::CommandLine, "CONTROL.EXE PRINTERS"},
    {I::SystemApplet, Kind::Applet, "Sysdm.cpl"},
    {I::Theme, Kind::Applet, "Themes.cpl"},
    {I::DateTime, Kind::Applet, "Timedate.cpl"},
    {I::WorkgroupApplet, Kind::Applet, "Wgpocpl.cpl"},
    {I::SystemFileChecker, Kind::ShellOpen, "sfc.exe", "", "/scannow", Folder::System},
    // The 9x family's Scandisk; elsewhere the error box says that there is none.
    {I::Scandisk, Kind::ShellOpen, "scandskw.exe"},
    {I::Defragmenter, Kind::ShellOpen, "dfrg.msc"},
    {I::SysEdit, Kind::ShellOpen, "sysedit.exe", "", "", Folder::System},
    {I::FileSignatureVerification, Kind::ShellOpen, "sigverif.exe", "", "", Folder::System},
    {I::DeviceManager, Kind::ShellOpen, "devmgmt.msc"},
    {I::DxDiag, Kind::ShellOpen, "dxdiag", "open"},
    {I::OnScreenKeyboard, Kind::ShellOpen, "osk.exe", "open"},
    {I::MonitorStandby, Kind::MonitorPower, "", "", "", Folder::None, kMonitorLowPower},
    {I::MonitorOff, Kind::MonitorPower, "", "", "", Folder::None, kMonitorOff},
    {I::OpenCdDoor, Kind::Mci, "Set cdaudio door open wait"},
    {I::CloseCdDoor, Kind::Mci, "Set cdaudio door closed wait"},
};

const LaunchRow* RowOf(LaunchItem item) {
    for (const LaunchRow& r : kLaunchTable)
        if (r.item == item) return &r;
    return nullptr;
}

// A program that did not start: its name and the system's reason, for the error box.
void throwIfNotStarted(std::string_view program, const platform::StartFailure& failure) {
    if (failure) throw Error(std::string(program) + ": " + *failure);
}

}  // namespace

// The Windows and system folders as the system names them: Windows 2000 lives
// in WINNT, the 9x family has no system32, and Windows may be on any drive.
// Without a folder the bare name is left to the search path.
std::string Launcher::inFolder(bool systemFolder, std::string_view file) {
    std::string folder = systemFolder ? platform_.system.systemDirectory() : platform_.system.windowsDirectory();
    const std::string name = text::Trim(file);
    if (folder.empty()) return name;
    if (folder.back() != '\\') folder += '\\';
    return folder + name;
}

// C:\ for Windows in C:\WINDOWS; the first drive when the folder has no
// drive letter (it cannot be read, say).
std::string Launcher::windowsDrive() {
    const std::string folder = platform_.system.windowsDirectory();
    const bool letter = !folder.empty() && ((folder[0] >= 'A' && folder[0] <= 'Z') || (folder[0] >= 'a' && folder[0] <= 'z'));
    if (letter && folder.size() >= 2 && folder[1] == ':') return folder.substr(0, 2) + "\\";
    return "C:\\";
}

void Launcher::launch(LaunchItem item) {
    const LaunchRow* row = RowOf(item);
    if (!row) return;
    switch (row->kind) {
        case Kind::Automation: platform_.shell.automation(row->text, std::nullopt); return;
        case Kind::Explore: explore(row->text, windowsDrive()); return;
        case Kind::ShellOpen: {
            platform::ShellOpenRequest request{row->verb, row->text, row->parameters, "", platform::kShowNormal};
            if (row->folder != Folder::None) request.file = inFolder(row->folder == Folder::System, row->text);
            if (item == LaunchItem::VolumeControl) {
                request.owner = mainWindow_;
                request.directory = platform_.system.windowsDirectory();
            }
            throwIfNotStarted(request.file, platform_.shell.open(request));
            return;
        }
        case Kind::Applet: {
            // rundll32 itself starts, and then says nothing about an applet it cannot load.
            throwIfNotStarted(row->text, platform_.shell.whyNotFound(row->text));
            const std::string line = std::string(kControlPanelCommand) + row->text;
            throwIfNotStarted(line, platform_.shell.run(line, platform::kShowNormal));
            return;
        }
        case Kind::CommandLine: {
            const bool nt = platform::ClassifyWindows(platform_.system.version()).isNT();
            const std::string line = inFolder(nt, row->text);
            throwIfNotStarted(line, platform_.shell.run(line, platform::kShowNormal));
            return;
        }
        case Kind::MonitorPower: platform_.desktop.monitorPower(mainWindow_, row->value); return;
        case Kind::Mci: platform_.desktop.mciCommand(row->text, mainWindow_); return;
    }
}

// Some shells (Wine's among them) know the method but do not implement it; the
// "explore" verb opens the same two-pane window on every system. Only when both
// fail is there an error, the verb's.
void Launcher::explore(const char* method, const std::string& folder) {
    try {
        platform_.shell.automation(method, folder);
        return;
    } catch (const Error&) {
    }
    throwIfNotStarted(folder, platform_.shell.open({"explore", folder, "", "", platform::kShowNormal}));
}

void Launcher::HideTaskbar(bool checked) {
    const bool found = platform_.desktop.showTaskBar(!checked);
    taskBarHidden_ = checked && found;
}

void Launcher::restoreTaskBar() {
    if (!taskBarHidden_) return;
    platform_.desktop.showTaskBar(true);
    taskBarHidden_ = false;
}

// Checked: the warning beep off. Written to the user's profile too.
void Launcher::MuteSpeakers(bool checked) { platform_.desktop.setBeep(!checked); }

// Mixer device 0's microphone line, its mute control set to the check mark.
// Only the last two steps report a failure.
void Launcher::MuteMicrophone(bool checked) {
    auto& d = platform_.desktop;
    if (d.mixerDeviceCount() < 1) return;
    platform::MixerHandle mixer = 0;
    if (d.mixerOpen(0, mixer) != platform::kMixerNoError) return;
    std::uint32_t line = 0, control = 0;
    if (d.mixerLineByComponentType(mixer, platform::kComponentTypeSrcMicrophone, line) == platform::kMixerNoError) {
        if (d.mixerControlByType(mixer, line, platform::kControlTypeMute, control) != platform::kMixerNoError)
            showMessage_(kGetLineInfoError);
        else if (d.mixerSetBoolean(mixer, control, checked) != platform::kMixerNoError)
            showMessage_(kSetControlDetailsError);
    }
    d.mixerClose(mixer);
}

}  // namespace halvix::app
