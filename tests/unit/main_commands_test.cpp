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
    HALVIX_RECORD(Save1Click)
    HALVIX_RECORD(ExporttoHTML1Click)
    HALVIX_RECORD(ExporttoJSON1Click)
    HALVIX_RECORD(OpenCapture)
    HALVIX_RECORD(SaveCapture)
    HALVIX_RECORD(Print1Click)
    HALVIX_RECORD(QuickPrint1Click)
    HALVIX_RECORD(Exit1Click)
    HALVIX_RECORD(CopytoClipboard1Click)
    HALVIX_RECORD(Refresh1Click)
    HALVIX_RECORD(PersonalInfo1Click)
    HALVIX_RECORD(MemoryInfo1Click)
    HALVIX_RECORD(DisplayInfo1Click)
    HALVIX_RECORD(DiskInfo1Click)
    HALVIX_RECORD(Uninstallers1Click)
    HALVIX_RECORD(CPUInfo1Click)
    HALVIX_RECORD(Sound1Click)
    HALVIX_RECORD(Startup1Click)
    HALVIX_RECORD(Devices1Click)
    HALVIX_RECORD(SystemResourceMeters1Click)
    HALVIX_RECORD(CPUmeter1Click)
    HALVIX_RECORD(ransparentBackground1Click)
    HALVIX_RECORD(HidePersonalData1Click)
    HALVIX_RECORD(ScrollDown1Click)
    HALVIX_RECORD(ScrollUp1Click)
    HALVIX_RECORD(HideTaskbar1Click)
    HALVIX_RECORD(MuteSpeakers1Click)
    HALVIX_RECORD(MuteMicrophone1Click)
    HALVIX_RECORD(English1Click)
    HALVIX_RECORD(French1Click)
    HALVIX_RECORD(UsingHalvix1Click)
    HALVIX_RECORD(Halvixwebpage1Click)
    HALVIX_RECORD(About1Click)
    HALVIX_RECORD(Label3Click)
#undef HALVIX_RECORD
    void launch(LaunchItem item) override { calls.push_back("launch " + std::to_string(static_cast<int>(item))); }
};

std::string launchOf(LaunchItem item) { return "launch " + std::to_string(static_cast<int>(item)); }

