// The launcher's Win32 side under Wine: the shell's automation object called
// by name, the desktop utilities over the real system, and the Hardware
// menu's items chosen under real input with the real utilities behind them.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/launcher.h"
#include "app_fixture.h"
#include "command_watch.h"
#include "common/error.h"
#include "platform/win32/desktop_win32.h"
#include "platform/win32/shell_win32.h"
#include "real_input.h"

namespace halvix::app {
namespace {

using namespace halvix::testing;

TEST(Win32ShellAutomation, ANameTheObjectDoesNotHaveRaisesTheAutomationErrorText) {
    platform::win32::Win32Shell shell;
    try {
        shell.automation("explorer", std::nullopt);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("nknown name"), std::string::npos) << e.what();
    }
}

// "findfiles" reaches FindFiles: whatever the method answers, the name was found.
TEST(Win32ShellAutomation, NamesAreFoundIgnoringCase) {
    platform::win32::Win32Shell shell;
    for (const char* name : {"findfiles", "findcomputer", "FileRun", "MinimizeAll", "TrayProperties"}) {
        try {
            shell.automation(name, std::nullopt);
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()).find("nknown name"), std::string::npos) << name << ": " << e.what();
        }
    }
}

// System > Explorer calls Explore with a folder: the name is found, whatever
// the method answers.
TEST(Win32ShellAutomation, ExploreWithAFolderIsFound) {
    platform::win32::Win32Shell shell;
    try {
        shell.automation("Explore", std::string("C:\\"));
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()).find("nknown name"), std::string::npos) << e.what();
    }
}

// What cannot start comes back with the system's own text; what can, with none.
TEST(Win32ShellStart, AFailedStartGivesTheSystemsText) {
    platform::win32::Win32Shell shell;
    char expected[512] = {};
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, ERROR_FILE_NOT_FOUND, 0,
                   expected, sizeof expected, nullptr);
    std::string notFound(expected);
    while (!notFound.empty() && (notFound.back() == '\n' || notFound.back() == '\r' || notFound.back() == '.' ||
                                 notFound.back() == ' '))
        notFound.pop_back();
    ASSERT_FALSE(notFound.empty());
    EXPECT_EQ(shell.whyNotFound("halvix-no-such-applet.cpl").value_or("started"), notFound);
    EXPECT_EQ(shell.whyNotFound("rundll32.exe"), std::nullopt) << "in the system folder";
    EXPECT_EQ(shell.run("halvix-no-such-program.exe", SW_HIDE).value_or("started"), notFound);
    const auto opened = shell.open({"", "halvix-no-such-program.exe", "", "", SW_HIDE});
    ASSERT_TRUE(opened.has_value());
    EXPECT_FALSE(opened->empty());
}

TEST(Win32Desktop, MuteSpeakersWritesTheBeepSettingAndTheNextClickRestoresIt) {
    BOOL before = FALSE;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETBEEP, 0, &before, 0));
    fakes::FakePlatform fake;
    platform::win32::Win32Desktop desktop;
    platform::Platform p{fake.registry, fake.system,    fake.devices,   fake.display, fake.network, fake.multimedia,
                         fake.shell,    fake.security,  fake.wmi,       fake.processor, fake.locale, desktop};
    Launcher launcher(p, [](const std::string&) {});
    launcher.MuteSpeakers(true);
    BOOL beep = TRUE;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETBEEP, 0, &beep, 0));
    EXPECT_FALSE(beep);
    launcher.MuteSpeakers(false);
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETBEEP, 0, &beep, 0));
    EXPECT_TRUE(beep);
    SystemParametersInfoA(SPI_SETBEEP, before, nullptr, SPIF_UPDATEINIFILE);
}

