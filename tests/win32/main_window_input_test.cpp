// The main window driven as a person drives it: every menu item, tool-bar
// button, drop-down arrow and short-cut through real clicks and key presses,
// each checked to reach its command and, where a command has a visible
// effect, to have that effect.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/capture_run.h"
#include "app/summary_output.h"
#include "app_fixture.h"
#include "capture/capture_file.h"
#include "capture/replaying_platform.h"
#include "command_watch.h"
#include "fakes/fixture_files.h"
#include "fakes/sector_dump.h"
#include "file_dialog_answer.h"
#include "file_printer.h"
#include "list_window_helpers.h"
#include "privacy/privacy_filter.h"
#include "real_input.h"
#include "summary/summary_formats.h"
#include "summary/summary_refresh.h"
#include "summary/summary_rows.h"
#include "summary/summary_sheet.h"
#include "ui/clipboard.h"
#include "ui/drop_down_list.h"
#include "ui/gdi_surface.h"

#include <nlohmann/json.hpp>

namespace halvix::app {
namespace {

using namespace halvix::testing;

// What each launcher item starts, as the recording shell writes it down:
// "automation <method>", "run <command line>", "open <verb>|<file>|<parameters>|<directory>".
// The fixture's Windows folder is C:\WINDOWS, its system folder C:\WINDOWS\system32.
const std::map<ui::CommandId, std::string> kLaunches = {
    {cmd::OpenRunDialog, "automation FileRun"},
    {cmd::OpenExplorer, "automation Explore(C:\\)"},  // the root of the Windows folder's drive
    {cmd::FindFiles, "automation findfiles"},
    {cmd::FindComputer, "automation findcomputer"},
    {cmd::MinimizeAll, "automation MinimizeAll"},
    {cmd::OpenTaskBarProperties, "automation TrayProperties"},
    {cmd::ShutDownWindows, "automation ShutdownWindows"},
    {cmd::OpenTaskManager, "open open|taskmgr||"},
    {cmd::OpenVolumeControl, "open open|sndvol32.exe||C:\\WINDOWS"},
    {cmd::OpenGroupPolicy, "open open|gpedit.msc||"},
    {cmd::OpenAccessibilityApplet, "run rundll32.exe shell32.dll, Control_RunDLL Access.cpl"},
    {cmd::OpenAddRemoveApplet, "run rundll32.exe shell32.dll, Control_RunDLL Appwiz.cpl"},
    {cmd::OpenDisplayApplet, "run rundll32.exe shell32.dll, Control_RunDLL Desk.cpl"},
    {cmd::OpenDesktopApplet, "run rundll32.exe shell32.dll, Control_RunDLL Desk.cpl"},
    {cmd::OpenInternetApplet, "run rundll32.exe shell32.dll, Control_RunDLL Inetcpl.cpl"},
    {cmd::OpenRegionalApplet, "run rundll32.exe shell32.dll, Control_RunDLL Intl.cpl"},
    {cmd::OpenJoystickApplet, "run rundll32.exe shell32.dll, Control_RunDLL Joy.cpl"},
    {cmd::OpenMouseApplet, "run rundll32.exe shell32.dll, Control_RunDLL Main.cpl"},
    {cmd::OpenMultimediaApplet, "run rundll32.exe shell32.dll, Control_RunDLL Mmsys.cpl"},
    {cmd::OpenModemsApplet, "run rundll32.exe shell32.dll, Control_RunDLL Modem.cpl"},
    {cmd::OpenNetworkApplet, "run rundll32.exe shell32.dll, Control_RunDLL Netcpl.cpl"},
    {cmd::OpenOdbcApplet, "run rundll32.exe shell32.dll, Control_RunDLL Odbccp32.cpl"},
    {cmd::OpenPasswordApplet, "run rundll32.exe shell32.dll, Control_RunDLL Password.cpl"},
    {cmd::OpenPrintersFolder, "run C:\\WINDOWS\\system32\\CONTROL.EXE PRINTERS"},  // XP: in the system folder
    {cmd::OpenSystemApplet, "run rundll32.exe shell32.dll, Control_RunDLL Sysdm.cpl"},
    {cmd::OpenThemesApplet, "run rundll32.exe shell32.dll, Control_RunDLL Themes.cpl"},
    {cmd::OpenDateTimeApplet, "run rundll32.exe shell32.dll, Control_RunDLL Timedate.cpl"},
    {cmd::OpenWorkgroupApplet, "run rundll32.exe shell32.dll, Control_RunDLL Wgpocpl.cpl"},
    {cmd::RunSystemFileChecker, "open |C:\\WINDOWS\\system32\\sfc.exe|/scannow|"},
    {cmd::Scandisk, "open |scandskw.exe||"},  // the 9x family's; elsewhere the error box names it
    {cmd::OpenDefragmenter, "open |dfrg.msc||"},
    {cmd::OpenSysEdit, "open |C:\\WINDOWS\\system32\\sysedit.exe||"},
    {cmd::RunFileSignatureVerification, "open |C:\\WINDOWS\\system32\\sigverif.exe||"},
    {cmd::OpenDeviceManager, "open |devmgmt.msc||"},
    {cmd::RunDxDiag, "open open|dxdiag||"},
    {cmd::OpenOnScreenKeyboard, "open open|osk.exe||"},
    {cmd::CloseCdDoor, "mci \"Set cdaudio door closed wait\""},
};

class MainWindowInputTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        fake.system.versionInfo = {5, 1, 2600, 2, "Service Pack 3"};
        fake.multimedia.mixers = 1;  // the microphone mute reaches the mixer
        startShown();
        watch.watch(form());
        ui::SaveDialog::testAnswer = [this](ui::SaveDialog& d) {
            dialogs.push_back(&d);
            return false;  // cancelled
        };
        ui::OpenDialog::testAnswer = [this](ui::OpenDialog& d) {
            openDialogs.push_back(&d);
            return false;  // cancelled
        };
        closer = std::make_unique<ModalCloser>(std::vector<ui::Form*>{&windows->aboutWindow(), &windows->metersWindow()},
                                               form().hwnd());
    }
    void TearDown() override {
        closer.reset();
        AppFixture::TearDown();
    }

