// The main window: cool bar with the tool bar, the scrolling summary sheet,
// the status bar, the menus and the commands that open the detail windows.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/launcher.h"
#include "app/status_panels.h"
#include "platform/platform.h"
#include "summary/summary_sheet.h"
#include "ui/dialogs.h"
#include "ui/form.h"
#include "ui/tool_bar.h"

namespace halvix::app {

struct AppWindows;

// Every command of the main window, named after the component that sends it.
namespace cmd {
enum : ui::CommandId {
    // File and Edit menus.
    Save1 = 100, ExporttoHTML1, Print1, QuickPrint1, Exit1, CopytoClipboard1,
    // View menu.
    Refresh1, PersonalInfo1, MemoryInfo1, DisplayInfo1, DiskInfo1, Uninstallers1, CPUInfo1, Sound1, Startup1,
    SystemResourceMeters1, ransparentBackground1, ScrollDown1, ScrollUp1,
    // System, Control Panel, Programs and Hardware menus.
    Run1, Explorer1, FindFiles1, FindComputer1, MinimizeAll1, rayProperties1, HideTaskbar1, ShutdownWindows1,
    askManager1, VolumeControl1, GroupPolicy1, Accessibility1, AddRemovePrograms1, Display1, Desktop1, Internet1,
    Regional1, Joystick1, Mouse1, Multimedia1, Modems1, Network1, ODBC1, Password1, Printers1, System2, heme1,
    imeDate1, Workgroup1, SystemFileChecker1, Scandisk1, Defrag1, SysEdit1, FileSignatureVerification1,
    DeviceManager1, Dxdiag1, OnScreenKeyboard1, StandbyMonitor1, SwitchOffMonitor1, EjectCD1, LoadCD1,
    MuteSpeakers1, MuteMicrophone1,
    // Language and Help menus.
    English1, French1, UsingHalvix1, Halvixwebpage1, About1,
    // Tool-bar buttons, left to right.
    ToolButton1, ToolButton6, ToolButton7, ToolButton8, ToolButton9, ToolButton2, ToolButton12, ToolButton13,
    ToolButton3, ToolButton4, Toolbutton14,
    // Drop-down menus of " System" and "CPU", the sheet's context menu, the link label.
    Save2, InfotoClipboard1, Print2, ExporttoHTML2, CPUmeter1, ransparentBackground2, Label3,
};
}  // namespace cmd

class TForm1 : public ui::Form {
public:
    TForm1(platform::Platform& platform, const CommandLine& commandLine, AppWindows& windows);
    ~TForm1() override;

    // Creates the window (hidden) and its components; runs FormCreate.
    void createWindow();

    // The summary sheet over the row edits, as the outputs read it.
    summary::SummarySheet& sheet();

    // Handlers.
    void Refresh1Click();
    void Timer1Timer();
    void ScrollDown1Click();
    void ScrollUp1Click();
    void ransparentBackground1Click();
    void Label3Click();
    void English1Click();
    void French1Click();
    void PersonalInfo1Click();
    void MemoryInfo1Click();
    void DisplayInfo1Click();
    void DiskInfo1Click();
    void Uninstallers1Click();
    void CPUInfo1Click();
    void Sound1Click();
    void Startup1Click();
    void Devices1Click();
    void SystemResourceMeters1Click();
    void CPUmeter1Click();
    void UsingHalvix1Click();
    void Halvixwebpage1Click();
    void About1Click();
    void Exit1Click();
    void Save1Click();
    void CopytoClipboard1Click();
    void ExporttoHTML1Click();
    void Print1Click();
    void QuickPrint1Click();
    void HideTaskbar1Click();
    void MuteSpeakers1Click();
    void MuteMicrophone1Click();
    app::Launcher& launcher() { return launcher_; }

    // Sees the window just before Quick Print prints it (the bars hidden); tests watch with it.
    std::function<void()> beforeQuickPrint;

    ui::SaveDialog SaveDialog1;
    ui::SaveDialog SaveDialog2;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormResize() override;
    void onCommand(ui::CommandId command) override;
    bool hidesOnClose() const override { return false; }
    int showCommand() const override { return SW_SHOWMAXIMIZED; }
    LRESULT handleMessage(UINT msg, WPARAM wp, LPARAM lp, bool& handled) override;

private:
    void buildCoolBar();
    void buildMenus();
    void buildSheet();
    void layout();
    void layoutForPrint();
    void writeFile(const std::string& path, const std::string& bytes);
    // A launcher item: the program, applet or utility its row names.
    void launch(LaunchItem item) { launcher_.launch(item); }
    bool toggleCheck(const char* itemName);

    platform::Platform& platform_;
    const CommandLine& commandLine_;
    AppWindows& windows_;
    StatusTicker ticker_;
    StatusPanels panels_;
    Launcher launcher_;
    std::unique_ptr<summary::SummarySheet> sheet_;
    std::unique_ptr<ui::CoolToolBar> coolBar_;
    HIMAGELIST images_ = nullptr;
    HMENU popupMenu1_ = nullptr;
    // Window width and height, client width and height of the last FormResize.
    std::array<LONG, 4> resizedFor_{-1, -1, -1, -1};
};

}  // namespace halvix::app
