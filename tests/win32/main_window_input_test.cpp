// The main window driven as a person drives it: every menu item, tool-bar
// button, drop-down arrow and short-cut through real clicks and key presses,
// each checked to reach its command and, where a command has a visible
// effect, to have that effect.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "common/config.h"
#include "real_input.h"
#include "summary/summary_formats.h"

namespace halvix::app {
namespace {

using namespace halvix::testing;

// Hides whichever modal window is up, so that a modal command returns. A modal
// loop disables the main window; the meters shown without waiting leave it enabled.
std::vector<ui::Form*> modalForms;
std::vector<std::string> modalsSeen;
HWND mainWindow = nullptr;
void CALLBACK closeModals(HWND, UINT, UINT_PTR, DWORD) {
    if (!mainWindow || IsWindowEnabled(mainWindow)) return;
    for (ui::Form* f : modalForms)
        if (f->visible()) {
            modalsSeen.push_back(f->className());
            f->hide();
        }
}

// What each launcher item starts, as the recording shell writes it down:
// "automation <method>", "run <command line>", "open <verb>|<file>|<parameters>|<directory>".
// The fixture's Windows folder is C:\WINDOWS, its system folder C:\WINDOWS\system32.
const std::map<ui::CommandId, std::string> kLaunches = {
    {cmd::Run1, "automation FileRun"},
    {cmd::Explorer1, "automation explorer"},
    {cmd::FindFiles1, "automation findfiles"},
    {cmd::FindComputer1, "automation findcomputer"},
    {cmd::MinimizeAll1, "automation MinimizeAll"},
    {cmd::rayProperties1, "automation TrayProperties"},
    {cmd::ShutdownWindows1, "automation ShutdownWindows"},
    {cmd::askManager1, "open open|taskmgr||"},
    {cmd::VolumeControl1, "open open|sndvol32.exe||C:\\WINDOWS"},
    {cmd::GroupPolicy1, "open open|gpedit.msc||"},
    {cmd::Accessibility1, "run rundll32.exe shell32.dll, Control_RunDLL Access.cpl"},
    {cmd::AddRemovePrograms1, "run rundll32.exe shell32.dll, Control_RunDLL Appwiz.cpl"},
    {cmd::Display1, "run rundll32.exe shell32.dll, Control_RunDLL Desk.cpl"},
    {cmd::Desktop1, "run rundll32.exe shell32.dll, Control_RunDLL Desk.cpl"},
    {cmd::Internet1, "run rundll32.exe shell32.dll, Control_RunDLL Inetcpl.cpl"},
    {cmd::Regional1, "run rundll32.exe shell32.dll, Control_RunDLL Intl.cpl"},
    {cmd::Joystick1, "run rundll32.exe shell32.dll, Control_RunDLL Joy.cpl"},
    {cmd::Mouse1, "run rundll32.exe shell32.dll, Control_RunDLL Main.cpl"},
    {cmd::Multimedia1, "run rundll32.exe shell32.dll, Control_RunDLL Mmsys.cpl"},
    {cmd::Modems1, "run rundll32.exe shell32.dll, Control_RunDLL Modem.cpl"},
    {cmd::Network1, "run rundll32.exe shell32.dll, Control_RunDLL Netcpl.cpl"},
    {cmd::ODBC1, "run rundll32.exe shell32.dll, Control_RunDLL Odbccp32.cpl"},
    {cmd::Password1, "run rundll32.exe shell32.dll, Control_RunDLL Password.cpl"},
    {cmd::Printers1, "run C:\\WINDOWS\\CONTROL.EXE PRINTERS"},
    {cmd::System2, "run rundll32.exe shell32.dll, Control_RunDLL Sysdm.cpl"},
    {cmd::heme1, "run rundll32.exe shell32.dll, Control_RunDLL Themes.cpl"},
    {cmd::imeDate1, "run rundll32.exe shell32.dll, Control_RunDLL Timedate.cpl"},
    {cmd::Workgroup1, "run rundll32.exe shell32.dll, Control_RunDLL Wgpocpl.cpl"},
    {cmd::SystemFileChecker1, "open |C:\\WINDOWS\\system32\\sfc.exe|/scannow|"},
    {cmd::Defrag1, "open |dfrg.msc||"},
    {cmd::SysEdit1, "open |C:\\WINDOWS\\system32\\sysedit.exe||"},
    {cmd::FileSignatureVerification1, "open |C:\\WINDOWS\\system32\\sigverif.exe||"},
    {cmd::DeviceManager1, "open |devmgmt.msc||"},
    {cmd::Dxdiag1, "open open|dxdiag||"},
    {cmd::OnScreenKeyboard1, "open open|osk.exe||"},
    {cmd::LoadCD1, "mci \"Set cdaudio door closed wait\""},
};

class MainWindowInputTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        fake.system.versionInfo = {5, 1, 2600, 2, "Service Pack 3"};
        start();
        form().show();
        bringToFront(form().hwnd());
        form().commandObserver = [this](ui::CommandId c) { ran.push_back(c); };
        ui::SaveDialog::testAnswer = [this](ui::SaveDialog& d) {
            dialogs.push_back(&d);
            return false;  // cancelled
        };
        modalForms = {&windows->AboutBox(), &windows->frmMeters()};
        mainWindow = form().hwnd();
        modalsSeen.clear();
        closer = SetTimer(nullptr, 0, 100, closeModals);
    }
    void TearDown() override {
        KillTimer(nullptr, closer);
        modalForms.clear();
        mainWindow = nullptr;
        AppFixture::TearDown();
    }

