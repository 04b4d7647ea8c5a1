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
#include "app_fixture.h"
#include "capture/capture_file.h"
#include "command_watch.h"
#include "real_input.h"
#include "ui/gdi_surface.h"
#include "summary/summary_formats.h"
#include "summary/summary_rows.h"
#include "summary/summary_sheet.h"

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
        closer = std::make_unique<ModalCloser>(std::vector<ui::Form*>{&windows->AboutBox(), &windows->frmMeters()},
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
            form().ransparentBackground1Click();
        if (form().findAs<ui::MenuItem>("HidePersonalData1")->checked()) form().HidePersonalData1Click();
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
        return {&w.AboutBox(), &w.QuickReport4(), &w.frmPersonal(), &w.frmMemory(), &w.frmCPU(), &w.frmDisplay(), &w.frmDisk(),
                &w.frmDevices(), &w.frmUnistall(), &w.frmSound(), &w.frmStartup(), &w.frmHelp(), &w.frmMeters()};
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
        case cmd::ShowPersonalInfo: shows(w.frmPersonal()); break;
        case cmd::ShowMemory: shows(w.frmMemory()); break;
        case cmd::ShowDisplay: shows(w.frmDisplay()); break;
        case cmd::ShowDisks: shows(w.frmDisk()); break;
        case cmd::ShowApplications: shows(w.frmUnistall()); break;
        case cmd::ShowCpu:
            shows(w.frmCPU());
            EXPECT_TRUE(w.frmCPU().Timer1->enabled());
            break;
        case cmd::ShowSound: shows(w.frmSound()); break;
        case cmd::ShowStartupPrograms: shows(w.frmStartup()); break;
        case cmd::ShowDevices: shows(w.frmDevices()); break;
        case cmd::ShowHelp: shows(w.frmHelp()); break;
        case cmd::ShowMeters:
            shows(w.frmMeters());
            EXPECT_TRUE(w.frmMeters().Timer1->enabled());
            break;
        case cmd::ShowMetersModal:
            EXPECT_EQ(closer->seen, std::vector<std::string>{"TfrmMeters"}) << "shown modally";
            EXPECT_TRUE(w.frmMeters().Timer1->enabled());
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
            EXPECT_EQ(form().findAs<ui::MenuItem>("Save1")->text(), "Enregister");
            EXPECT_EQ(form().findAs<ui::ToolButton>("ToolButton1")->text(), "Syst\xe9me");
            break;
        case cmd::PrintReport:
            shows(w.QuickReport4());
            ASSERT_TRUE(w.QuickReport4().shown().has_value());
            EXPECT_EQ(w.QuickReport4().shown()->find("QRInfo1")->caption, "Windows XP5.1 (Build 2600) Service Pack 3")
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
        case cmd::Scandisk: EXPECT_EQ(launchesRecorded(), std::vector<std::string>{}) << "no action"; break;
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
        MainWindowInputTest::SetUp();
    }
    void TearDown() override {
        if (savedStart_) TForm1::startInstance = savedStart_;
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
        savedStart_ = TForm1::startInstance;
        TForm1::startInstance = [this](const std::string& arguments) {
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
        return ui::clipboardText(form().hwnd());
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
    EXPECT_EQ(plain, summary::ClipboardText(summary::readRows(form().sheet())));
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
std::vector<std::string> shownCells(TForm1& form) {
    std::vector<std::string> cells;
    for (int row = 1; row <= summary::kRowCount; ++row) {
        HWND edit = form.findAs<ui::Control>(summary::valueComponentName(row))->hwnd();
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
    const std::vector<summary::RowText> gathered = summary::readRows(form().sheet());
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
    const std::vector<summary::RowText> kept = summary::readRows(form().sheet());
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].value, gathered[i].value) << "row " << i + 1;

    watch.clear();
    chooseCommandFromMenu(cmd::ToggleHidePersonalData);
    EXPECT_FALSE(form().findAs<ui::MenuItem>("HidePersonalData1")->checked());
    EXPECT_EQ(shownCells(form()), plain);
    EXPECT_FALSE(watch.saw(cmd::Refresh)) << "shown again without a new gathering";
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
    chooseCommandFromMenu(cmd::SaveCapture);
    EXPECT_EQ(errors, std::vector<std::string>{});
    ASSERT_EQ(fake.devices.files.count(path), 1u);
    const std::string bytes = fake.devices.files[path];
    for (const char* id : kShownIdentifiers) EXPECT_FALSE(containsIgnoringCase(bytes, id)) << id;
    EXPECT_EQ(bytes.find("001a2b3c4d5e"), std::string::npos) << "the adapter's address in the raw answer";
    const auto replay = capture::OpenCapture(fake.devices, path);
    EXPECT_EQ(replay->platform().system.computerName(), std::optional<std::string>("<computer 1>"));
    const capture::ReportOutput text = capture::SummaryReport(replay->platform(), capture::ReportFormat::Text);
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
