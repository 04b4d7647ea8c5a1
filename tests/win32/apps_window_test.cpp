// The installed applications window opened by the main window's short-cut
// and driven as a person drives it: its list read back from the control,
// every menu item, tool-bar button and context-menu item by real input.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "command_watch.h"
#include "file_printer.h"
#include "list_window_helpers.h"
#include "real_input.h"
#include "software/window/apps_window.h"

namespace halvix::software {
namespace {

using namespace halvix::testing;
using namespace apps_cmd;
using platform::RootKey;

// Built in steps: GCC 12 warns falsely (-Wrestrict) on "literal" + string.
std::string route(const char* what, int number) {
    std::string s = what;
    s += std::to_string(number);
    return s;
}

class AppsWindowTest : public app::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        fake.registry.loadFixture("uninstall");  // as the model's own tests read it
        startShown();
        ui::Application::instance().messageSink = [this](const std::string& m, UINT) {
            messages.push_back(m);
            return answer;
        };
        ui::PrintDialog::testAnswer = [this](ui::PrintDialog&) {
            ++printDialogs;
            return false;
        };
        // Opened as a person opens it: F10 on the main window, the pointer left on its
        // caption. The window made then lay below the main window at first under Wine,
        // still in front for the keys: the first click went to the main window.
        RECT main{};
        GetWindowRect(form().hwnd(), &main);
        moveTo({main.left + 40, main.top + GetSystemMetrics(SM_CYCAPTION) / 2 + 4});
        ASSERT_TRUE(pumpUntil([&] {
            POINT at{};
            return GetCursorPos(&at) && at.x == main.left + 40;
        }));
        typeKey(VK_F10);
        ASSERT_TRUE(pumpUntil([&] { return apps().visible(); }));
        watch.watch(apps());
    }
    void TearDown() override {
        ui::PrintDialog::testAnswer = nullptr;
        AppFixture::TearDown();
    }
    UninstallWindow& apps() { return windows->uninstallWindow(); }
    HWND list() { return wintest::listOf(apps()); }
    bool waitFor(ui::CommandId c) { return watch.waitFor(c); }
    int RowOf(const std::string& caption) {
        const auto& rows = apps().model().table().rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].caption == caption) return static_cast<int>(i);
        return -1;
    }
    void settle(const std::string& selectCaption = "Zeta Writer") {
        settleOn(apps());
        if (const int row = RowOf(selectCaption); row >= 0) apps().list()->select(static_cast<std::size_t>(row));
        watch.clear();
        messages.clear();
        fake.shell.opened.clear();
        fake.shell.ran.clear();
        printDialogs = 0;
        answer = IDOK;
    }
    bool entryExists(const std::string& subkey) {
        return fake.registry.exists(RootKey::LocalMachine, std::string(kUninstallKey) + subkey);
    }
    void checkEffect(ui::CommandId c, const std::string& route);

    CommandWatch watch;
    int answer = IDOK;
    int printDialogs = 0;
};

void AppsWindowTest::checkEffect(ui::CommandId c, const std::string& route) {
    SCOPED_TRACE(route);
    auto opened = [&](const std::string& file) {
        ASSERT_EQ(fake.shell.opened.size(), 1u);
        EXPECT_EQ(fake.shell.opened[0].verb, "open");
        EXPECT_EQ(fake.shell.opened[0].file, file);
    };
    switch (c) {
        case PrintList: EXPECT_EQ(printDialogs, 1); break;
        case detail_cmd::Close: EXPECT_TRUE(pumpUntil([&] { return !apps().visible(); })); break;
        case detail_cmd::Refresh:
            EXPECT_EQ(wintest::controlRows(list()).size(), 5u);
            EXPECT_EQ(apps().statusText("StatusBar1", 0), "Count: 5");
            break;
        case Sort: EXPECT_EQ(wintest::controlRows(list()), wintest::modelRows(apps().model().table())); break;
        case ToggleToolBar: {
            EXPECT_FALSE(apps().coolBarVisible());
            EXPECT_FALSE(apps().findAs<ui::MenuItem>("oolbar1")->checked());
            RECT r{};
            GetWindowRect(list(), &r);
            POINT p{r.left, r.top};
            ScreenToClient(apps().hwnd(), &p);
            EXPECT_EQ(p.y, 0) << "the list takes the tool bar's place";
            break;
        }
        case Uninstall:
            ASSERT_EQ(fake.shell.ran.size(), 1u);
            EXPECT_EQ(fake.shell.ran[0].first, "C:\\Program Files\\Zeta\\uninst.exe /x");
            break;
        case OpenHelpLink: opened("http://zeta.example/help"); break;
        case OpenInstallLocation: opened("C:\\Program Files\\Zeta"); break;
        case OpenInstallSource: opened("D:\\"); break;
        case ViewReadme: opened("C:\\Program Files\\Zeta\\readme.txt"); break;
        case DeleteEntry:
            // Cancelled in these rows: the deletion itself has its own test.
            ASSERT_EQ(messages.size(), 2u);
            EXPECT_EQ(messages[0], kDeleteEntryQuestion);
            EXPECT_EQ(messages[1], "Not deleted");
            EXPECT_TRUE(entryExists("ZetaApp"));
            break;
        default: ADD_FAILURE() << "unexpected command " << c;
    }
}