    // Back to the state every row starts from.
    void settle() {
        ui::Application::instance().processMessages();
        for (ui::Form* f : detailForms()) f->hide();
        if (auto* item = form().findAs<ui::MenuItem>("ransparentBackground1"); item->checked())
            form().ToggleTransparentBackground();
        if (form().findAs<ui::MenuItem>("HidePersonalData1")->checked()) form().ToggleHidePersonalData();
        SendMessageA(box()->hwnd(), WM_VSCROLL, SB_TOP, 0);
        form().sheet().setValue(1, "");
        watch.clear();
        dialogs.clear();
        openDialogs.clear();
        messages.clear();
        closer->seen.clear();
        fake.shell = {};
        fake.desktop.calls.clear();
        bringToFront(form().hwnd());
    }
    std::vector<ui::Form*> detailForms() {
        auto& w = *windows;
        return {&w.aboutWindow(), &w.printPreview(), &w.personalWindow(), &w.memoryWindow(), &w.cpuWindow(), &w.displayWindow(), &w.diskWindow(),
                &w.devicesWindow(), &w.uninstallWindow(), &w.soundWindow(), &w.startupWindow(), &w.helpWindow(), &w.metersWindow()};
    }
    ui::ScrollBox* box() { return form().findAs<ui::ScrollBox>("ScrollBox1"); }
    bool waitFor(ui::CommandId c) { return watch.waitFor(c); }
    // Every call the recording shell and desktop received, in the launcher table's notation.
    std::vector<std::string> launchesRecorded() {
        std::vector<std::string> out;
        for (const auto& m : fake.shell.automationCalls) out.push_back("automation " + m);
        for (const auto& [line, show] : fake.shell.ran) out.push_back("run " + line);
        for (const auto& o : fake.shell.opened)
            out.push_back("open " + o.verb + "|" + o.file + "|" + o.parameters + "|" + o.directory);
        // A multimedia command's notification window is the main window: its checks are elsewhere.
        for (const auto& call : fake.desktop.calls)
            out.push_back(call.rfind("mci \"", 0) == 0 ? call.substr(0, call.find('"', 5) + 1) : call);
        return out;
    }
    // After a command ran: what a person would see.
    void checkEffect(ui::CommandId c, const std::string& route);

    void clickButton(const char* name) {
        auto* b = form().findAs<ui::ToolButton>(name);
        clickAt(centreOf(b->toolbar(), b->rect()));
    }
    // The drop-down arrow at the right edge of the button, then the item by keyboard.
    void chooseDropDownItem(const char* name, int itemIndex) {
        auto* b = form().findAs<ui::ToolButton>(name);
        RECT r = b->rect();
        POINT arrow{r.right - 5, (r.top + r.bottom) / 2};
        ClientToScreen(b->toolbar(), &arrow);
        // All queued at once: the menu's own loop, which the click starts, reads the keys.
        clickAt(arrow);
        typeKey(VK_DOWN, itemIndex + 1);
        typeKey(VK_RETURN);
    }

    CommandWatch watch;
    std::vector<ui::SaveDialog*> dialogs;
    std::vector<ui::OpenDialog*> openDialogs;
    std::unique_ptr<ModalCloser> closer;
};

void MainWindowInputTest::checkEffect(ui::CommandId c, const std::string& route) {
    SCOPED_TRACE(route);
    auto& w = *windows;
    auto shows = [&](ui::Form& f) { EXPECT_TRUE(pumpUntil([&] { return f.visible(); })) << f.className(); };
    switch (c) {
        case cmd::Refresh:
            EXPECT_EQ(form().sheet().value(1), "Windows XP5.1 (Build 2600) Service Pack 3");
            break;
        case cmd::ShowPersonalInfo: shows(w.personalWindow()); break;
        case cmd::ShowMemory: shows(w.memoryWindow()); break;
        case cmd::ShowDisplay: shows(w.displayWindow()); break;
        case cmd::ShowDisks: shows(w.diskWindow()); break;
        case cmd::ShowApplications: shows(w.uninstallWindow()); break;
        case cmd::ShowCpu:
            shows(w.cpuWindow());
            EXPECT_TRUE(w.cpuWindow().Timer1->enabled());
            break;
        case cmd::ShowSound: shows(w.soundWindow()); break;
        case cmd::ShowStartupPrograms: shows(w.startupWindow()); break;
        case cmd::ShowDevices: shows(w.devicesWindow()); break;
        case cmd::ShowHelp: shows(w.helpWindow()); break;
        case cmd::ShowMeters:
            shows(w.metersWindow());
            EXPECT_TRUE(w.metersWindow().Timer1->enabled());
            break;
        case cmd::ShowMetersModal:
            EXPECT_EQ(closer->seen, std::vector<std::string>{"TfrmMeters"}) << "shown modally";
            EXPECT_TRUE(w.metersWindow().Timer1->enabled());
            break;
        case cmd::ShowAbout: EXPECT_EQ(closer->seen, std::vector<std::string>{"TAboutBox"}); break;
        case cmd::ToggleTransparentBackground:
            EXPECT_TRUE(GetWindowLongPtrA(form().hwnd(), GWL_EXSTYLE) & WS_EX_LAYERED);
            break;
        case cmd::ScrollPageDown: EXPECT_GT(box()->position(), 0); break;
        case cmd::SaveSummary:
            ASSERT_EQ(dialogs.size(), 1u);
            EXPECT_EQ(dialogs[0], &form().SaveDialog1);
            break;
        case cmd::ExportHtml:
            ASSERT_EQ(dialogs.size(), 1u);
            EXPECT_EQ(dialogs[0], &form().SaveDialog2);
            EXPECT_FALSE(form().sheet().value(1).empty()) << "refreshed before the dialog";
            break;
        case cmd::ExportJson:
            ASSERT_EQ(dialogs.size(), 1u);
            EXPECT_EQ(dialogs[0], &form().SaveDialog3);
            EXPECT_EQ(dialogs[0]->filter(), summary::kExportJsonFilter);
            EXPECT_TRUE(form().sheet().value(1).empty()) << "cancelled: nothing refreshed";
            break;
        case cmd::ToggleHidePersonalData:
            EXPECT_TRUE(form().findAs<ui::MenuItem>("HidePersonalData1")->checked());
            break;
        case cmd::OpenCapture:
            ASSERT_EQ(openDialogs.size(), 1u);
            EXPECT_EQ(openDialogs[0], &form().openCaptureDialog);
            break;
        case cmd::SaveCapture:
            ASSERT_EQ(dialogs.size(), 1u);
            EXPECT_EQ(dialogs[0], &form().saveCaptureDialog);
            EXPECT_TRUE(fake.devices.files.empty()) << "cancelled: nothing written";
            break;
        case cmd::CopyToClipboard:
            EXPECT_EQ(messages, std::vector<std::string>{summary::kCopiedToClipboardMessage});
            break;
        case cmd::OpenProductPage:
            ASSERT_EQ(fake.shell.opened.size(), 1u);
            EXPECT_EQ(fake.shell.opened[0].file, config::kProductPageUrl);
            break;
        case cmd::OpenHomePage:
            ASSERT_EQ(fake.shell.opened.size(), 1u);
            EXPECT_EQ(fake.shell.opened[0].file, config::kHomePageUrl);
            break;
        case cmd::UseEnglish:
            EXPECT_EQ(form().findAs<ui::MenuItem>("Save1")->text(), "Save");
            EXPECT_EQ(form().findAs<ui::ToolButton>("ToolButton1")->text(), "System");
            break;
        case cmd::UseFrench:
            EXPECT_EQ(form().findAs<ui::MenuItem>("Save1")->text(), "Enregistrer");
            EXPECT_EQ(form().findAs<ui::ToolButton>("ToolButton1")->text(), "Syst\xe8me");
            break;
        case cmd::PrintReport:
            shows(w.printPreview());
            ASSERT_TRUE(w.printPreview().shown().has_value());
            EXPECT_EQ(w.printPreview().shown()->find("QRInfo1")->caption, "Windows XP5.1 (Build 2600) Service Pack 3")
                << "refreshed first";
            break;
        case cmd::QuickPrint:
            // No printer here: the error box says so, and the bars are back all the same.
            EXPECT_TRUE(pumpUntil([&] { return !errors.empty(); })) << route;
            EXPECT_EQ(errors, std::vector<std::string>{ui::kNoPrinterMessage}) << route;
            errors.clear();
            EXPECT_TRUE(IsWindowVisible(form().findAs<ui::Control>("ScrollBox1")->hwnd()));
            EXPECT_TRUE(IsWindowVisible(form().findAs<ui::Control>("StatusBar1")->hwnd()));
            break;
        case cmd::MonitorStandby:
        case cmd::MonitorOff: {
            char expected[64];
            std::snprintf(expected, sizeof expected, "monitorPower %llx %d",
                          static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(form().hwnd())),
                          c == cmd::MonitorStandby ? 1 : 2);
            EXPECT_EQ(fake.desktop.calls, std::vector<std::string>{expected});
            break;
        }
        case cmd::OpenCdDoor:
            ASSERT_EQ(fake.desktop.calls.size(), 1u);
            EXPECT_EQ(fake.desktop.calls[0].rfind("mci \"Set cdaudio door open wait\"", 0), 0u);
            break;
        case cmd::ToggleTaskBar:
            EXPECT_TRUE(form().findAs<ui::MenuItem>("HideTaskbar1")->checked());
            EXPECT_EQ(fake.desktop.calls, std::vector<std::string>{"showTaskBar hide"});
            break;
        case cmd::ToggleSystemBeep:
            EXPECT_TRUE(form().findAs<ui::MenuItem>("MuteSpeakers1")->checked());
            EXPECT_EQ(fake.desktop.calls, std::vector<std::string>{"setBeep 0"});
            break;
        case cmd::ToggleMicrophoneMute:
            EXPECT_TRUE(form().findAs<ui::MenuItem>("MuteMicrophone1")->checked());
            ASSERT_FALSE(fake.desktop.calls.empty());
            EXPECT_EQ(fake.desktop.calls.back(), "mixerClose 4d1");
            break;
        case cmd::ScrollPageUp: break;  // its row scrolls first and checks the position itself
        default: {
            // The launcher's items: each its own call, with its own arguments.
            const auto expected = kLaunches.find(c);
            ASSERT_NE(expected, kLaunches.end()) << "no expectation for command " << c;
            EXPECT_EQ(launchesRecorded(), std::vector<std::string>{expected->second});
            if (c == cmd::OpenVolumeControl && !fake.shell.opened.empty()) {
                EXPECT_EQ(fake.shell.opened[0].owner, reinterpret_cast<std::uintptr_t>(form().hwnd()));
            }
        }
    }
}

