// The list view over a table model in a plain window: columns, rows and
// selection read back from the control with its own messages.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "list_window_helpers.h"
#include "platform/win32/locale_win32.h"
#include "ui/list_view.h"

namespace halvix::ui {
namespace {

class PlainWindow {
public:
    PlainWindow() {
        WNDCLASSA wc{};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "HalvixListViewTest";
        RegisterClassA(&wc);  // fails harmlessly when already registered
        hwnd = CreateWindowExA(0, wc.lpszClassName, "List", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr, nullptr,
                               wc.hInstance, nullptr);
    }
    ~PlainWindow() { DestroyWindow(hwnd); }
    HWND hwnd;
};

using wintest::itemText;
int itemCount(HWND list) { return static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)); }

struct ListViewTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(window.hwnd) << GetLastError();
        model.setColumns({{"Driver", 200}, {"Provider", 150}, {"Version", 150}});
        model.addRow({"Zeta adapter", {"Zeta Inc.", "1.0"}});
        model.addRow({"alpha adapter", {"Alpha Ltd."}});  // no version
        model.addRow({"Beta adapter", {"Beta", "2.1", "ignored"}});
    }
    PlainWindow window;
    TableModel model;
    platform::win32::Win32Locale locale;
};

TEST_F(ListViewTest, ShowsColumnsAndRowsInModelOrderWithFullRowSelect) {
    ListView list(window.hwnd, 100, RECT{0, 0, 600, 400}, {true, false});
    list.show(model);
    HWND h = list.hwnd();
    EXPECT_EQ(GetWindowLongPtrA(h, GWL_STYLE) & LVS_TYPEMASK, LVS_REPORT);
    const auto extended = SendMessageA(h, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
    EXPECT_TRUE(extended & LVS_EX_FULLROWSELECT);
    EXPECT_TRUE(extended & LVS_EX_GRIDLINES);
    const int widths[] = {200, 150, 150};
    const char* captions[] = {"Driver", "Provider", "Version"};
    for (int c = 0; c < 3; ++c) {
        char buffer[64] = {};
        LVCOLUMNA column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = buffer;
        column.cchTextMax = sizeof buffer;
        ASSERT_TRUE(SendMessageA(h, LVM_GETCOLUMNA, c, reinterpret_cast<LPARAM>(&column)));
        EXPECT_STREQ(buffer, captions[c]);
        EXPECT_EQ(column.cx, widths[c]);
    }
    EXPECT_FALSE(SendMessageA(h, LVM_GETCOLUMNWIDTH, 3, 0));  // no fourth column
    EXPECT_EQ(wintest::controlRows(h, 3), (std::vector<std::string>{"Zeta adapter|Zeta Inc.|1.0", "alpha adapter|Alpha Ltd.|",
                                                      "Beta adapter|Beta|2.1"}));
}

TEST_F(ListViewTest, FollowsSortingAndRowsAddedToASortedModel) {
    ListView list(window.hwnd, 100, RECT{0, 0, 600, 400}, {});
    list.show(model);
    model.sortByCaption([this](const std::string& a, const std::string& b) { return locale.compare(a, b); });
    // The system's order ignores case: "alpha" before "Beta" (byte order would put "B" first).
    EXPECT_EQ(wintest::controlRows(list.hwnd(), 1), (std::vector<std::string>{"alpha adapter", "Beta adapter", "Zeta adapter"}));
    model.addRow({"Gamma adapter", {"Gamma"}});
    model.addRow({"alpha adapter", {"second"}});
    EXPECT_EQ(wintest::controlRows(list.hwnd(), 2),
              (std::vector<std::string>{"alpha adapter|Alpha Ltd.", "alpha adapter|second", "Beta adapter|Beta",
                                        "Gamma adapter|Gamma", "Zeta adapter|Zeta Inc."}));
    model.clear();
    EXPECT_EQ(itemCount(list.hwnd()), 0);
    model.setColumns({{"Name", 300}});
    model.addRow({"only", {"hidden"}});
    EXPECT_EQ(wintest::controlRows(list.hwnd(), 2), (std::vector<std::string>{"only|"}));
    EXPECT_FALSE(SendMessageA(list.hwnd(), LVM_GETCOLUMNWIDTH, 1, 0));
}

TEST_F(ListViewTest, GivesTheSelectedRowBack) {
    ListView list(window.hwnd, 100, RECT{0, 0, 600, 400}, {});
    list.show(model);
    EXPECT_FALSE(list.selectedRow());
    LVITEMA state{};
    state.stateMask = LVIS_SELECTED;
    state.state = LVIS_SELECTED;
    SendMessageA(list.hwnd(), LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&state));
    ASSERT_TRUE(list.selectedRow());
    EXPECT_EQ(*list.selectedRow(), 2u);
    EXPECT_EQ(model.row(*list.selectedRow()).caption, "Beta adapter");
    list.select(0);
    EXPECT_EQ(list.selectedRow(), std::optional<std::size_t>(0));  // single selection: row 2 let go
    EXPECT_FALSE(SendMessageA(list.hwnd(), LVM_GETITEMSTATE, 2, LVIS_SELECTED));
}

TEST_F(ListViewTest, StopsFollowingTheModelWhenDestroyed) {
    {
        ListView list(window.hwnd, 100, RECT{0, 0, 600, 400}, {});
        list.show(model);
    }
    model.addRow({"after", {}});  // would reach a destroyed view
    EXPECT_EQ(model.rowCount(), 4u);
}

TEST(Win32Locale, CompareFollowsTheSystemsWordOrder) {
    platform::win32::Win32Locale locale;
    EXPECT_LT(locale.compare("apple", "Banana"), 0);
    EXPECT_GT(locale.compare("Banana", "apple"), 0);
    EXPECT_EQ(locale.compare("Same", "Same"), 0);
    EXPECT_LT(locale.compare("a", "A"), 0);  // lower case first, as lstrcmpA
    EXPECT_EQ(locale.compare("a", "A") < 0, lstrcmpA("a", "A") < 0);
    EXPECT_EQ(locale.compare("co-op", "coop") < 0, lstrcmpA("co-op", "coop") < 0);
    EXPECT_EQ(locale.compare("\xC9t\xE9", "Ete") < 0, lstrcmpA("\xC9t\xE9", "Ete") < 0);
}

}  // namespace
}  // namespace halvix::ui

namespace halvix::ui {
namespace {

TEST_F(ListViewTest, HeldRowsWaitForTheFlushAndAResetReloads) {
    ListView list(window.hwnd, 100, RECT{0, 0, 600, 400}, {true, true});
    list.show(model);
    HWND h = list.hwnd();
    list.holdRows();
    model.addRow({"Later", {"L"}});
    EXPECT_EQ(itemCount(h), 3);
    list.flushRows();
    ASSERT_EQ(itemCount(h), 4);
    EXPECT_EQ(wintest::controlRows(h, 3).back(), "Later|L|");
    model.clear();
    model.addRow({"Only", {}});
    EXPECT_EQ(itemCount(h), 4);
    list.releaseRows();
    EXPECT_EQ(wintest::controlRows(h, 3), std::vector<std::string>{"Only||"});
    model.addRow({"After", {}});  // released: shown at once
    EXPECT_EQ(itemCount(h), 2);
}

}  // namespace
}  // namespace halvix::ui