TEST(Win32Desktop, HideTaskbarHidesTheTrayWindowAndTheEndShowsItAgain) {
    HWND tray = FindWindowA("Shell_TrayWnd", nullptr);
    if (!tray) GTEST_SKIP() << "no task bar window";
    const bool wasVisible = IsWindowVisible(tray);
    fakes::FakePlatform fake;
    platform::win32::Win32Desktop desktop;
    platform::Platform p{fake.registry, fake.system,    fake.devices,   fake.display, fake.network, fake.multimedia,
                         fake.shell,    fake.security,  fake.wmi,       fake.processor, fake.locale, desktop};
    {
        Launcher launcher(p, [](const std::string&) {});
        launcher.HideTaskbar(true);
        EXPECT_FALSE(IsWindowVisible(tray));
        launcher.restoreTaskBar();
        EXPECT_TRUE(IsWindowVisible(tray));
    }
    if (!wasVisible) ShowWindow(tray, SW_HIDE);
}

// Wine has no mixer and no CD drive: the microphone, monitor and door
// commands end quietly.
class LauncherRealDesktopTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        fake.system.versionInfo = {5, 1, 2600, 2, "Service Pack 3"};
        startShown({}, &mixed);
        watch.watch(form());
    }
    platform::win32::Win32Desktop desktop;
    platform::win32::Win32Shell shell;
    platform::Platform mixed{fake.registry, fake.system,   fake.devices, fake.display,   fake.network, fake.multimedia,
                             shell,         fake.security, fake.wmi,     fake.processor, fake.locale,  desktop};
    CommandWatch watch;
};

TEST_F(LauncherRealDesktopTest, HardwareItemsChosenUnderRealInputRunWithoutAnErrorBox) {
    const int hardwareMenu = 6;
    const ui::CommandId items[] = {cmd::MonitorStandby, cmd::MonitorOff, cmd::OpenCdDoor, cmd::CloseCdDoor,
                                   cmd::ToggleSystemBeep,   cmd::ToggleSystemBeep,     cmd::ToggleMicrophoneMute};
    const int positions[] = {0, 1, 2, 3, 4, 4, 5};
    BOOL beep = FALSE;
    SystemParametersInfoA(SPI_GETBEEP, 0, &beep, 0);
    for (std::size_t i = 0; i < std::size(items); ++i) {
        watch.clear();
        bringToFront(form().hwnd());
        chooseMenuItem(hardwareMenu, positions[i]);
        ASSERT_TRUE(pumpUntil([&] { return !watch.ran.empty(); })) << "item " << positions[i];
        EXPECT_EQ(watch.ran.front(), items[i]);
        pumpFor(50);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(messages.empty()) << "no mixer: no message";
    EXPECT_TRUE(form().findAs<ui::MenuItem>("MuteMicrophone1")->checked());
    EXPECT_FALSE(form().findAs<ui::MenuItem>("MuteSpeakers1")->checked()) << "clicked twice";
    SystemParametersInfoA(SPI_SETBEEP, beep, nullptr, SPIF_UPDATEINIFILE);
}

// A mixer that refuses the microphone's mute is a failure: it is shown in the
// error box, as every other failure, not in a plain message box.
class LauncherMixerTest : public AppFixture {};

TEST_F(LauncherMixerTest, AMuteTheMixerRefusesIsShownInTheErrorBox) {
    const int hardwareMenu = 6, muteMicrophone = 5;
    const struct {
        std::uint32_t controlResult, setResult;
        const char* error;
    } cases[] = {{1025, 0, kGetLineInfoError}, {0, 11, kSetControlDetailsError}};
    fake.multimedia.mixers = 1;
    startShown();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        errors.clear();
        fake.desktop.controlResult = c.controlResult;
        fake.desktop.setResult = c.setResult;
        bringToFront(form().hwnd());
        chooseMenuItem(hardwareMenu, muteMicrophone);
        ASSERT_TRUE(pumpUntil([&] { return !errors.empty(); }));
        EXPECT_EQ(errors, std::vector<std::string>{c.error});
        EXPECT_TRUE(messages.empty()) << messages.front();
    }
}

