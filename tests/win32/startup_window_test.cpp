// The startup programs window opened by the main window's tool button and
// driven by real input; and the model over the real system, whose Startup
// folder in the Wine prefix holds a file and a subfolder for the test.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "list_window_helpers.h"
#include "platform/win32/win32_platform.h"
#include "real_input.h"
#include "software/window/startup_window.h"

namespace halvix::software {
namespace {

using namespace halvix::testing;

class StartupWindowTest : public app::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        fake.registry.loadFixture("run_keys");  // as the model's own tests read it
        fake.shell.shellFolders[platform::ShellFolder::Startup] = "C:\\Startup";
        fake.system.folders["C:\\Startup\\*.*"] = {".", "..", "mail.lnk"};
        startShown();
        wintest::clickToolButton(form(), "ToolButton3");
        ASSERT_TRUE(pumpUntil([&] { return startup().visible() && startup().model().table().rowCount() > 0; }));
        startup().commandObserver = [this](ui::CommandId c) { ran.push_back(c); };
    }
    StartupWindow& startup() { return windows->startupWindow(); }
    HWND list() { return wintest::listOf(startup()); }
    bool waitFor(ui::CommandId c) {
        return pumpUntil([&] { return std::find(ran.begin(), ran.end(), c) != ran.end(); });
    }
    void settle() {
        pumpFor(30);
        if (!startup().visible()) startup().show();
        bringToFront(startup().hwnd());
        ran.clear();
    }
    std::vector<ui::CommandId> ran;
};

TEST_F(StartupWindowTest, ShowsEverySourceInOrderAfterTheMainWindowOpensIt) {
    const auto rows = wintest::controlRows(list());
    EXPECT_EQ(rows, (std::vector<std::string>{"Registry (HKLM) - Run||C:\\default.exe",
                                              "Registry (HKLM) - Run|Tray|C:\\tray.exe /s",
                                              "Registry (HKLM) - Run|Shared|C:\\shared.exe",
                                              "Registry (HKLM) - Run Once|Setup|C:\\setup.exe",
                                              "Registry (HKLM) - Run OnceEx|Title|Finishing",
                                              "Registry (HKCU) - Run|Shared|C:\\shared.exe",
                                              "Registry (HKCU) - Run Once|Once|%TEMP%\\once.exe",
                                              "Registry (HKCU) - Run Once Ex|Ex|ex.exe",
                                              "Current User - Startup folder|mail.lnk|C:\\Startup\\mail.lnk"}));
    EXPECT_EQ(rows, wintest::modelRows(startup().model().table()));
    EXPECT_EQ(startup().statusText("StatusBar1", 0), "Count: 9");
    EXPECT_TRUE(errors.empty()) << errors.front();  // the Flags number ends nothing
}

TEST_F(StartupWindowTest, RefreshFromTheMenuReadsTheSourcesAgain) {
    settle();
    fake.system.folders["C:\\Startup\\*.*"].push_back("Tools");
    chooseMenuItem(1, 0);
    ASSERT_TRUE(waitFor(detail_cmd::Refresh));
    EXPECT_EQ(wintest::controlRows(list()).size(), 10u);
    EXPECT_EQ(startup().statusText("StatusBar1", 0), "Count: 10");
}

TEST_F(StartupWindowTest, ExitByMenuAndF12ClosesTheWindow) {
    settle();
    chooseMenuItem(0, 0);
    ASSERT_TRUE(waitFor(detail_cmd::Close));
    EXPECT_TRUE(pumpUntil([&] { return !startup().visible(); }));
    settle();
    typeKey(VK_F12);
    ASSERT_TRUE(waitFor(detail_cmd::Close));
    EXPECT_TRUE(pumpUntil([&] { return !startup().visible(); }));
    EXPECT_TRUE(form().visible()) << "only the startup window closes";
}

// The real system: the user's Startup folder as the shell names it, with a
// hidden file, a shortcut-like file and a subfolder made for the test.
TEST(StartupWin32, TheUsersStartupFolderListsItsFilesAndSubfolders) {
    char folder[MAX_PATH] = {};
    ASSERT_TRUE(SHGetSpecialFolderPathA(nullptr, folder, CSIDL_STARTUP, TRUE));
    const std::string dir = folder;
    const std::string file = dir + "\\halvix-test.lnk";
    const std::string hidden = dir + "\\halvix-desktop.ini";
    const std::string sub = dir + "\\halvix-subfolder";
    CloseHandle(CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    CloseHandle(CreateFileA(hidden.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr));
    CreateDirectoryA(sub.c_str(), nullptr);

    platform::win32::Win32Platform system;
    StartupPrograms startup(system.platform);
    EXPECT_EQ(startup.userStartupFolder(), dir);
    startup.Refresh();
    std::vector<std::string> mine;
    for (const TableRow& r : startup.table().rows())
        if (r.caption == "Current User - Startup folder") mine.push_back(r.cell(1) + "|" + r.cell(2));
    std::sort(mine.begin(), mine.end());
    EXPECT_EQ(mine, (std::vector<std::string>{"halvix-desktop.ini|" + hidden, "halvix-subfolder|" + sub,
                                              "halvix-test.lnk|" + file}));

    DeleteFileA(file.c_str());
    SetFileAttributesA(hidden.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(hidden.c_str());
    RemoveDirectoryA(sub.c_str());
}

}  // namespace
}  // namespace halvix::software