TEST_F(AppsWindowTest, OpensMaximisedWithTheEntriesSortedAndCounted) {
    EXPECT_TRUE(IsZoomed(apps().hwnd()));
    const auto rows = wintest::controlRows(list());
    EXPECT_EQ(rows, wintest::modelRows(apps().model().table()));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], "alpha suite|||||||||alphaSuite");
    EXPECT_EQ(rows[1], "Beta Tools||||||Beta One|||{BETA-1}");
    EXPECT_EQ(rows[2], "Beta Tools||||||Beta Two|||{BETA-2}");
    EXPECT_EQ(rows[3].substr(0, 16), "Zeta Writer|2.1|");
    EXPECT_EQ(apps().statusText("StatusBar1", 0), "Count: 4");
    EXPECT_EQ(wintest::columnCount(list()), 10);
    EXPECT_TRUE(SendMessageA(list(), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_GRIDLINES);
}

TEST_F(AppsWindowTest, EveryMenuItemChosenWithTheKeyboardRunsItsCommand) {
    struct Row {
        int menu, item;
        ui::CommandId command;
    };
    // Refresh runs after a new entry appears; Toolbar is chosen once (hides).
    const Row rows[] = {{0, 0, PrintList}, {1, 0, detail_cmd::Refresh}, {1, 1, Sort}, {1, 2, ToggleToolBar}, {0, 1, detail_cmd::Close}};
    for (const Row& r : rows) {
        settle();
        answer = IDCANCEL;
        if (r.command == detail_cmd::Refresh)
            fake.registry.load("REGEDIT4\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\"
                               "New]\n\"DisplayName\"=\"New One\"\n");
        chooseMenuItem(r.menu, r.item);
        ASSERT_TRUE(waitFor(r.command)) << r.menu << "/" << r.item;
        checkEffect(r.command, route("menu ", r.menu * 10 + r.item));
    }
    // Toolbar again shows the bar.
    settle();
    chooseMenuItem(1, 2);
    ASSERT_TRUE(waitFor(ToggleToolBar));
    EXPECT_TRUE(apps().coolBarVisible());
    EXPECT_TRUE(apps().findAs<ui::MenuItem>("oolbar1")->checked());
}

TEST_F(AppsWindowTest, ShortCutsPrintAndExit) {
    settle();
    pressChord({VK_CONTROL, 'P'});
    ASSERT_TRUE(waitFor(PrintList));
    checkEffect(PrintList, "Ctrl+P");
    settle();
    typeKey(VK_F10);
    ASSERT_TRUE(waitFor(detail_cmd::Close));
    checkEffect(detail_cmd::Close, "F10");
}

// The page as Ghostscript reads its text, each heading at its place on the
// line: the column the first heading, centred over its column, starts in.
std::size_t nameHeadingColumn(const std::string& page) {
    const auto name = page.find("Name");
    const auto lineStart = page.rfind('\n', name);
    if (name == std::string::npos || lineStart == std::string::npos) return 0;
    return name - lineStart;
}