// What each component runs, written down from the menus, the tool bar, its
// drop-downs, the sheet's pop-up and the link as designed ("" for nothing).
std::map<std::string, std::string> expectedRuns() {
    using I = LaunchItem;
    std::map<std::string, std::string> runs = {
        {"Save1", "Save1Click"}, {"Save2", "Save1Click"},
        {"ExporttoHTML1", "ExporttoHTML1Click"}, {"ExporttoHTML2", "ExporttoHTML1Click"},
        {"ExporttoJSON1", "ExporttoJSON1Click"},
        {"OpenCapture1", "OpenCapture"}, {"SaveCapture1", "SaveCapture"},
        {"Print1", "Print1Click"}, {"Print2", "Print1Click"},
        {"QuickPrint1", "QuickPrint1Click"},
        {"Exit1", "Exit1Click"}, {"Toolbutton14", "Exit1Click"},
        {"CopytoClipboard1", "CopytoClipboard1Click"}, {"InfotoClipboard1", "CopytoClipboard1Click"},
        {"Refresh1", "Refresh1Click"}, {"ToolButton1", "Refresh1Click"},
        {"PersonalInfo1", "PersonalInfo1Click"}, {"ToolButton6", "PersonalInfo1Click"},
        {"MemoryInfo1", "MemoryInfo1Click"}, {"ToolButton7", "MemoryInfo1Click"},
        {"DisplayInfo1", "DisplayInfo1Click"}, {"ToolButton8", "DisplayInfo1Click"},
        {"DiskInfo1", "DiskInfo1Click"}, {"ToolButton9", "DiskInfo1Click"},
        {"Uninstallers1", "Uninstallers1Click"}, {"ToolButton13", "Uninstallers1Click"},
        {"CPUInfo1", "CPUInfo1Click"}, {"ToolButton2", "CPUInfo1Click"},
        {"Sound1", "Sound1Click"}, {"ToolButton4", "Sound1Click"},
        {"Startup1", "Startup1Click"}, {"ToolButton3", "Startup1Click"},
        {"ToolButton12", "Devices1Click"},
        {"SystemResourceMeters1", "SystemResourceMeters1Click"},
        {"CPUmeter1", "CPUmeter1Click"},
        {"ransparentBackground1", "ransparentBackground1Click"},
        {"HidePersonalData1", "HidePersonalData1Click"},
        {"ransparentBackground2", ""},
        {"ScrollDown1", "ScrollDown1Click"}, {"ScrollUp1", "ScrollUp1Click"},
        {"HideTaskbar1", "HideTaskbar1Click"}, {"MuteSpeakers1", "MuteSpeakers1Click"},
        {"MuteMicrophone1", "MuteMicrophone1Click"},
        {"English1", "English1Click"}, {"French1", "French1Click"},
        {"UsingHalvix1", "UsingHalvix1Click"}, {"Halvixwebpage1", "Halvixwebpage1Click"},
        {"About1", "About1Click"}, {"Label3", "Label3Click"},
    };
    // The launcher's menu items, each starting the item of its own name.
    const std::pair<const char*, I> launches[] = {
        {"Run1", I::Run1}, {"Explorer1", I::Explorer1}, {"FindFiles1", I::FindFiles1},
        {"FindComputer1", I::FindComputer1}, {"MinimizeAll1", I::MinimizeAll1},
        {"rayProperties1", I::rayProperties1}, {"ShutdownWindows1", I::ShutdownWindows1},
        {"askManager1", I::askManager1}, {"VolumeControl1", I::VolumeControl1}, {"GroupPolicy1", I::GroupPolicy1},
        {"Accessibility1", I::Accessibility1}, {"AddRemovePrograms1", I::AddRemovePrograms1},
        {"Display1", I::Display1}, {"Desktop1", I::Desktop1}, {"Internet1", I::Internet1},
        {"Regional1", I::Regional1}, {"Joystick1", I::Joystick1}, {"Mouse1", I::Mouse1},
        {"Multimedia1", I::Multimedia1}, {"Modems1", I::Modems1}, {"Network1", I::Network1}, {"ODBC1", I::ODBC1},
        {"Password1", I::Password1}, {"Printers1", I::Printers1}, {"System2", I::System2}, {"heme1", I::heme1},
        {"imeDate1", I::imeDate1}, {"Workgroup1", I::Workgroup1}, {"SystemFileChecker1", I::SystemFileChecker1},
        {"Scandisk1", I::Scandisk1}, {"Defrag1", I::Defrag1}, {"SysEdit1", I::SysEdit1},
        {"FileSignatureVerification1", I::FileSignatureVerification1}, {"DeviceManager1", I::DeviceManager1},
        {"Dxdiag1", I::Dxdiag1}, {"OnScreenKeyboard1", I::OnScreenKeyboard1},
        {"StandbyMonitor1", I::StandbyMonitor1}, {"SwitchOffMonitor1", I::SwitchOffMonitor1},
        {"EjectCD1", I::EjectCD1}, {"LoadCD1", I::LoadCD1},
    };
    EXPECT_EQ(std::size(launches), static_cast<std::size_t>(I::LoadCD1) + 1) << "every launcher item has a row";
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
    ASSERT_EQ(expected.size(), 89u) << "49 handler components and 40 launcher items";
    for (const auto& [component, run] : expected) {
        const MainCommand* row = commandSentBy(MainCommands(), component);
        ASSERT_NE(row, nullptr) << component << " sends no command";
        RecordingHandlers handlers;
        EXPECT_TRUE(runCommand(MainCommands(), handlers, row->info.id));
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
    EXPECT_EQ(CommandTableProblems(commandInfos(MainCommands())), std::vector<std::string>{});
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
    EXPECT_FALSE(runCommand(MainCommands(), handlers, 0));
    EXPECT_FALSE(runCommand(MainCommands(), handlers, 99));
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
        {{1, "Refresh", {"Refresh1", "ToolButton1"}}, &RecordingHandlers::Refresh1Click},
        {{2, "Nothing", {"Other1"}}},
    };
    const std::span<const Command<RecordingHandlers>> rows(table);
    ASSERT_NE(commandSentBy(rows, "TOOLBUTTON1"), nullptr);
    EXPECT_EQ(commandSentBy(rows, "toolbutton1")->info.id, 1u);
    EXPECT_EQ(commandSentBy(rows, "ToolButton"), nullptr);
    RecordingHandlers h;
    EXPECT_TRUE(runCommand(rows, h, 1));
    EXPECT_TRUE(runCommand(rows, h, 2));
    EXPECT_FALSE(runCommand(rows, h, 3));
    EXPECT_EQ(h.calls, std::vector<std::string>{"Refresh1Click"});
}

}  // namespace
}  // namespace halvix::app