    // Back to the state every row starts from.
    void settle() {
        ui::Application::instance().processMessages();
        for (ui::Form* f : detailForms()) f->hide();
        if (auto* item = form().findAs<ui::MenuItem>("ransparentBackground1"); item->checked())
            form().ransparentBackground1Click();
        SendMessageA(box()->hwnd(), WM_VSCROLL, SB_TOP, 0);
        form().sheet().setValue(1, "");
        ran.clear();
        dialogs.clear();
        messages.clear();
        modalsSeen.clear();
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
    bool waitFor(ui::CommandId c) {
        return pumpUntil([&] { return std::find(ran.begin(), ran.end(), c) != ran.end(); });
    }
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

    std::vector<ui::CommandId> ran;
    std::vector<ui::SaveDialog*> dialogs;
    UINT_PTR closer = 0;
};

void MainWindowInputTest::checkEffect(ui::CommandId c, const std::string& route) {
    SCOPED_TRACE(route);
    auto& w = *windows;
    auto shows = [&](ui::Form& f) { EXPECT_TRUE(pumpUntil([&] { return f.visible(); })) << f.className(); };
    switch (c) {
        case cmd::Refresh1:
        case cmd::ToolButton1:
            EXPECT_EQ(form().sheet().value(1), "Windows XP5.1 (Build 2600) Service Pack 3");
            break;
        case cmd::PersonalInfo1:
        case cmd::ToolButton6: shows(w.frmPersonal()); break;
        case cmd::MemoryInfo1:
        case cmd::ToolButton7: shows(w.frmMemory()); break;
        case cmd::DisplayInfo1:
        case cmd::ToolButton8: shows(w.frmDisplay()); break;
        case cmd::DiskInfo1:
        case cmd::ToolButton9: shows(w.frmDisk()); break;
        case cmd::Uninstallers1:
        case cmd::ToolButton13: shows(w.frmUnistall()); break;
        case cmd::CPUInfo1:
        case cmd::ToolButton2:
            shows(w.frmCPU());
            EXPECT_TRUE(w.frmCPU().Timer1->enabled());
            break;
        case cmd::Sound1:
        case cmd::ToolButton4: shows(w.frmSound()); break;
        case cmd::Startup1:
        case cmd::ToolButton3: shows(w.frmStartup()); break;
        case cmd::ToolButton12: shows(w.frmDevices()); break;
        case cmd::UsingHalvix1: shows(w.frmHelp()); break;
        case cmd::CPUmeter1:
            shows(w.frmMeters());
            EXPECT_TRUE(w.frmMeters().Timer1->enabled());
            break;
        case cmd::SystemResourceMeters1:
            EXPECT_EQ(modalsSeen, std::vector<std::string>{"TfrmMeters"}) << "shown modally";
            EXPECT_TRUE(w.frmMeters().Timer1->enabled());
            break;
        case cmd::About1: EXPECT_EQ(modalsSeen, std::vector<std::string>{"TAboutBox"}); break;
        case cmd::ransparentBackground1:
            EXPECT_TRUE(GetWindowLongPtrA(form().hwnd(), GWL_EXSTYLE) & WS_EX_LAYERED);
            break;
        case cmd::ScrollDown1: EXPECT_GT(box()->position(), 0); break;
        case cmd::Save1:
        case cmd::Save2:
            ASSERT_EQ(dialogs.size(), 1u);
            EXPECT_EQ(dialogs[0], &form().SaveDialog1);
            break;
        case cmd::ExporttoHTML1:
        case cmd::ExporttoHTML2:
            ASSERT_EQ(dialogs.size(), 1u);
            EXPECT_EQ(dialogs[0], &form().SaveDialog2);
            EXPECT_FALSE(form().sheet().value(1).empty()) << "refreshed before the dialog";
            break;
        case cmd::CopytoClipboard1:
        case cmd::InfotoClipboard1:
            EXPECT_EQ(messages, std::vector<std::string>{summary::kCopiedToClipboardMessage});
            break;
        case cmd::Halvixwebpage1:
            ASSERT_EQ(fake.shell.opened.size(), 1u);
            EXPECT_EQ(fake.shell.opened[0].file, config::kProductPageUrl);
            break;
        case cmd::Label3:
            ASSERT_EQ(fake.shell.opened.size(), 1u);
            EXPECT_EQ(fake.shell.opened[0].file, config::kHomePageUrl);
            break;
        case cmd::English1:
            EXPECT_EQ(form().findAs<ui::MenuItem>("Save1")->text(), "Save");
            EXPECT_EQ(form().findAs<ui::ToolButton>("ToolButton1")->text(), "System");
            break;
        case cmd::French1:
            EXPECT_EQ(form().findAs<ui::MenuItem>("Save1")->text(), "Enregister");
            EXPECT_EQ(form().findAs<ui::ToolButton>("ToolButton1")->text(), "Syst\xe9me");
            break;
        case cmd::Print1:
        case cmd::Print2:
            shows(w.QuickReport4());
            ASSERT_TRUE(w.QuickReport4().shown().has_value());
            EXPECT_EQ(w.QuickReport4().shown()->find("QRInfo1")->caption, "Windows XP5.1 (Build 2600) Service Pack 3")
                << "refreshed first";
            break;
        case cmd::QuickPrint1:
            // No printer here: the bars are back all the same.
            EXPECT_TRUE(IsWindowVisible(form().findAs<ui::Control>("ScrollBox1")->hwnd()));
            EXPECT_TRUE(IsWindowVisible(form().findAs<ui::Control>("StatusBar1")->hwnd()));
            break;
        case cmd::StandbyMonitor1:
        case cmd::SwitchOffMonitor1: {
            char expected[64];
            std::snprintf(expected, sizeof expected, "monitorPower %llx %d",
                          static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(form().hwnd())),
                          c == cmd::StandbyMonitor1 ? 1 : 2);
            EXPECT_EQ(fake.desktop.calls, std::vector<std::string>{expected});
            break;
        }
        case cmd::EjectCD1:
            ASSERT_EQ(fake.desktop.calls.size(), 1u);
            EXPECT_EQ(fake.desktop.calls[0].rfind("mci \"Set cdaudio door open wait\"", 0), 0u);
            break;
        case cmd::HideTaskbar1:
            EXPECT_TRUE(form().findAs<ui::MenuItem>("HideTaskbar1")->checked());
            EXPECT_EQ(fake.desktop.calls, std::vector<std::string>{"showTaskBar hide"});
            break;
        case cmd::MuteSpeakers1:
            EXPECT_TRUE(form().findAs<ui::MenuItem>("MuteSpeakers1")->checked());
            EXPECT_EQ(fake.desktop.calls, std::vector<std::string>{"setBeep 0"});
            break;
        case cmd::MuteMicrophone1:
            EXPECT_TRUE(form().findAs<ui::MenuItem>("MuteMicrophone1")->checked());
            ASSERT_FALSE(fake.desktop.calls.empty());
            EXPECT_EQ(fake.desktop.calls.back(), "mixerClose 4d1");
            break;
        case cmd::ScrollUp1: break;  // its row scrolls first and checks the position itself
        case cmd::Scandisk1: EXPECT_EQ(launchesRecorded(), std::vector<std::string>{}) << "no action"; break;
        default: {
            // The launcher's items: each its own call, with its own arguments.
            const auto expected = kLaunches.find(c);
            ASSERT_NE(expected, kLaunches.end()) << "no expectation for command " << c;
            EXPECT_EQ(launchesRecorded(), std::vector<std::string>{expected->second});
            if (c == cmd::VolumeControl1 && !fake.shell.opened.empty()) {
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
            if (id == cmd::Exit1) {
                ++item;
                continue;  // ends the program: its own test
            }
            settle();
            chooseMenuItem(m, item++);
            ASSERT_TRUE(waitFor(id)) << "menu " << m << " item \"" << caption << "\" did not run";
            EXPECT_EQ(ran.front(), id) << caption;
            checkEffect(id, std::string("menu item ") + caption);
            ++checked;
        }
    }
    EXPECT_GT(checked, 60);
}

TEST_F(MainWindowInputTest, EveryToolBarButtonClickedRunsItsCommand) {
    const char* buttons[] = {"ToolButton1", "ToolButton6", "ToolButton7", "ToolButton8", "ToolButton9",
                             "ToolButton2", "ToolButton12", "ToolButton13", "ToolButton3", "ToolButton4"};
    for (const char* name : buttons) {
        settle();
        const auto id = form().findAs<ui::ToolButton>(name)->command();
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
        {"ToolButton1", 0, cmd::Save2},         {"ToolButton1", 1, cmd::InfotoClipboard1},
        {"ToolButton1", 2, cmd::Print2},        {"ToolButton1", 3, cmd::ExporttoHTML2},
        {"ToolButton2", 0, cmd::CPUmeter1},
    };
    for (const Row& r : rows) {
        settle();
        chooseDropDownItem(r.button, r.item);
        ASSERT_TRUE(waitFor(r.command)) << r.button << " item " << r.item;
        EXPECT_EQ(ran.front(), r.command) << "the arrow opens the menu without running the button";
        checkEffect(r.command, std::string(r.button) + " drop-down");
    }
}

TEST_F(MainWindowInputTest, EveryShortCutRunsItsMenuItem) {
    HACCEL table = form().accelerators();
    const int n = CopyAcceleratorTableA(table, nullptr, 0);
    std::vector<ACCEL> keys(static_cast<std::size_t>(n));
    CopyAcceleratorTableA(table, keys.data(), n);
    std::map<std::string, ui::CommandId> expected = {
        {"F2", cmd::Save1},          {"Ctrl+P", cmd::Print1},     {"F12", cmd::Exit1},
        {"Ctrl+C", cmd::CopytoClipboard1}, {"F5", cmd::Refresh1},  {"F6", cmd::PersonalInfo1},
        {"F7", cmd::MemoryInfo1},    {"F8", cmd::DisplayInfo1},   {"F9", cmd::DiskInfo1},
        {"F10", cmd::Uninstallers1}, {"F11", cmd::CPUInfo1},      {"Ctrl+T", cmd::ransparentBackground1},
        {"Ctrl+D", cmd::ScrollDown1}, {"Ctrl+U", cmd::ScrollUp1},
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
        if (a.cmd == cmd::Exit1) continue;  // its own test
        settle();
        if (a.cmd == cmd::ScrollUp1) SendMessageA(box()->hwnd(), WM_VSCROLL, SB_PAGEDOWN, 0);
        if (ctrl)
            pressChord({VK_CONTROL, a.key});
        else
            typeKey(a.key);
        ASSERT_TRUE(waitFor(a.cmd)) << name << " did not run";
        checkEffect(a.cmd, name);
        if (a.cmd == cmd::ScrollUp1) {
            EXPECT_EQ(box()->position(), 0);
        }
    }
}

TEST_F(MainWindowInputTest, TheLinkBelowTheSheetOpensTheHomePage) {
    settle();
    SendMessageA(box()->hwnd(), WM_VSCROLL, SB_BOTTOM, 0);
    auto* link = form().findAs<ui::Control>("Label3");
    clickAt(centreOf(link->hwnd()));
    ASSERT_TRUE(waitFor(cmd::Label3));
    checkEffect(cmd::Label3, "link label");
}

// Exit ends the program by each of its three routes.
TEST_F(MainWindowInputTest, ExitByMenuButtonAndF12EndsTheProgram) {
    const std::function<void()> routes[] = {
        [] { chooseMenuItem(0, 4); },
        [this] { clickButton("Toolbutton14"); },
        [] { typeKey(VK_F12); },
    };
    for (const auto& route : routes) {
        settle();
        route();
        EXPECT_TRUE(pumpUntil([] { return ui::Application::instance().terminated(); }));
        // Ready for the next route: forget the end request.
        ui::Application::instance().reset();
        AppFixture::SetUp();
        ui::Application::instance().setMainForm(&form());
        form().commandObserver = [this](ui::CommandId c) { ran.push_back(c); };
    }
}

}  // namespace
}  // namespace halvix::app
