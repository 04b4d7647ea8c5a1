// The main window built for real, in process, over the fake platform: its
// components are found by name and read back through Win32.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/main_commands.h"
#include "app_fixture.h"
#include "real_input.h"
#include "summary/summary_rows.h"

namespace halvix::app {
namespace {

using namespace halvix::testing;

class MainWindowTest : public AppFixture {
protected:
    RECT boundsOf(const std::string& name) { return form().findAs<ui::Control>(name)->bounds(); }
};

TEST_F(MainWindowTest, TwentyNineRowsFoundByNameIgnoringCase) {
    start();
    for (int n = 1; n <= summary::kRowCount; ++n) {
        EXPECT_EQ(text("Desc" + std::to_string(n)), summary::kSummaryRows[n - 1].caption);
        EXPECT_EQ(text("Info" + std::to_string(n)), "") << n;
        auto* value = form().findAs<ui::Control>("info" + std::to_string(n));
        EXPECT_EQ(GetParent(value->hwnd()), form().findAs<ui::Control>("ScrollBox1")->hwnd());
        EXPECT_EQ(value->bounds().top, 48 + 32 * (n - 1)) << n;
        EXPECT_EQ(boundsOf("Desc" + std::to_string(n)).left, 8);
    }
    EXPECT_NE(form().find("Info29"), nullptr);
    EXPECT_EQ(form().find("Info29"), form().find("info29"));
    const RECT first = boundsOf("Info1");
    EXPECT_EQ(first.left, 192);
    // Made at the width FormResize gives them, so that showing the window moves none.
    RECT window{};
    GetWindowRect(form().hwnd(), &window);
    EXPECT_EQ(first.right - first.left, (window.right - window.left) - 250);
    EXPECT_TRUE(IsZoomed(form().hwnd()));
    EXPECT_EQ(text("Label1"), "Item");
    EXPECT_EQ(text("Label2"), "Details");
}

TEST_F(MainWindowTest, RefreshFillsTheRowsFromTheProbes) {
    fake.system.versionInfo = {5, 1, 2600, 2, "Service Pack 3"};
    start();
    form().Refresh();
    EXPECT_EQ(text("Info1"), "Windows XP5.1 (Build 2600) Service Pack 3");
    EXPECT_EQ(text("Info6"), "Not detected");
    EXPECT_EQ(text("Info29"), "Not detected");
    EXPECT_TRUE(errors.empty());
}

TEST_F(MainWindowTest, NoComLeavesRowThirteenEmpty) {
    fake.registry.load("REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\HARDWARE\\DEVICEMAP\\SERIALCOMM]\n\"\\\\Device\\\\Serial0\"=\"COM1\"\n");
    start({"/NOCOM"});
    form().Refresh();
    EXPECT_EQ(text("Info13"), "");
}

// "/PRIVATE" alone is a normal start with View > Hide Personal Data checked: F5
// shows the placeholder where the serial number stands, and the item chosen
// with real input turns the filter off. A start without it has the item unchecked.
TEST_F(MainWindowTest, PrivateAloneStartsWithHidePersonalDataChecked) {
    using namespace halvix::testing;
    fake.wmi.addInstance("Win32_BIOS", {{"Manufacturer", "Award"}, {"SerialNumber", "BSN-4711"}});
    int view = -1, position = -1;
    const auto layout = MainMenuBarLayout();
    for (std::size_t m = 0; m < layout.size() && position < 0; ++m) {
        int shown = 0;
        for (const std::string_view item : layout[m].items) {
            if (item == "HidePersonalData1") view = static_cast<int>(m), position = shown;
            if (item[0] != '-') ++shown;
        }
    }
    ASSERT_GE(position, 0);
    auto sheetText = [this] {
        std::string all;
        for (int n = 1; n <= summary::kRowCount; ++n) all += text("Info" + std::to_string(n)) + "\n";
        return all;
    };
    for (const bool hidden : {true, false}) {
        SCOPED_TRACE(hidden ? "/PRIVATE" : "no argument");
        startShown(hidden ? std::vector<std::string>{"/PRIVATE"} : std::vector<std::string>{});
        auto* item = form().findAs<ui::MenuItem>("HidePersonalData1");
        EXPECT_EQ(item->checked(), hidden);
        typeKey(VK_F5);
        ASSERT_TRUE(pumpUntil([&] { return !text("Info1").empty(); }));
        EXPECT_EQ(sheetText().find("BSN-4711") == std::string::npos, hidden);
        EXPECT_EQ(sheetText().find("<serial 1>") != std::string::npos, hidden);
        bringToFront(form().hwnd());
        chooseMenuItem(view, position);
        ASSERT_TRUE(pumpUntil([&] { return item->checked() != hidden; }));
        EXPECT_EQ(sheetText().find("BSN-4711") == std::string::npos, !hidden) << "the item toggles from the start state";
        windows.reset();
        ui::Application::instance().reset();
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MainWindowTest, ResizeToWidth700MakesValueEdits450Wide) {
    start();
    ShowWindow(form().hwnd(), SW_SHOWNORMAL);
    SetWindowPos(form().hwnd(), nullptr, 0, 0, 700, 600, SWP_NOZORDER | SWP_NOMOVE);
    for (int n = 1; n <= summary::kRowCount; ++n) {
        const RECT r = boundsOf(summary::ValueComponentName(n));
        EXPECT_EQ(r.right - r.left, 450) << n;
    }
}

// Shown maximized; its restored place is 678 by 450 (read from the placement: a
// restore is the window manager's to carry out where there is one).
TEST_F(MainWindowTest, ShownMaximizedAndRestoredTo450High) {
    startShown();
    EXPECT_TRUE(IsZoomed(form().hwnd()));
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    ASSERT_TRUE(GetWindowPlacement(form().hwnd(), &wp));
    EXPECT_EQ(wp.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    EXPECT_EQ(wp.rcNormalPosition.right - wp.rcNormalPosition.left, 678);
    EXPECT_EQ(wp.rcNormalPosition.bottom - wp.rcNormalPosition.top, 450);
}

TEST_F(MainWindowTest, StatusBarLockKeysCountOnlyAStateByteOfExactlyOne) {
    start();
    EXPECT_EQ(form().statusText("StatusBar1", 2), "CPU Usage:");
    auto& keys = *fake.display.keyboard;
    keys[VK_NUMLOCK] = 1;     // toggled on
    keys[VK_CAPITAL] = 0x81;  // toggled on, but held down
    keys[VK_SCROLL] = 0;
    form().OnTimer();
    EXPECT_EQ(form().statusText("StatusBar1", 3), "Num Lock: On");
    EXPECT_EQ(form().statusText("StatusBar1", 4), "Caps Lock: Off");
    EXPECT_EQ(form().statusText("StatusBar1", 5), "Scroll Lock: Off");
    EXPECT_EQ(form().statusText("StatusBar1", 0), "Date: 20/12/2026");
    EXPECT_EQ(form().statusText("StatusBar1", 1), "Time: 22:05:14");
    // The sampler's first sample yields nothing.
    EXPECT_EQ(form().statusText("StatusBar1", 2), "CPU Usage:");
}

TEST_F(MainWindowTest, TransparentBackgroundToggledTwiceIsOpaqueAgain) {
    start();
    form().ToggleTransparentBackground();
    EXPECT_TRUE(form().findAs<ui::MenuItem>("ransparentBackground1")->checked());
    EXPECT_TRUE(GetWindowLongPtrA(form().hwnd(), GWL_EXSTYLE) & WS_EX_LAYERED);
    form().ToggleTransparentBackground();
    EXPECT_FALSE(form().findAs<ui::MenuItem>("ransparentBackground1")->checked());
    EXPECT_FALSE(GetWindowLongPtrA(form().hwnd(), GWL_EXSTYLE) & WS_EX_LAYERED);
}

// Turned by the user over the sheet with a row's edit focused, and over the status bar.
TEST_F(MainWindowTest, OneWheelNotchScrollsAWholePage) {
    startShown();
    ShowWindow(form().hwnd(), SW_SHOWNORMAL);
    SetWindowPos(form().hwnd(), nullptr, 0, 0, 700, 500, SWP_NOZORDER | SWP_NOMOVE);
    bringToFront(form().hwnd());
    auto* box = form().findAs<ui::ScrollBox>("ScrollBox1");
    RECT client{};
    GetClientRect(box->hwnd(), &client);
    ASSERT_EQ(box->position(), 0);
    const int before = boundsOf("Desc1").top;
    const HWND edit = form().findAs<ui::Control>("Info1")->hwnd();
    SetFocus(edit);
    wheelAt(centreOf(box->hwnd()), 1);
    ASSERT_TRUE(pumpUntil([&] { return box->position() != 0; }));
    EXPECT_EQ(box->position(), client.bottom);
    EXPECT_EQ(boundsOf("Desc1").top, before - client.bottom);
    wheelAt(centreOf(box->hwnd()), -1);
    ASSERT_TRUE(pumpUntil([&] { return box->position() == 0; }));
    // Over the window but outside the sheet, the wheel pages the sheet as well.
    SetFocus(form().hwnd());
    RECT status{};
    GetWindowRect(form().findAs<ui::Control>("StatusBar1")->hwnd(), &status);
    wheelAt({(status.left + status.right) / 2, (status.top + status.bottom) / 2}, 1);
    ASSERT_TRUE(pumpUntil([&] { return box->position() != 0; }));
    EXPECT_EQ(box->position(), client.bottom);
}

TEST_F(MainWindowTest, MenusCarryTheirCaptionsAndShortcuts) {
    start();
    EXPECT_EQ(form().findAs<ui::MenuItem>("Refresh1")->text(), "Main System Info");
    EXPECT_EQ(form().findAs<ui::ToolButton>("ToolButton1")->text(), " System");
    EXPECT_EQ(form().findAs<ui::ToolButton>("toolbutton14")->text(), "Exit (F12)");
    char buffer[128] = {};
    auto* item = form().findAs<ui::MenuItem>("Save1");
    GetMenuStringA(GetSubMenu(GetMenu(form().hwnd()), 0), item->id(), buffer, sizeof buffer, MF_BYCOMMAND);
    EXPECT_STREQ(buffer, "Save to CSV\tF2");
    EXPECT_NE(form().accelerators(), nullptr);
}

TEST_F(MainWindowTest, Windows95IsRefused) {
    fake.system.versionInfo = {4, 0, 950, 1, ""};
    start();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Halvix will not run on Windows 95.");
    EXPECT_TRUE(ui::Application::instance().terminated());
}

TEST_F(MainWindowTest, Windows98Passes) {
    fake.system.versionInfo = {4, 10, 0x040A08AE, 1, " A "};
    start();
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(ui::Application::instance().terminated());
}

TEST_F(MainWindowTest, DetailWindowsExistHiddenWithTheirCaptions) {
    start();
    char caption[128] = {};
    GetWindowTextA(windows->personalWindow().hwnd(), caption, sizeof caption);
    EXPECT_STREQ(caption, "Personal network and system information");
    EXPECT_FALSE(windows->cpuWindow().visible());
    form().ShowCpu();
    EXPECT_TRUE(windows->cpuWindow().Timer1->enabled());
    EXPECT_TRUE(windows->cpuWindow().visible());
    windows->cpuWindow().close();
    EXPECT_FALSE(windows->cpuWindow().visible());
    EXPECT_NE(windows->cpuWindow().hwnd(), nullptr) << "closing hides, never destroys";
}

}  // namespace
}  // namespace halvix::app