TEST_F(MainWindowInputTest, EveryMenuItemChosenWithTheKeyboardRunsItsCommand) {
    HMENU bar = GetMenu(form().hwnd());
    int checked = 0;
    for (int m = 0; m < GetMenuItemCount(bar); ++m) {
        HMENU menu = GetSubMenu(bar, m);
        for (int i = 0, item = 0; i < GetMenuItemCount(menu); ++i) {
            if (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR) continue;
            const auto id = static_cast<ui::CommandId>(GetMenuItemID(menu, i));
            char caption[64] = {};
            GetMenuStringA(menu, static_cast<UINT>(i), caption, sizeof caption, MF_BYPOSITION);
            if (id == cmd::Exit) {
                ++item;
                continue;  // ends the program: its own test
            }
            settle();
            chooseMenuItem(m, item++);
            ASSERT_TRUE(waitFor(id)) << "menu " << m << " item \"" << caption << "\" did not run";
            EXPECT_EQ(watch.ran.front(), id) << caption;
            checkEffect(id, std::string("menu item ") + caption);
            ++checked;
        }
    }
    EXPECT_GT(checked, 60);
}

TEST_F(MainWindowInputTest, EveryToolBarButtonClickedRunsItsCommand) {
    const std::pair<const char*, ui::CommandId> buttons[] = {
        {"ToolButton1", cmd::Refresh},          {"ToolButton6", cmd::ShowPersonalInfo},
        {"ToolButton7", cmd::ShowMemory},       {"ToolButton8", cmd::ShowDisplay},
        {"ToolButton9", cmd::ShowDisks},        {"ToolButton2", cmd::ShowCpu},
        {"ToolButton12", cmd::ShowDevices},     {"ToolButton13", cmd::ShowApplications},
        {"ToolButton3", cmd::ShowStartupPrograms}, {"ToolButton4", cmd::ShowSound},
    };
    for (const auto& [name, id] : buttons) {
        settle();
        EXPECT_EQ(form().findAs<ui::ToolButton>(name)->command(), id) << name;
        clickButton(name);
        ASSERT_TRUE(waitFor(id)) << name << " did not run";
        checkEffect(id, name);
    }
}

TEST_F(MainWindowInputTest, EveryDropDownItemRunsItsCommand) {
    struct Row {
        const char* button;
        int item;
        ui::CommandId command;
    };
    const Row rows[] = {
        {"ToolButton1", 0, cmd::SaveSummary},         {"ToolButton1", 1, cmd::CopyToClipboard},
        {"ToolButton1", 2, cmd::PrintReport},        {"ToolButton1", 3, cmd::ExportHtml},
        {"ToolButton2", 0, cmd::ShowMeters},
    };
    for (const Row& r : rows) {
        settle();
        chooseDropDownItem(r.button, r.item);
        ASSERT_TRUE(waitFor(r.command)) << r.button << " item " << r.item;
        EXPECT_EQ(watch.ran.front(), r.command) << "the arrow opens the menu without running the button";
        checkEffect(r.command, std::string(r.button) + " drop-down");
    }
}

