// The launcher's Win32 side under Wine: the shell's automation object called
// by name, the desktop utilities over the real system, and the Hardware
// menu's items chosen under real input with the real utilities behind them.
#include <gtest/gtest.h>

#include <windows.h>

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
    for (int position : {0, 1, 2, 3, 4, 5}) {
        watch.clear();
        errors.clear();
        bringToFront(form().hwnd());
        chooseMenuItem(systemMenu, position);
        ASSERT_TRUE(pumpUntil([&] { return !watch.ran.empty(); })) << "item " << position;
        ASSERT_TRUE(pumpUntil([&] { return !errors.empty(); })) << "item " << position;
        EXPECT_FALSE(errors.front().empty());
    }
}

}  // namespace
}  // namespace halvix::app
