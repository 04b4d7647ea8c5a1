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

// Every handler of MainWindowHandlers, once: the recorder overrides each and
// the tests know which ones a command must reach.
#define HALVIX_MAIN_HANDLERS(X)                                                                        \
    X(SaveSummary) X(ExportHtml) X(ExportJson) X(OpenCapture) X(SaveCapture) X(PrintReport) X(QuickPrint) X(Exit) X(CopyToClipboard) \
    X(Refresh) X(ShowPersonalInfo) X(ShowMemory) X(ShowDisplay) X(ShowDisks) X(ShowApplications)       \
    X(ShowCpu) X(ShowSound) X(ShowStartupPrograms) X(ShowDevices) X(ShowMetersModal) X(ShowMeters)     \
    X(ToggleTransparentBackground) X(ToggleHidePersonalData) X(ScrollPageDown) X(ScrollPageUp)          \
    X(ToggleTaskBar) X(ToggleSystemBeep) X(ToggleMicrophoneMute) X(UseEnglish) X(UseFrench) X(ShowHelp) \
    X(OpenProductPage) X(ShowAbout) X(OpenHomePage)

std::string launchOf(LaunchItem item) { return "launch " + std::to_string(static_cast<int>(item)); }

// Writes down which handler or launcher item each command reached.
class RecordingHandlers : public MainWindowHandlers {
public:
    std::vector<std::string> calls;
#define HALVIX_RECORD(name) \
    void name() override { calls.push_back(#name); }
    HALVIX_MAIN_HANDLERS(HALVIX_RECORD)
#undef HALVIX_RECORD
    void launch(LaunchItem item) override { calls.push_back(launchOf(item)); }
};

#define HALVIX_NAME(name) #name,
const std::vector<std::string> kHandlerNames = {HALVIX_MAIN_HANDLERS(HALVIX_NAME)};
#undef HALVIX_NAME

std::vector<std::string> runsOf(CommandNumber id) {
    RecordingHandlers handlers;
    EXPECT_TRUE(RunCommand(MainCommands(), handlers, id));
    return handlers.calls;
}

std::vector<std::string> runsOf(const char* component) {
    const MainCommand* row = CommandSentBy(MainCommands(), component);
    if (!row) return {"no command"};
    return runsOf(row->info.id);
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

// A command runs what its own row names, by its identifier, and nothing else.
TEST(MainCommands, EachCommandRunsItsOwnRow) {
    for (const MainCommand& row : MainCommands()) {
        RecordingHandlers direct;
        if (row.run) (direct.*row.run)();
        if (row.launches) direct.launch(*row.launches);
        EXPECT_LE(direct.calls.size(), 1u) << row.info.name << " runs a handler and launches";
        EXPECT_EQ(runsOf(row.info.id), direct.calls) << row.info.name;
    }
}

// No handler and no launcher item is left without a command, none has two.
TEST(MainCommands, EveryHandlerAndLauncherItemIsReachedByOneCommand) {
    std::multiset<std::string> reached;
    for (const MainCommand& row : MainCommands())
        for (const std::string& call : runsOf(row.info.id)) reached.insert(call);
    std::multiset<std::string> expected(kHandlerNames.begin(), kHandlerNames.end());
    for (int item = 0; item <= static_cast<int>(LaunchItem::CloseCdDoor); ++item)
        expected.insert(launchOf(static_cast<LaunchItem>(item)));
    EXPECT_EQ(reached, expected);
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
}

TEST(MainCommands, TheTableHasNoIdentifierNameComponentOrShortCutTwice) {
    EXPECT_EQ(CommandTableProblems(CommandInfos(MainCommands())), std::vector<std::string>{});
}

// The menus show the short-cut beside the command's first component: it must
// be on the menu bar, where the short-cut keys are collected.
TEST(MainCommands, ShortCutsBelongToMenuBarItems) {
    const Placed placed = placedComponents();
    const std::set<std::string> onBar(placed.menuBarItems.begin(), placed.menuBarItems.end());
    for (const MainCommand& c : MainCommands()) {
        if (c.info.shortcut) {
            EXPECT_TRUE(onBar.count(c.info.components[0])) << c.info.name;
        }
    }
}

// The routings a reader would not guess from the component's name.
TEST(MainCommands, UnusualRoutings) {
    const struct {
        const char* component;
        std::vector<std::string> runs;
    } cases[] = {
        {"ransparentBackground2", {}},  // the sheet's pop-up item does nothing
        {"MuteSpeakers1", {"ToggleSystemBeep"}},
        {"SystemResourceMeters1", {"ShowMetersModal"}},
        {"CPUmeter1", {"ShowMeters"}},
        {"InfotoClipboard1", {"CopyToClipboard"}},
        {"Toolbutton14", {"Exit"}},
        {"ToolButton12", {"ShowDevices"}},  // the devices window has no menu item
        {"Label3", {"OpenHomePage"}},
        // Launcher items whose components lost a letter to a rename.
        {"heme1", {launchOf(LaunchItem::Theme)}},
        {"imeDate1", {launchOf(LaunchItem::DateTime)}},
        {"rayProperties1", {launchOf(LaunchItem::TrayProperties)}},
        {"askManager1", {launchOf(LaunchItem::TaskManager)}},
        {"System2", {launchOf(LaunchItem::SystemApplet)}},
    };
    for (const auto& c : cases) EXPECT_EQ(runsOf(c.component), c.runs) << c.component;
}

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
