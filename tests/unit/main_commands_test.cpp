#include "app/main_commands.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/main_window_texts.h"
#include "common/text.h"

namespace halvix::app {
namespace {

// Writes down which handler or launcher item each command reached.
class RecordingHandlers : public MainWindowHandlers {
public:
    std::vector<std::string> calls;
#define HALVIX_RECORD(name) \
    void name() override { calls.push_back(#name); }
    HALVIX_RECORD(SaveSummary)
    HALVIX_RECORD(ExportHtml)
    HALVIX_RECORD(ExportJson)
    HALVIX_RECORD(PrintReport)
    HALVIX_RECORD(QuickPrint)
    HALVIX_RECORD(Exit)
    HALVIX_RECORD(CopyToClipboard)
    HALVIX_RECORD(Refresh)
    HALVIX_RECORD(ShowPersonalInfo)
    HALVIX_RECORD(ShowMemory)
    HALVIX_RECORD(ShowDisplay)
    HALVIX_RECORD(ShowDisks)
    HALVIX_RECORD(ShowApplications)
    HALVIX_RECORD(ShowCpu)
    HALVIX_RECORD(ShowSound)
    HALVIX_RECORD(ShowStartupPrograms)
    HALVIX_RECORD(ShowDevices)
    HALVIX_RECORD(ShowMetersModal)
    HALVIX_RECORD(ShowMeters)
    HALVIX_RECORD(ToggleTransparentBackground)
    HALVIX_RECORD(ToggleHidePersonalData)
    HALVIX_RECORD(ScrollPageDown)
    HALVIX_RECORD(ScrollPageUp)
    HALVIX_RECORD(ToggleTaskBar)
    HALVIX_RECORD(ToggleSystemBeep)
    HALVIX_RECORD(ToggleMicrophoneMute)
    HALVIX_RECORD(UseEnglish)
    HALVIX_RECORD(UseFrench)
    HALVIX_RECORD(ShowHelp)
    HALVIX_RECORD(OpenProductPage)
    HALVIX_RECORD(ShowAbout)
    HALVIX_RECORD(OpenHomePage)
#undef HALVIX_RECORD
    void launch(LaunchItem item) override { calls.push_back("launch " + std::to_string(static_cast<int>(item))); }
};

std::string launchOf(LaunchItem item) { return "launch " + std::to_string(static_cast<int>(item)); }

// What each component runs, written down from the menus, the tool bar, its
// drop-downs, the sheet's pop-up and the link as designed ("" for nothing).
std::map<std::string, std::string> expectedRuns() {
    using I = LaunchItem;
    std::map<std::string, std::string> runs = {
        {"Save1", "SaveSummary"}, {"Save2", "SaveSummary"},
        {"ExporttoHTML1", "ExportHtml"}, {"ExporttoHTML2", "ExportHtml"},
        {"ExporttoJSON1", "ExportJson"},
        {"Print1", "PrintReport"}, {"Print2", "PrintReport"},
        {"QuickPrint1", "QuickPrint"},
        {"Exit1", "Exit"}, {"Toolbutton14", "Exit"},
        {"CopytoClipboard1", "CopyToClipboard"}, {"InfotoClipboard1", "CopyToClipboard"},
        {"Refresh1", "Refresh"}, {"ToolButton1", "Refresh"},
        {"PersonalInfo1", "ShowPersonalInfo"}, {"ToolButton6", "ShowPersonalInfo"},
        {"MemoryInfo1", "ShowMemory"}, {"ToolButton7", "ShowMemory"},
        {"DisplayInfo1", "ShowDisplay"}, {"ToolButton8", "ShowDisplay"},
        {"DiskInfo1", "ShowDisks"}, {"ToolButton9", "ShowDisks"},
        {"Uninstallers1", "ShowApplications"}, {"ToolButton13", "ShowApplications"},
        {"CPUInfo1", "ShowCpu"}, {"ToolButton2", "ShowCpu"},
        {"Sound1", "ShowSound"}, {"ToolButton4", "ShowSound"},
        {"Startup1", "ShowStartupPrograms"}, {"ToolButton3", "ShowStartupPrograms"},
        {"ToolButton12", "ShowDevices"},
        {"SystemResourceMeters1", "ShowMetersModal"},
        {"CPUmeter1", "ShowMeters"},
        {"ransparentBackground1", "ToggleTransparentBackground"},
        {"HidePersonalData1", "ToggleHidePersonalData"},
        {"ransparentBackground2", ""},
        {"ScrollDown1", "ScrollPageDown"}, {"ScrollUp1", "ScrollPageUp"},
        {"HideTaskbar1", "ToggleTaskBar"}, {"MuteSpeakers1", "ToggleSystemBeep"},
        {"MuteMicrophone1", "ToggleMicrophoneMute"},
        {"English1", "UseEnglish"}, {"French1", "UseFrench"},
        {"UsingHalvix1", "ShowHelp"}, {"Halvixwebpage1", "OpenProductPage"},
        {"About1", "ShowAbout"}, {"Label3", "OpenHomePage"},
    };
    // The launcher's menu items, each starting the item of its own name.
    const std::pair<const char*, I> launches[] = {
        {"Run1", I::RunDialog}, {"Explorer1", I::Explorer}, {"FindFiles1", I::FindFiles},
        {"FindComputer1", I::FindComputer}, {"MinimizeAll1", I::MinimizeAll},
        {"rayProperties1", I::TrayProperties}, {"ShutdownWindows1", I::ShutdownWindows},
        {"askManager1", I::TaskManager}, {"VolumeControl1", I::VolumeControl}, {"GroupPolicy1", I::GroupPolicy},
        {"Accessibility1", I::AccessibilityApplet}, {"AddRemovePrograms1", I::AddRemoveApplet},
        {"Display1", I::DisplayApplet}, {"Desktop1", I::DesktopApplet}, {"Internet1", I::InternetApplet},
        {"Regional1", I::RegionalApplet}, {"Joystick1", I::JoystickApplet}, {"Mouse1", I::MouseApplet},
        {"Multimedia1", I::MultimediaApplet}, {"Modems1", I::ModemsApplet}, {"Network1", I::NetworkApplet}, {"ODBC1", I::OdbcApplet},
        {"Password1", I::PasswordApplet}, {"Printers1", I::PrintersFolder}, {"System2", I::SystemApplet}, {"heme1", I::Theme},
        {"imeDate1", I::DateTime}, {"Workgroup1", I::WorkgroupApplet}, {"SystemFileChecker1", I::SystemFileChecker},
        {"Scandisk1", I::Scandisk}, {"Defrag1", I::Defragmenter}, {"SysEdit1", I::SysEdit},
        {"FileSignatureVerification1", I::FileSignatureVerification}, {"DeviceManager1", I::DeviceManager},
        {"Dxdiag1", I::DxDiag}, {"OnScreenKeyboard1", I::OnScreenKeyboard},
        {"StandbyMonitor1", I::MonitorStandby}, {"SwitchOffMonitor1", I::MonitorOff},
        {"EjectCD1", I::OpenCdDoor}, {"LoadCD1", I::CloseCdDoor},
    };
    EXPECT_EQ(std::size(launches), static_cast<std::size_t>(I::CloseCdDoor) + 1) << "every launcher item has a row";
    for (const auto& [component, item] : launches) runs[component] = launchOf(item);
    return runs;
}

// Every place a component sits: menu bar (with the menus themselves), tool
// bar, drop-downs, the sheet's pop-up and the link.
struct Placed {
    std::vector<std::string> menuBarItems, otherItems, menus, separators;
};
Placed placedComponents() {
    Placed p;
    auto add = [&](const char* name, std::vector<std::string>& into) {
        if (name[0] == '-')
            p.separators.push_back(name + 1);
        else
            into.push_back(name);
    };
    for (const MenuLayout& m : MainMenuBarLayout()) {
        p.menus.push_back(m.menu);
        for (const char* name : m.items) add(name, p.menuBarItems);
    }
    for (const ToolButtonLayout& b : MainToolBarLayout()) {
        if (b.image >= 0) p.otherItems.push_back(b.name);
        for (const char* name : b.dropDown) add(name, p.otherItems);
    }
    for (const char* name : MainSheetMenuLayout()) add(name, p.otherItems);
    p.otherItems.push_back(kMainLinkLabel);
    return p;
}

TEST(MainCommands, EveryComponentRunsWhatItWasDesignedTo) {
    const auto expected = expectedRuns();
    ASSERT_EQ(expected.size(), 87u) << "47 handler components and 40 launcher items";
    for (const auto& [component, run] : expected) {
        const MainCommand* row = CommandSentBy(MainCommands(), component);
        ASSERT_NE(row, nullptr) << component << " sends no command";
        RecordingHandlers handlers;
        EXPECT_TRUE(RunCommand(MainCommands(), handlers, row->info.id));
        EXPECT_EQ(handlers.calls, run.empty() ? std::vector<std::string>{} : std::vector<std::string>{run})
            << component << " (" << row->info.name << ")";
    }
}

TEST(MainCommands, EveryComponentOfTheTableIsPlacedOnceAndEveryPlacedOneIsInTheTable) {
    const Placed placed = placedComponents();
    std::multiset<std::string> all(placed.menuBarItems.begin(), placed.menuBarItems.end());
    all.insert(placed.otherItems.begin(), placed.otherItems.end());
    std::multiset<std::string> inTable;
    for (const MainCommand& c : MainCommands())
        for (const char* component : c.info.components)
            if (component) inTable.insert(component);
    EXPECT_EQ(all, inTable);
    EXPECT_EQ(all.size(), expectedRuns().size());
}

TEST(MainCommands, TheTableHasNoIdentifierNameComponentOrShortCutTwice) {
    EXPECT_EQ(CommandTableProblems(CommandInfos(MainCommands())), std::vector<std::string>{});
}

// The menus show the short-cut beside the command's first component: it must
// be on the menu bar, where the short-cut keys are collected.
TEST(MainCommands, ShortCutsBelongToMenuBarItems) {
    const Placed placed = placedComponents();
    const std::set<std::string> onBar(placed.menuBarItems.begin(), placed.menuBarItems.end());
    std::map<std::string, std::string> shortcuts;
    for (const MainCommand& c : MainCommands()) {
        if (!c.info.shortcut) continue;
        EXPECT_TRUE(onBar.count(c.info.components[0])) << c.info.name;
        shortcuts[c.info.components[0]] = c.info.shortcut;
    }
    const std::map<std::string, std::string> designed = {
        {"Save1", "F2"},          {"Print1", "Ctrl+P"},        {"Exit1", "F12"},        {"CopytoClipboard1", "Ctrl+C"},
        {"Refresh1", "F5"},       {"PersonalInfo1", "F6"},     {"MemoryInfo1", "F7"},   {"DisplayInfo1", "F8"},
        {"DiskInfo1", "F9"},      {"Uninstallers1", "F10"},    {"CPUInfo1", "F11"},     {"ransparentBackground1", "Ctrl+T"},
        {"ScrollDown1", "Ctrl+D"}, {"ScrollUp1", "Ctrl+U"},
    };
    EXPECT_EQ(shortcuts, designed);
}

// Captions come from the language tables by component: each placed component,
// menu and separator-free item has its start-up text.
TEST(MainCommands, EveryPlacedComponentHasAStartText) {
    const Placed placed = placedComponents();
    for (const auto* names : {&placed.menus, &placed.menuBarItems, &placed.otherItems})
        for (const std::string& name : *names) {
            if (name == kMainLinkLabel) continue;  // shows the address
            EXPECT_NO_THROW(MainWindowStartText(name.c_str())) << name;
        }
}

TEST(MainCommands, ACommandTheTableLacksRunsNothing) {
    RecordingHandlers handlers;
    EXPECT_FALSE(RunCommand(MainCommands(), handlers, 0));
    EXPECT_FALSE(RunCommand(MainCommands(), handlers, 99));
    EXPECT_TRUE(handlers.calls.empty());
}

TEST(CommandTable, ProblemsAreNamed) {
    const struct {
        const char* what;
        std::vector<CommandInfo> table;
        std::vector<std::string> problems;
    } cases[] = {
        {"sound", {{1, "A", {"A1"}, "F5"}, {2, "B", {"B1", "B2"}, "Ctrl+B"}}, {}},
        {"same identifier", {{1, "A", {"A1"}}, {1, "B", {"B1"}}}, {"identifier 1 used twice"}},
        {"same name", {{1, "A", {"A1"}}, {2, "A", {"B1"}}}, {"name \"A\" used twice or empty"}},
        {"component twice, letter case ignored", {{1, "A", {"A1"}}, {2, "B", {"a1"}}}, {"component a1 sends two commands"}},
        {"no component", {{1, "A", {}}}, {"A has no component"}},
        {"unknown key", {{1, "A", {"A1"}, "Ctrl+"}}, {"A: short-cut \"Ctrl+\" names no key"}},
        {"short-cut twice", {{1, "A", {"A1"}, "F5"}, {2, "B", {"B1"}, "F5"}}, {"short-cut F5 of A and B"}},
    };
    for (const auto& c : cases) EXPECT_EQ(CommandTableProblems(c.table), c.problems) << c.what;
}

TEST(CommandTable, ComponentsAreFoundIgnoringLetterCase) {
    const Command<RecordingHandlers> table[] = {
        {{1, "Refresh", {"Refresh1", "ToolButton1"}}, &RecordingHandlers::Refresh},
        {{2, "Nothing", {"Other1"}}},
    };
    const std::span<const Command<RecordingHandlers>> rows(table);
    ASSERT_NE(CommandSentBy(rows, "TOOLBUTTON1"), nullptr);
    EXPECT_EQ(CommandSentBy(rows, "toolbutton1")->info.id, 1u);
    EXPECT_EQ(CommandSentBy(rows, "ToolButton"), nullptr);
    RecordingHandlers h;
    EXPECT_TRUE(RunCommand(rows, h, 1));
    EXPECT_TRUE(RunCommand(rows, h, 2));
    EXPECT_FALSE(RunCommand(rows, h, 3));
    EXPECT_EQ(h.calls, std::vector<std::string>{"Refresh"});
}

}  // namespace
}  // namespace halvix::app