TEST_F(MainWindowInputTest, EveryShortCutRunsItsMenuItem) {
    HACCEL table = form().accelerators();
    const int n = CopyAcceleratorTableA(table, nullptr, 0);
    std::vector<ACCEL> keys(static_cast<std::size_t>(n));
    CopyAcceleratorTableA(table, keys.data(), n);
    std::map<std::string, ui::CommandId> expected = {
        {"F2", cmd::SaveSummary},          {"Ctrl+P", cmd::PrintReport},     {"F12", cmd::Exit},
        {"Ctrl+C", cmd::CopyToClipboard}, {"F5", cmd::Refresh},  {"F6", cmd::ShowPersonalInfo},
        {"F7", cmd::ShowMemory},    {"F8", cmd::ShowDisplay},   {"F9", cmd::ShowDisks},
        {"F10", cmd::ShowApplications}, {"F11", cmd::ShowCpu},      {"Ctrl+T", cmd::ToggleTransparentBackground},
        {"Ctrl+D", cmd::ScrollPageDown}, {"Ctrl+U", cmd::ScrollPageUp},
    };
    ASSERT_EQ(keys.size(), expected.size());
    for (const ACCEL& a : keys) {
        const bool ctrl = a.fVirt & FCONTROL;
        // Built in steps: GCC 12 warns falsely (-Wrestrict) on "literal" + char.
        std::string name = ctrl ? "Ctrl+" : "F";
        if (ctrl)
            name.push_back(static_cast<char>(a.key));
        else
            name += std::to_string(a.key - VK_F1 + 1);
        ASSERT_EQ(expected.count(name), 1u) << name;
        EXPECT_EQ(a.cmd, expected[name]) << name;
        if (a.cmd == cmd::Exit) continue;  // its own test
        settle();
        if (a.cmd == cmd::ScrollPageUp) SendMessageA(box()->hwnd(), WM_VSCROLL, SB_PAGEDOWN, 0);
        if (ctrl)
            pressChord({VK_CONTROL, a.key});
        else
            typeKey(a.key);
        ASSERT_TRUE(waitFor(a.cmd)) << name << " did not run";
        checkEffect(a.cmd, name);
        if (a.cmd == cmd::ScrollPageUp) {
            EXPECT_EQ(box()->position(), 0);
        }
    }
}

TEST_F(MainWindowInputTest, TheLinkBelowTheSheetOpensTheHomePage) {
    settle();
    SendMessageA(box()->hwnd(), WM_VSCROLL, SB_BOTTOM, 0);
    auto* link = form().findAs<ui::Control>("Label3");
    clickAt(centreOf(link->hwnd()));
    ASSERT_TRUE(waitFor(cmd::OpenHomePage));
    checkEffect(cmd::OpenHomePage, "link label");
}

// Exit ends the program by each of its three routes.
TEST_F(MainWindowInputTest, ExitByMenuButtonAndF12EndsTheProgram) {
    ASSERT_EQ(std::string(MainMenuBarLayout()[0].items.back()), "Exit1");
    const std::function<void()> routes[] = {
        [] {
            // The File menu opened on its first item; Up wraps round to the last one, Exit.
            typeKey(VK_MENU);
            typeKey(VK_DOWN);
            typeKey(VK_UP);
            typeKey(VK_RETURN);
        },
        [this] { clickButton("Toolbutton14"); },
        [] { typeKey(VK_F12); },
    };
    int routeNumber = 0;
    for (const auto& route : routes) {
        SCOPED_TRACE("route " + std::to_string(++routeNumber));
        settle();
        route();
        EXPECT_TRUE(pumpUntil([] { return ui::Application::instance().terminated(); }))
            << (watch.ran.empty() ? std::string("no command ran") : "ran " + std::to_string(watch.ran.front()));
        // Ready for the next route: forget the end request.
        ui::Application::instance().reset();
        AppFixture::SetUp();
        ui::Application::instance().setMainForm(&form());
        watch.watch(form());
    }
}

}  // namespace
}  // namespace halvix::app

