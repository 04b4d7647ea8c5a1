// The launcher menus (System, Control Panel, Programs, Hardware): the system's
// own tools and applets started through the shell, and the desktop utilities
// (monitor power, CD door, system beep, microphone mute, task bar).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace halvix::app {

// The launcher's menu items that start something, named after what they start.
enum class LaunchItem {
    RunDialog, Explorer, FindFiles, FindComputer, MinimizeAll, TrayProperties, ShutdownWindows,
    TaskManager, VolumeControl, GroupPolicy,
    AccessibilityApplet, AddRemoveApplet, DisplayApplet, DesktopApplet, InternetApplet, RegionalApplet, JoystickApplet, MouseApplet,
    MultimediaApplet, ModemsApplet, NetworkApplet, OdbcApplet, PasswordApplet, PrintersFolder, SystemApplet, Theme, DateTime, WorkgroupApplet,
    SystemFileChecker, Scandisk, Defragmenter, SysEdit, FileSignatureVerification, DeviceManager, DxDiag,
    OnScreenKeyboard,
    MonitorStandby, MonitorOff, OpenCdDoor, CloseCdDoor,
};

constexpr const char* kControlPanelCommand = "rundll32.exe shell32.dll, Control_RunDLL ";
constexpr const char* kGetLineInfoError = "GetLineInfo Error";
constexpr const char* kSetControlDetailsError = "SetControlDetails Error";

// SC_MONITORPOWER values: 1 low power, 2 off (0 would be "on").
constexpr int kMonitorLowPower = 1;
constexpr int kMonitorOff = 2;

class Launcher {
public:
    // Shows a failure that is not raised (the window passes its error box).
    using ShowMessage = std::function<void(const std::string&)>;
    Launcher(platform::Platform& platform, ShowMessage showMessage)
        : platform_(platform), showMessage_(std::move(showMessage)) {}

    // The main window, owner of Volume Control and target of the monitor
    // power command and MCI notifications.
    void setMainWindow(platform::WindowRef window) { mainWindow_ = window; }

    // Starts what the item's row of the launcher table says. Shell automation
    // failures, and a program that the system cannot start (its name and the
    // system's reason), raise halvix::Error.
    void launch(LaunchItem item);

    // The three toggles, given their check marks after the click.
    void HideTaskbar(bool checked);
    void MuteSpeakers(bool checked);
    void MuteMicrophone(bool checked);

    // At the end of the program: a task bar that we hid is shown again.
    void restoreTaskBar();
    bool taskBarHidden() const { return taskBarHidden_; }

private:
    std::string inFolder(bool systemFolder, std::string_view file);
    void explore(const char* method, const std::string& folder);
    std::string windowsDrive();

    platform::Platform& platform_;
    ShowMessage showMessage_;
    platform::WindowRef mainWindow_ = 0;
    bool taskBarHidden_ = false;
};

}  // namespace halvix::app