// Wine's shell object knows these methods but implements none of them: each
// click shows the automation error's text in the error box, and the program goes on.
TEST_F(LauncherRealDesktopTest, SystemMenuAutomationItemsShowTheAutomationErrorInTheErrorBox) {
    const int systemMenu = 3;
    for (int position : {0, 2, 3, 4, 5}) {
        watch.clear();
        errors.clear();
        bringToFront(form().hwnd());
        chooseMenuItem(systemMenu, position);
        ASSERT_TRUE(pumpUntil([&] { return !watch.ran.empty(); })) << "item " << position;
        ASSERT_TRUE(pumpUntil([&] { return !errors.empty(); })) << "item " << position;
        EXPECT_FALSE(errors.front().empty());
    }
}

BOOL CALLBACK addOtherProcessesWindow(HWND w, LPARAM list) {
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (pid != GetCurrentProcessId() && IsWindowVisible(w)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(w);
    return TRUE;
}

// Every visible top-level window of another process.
std::vector<HWND> otherProcessesWindows() {
    std::vector<HWND> found;
    EnumWindows(addOtherProcessesWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Wine's shell answers Explore with "not implemented": System > Explorer chosen
// with real input opens the explorer window all the same, and no box.
TEST_F(LauncherRealDesktopTest, ExplorerOpensAnExplorerWindowAndNoBox) {
    const std::vector<HWND> before = otherProcessesWindows();
    bringToFront(form().hwnd());
    chooseMenuItem(3, 1);
    ASSERT_TRUE(pumpUntil([&] { return !watch.ran.empty(); }));
    EXPECT_EQ(watch.ran.front(), cmd::OpenExplorer);
    HWND explorer = nullptr;
    pumpUntil(
        [&] {
            for (HWND w : otherProcessesWindows())
                if (std::find(before.begin(), before.end(), w) == before.end()) explorer = w;
            return explorer != nullptr;
        },
        15000);
    pumpFor(100);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_NE(explorer, nullptr) << "no explorer window";
    char name[128] = {};
    GetClassNameA(explorer, name, sizeof name);
    // Ended by its own window, then by its own process if it stays.
    DWORD pid = 0, desktopPid = 0;
    GetWindowThreadProcessId(explorer, &pid);
    GetWindowThreadProcessId(GetDesktopWindow(), &desktopPid);
    PostMessageA(explorer, WM_CLOSE, 0, 0);
    if (!pumpUntil([&] { return !IsWindow(explorer) || !IsWindowVisible(explorer); }, 5000) && pid != desktopPid) {
        if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid)) {
            TerminateProcess(process, 0);
            WaitForSingleObject(process, 5000);
            CloseHandle(process);
        }
    }
    EXPECT_FALSE(IsWindow(explorer) && IsWindowVisible(explorer)) << name << " still open";
}

// Programs > Scandisk where the system has none (Wine): the program's error box
// names it and gives the system's reason; no plain message box.
TEST_F(LauncherRealDesktopTest, ScandiskWithoutTheProgramShowsTheErrorBoxNamingIt) {
    bringToFront(form().hwnd());
    chooseMenuItem(5, 1);
    ASSERT_TRUE(pumpUntil([&] { return !watch.ran.empty(); }));
    ASSERT_TRUE(pumpUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors.front().rfind("scandskw.exe: ", 0), 0u) << errors.front();
    EXPECT_GT(errors.front().size(), std::string("scandskw.exe: ").size()) << "the system's reason";
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// Control Panel > Joystick on a system without its applet: the error box, not
// silence from rundll32, which is then not started at all.
class LauncherFakeShellTest : public AppFixture {};

TEST_F(LauncherFakeShellTest, AnAppletThatIsNotThereShowsTheErrorBoxNamingIt) {
    fake.shell.failures["Joy.cpl"] = "The system cannot find the file specified";
    startShown();
    bringToFront(form().hwnd());
    chooseMenuItem(4, 6);
    ASSERT_TRUE(pumpUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors, std::vector<std::string>{"Joy.cpl: The system cannot find the file specified"});
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_TRUE(fake.shell.ran.empty());
}

}  // namespace
}  // namespace halvix::app