namespace halvix::app {
namespace {

// A machine whose identifiers are known and show in the summary's rows.
class MainWindowPrivacyTest : public MainWindowInputTest {
protected:
    void SetUp() override {
        fake.system.computer = "ALICE-PC";
        fake.system.user = "alice";
        fake.network.addresses = std::vector<std::string>{"192.168.7.42", "127.0.0.1"};
        fake.network.lanas = {0};
        fake.network.statuses[0] = {0, {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}};
        fake.wmi.addInstance("Win32_BIOS", {{"Manufacturer", "Award"}, {"SerialNumber", "BSN-4711"}});
        fake.wmi.addInstance("Win32_BaseBoard", {{"Product", "P4P800"}, {"SerialNumber", "MB-998877"}});
        fake.wmi.addInstance("Win32_ComputerSystemProduct", {{"Name", "Tower"}, {"IdentifyingNumber", "SYS-123ABC"}});
        fake.registry.load("REGEDIT4\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion]\n"
                           "\"ProductID\"=\"55274-640-1234567-23456\"\n");
        // A fixed drive labelled with the user's name, on a disk that answers SMART.
        fake.system.driveStrings = std::string("C:\\\0", 4);
        fake.system.driveTypes = {{"C:\\", platform::DriveType::Fixed}};
        fake.system.volumes = {{"C:\\", {"alice", 0x1A2B3C4D, 255, 0xA, "NTFS"}}};
        fake.system.diskSpace = {{"C:\\", {10737418240ull, 5368709120ull, 5368709120ull}}};
        fake.system.clusterSpace = {{"C:\\", {8, 512, 1310720, 2621440}}};
        fake.devices.devices["\\\\.\\C:"].answer = [](std::uint32_t, const std::vector<std::uint8_t>&,
                                                      std::vector<std::uint8_t>& out, std::vector<std::uint8_t>*) {
            out = {7, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
            return true;
        };
        fake.devices.devices["\\\\.\\PhysicalDrive0"] = fakes::SmartDisk(fakes::LoadSmartFixture("healthy_disk.hex"));
        MainWindowInputTest::SetUp();
    }
    // A detail window opened by its main-window short-cut, in front.
    ui::Form& openByKey(WORD key, ui::Form& window) {
        bringToFront(form().hwnd());
        typeKey(key);
        EXPECT_TRUE(pumpUntil([&] { return window.visible(); }));
        bringToFront(window.hwnd());
        return window;
    }
    void TearDown() override {
        if (savedStart_) MainWindow::startInstance = savedStart_;
        MainWindowInputTest::TearDown();
    }
    // The save dialog answers `path`, as a person choosing it would.
    void saveDialogAnswers(const std::string& path) {
        ui::SaveDialog::testAnswer = [this, path](ui::SaveDialog& d) {
            dialogs.push_back(&d);
            d.fileName = path;
            return true;
        };
    }
    // The instances the window would start, written down in `started` instead.
    void watchStartedInstances() {
        savedStart_ = MainWindow::startInstance;
        MainWindow::startInstance = [this](const std::string& arguments) {
            started.push_back(arguments);
            return true;
        };
    }
    std::vector<std::string> started;
    std::function<bool(const std::string&)> savedStart_;
    // The menu bar position of a command's item, counted as chooseMenuItem counts (separators skipped).
    void chooseCommandFromMenu(ui::CommandId id) {
        HMENU bar = GetMenu(form().hwnd());
        for (int m = 0; m < GetMenuItemCount(bar); ++m) {
            HMENU menu = GetSubMenu(bar, m);
            for (int i = 0, item = 0; i < GetMenuItemCount(menu); ++i) {
                if (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR) continue;
                if (GetMenuItemID(menu, i) == static_cast<UINT>(id)) {
                    watch.clear();
                    bringToFront(form().hwnd());
                    chooseMenuItem(m, item);
                    ASSERT_TRUE(waitFor(id)) << "command " << id << " did not run";
                    return;
                }
                ++item;
            }
        }
        FAIL() << "no menu item for command " << id;
    }
    std::string copyByShortCut() {
        watch.clear();
        messages.clear();
        bringToFront(form().hwnd());
        pressChord({VK_CONTROL, 'C'});
        EXPECT_TRUE(waitFor(cmd::CopyToClipboard));
        EXPECT_EQ(messages, std::vector<std::string>{summary::kCopiedToClipboardMessage});
        return ui::ClipboardText(form().hwnd());
    }
    static bool containsIgnoringCase(std::string haystack, std::string needle) {
        for (std::string* s : {&haystack, &needle})
            for (char& c : *s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        return haystack.find(needle) != std::string::npos;
    }
};

const char* const kShownIdentifiers[] = {"ALICE-PC", "192.168.7.42", "00-1A-2B-3C-4D-5E", "BSN-4711", "MB-998877",
                                         "SYS-123ABC"};

TEST_F(MainWindowPrivacyTest, HidePersonalDataKeepsEveryIdentifierOffTheClipboard) {
    const std::string plain = copyByShortCut();
    // Unchanged while the item is off: the rows exactly as the sheet shows them.
    EXPECT_EQ(plain, summary::ClipboardText(summary::ReadRows(form().sheet())));
    int shown = 0;
    for (const char* id : kShownIdentifiers) shown += containsIgnoringCase(plain, id);
    ASSERT_GT(shown, 0) << "the fixture shows no identifier: the check below would prove nothing";

    chooseCommandFromMenu(cmd::ToggleHidePersonalData);
    EXPECT_TRUE(form().findAs<ui::MenuItem>("HidePersonalData1")->checked());
    const std::string hidden = copyByShortCut();
    for (const char* id : kShownIdentifiers) EXPECT_FALSE(containsIgnoringCase(hidden, id)) << id;
    EXPECT_NE(hidden.find("<"), std::string::npos) << "placeholders in place of the identifiers";

    chooseCommandFromMenu(cmd::ToggleHidePersonalData);
    EXPECT_FALSE(form().findAs<ui::MenuItem>("HidePersonalData1")->checked());
    EXPECT_EQ(copyByShortCut(), plain);
}

// The sheet's value edits as the screen (and Quick Print's picture) shows them.
std::vector<std::string> shownCells(MainWindow& form) {
    std::vector<std::string> cells;
    for (int row = 1; row <= summary::kRowCount; ++row) {
        HWND edit = form.findAs<ui::Control>(summary::ValueComponentName(row))->hwnd();
        std::string text(static_cast<std::size_t>(GetWindowTextLengthA(edit)) + 1, '\0');
        text.resize(static_cast<std::size_t>(GetWindowTextA(edit, text.data(), static_cast<int>(text.size()))));
        cells.push_back(text);
    }
    return cells;
}

TEST_F(MainWindowPrivacyTest, HidePersonalDataFiltersTheSheetOnScreenAndUncheckedShowsItAgain) {
    watch.clear();
    bringToFront(form().hwnd());
    typeKey(VK_F5);
    ASSERT_TRUE(waitFor(cmd::Refresh));
    const std::vector<std::string> plain = shownCells(form());
    const std::vector<summary::RowText> gathered = summary::ReadRows(form().sheet());
    int shown = 0;
    for (const std::string& cell : plain)
        for (const char* id : kShownIdentifiers) shown += containsIgnoringCase(cell, id);
    ASSERT_GT(shown, 0) << "the fixture shows no identifier on the sheet: the check below would prove nothing";

    chooseCommandFromMenu(cmd::ToggleHidePersonalData);
    ASSERT_TRUE(form().findAs<ui::MenuItem>("HidePersonalData1")->checked());
    const std::vector<std::string> hidden = shownCells(form());
    bool placeholder = false;
    for (const std::string& cell : hidden) {
        for (const char* id : kShownIdentifiers) EXPECT_FALSE(containsIgnoringCase(cell, id)) << id << " in " << cell;
        placeholder = placeholder || cell.find("<") != std::string::npos;
    }
    EXPECT_TRUE(placeholder) << "placeholders in place of the identifiers";
    // The outputs still read what was gathered, and filter it for themselves.
    const std::vector<summary::RowText> kept = summary::ReadRows(form().sheet());
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].value, gathered[i].value) << "row " << i + 1;

