// The program's windows over a capture: the titles say what is shown, and
// the rows, gathered by a person's F5, are the captured machine's.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "app/capture_run.h"
#include "app_fixture.h"
#include "capture/capture_file.h"
#include "command_watch.h"
#include "list_window_helpers.h"
#include "real_input.h"
#include "software/window_commands.h"
#include "ui/menus.h"
#include "ui/tool_bar.h"

namespace halvix::app {
namespace {

using namespace halvix::testing;

std::string titleOf(HWND window) {
    char text[256] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

class CaptureWindowTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The captured machine, recorded once; the program then runs over its capture only.
        captured.system.versionInfo = {5, 1, 2600, 2, "Service Pack 3"};
        captured.system.computer = "KIOSK-7";
        captured.registry.loadFixture("uninstall");
        ASSERT_EQ(app::RunCapture(captured.platform, "cap.json", capture::Codec(1252)).exitCode, 0);
        fake.devices.files["cap.json"] = captured.devices.files.at("cap.json");
        replay = capture::OpenCapture(fake.devices, "cap.json");
        commandLine = std::make_unique<CommandLine>(std::vector<std::string>{"/REPLAY", "cap.json"});
        windows = std::make_unique<AppWindows>(replay->platform(), *commandLine, true);
        windows->createMainWindow();
        form().show();
        bringToFront(form().hwnd());
        watch.watch(form());
    }
    void TearDown() override {
        windows.reset();
        replay.reset();
        AppFixture::TearDown();
    }
    fakes::FakePlatform captured;
    std::unique_ptr<capture::ReplayingPlatform> replay;
    CommandWatch watch;
};

TEST_F(CaptureWindowTest, TheTitlesNameTheCaptureAndF5ShowsTheCapturedMachine) {
    EXPECT_EQ(titleOf(form().hwnd()), "Halvix - capture of KIOSK-7");
    ASSERT_TRUE(pumpUntil([&] { return IsWindowVisible(form().hwnd()) != FALSE; }));
    pumpFor(300);
    typeKey(VK_F5);
    ASSERT_TRUE(watch.waitFor(cmd::Refresh));
    EXPECT_EQ(form().sheet().value(1), "Windows XP5.1 (Build 2600) Service Pack 3");
    EXPECT_EQ(errors, std::vector<std::string>{});
    typeKey(VK_F7);
    ASSERT_TRUE(watch.waitFor(cmd::ShowMemory));
    auto& memory = windows->memoryWindow();
    EXPECT_EQ(titleOf(memory.hwnd()), memory.caption() + " (capture)");
}

// Read only: the launcher's items and the desktop toggles are greyed, and the
// command a short-cut would send does nothing; what only shows stays.
TEST_F(CaptureWindowTest, WhatWouldActOnTheMachineIsGreyedAndDoesNothing) {
    for (const MainCommand& row : MainCommands()) {
        auto* item = form().findAs<ui::MenuItem>(row.info.components[0]);
        if (!item) continue;
        EXPECT_EQ(item->enabled(), !ActsOnTheMachine(row)) << row.info.components[0];
    }
    EXPECT_FALSE(form().findAs<ui::MenuItem>("MuteMicrophone1")->enabled());
    EXPECT_TRUE(form().findAs<ui::MenuItem>("SaveCapture1")->enabled());
    PostMessageA(form().hwnd(), WM_COMMAND, cmd::ToggleSystemBeep, 0);
    pumpFor(300);
    EXPECT_FALSE(form().findAs<ui::MenuItem>("MuteSpeakers1")->checked()) << "the toggle ran";
    PostMessageA(form().hwnd(), WM_COMMAND, cmd::ShowMemory, 0);
    EXPECT_TRUE(pumpUntil([&] { return windows->memoryWindow().visible(); })) << "showing still works";
}

// The applications window over a capture: its list is the captured one, and
// Delete Entry and Uninstall are greyed; a click on the greyed button asks nothing.
TEST_F(CaptureWindowTest, DeleteEntryIsGreyedInTheApplicationsWindowOfACapture) {
    ASSERT_TRUE(pumpUntil([&] { return IsWindowVisible(form().hwnd()) != FALSE; }));
    pumpFor(300);
    typeKey(VK_F10);
    ASSERT_TRUE(watch.waitFor(cmd::ShowApplications));
    auto& apps = windows->uninstallWindow();
    ASSERT_TRUE(pumpUntil([&] { return apps.visible() && wintest::controlRows(wintest::listOf(apps)).size() > 1; }, 5000));
    EXPECT_EQ(titleOf(apps.hwnd()), apps.caption() + " (capture)");
    auto* button = apps.findAs<ui::ToolButton>("ToolButton2");
    EXPECT_EQ(SendMessageA(button->toolbar(), TB_ISBUTTONENABLED, software::apps_cmd::DeleteEntry, 0), 0);
    EXPECT_NE(GetMenuState(GetMenu(apps.hwnd()), software::apps_cmd::DeleteEntry, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_NE(GetMenuState(GetMenu(apps.hwnd()), software::apps_cmd::Uninstall, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_EQ(GetMenuState(GetMenu(apps.hwnd()), software::apps_cmd::Sort, MF_BYCOMMAND) & MF_GRAYED, 0u);
    ListView_SetItemState(wintest::listOf(apps), 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    wintest::clickToolButton(apps, "ToolButton2");
    PostMessageA(apps.hwnd(), WM_COMMAND, software::apps_cmd::DeleteEntry, 0);  // as a short-cut would
    pumpFor(500);
    EXPECT_EQ(messages, std::vector<std::string>{}) << "the delete question was asked";
}

}  // namespace
}  // namespace halvix::app