// Dragging the divider after "Name" widens that column on paper too.
TEST_F(AppsWindowTest, PrintedColumnsFollowTheWidthsTheUserDragged) {
    wintest::PrintFolder folder;
    wintest::FilePrinter printer("Halvix Apps Widths", folder.unix + "/apps.ps");
    ASSERT_TRUE(printer.ok()) << GetLastError();
    ui::PrintDialog::testAnswer = [&](ui::PrintDialog& d) {
        d.printerName = printer.name();
        d.copies = 1;
        return true;
    };
    auto printAndRead = [&]() -> std::optional<std::string> {
        settle();
        pressChord({VK_CONTROL, 'P'});
        EXPECT_TRUE(waitFor(PrintList));
        const auto reading = wintest::ghostscriptReading(folder, "apps.ps", true);
        DeleteFileA((folder.windows + "\\apps.ps").c_str());
        return reading;
    };
    const auto before = printAndRead();
    if (!before || before->rfind("GS", 0) != 0) GTEST_SKIP() << "Ghostscript not available";

    HWND header = reinterpret_cast<HWND>(SendMessageA(list(), LVM_GETHEADER, 0, 0));
    RECT first{};
    SendMessageA(header, HDM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
    POINT divider{first.right, (first.top + first.bottom) / 2};
    ClientToScreen(header, &divider);
    settle();
    dragFrom(divider, {divider.x + 400, divider.y});
    ASSERT_TRUE(pumpUntil([&] { return SendMessageA(list(), LVM_GETCOLUMNWIDTH, 0, 0) >= 500; }))
        << SendMessageA(list(), LVM_GETCOLUMNWIDTH, 0, 0);

    const auto after = printAndRead();
    ASSERT_TRUE(after);
    ASSERT_GT(nameHeadingColumn(*before), 0u) << *before;
    EXPECT_GT(nameHeadingColumn(*after), nameHeadingColumn(*before) + 10) << *before << "\n" << *after;
}

// Help and Website send one command: each still shows its own caption and
// sits in its own place, so a click lands on the button it aims at.
TEST_F(AppsWindowTest, ButtonsSendingOneCommandKeepTheirOwnCaptionAndPlace) {
    const std::pair<const char*, const char*> captions[] = {
        {"ToolButton1", "Uninstall"},   {"ToolButton2", "Delete Entry"}, {"ToolButton3", "Open Location"},
        {"ToolButton4", "Open Source"}, {"ToolButton5", "View Help"},    {"ToolButton7", "Website"},
        {"ToolButton9", "Exit"},
    };
    std::vector<LONG> lefts;
    for (const auto& [name, caption] : captions) {
        const auto* button = apps().findAs<ui::ToolButton>(name);
        ASSERT_NE(button, nullptr) << name;
        char text[64] = {};
        SendMessageA(button->toolbar(), TB_GETBUTTONTEXTA, button->id(), reinterpret_cast<LPARAM>(text));
        EXPECT_STREQ(text, caption) << name;
        EXPECT_EQ(button->text(), caption) << name;
        lefts.push_back(button->rect().left);
    }
    EXPECT_TRUE(std::is_sorted(lefts.begin(), lefts.end()));
    EXPECT_EQ(std::adjacent_find(lefts.begin(), lefts.end()), lefts.end()) << "two buttons in one place";
    EXPECT_EQ(apps().findAs<ui::ToolButton>("ToolButton5")->command(),
              apps().findAs<ui::ToolButton>("ToolButton7")->command());
}

TEST_F(AppsWindowTest, EveryToolBarButtonClickedRunsItsCommand) {
    const char* buttons[] = {"ToolButton1", "ToolButton2", "ToolButton3", "ToolButton4",
                             "ToolButton5", "ToolButton7", "ToolButton9"};
    for (const char* name : buttons) {
        settle();
        answer = IDCANCEL;
        const auto id = apps().findAs<ui::ToolButton>(name)->command();
        wintest::clickToolButton(apps(), name);
        ASSERT_TRUE(waitFor(id)) << name;
        checkEffect(id, name);
    }
}

TEST_F(AppsWindowTest, EveryContextMenuItemRunsOnTheRowRightClicked) {
    const ui::CommandId items[] = {OpenHelpLink, OpenInstallLocation, OpenInstallSource, ViewReadme,
                                   Uninstall,    DeleteEntry};
    for (int i = 0; i < 6; ++i) {
        settle("alpha suite");  // the right click selects the row under it
        answer = IDCANCEL;
        wintest::chooseListMenuItem(list(), RowOf("Zeta Writer"), i);
        ASSERT_TRUE(waitFor(items[i])) << i;
        if (items[i] != Uninstall) {  // which refreshes the list
            EXPECT_EQ(apps().list()->selectedRow(), static_cast<std::size_t>(RowOf("Zeta Writer"))) << i;
        }
        checkEffect(items[i], route("context item ", i));
    }
}

TEST_F(AppsWindowTest, DeleteConfirmedRemovesTheEntryAndItsRow) {
    settle("alpha suite");
    answer = IDOK;
    wintest::clickToolButton(apps(), "ToolButton2");
    ASSERT_TRUE(pumpUntil([&] { return messages.size() == 2; }));
    EXPECT_EQ(messages[0], kDeleteEntryQuestion);
    EXPECT_EQ(messages[1], "\"alphaSuite\" entry removed.");
    EXPECT_FALSE(entryExists("alphaSuite"));
    EXPECT_FALSE(entryExists("alphaSuite\\Components"));
    EXPECT_TRUE(entryExists("{BETA-1}"));
    const auto rows = wintest::controlRows(list());
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(apps().statusText("StatusBar1", 0), "Count: 3");
}

TEST_F(AppsWindowTest, ActionsWithoutASelectedRowDoNothing) {
    settle("none");
    ListView_SetItemState(list(), -1, 0, LVIS_SELECTED);
    for (const char* name : {"ToolButton1", "ToolButton2", "ToolButton3", "ToolButton5"}) {
        const auto id = apps().findAs<ui::ToolButton>(name)->command();
        wintest::clickToolButton(apps(), name);
        ASSERT_TRUE(waitFor(id)) << name;
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(fake.shell.opened.empty());
    EXPECT_TRUE(fake.shell.ran.empty());
}

}  // namespace
}  // namespace halvix::software