    watch.clear();
    chooseCommandFromMenu(cmd::ToggleHidePersonalData);
    EXPECT_FALSE(form().findAs<ui::MenuItem>("HidePersonalData1")->checked());
    EXPECT_EQ(shownCells(form()), plain);
    EXPECT_FALSE(watch.saw(cmd::Refresh)) << "shown again without a new gathering";
}

// Every window that shows an identifier shows its placeholder while the item
// is checked, numbered from 1 in that window (the BIOS serial, found first,
// is in neither), also after the window's own Refresh; unchecked, the values
// gathered come back without a new gathering.
TEST_F(MainWindowPrivacyTest, HidePersonalDataCoversThePersonalAndDriveWindowsToo) {
    chooseCommandFromMenu(cmd::ToggleHidePersonalData);
    ASSERT_TRUE(form().findAs<ui::MenuItem>("HidePersonalData1")->checked());

    ui::Form& personal = openByKey(VK_F6, windows->personalWindow());
    const std::map<std::string, std::string> hiddenRows = {
        {"Info1", "<computer 1>"}, {"Info2", "<user 1>"}, {"Info3", "<IP 1> | 127.0.0.1 | "},
        {"Info4", "<MAC 1>"}, {"Info6", "<product ID 1>"}};
    for (const auto& [edit, text] : hiddenRows) EXPECT_EQ(personal.textOf(edit), text) << edit;
    typeKey(VK_F5);  // the window's own Refresh
    ASSERT_TRUE(pumpUntil([&] { return personal.textOf("Info1") != ""; }));
    for (const auto& [edit, text] : hiddenRows) EXPECT_EQ(personal.textOf(edit), text) << edit << " after its Refresh";

    hardware::DiskWindow& disk = windows->diskWindow();
    openByKey(VK_F9, disk);
    EXPECT_EQ(disk.textOf("info3"), "<serial 1>");  // the volume's
    EXPECT_EQ(disk.textOf("Edit6"), "<serial 2>");  // the disk's
    EXPECT_EQ(disk.textOf("Edit12"), "ST380011A");   // the model identifies no one
    auto* drives = disk.findAs<ui::DropDownList>("cbDrive");
    EXPECT_EQ(drives->entry(drives->selection()), "C: [<user 1>]");

    // A Refresh from here on would show this name: unchecking must not run one.
    fake.system.computer = "BOB-PC";
    chooseCommandFromMenu(cmd::ToggleHidePersonalData);
    ASSERT_FALSE(form().findAs<ui::MenuItem>("HidePersonalData1")->checked());
    const std::map<std::string, std::string> shownRows = {
        {"Info1", "ALICE-PC"}, {"Info2", "alice"}, {"Info3", "192.168.7.42 | 127.0.0.1 | "},
        {"Info4", "00-1A-2B-3C-4D-5E"}, {"Info6", "55274-640-1234567-23456"}};
    for (const auto& [edit, text] : shownRows) EXPECT_EQ(personal.textOf(edit), text) << edit;
    EXPECT_EQ(disk.textOf("info3"), "1A2B-3C4D");
    EXPECT_EQ(disk.textOf("Edit6"), "5JV4ABCD");
    EXPECT_EQ(drives->entry(drives->selection()), "C: [alice]");
}

// The same machine with Run keys, a Startup folder and uninstall entries that
// name the user, her folder, her computer and the registered owner.
class MainWindowListsPrivacyTest : public MainWindowPrivacyTest {
protected:
    void SetUp() override {
        fake.registry.loadFixture("user_entries");
        fake.shell.shellFolders[platform::ShellFolder::Startup] =
            "C:\\Documents and Settings\\alice\\Start Menu\\Programs\\Startup";
        fake.system.folders["C:\\Documents and Settings\\alice\\Start Menu\\Programs\\Startup\\*.*"] = {".", "..",
                                                                                                       "mail.lnk"};
        MainWindowPrivacyTest::SetUp();
    }
    // Waits for a command of a detail window, chosen from its menu bar.
    void chooseWindowMenuItem(ui::Form& window, int menu, int item, ui::CommandId id) {
        std::vector<ui::CommandId> ran;
        window.commandObserver = [&](ui::CommandId c) { ran.push_back(c); };
        bringToFront(window.hwnd());
        chooseMenuItem(menu, item);
        EXPECT_TRUE(pumpUntil([&] { return std::find(ran.begin(), ran.end(), id) != ran.end(); }));
        window.commandObserver = nullptr;
    }
};

// The startup programs, installed applications and devices lists, read back from
// their controls: placeholders numbered from 1 in each list in the order the
// rows show them, also after each window's own Refresh, the program's own
// labels untouched; unchecked, the rows gathered come back without a Refresh.
TEST_F(MainWindowListsPrivacyTest, HidePersonalDataCoversTheStartupApplicationsAndDevicesLists) {
    chooseCommandFromMenu(cmd::ToggleHidePersonalData);
    ASSERT_TRUE(form().findAs<ui::MenuItem>("HidePersonalData1")->checked());

    software::StartupWindow& startup = windows->startupWindow();
    bringToFront(form().hwnd());
    wintest::clickToolButton(form(), "ToolButton3");
    ASSERT_TRUE(pumpUntil([&] { return startup.visible() && startup.model().table().rowCount() == 4; }));
    const std::vector<std::string> hiddenStartup = {
        "Registry (HKLM) - Run|Sync|\"<user folder 1>\\Local Settings\\sync.exe\" /user <user 1>",
        "Registry (HKLM) - Run|Tray|C:\\tray.exe /s",
        "Registry (HKCU) - Run|Backup|\\\\<computer 1>\\backup\\run.exe",
        "Current User - Startup folder|mail.lnk|<user folder 1>\\Start Menu\\Programs\\Startup\\mail.lnk"};
    EXPECT_EQ(wintest::controlRows(wintest::listOf(startup)), hiddenStartup);
    chooseWindowMenuItem(startup, 1, 0, detail_cmd::Refresh);
    EXPECT_EQ(wintest::controlRows(wintest::listOf(startup)), hiddenStartup) << "after its Refresh";

    software::UninstallWindow& apps = windows->uninstallWindow();
    openByKey(VK_F10, apps);
    ASSERT_TRUE(pumpUntil([&] { return apps.model().table().rowCount() == 2; }));
    const std::vector<std::string> hiddenApps = {
        "Notes for <user 1>|1.0|||<user folder 1>\\Notes||<organisation 1>||<user folder 1>\\Notes\\uninst.exe|Notes",
        "Viewer||||||<owner 1>|||Viewer"};
    EXPECT_EQ(wintest::controlRows(wintest::listOf(apps)), hiddenApps);
    chooseWindowMenuItem(apps, 1, 0, detail_cmd::Refresh);
    EXPECT_EQ(wintest::controlRows(wintest::listOf(apps)), hiddenApps) << "after its Refresh";
    EXPECT_EQ(apps.statusText("StatusBar1", 0), "Count: 2");

    hardware::DevicesWindow& devices = windows->devicesWindow();
    bringToFront(form().hwnd());
    wintest::clickToolButton(form(), "ToolButton12");
    ASSERT_TRUE(pumpUntil([&] { return devices.visible() && devices.model().table().rowCount() == 1; }));
    EXPECT_EQ(wintest::controlRows(wintest::listOf(devices)),
              std::vector<std::string>{"Wonderland adapter|<organisation 1>|2.0"});

    // A Refresh from here on would show another command: unchecking must not run one.
    const std::vector<std::string> gatheredStartup = wintest::modelRows(startup.model().table());
    const std::vector<std::string> gatheredApps = wintest::modelRows(apps.model().table());
    fake.registry.load("REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Run]\n"
                       "\"Tray\"=\"C:\\\\other.exe\"\n");
    chooseCommandFromMenu(cmd::ToggleHidePersonalData);
    ASSERT_FALSE(form().findAs<ui::MenuItem>("HidePersonalData1")->checked());
    const std::vector<std::string> shownStartup = wintest::controlRows(wintest::listOf(startup));
    EXPECT_EQ(shownStartup, gatheredStartup);
    ASSERT_EQ(shownStartup.size(), 4u);
    EXPECT_EQ(shownStartup[0],
              "Registry (HKLM) - Run|Sync|\"C:\\Documents and Settings\\alice\\Local Settings\\sync.exe\" /user alice");
    EXPECT_EQ(shownStartup[1], "Registry (HKLM) - Run|Tray|C:\\tray.exe /s");
    const std::vector<std::string> shownApps = wintest::controlRows(wintest::listOf(apps));
    EXPECT_EQ(shownApps, gatheredApps);
    ASSERT_EQ(shownApps.size(), 2u);
    EXPECT_EQ(shownApps[1], "Viewer||||||Alice Liddell|||Viewer");
    EXPECT_EQ(wintest::controlRows(wintest::listOf(devices)),
              std::vector<std::string>{"Wonderland adapter|Wonderland Ltd|2.0"});
}

// The installed applications printout, by Ctrl+P in the window while the
// item is checked, prints the placeholders the list shows.
TEST_F(MainWindowListsPrivacyTest, TheApplicationsPrintoutPrintsWhatTheListShows) {
    wintest::PrintFolder folder;
    wintest::FilePrinter printer("Halvix Private Printer", folder.unix + "/apps.ps");
    ASSERT_TRUE(printer.ok());
    int printed = 0;
    ui::PrintDialog::testAnswer = [&](ui::PrintDialog& d) {
        ++printed;
        d.printerName = printer.name();
        d.copies = 1;
        return true;
    };
    chooseCommandFromMenu(cmd::ToggleHidePersonalData);
    software::UninstallWindow& apps = windows->uninstallWindow();
    openByKey(VK_F10, apps);
    ASSERT_TRUE(pumpUntil([&] { return apps.model().table().rowCount() == 2; }));
    std::vector<ui::CommandId> ran;
    apps.commandObserver = [&](ui::CommandId c) { ran.push_back(c); };
    pressChord({VK_CONTROL, 'P'});
    ASSERT_TRUE(pumpUntil([&] { return printed == 1 && !ran.empty(); }));
    apps.commandObserver = nullptr;
    const std::string ps = fakes::ReadWholeFile(folder.windows + "\\apps.ps");
    ASSERT_NE(ps.find("%%EOF"), std::string::npos) << ps.substr(0, 200);

    const auto reading = wintest::ghostscriptReading(folder, "apps.ps", true);
    if (!reading || reading->rfind("GS", 0) != 0) GTEST_SKIP() << "Ghostscript not available";
    const std::string letters = wintest::lettersOf(reading->substr(2));
    EXPECT_NE(letters.find("InstalledApplications"), std::string::npos) << *reading;
    EXPECT_NE(letters.find("Notesforuser1"), std::string::npos) << *reading;
    EXPECT_NE(letters.find("owner1"), std::string::npos) << *reading;
    EXPECT_FALSE(containsIgnoringCase(letters, "alice")) << *reading;
    EXPECT_FALSE(containsIgnoringCase(letters, "Wonderland")) << *reading;
}

// The window's own Save (both filters), Export to HTML and Copy, driven by
// keys and menus, write what the unattended run and the replay of a capture
// of the same machine write, byte for byte, and so with Hide Personal Data.
TEST_F(MainWindowPrivacyTest, TheWindowsOutputsAreTheUnattendedAndReplayedOutputs) {
    openByKey(VK_F6, windows->personalWindow());  // the page's title names the computer once the window has gathered
    const std::string captureFile = "C:\\capture.json";
    ASSERT_EQ(app::RunCapture(fake.platform, captureFile, capture::Codec(1252)).exitCode, 0);
    const auto captured = capture::Json::parse(fake.devices.files.at(captureFile));

    struct Saved {
        std::string text, csv, html, clipboard;
    };
    auto saveEverything = [&] {
        Saved out;
        int filter = 1;
        std::string path;
        ui::SaveDialog::testAnswer = [&](ui::SaveDialog& d) {
            d.fileName = path;
            d.filterIndex = filter;
            return true;
        };
        // F2, with the dialog's filter 1 ("Text File") or 2 ("Comma Seperated Variable").
        for (std::string* saved : {&out.text, &out.csv}) {
            filter = saved == &out.text ? 1 : 2;
            path = filter == 1 ? "C:\\summary.txt" : "C:\\summary.csv";
            watch.clear();
            bringToFront(form().hwnd());
            typeKey(VK_F2);
            EXPECT_TRUE(waitFor(cmd::SaveSummary));
            *saved = fake.devices.files[path];
        }
        path = "C:\\summary.htm";
        chooseCommandFromMenu(cmd::ExportHtml);
        out.html = fake.devices.files[path];
        out.clipboard = copyByShortCut();
        EXPECT_EQ(errors, std::vector<std::string>{});
        return out;
    };
    for (const bool hide : {false, true}) {
        if (hide) chooseCommandFromMenu(cmd::ToggleHidePersonalData);
        const Saved window = saveEverything();
        const app::ReportOutput unattended = app::SummaryReport(fake.platform, app::ReportFormat::Text, hide);
        EXPECT_EQ(window.text, unattended.bytes) << "hide " << hide;
        capture::ReplayingPlatform replay(captured);
        const std::pair<app::ReportFormat, const std::string*> formats[] = {
            {app::ReportFormat::Text, &window.text}, {app::ReportFormat::Csv, &window.csv},
            {app::ReportFormat::Html, &window.html}};
        for (const auto& [format, bytes] : formats) {
            const app::ReportOutput replayed = app::SummaryReport(replay.platform(), format, hide);
            EXPECT_EQ(replayed.exitCode, 0) << ::testing::PrintToString(replayed.errors);
            EXPECT_EQ(*bytes, replayed.bytes) << "format " << static_cast<int>(format) << ", hide " << hide;
        }
        // The clipboard of the replayed rows, through the same producer.
        summary::MemorySheet rows;
        summary::RefreshSummary(replay.platform(), rows, {});
        const privacy::PrivacyFilter identifiers = privacy::FindIdentifiers(replay.platform());
        EXPECT_EQ(window.clipboard, app::SummaryBytes(app::SummaryFormat::Clipboard, summary::ReadRows(rows),
                                                      hide ? &identifiers : nullptr))
            << "hide " << hide;
        if (hide) {
            EXPECT_EQ(window.text.find("ALICE-PC"), std::string::npos);
        }
    }
}

TEST_F(MainWindowPrivacyTest, ExportToJsonWritesTheDocumentInTheLanguageLastChosen) {
    const std::string path = "C:\\report.json";
    saveDialogAnswers(path);
    chooseCommandFromMenu(cmd::UseFrench);
    chooseCommandFromMenu(cmd::ExportJson);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0], &form().SaveDialog3);
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(form().sheet().value(1), "Windows XP5.1 (Build 2600) Service Pack 3") << "refreshed";
    ASSERT_EQ(fake.devices.files.count(path), 1u);
    const std::string bytes = fake.devices.files[path];
    const auto doc = nlohmann::json::parse(bytes, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << "not JSON";
    EXPECT_EQ(doc["format"], "halvix-report");
    EXPECT_EQ(doc["language"], "French");
    EXPECT_EQ(doc["personalDataHidden"], false);
    const auto& rows = doc["summary"];
    ASSERT_TRUE(rows.is_array());
    ASSERT_EQ(rows.size(), 29u);
    EXPECT_EQ(rows[2]["label"], "M\xC3\xA9moire");  // UTF-8
    EXPECT_EQ(rows[0]["value"], "Windows XP5.1 (Build 2600) Service Pack 3");
    EXPECT_NE(bytes.find("ALICE-PC"), std::string::npos);

    // With the item checked, the same document without the identifiers.
    chooseCommandFromMenu(cmd::ToggleHidePersonalData);
    fake.devices.files.erase(path);
    chooseCommandFromMenu(cmd::ExportJson);
    ASSERT_EQ(fake.devices.files.count(path), 1u);
    const std::string privateBytes = fake.devices.files[path];
    const auto privateDoc = nlohmann::json::parse(privateBytes, nullptr, false);
    ASSERT_FALSE(privateDoc.is_discarded());
    EXPECT_EQ(privateDoc["personalDataHidden"], true);
    EXPECT_EQ(privateDoc["summary"].size(), 29u);
    for (const char* id : kShownIdentifiers) EXPECT_FALSE(containsIgnoringCase(privateBytes, id)) << id;
}

// File > Save Capture... with Hide Personal Data checked writes what
// /PRIVATE /CAPTURE writes: no identifier in it, and it opens again.
TEST_F(MainWindowPrivacyTest, SaveCaptureWritesThePrivateCaptureWhileHidePersonalDataIsChecked) {
    const std::string path = "C:\\me.json";
    saveDialogAnswers(path);
    chooseCommandFromMenu(cmd::SaveCapture);
    ASSERT_EQ(fake.devices.files.count(path), 1u);
    EXPECT_NE(fake.devices.files[path].find("ALICE-PC"), std::string::npos) << "unchecked: the plain capture";

    chooseCommandFromMenu(cmd::ToggleHidePersonalData);
    fake.devices.files.erase(path);
    // This time through the system's save dialog, confirmed with a click.
    ui::SaveDialog::testAnswer = nullptr;
    form().saveCaptureDialog.fileName = path;
    {
        wintest::FileDialogAnswer answer(true);
        chooseCommandFromMenu(cmd::SaveCapture);
        EXPECT_TRUE(answer.clicked());
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
    ASSERT_EQ(fake.devices.files.count(path), 1u);
    const std::string bytes = fake.devices.files[path];
    for (const char* id : kShownIdentifiers) EXPECT_FALSE(containsIgnoringCase(bytes, id)) << id;
    EXPECT_EQ(bytes.find("001a2b3c4d5e"), std::string::npos) << "the adapter's address in the raw answer";
    const auto replay = capture::OpenCapture(fake.devices, path);
    EXPECT_EQ(replay->platform().system.computerName(), std::optional<std::string>("<computer 1>"));
    const app::ReportOutput text = app::SummaryReport(replay->platform(), app::ReportFormat::Text);
    EXPECT_EQ(text.exitCode, 0) << ::testing::PrintToString(text.errors);
    for (const char* id : kShownIdentifiers) EXPECT_FALSE(containsIgnoringCase(text.bytes, id)) << id;
}

// File > Open Capture... leaves this window on its own machine: the capture
// opens in another instance of the program.
TEST_F(MainWindowPrivacyTest, OpenCaptureStartsAnotherInstanceOnTheChosenFile) {
    watchStartedInstances();
    ui::OpenDialog::testAnswer = [&](ui::OpenDialog& d) {
        openDialogs.push_back(&d);
        d.fileName = "C:\\Mes documents\\cap.json";
        return true;
    };
    chooseCommandFromMenu(cmd::OpenCapture);
    EXPECT_EQ(started, std::vector<std::string>{"/REPLAY \"C:\\Mes documents\\cap.json\""});
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(GetWindowTextLengthA(form().hwnd()), 6) << "still \"Halvix\", this machine's window";
}

// The same through the system's own open dialog, confirmed with a click: the
// file must exist there, and its name reaches the new instance.
TEST_F(MainWindowPrivacyTest, OpenCaptureThroughTheSystemsDialogStartsAnotherInstance) {
    watchStartedInstances();
    char folder[MAX_PATH] = {};
    GetTempPathA(sizeof folder, folder);
    const std::string path = std::string(folder) + "halvix-open-capture.json";
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    ui::OpenDialog::testAnswer = nullptr;
    form().openCaptureDialog.fileName = path;  // as a person who typed it would leave it
    {
        wintest::FileDialogAnswer answer(true);
        chooseCommandFromMenu(cmd::OpenCapture);
        EXPECT_TRUE(answer.clicked());
    }
    DeleteFileA(path.c_str());
    EXPECT_EQ(started, std::vector<std::string>{"/REPLAY \"" + path + "\""});
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// A file dropped on the window (the system's WM_DROPFILES with its HDROP)
// opens in another instance, as File > Open Capture... does.
TEST_F(MainWindowPrivacyTest, AFileDroppedOnTheWindowOpensInAnotherInstance) {
    watchStartedInstances();
    const char path[] = "C:\\mail\\cap.json";
    HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + sizeof path + 1);
    auto* files = static_cast<DROPFILES*>(GlobalLock(memory));
    files->pFiles = sizeof(DROPFILES);
    std::memcpy(reinterpret_cast<char*>(files) + sizeof(DROPFILES), path, sizeof path);
    GlobalUnlock(memory);
    PostMessageA(form().hwnd(), WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
    EXPECT_TRUE(pumpUntil([&] { return !started.empty(); }));
    EXPECT_EQ(started, std::vector<std::string>{"/REPLAY \"C:\\mail\\cap.json\""});
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace halvix::app
