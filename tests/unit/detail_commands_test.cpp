// The detail windows' command tables: each component runs the handler it was
// designed to, every table is sound, and the menus name only what the table holds.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "hardware/window_commands.h"
#include "report/preview_commands.h"
#include "software/window_commands.h"

namespace halvix {
namespace {

#define HALVIX_RECORD(name) \
    void name() override { calls.push_back(#name); }
#define HALVIX_RECORD_SHARED                 \
    std::vector<std::string> calls;          \
    HALVIX_RECORD(PrintWindowPicture)        \
    HALVIX_RECORD(CloseWindow)               \
    HALVIX_RECORD(Refresh1Click)             \
    HALVIX_RECORD(OpenHomePage)

struct DetailRecorder : DetailHandlers {
    HALVIX_RECORD_SHARED
};
struct CpuRecorder : hardware::CpuWindowHandlers {
    HALVIX_RECORD_SHARED
    HALVIX_RECORD(CPUSpeed1Click)
    HALVIX_RECORD(BitBtn1Click)
};
struct DisplayRecorder : hardware::DisplayWindowHandlers {
    HALVIX_RECORD_SHARED
    HALVIX_RECORD(cbDisplayChange)
};
struct SoundRecorder : hardware::SoundWindowHandlers {
    HALVIX_RECORD_SHARED
    HALVIX_RECORD(BitBtn1Click)
    HALVIX_RECORD(BitBtn2Click)
    HALVIX_RECORD(SpeedButton1Click)
    HALVIX_RECORD(BitBtn3Click)
    HALVIX_RECORD(BitBtn4Click)
};
struct DiskRecorder : hardware::DiskWindowHandlers {
    HALVIX_RECORD_SHARED
    HALVIX_RECORD(cbDriveChange)
    HALVIX_RECORD(cbDriveCloseUp)
};
struct DevicesRecorder : hardware::DevicesWindowHandlers {
    HALVIX_RECORD_SHARED
    HALVIX_RECORD(Print1Click)
};
struct AppsRecorder : software::AppsWindowHandlers {
    HALVIX_RECORD_SHARED
    HALVIX_RECORD(Print1Click)
    HALVIX_RECORD(Sort1Click)
    HALVIX_RECORD(oolbar1Click)
    HALVIX_RECORD(BrowseHelpLink1Click)
    HALVIX_RECORD(OpenInstallLocation1Click)
    HALVIX_RECORD(OpenInstallSource1Click)
    HALVIX_RECORD(ViewReadme1Click)
    HALVIX_RECORD(Uninstall1Click)
    HALVIX_RECORD(DeleteEntry1Click)
};
struct PreviewRecorder : report::PreviewHandlers {
    std::vector<std::string> calls;
    HALVIX_RECORD(ZoomIn1Click)
    HALVIX_RECORD(ZoomOut1Click)
    HALVIX_RECORD(WholePage1Click)
    HALVIX_RECORD(Print1Click)
    HALVIX_RECORD(Close1Click)
};
#undef HALVIX_RECORD_SHARED
#undef HALVIX_RECORD

// One window as designed: what each component runs ("" for nothing), the
// short-cuts of its menu items and the menus, pop-up and tool bar it has.
struct Design {
    std::map<std::string, std::string> runs;
    std::map<std::string, std::string> shortcuts = {};
    std::vector<MenuLayout> menus = {};
    std::vector<const char*> otherPlaces = {};  // pop-up items and tool buttons
};

template <class Recorder, class H>
void checkWindow(const char* window, std::span<const Command<H>> table, const Design& design) {
    SCOPED_TRACE(window);
    EXPECT_EQ(CommandTableProblems(commandInfos(table)), std::vector<std::string>{});

    // Each component of the design runs its handler, and nothing else does.
    std::set<std::string> inTable;
    for (const Command<H>& c : table)
        for (const char* component : c.info.components)
            if (component) inTable.insert(component);
    std::set<std::string> designed;
    for (const auto& [component, run] : design.runs) {
        designed.insert(component);
        const Command<H>* row = commandSentBy(table, component);
        ASSERT_NE(row, nullptr) << component << " sends no command";
        Recorder recorder;
        EXPECT_TRUE(runCommand(table, static_cast<H&>(recorder), row->info.id));
        EXPECT_EQ(recorder.calls, run.empty() ? std::vector<std::string>{} : std::vector<std::string>{run})
            << component << " (" << row->info.name << ")";
    }
    EXPECT_EQ(inTable, designed);

    // Menus name only components of the table, and each item has its caption;
    // a short-cut is shown beside a menu item, where the keys are collected.
    std::set<std::string> menuItems;
    for (const MenuLayout& m : design.menus) {
        EXPECT_NE(m.caption, nullptr) << m.menu;
        for (const char* name : m.items) {
            if (name[0] == '-') continue;
            menuItems.insert(name);
            const Command<H>* row = commandSentBy(table, name);
            ASSERT_NE(row, nullptr) << name << " in menu " << m.menu;
            EXPECT_NE(row->info.caption, nullptr) << name;
        }
    }
    for (const char* name : design.otherPlaces) EXPECT_NE(commandSentBy(table, name), nullptr) << name;
    std::map<std::string, std::string> shortcuts;
    for (const Command<H>& c : table) {
        if (!c.info.shortcut) continue;
        EXPECT_TRUE(menuItems.count(c.info.components[0])) << c.info.name;
        shortcuts[c.info.components[0]] = c.info.shortcut;
    }
    EXPECT_EQ(shortcuts, design.shortcuts);

    // A command the table lacks runs nothing.
    Recorder recorder;
    EXPECT_FALSE(runCommand(table, static_cast<H&>(recorder), 0));
    EXPECT_TRUE(recorder.calls.empty());
}

TEST(DetailCommands, CpuWindow) {
    checkWindow<CpuRecorder>("CPU", hardware::CpuWindowCommands(),
                             {{{"Print1", "PrintWindowPicture"},
                               {"Exit1", "CloseWindow"},
                               {"Refresh1", "Refresh1Click"},
                               {"CPUSpeed1", "CPUSpeed1Click"},
                               {"BitBtn1", "BitBtn1Click"},
                               {"Label3", "OpenHomePage"}},
                              {{"Exit1", "F12"}},
                              hardware::CpuWindowMenus()});
}

TEST(DetailCommands, MetersWindowsRefreshDoesNothing) {
    checkWindow<DetailRecorder>("meters", hardware::MetersWindowCommands(),
                                {{{"Refresh1", ""}}, {}, hardware::MetersWindowMenus()});
}

TEST(DetailCommands, MemoryWindow) {
    checkWindow<DetailRecorder>("memory", hardware::MemoryWindowCommands(),
                                {{{"Print1", "PrintWindowPicture"},
                                  {"Close1", "CloseWindow"},
                                  {"Refresh1", "Refresh1Click"},
                                  {"Label3", "OpenHomePage"}},
                                 {},
                                 hardware::MemoryWindowMenus()});
}

TEST(DetailCommands, DisplayWindow) {
    checkWindow<DisplayRecorder>("display", hardware::DisplayWindowCommands(),
                                 {{{"Print1", "PrintWindowPicture"},
                                   {"Close1", "CloseWindow"},
                                   {"Refresh1", "Refresh1Click"},
                                   {"Label3", "OpenHomePage"},
                                   {"cbDisplay", "cbDisplayChange"}},
                                  {},
                                  hardware::DisplayWindowMenus()});
}

TEST(DetailCommands, SoundWindow) {
    checkWindow<SoundRecorder>("sound", hardware::SoundWindowCommands(),
                               {{{"Exit1", "CloseWindow"},
                                 {"BitBtn1", "BitBtn1Click"},
                                 {"BitBtn2", "BitBtn2Click"},
                                 {"SpeedButton1", "SpeedButton1Click"},
                                 {"BitBtn3", "BitBtn3Click"},
                                 {"BitBtn4", "BitBtn4Click"},
                                 {"Label3", "OpenHomePage"}},
                                {{"Exit1", "F12"}},
                                hardware::SoundWindowMenus()});
}

TEST(DetailCommands, DiskWindow) {
    checkWindow<DiskRecorder>("disk", hardware::DiskWindowCommands(),
                              {{{"Print1", "PrintWindowPicture"},
                                {"Exit1", "CloseWindow"},
                                {"Refresh1", "Refresh1Click"},
                                {"Label3", "OpenHomePage"},
                                {"cbDrive", "cbDriveChange"},
                                {"cbDrive.OnCloseUp", "cbDriveCloseUp"}},
                               {{"Exit1", "F10"}},
                               hardware::DiskWindowMenus()});
}

TEST(DetailCommands, DevicesWindowPrintsTheList) {
    checkWindow<DevicesRecorder>("devices", hardware::DevicesWindowCommands(),
                                 {{{"Print1", "Print1Click"}, {"Exit1", "CloseWindow"}, {"Refresh1", "Refresh1Click"}},
                                  {{"Print1", "Ctrl+P"}, {"Exit1", "F12"}, {"Refresh1", "F5"}},
                                  hardware::DevicesWindowMenus()});
}

TEST(DetailCommands, AboutWindow) {
    checkWindow<DetailRecorder>("about", software::AboutWindowCommands(),
                                {{{"OKButton", "CloseWindow"}, {"Label1", "OpenHomePage"}}});
}

TEST(DetailCommands, PersonalWindow) {
    checkWindow<DetailRecorder>("personal", software::PersonalWindowCommands(),
                                {{{"QuickPrint1", "PrintWindowPicture"},
                                  {"Close1", "CloseWindow"},
                                  {"Refresh1", "Refresh1Click"},
                                  {"Label3", "OpenHomePage"}},
                                 {{"Refresh1", "F5"}},
                                 software::PersonalWindowMenus()});
}

TEST(DetailCommands, StartupWindow) {
    checkWindow<DetailRecorder>("startup", software::StartupWindowCommands(),
                                {{{"Exit1", "CloseWindow"}, {"Refresh1", "Refresh1Click"}},
                                 {{"Exit1", "F12"}},
                                 software::StartupWindowMenus()});
}

TEST(DetailCommands, ApplicationsWindowMenusPopUpAndToolBar) {
    std::vector<const char*> others = software::AppsListMenu();
    for (const software::AppsToolButton& b : software::AppsToolBar())
        if (b.caption) others.push_back(b.name);
    std::erase_if(others, [](const char* name) { return name[0] == '-'; });
    checkWindow<AppsRecorder>("applications", software::AppsWindowCommands(),
                              {{{"Print1", "Print1Click"},
                                {"Exit1", "CloseWindow"},
                                {"ToolButton9", "CloseWindow"},
                                {"Refresh1", "Refresh1Click"},
                                {"Sort1", "Sort1Click"},
                                {"oolbar1", "oolbar1Click"},
                                {"BrowseHelpLink1", "BrowseHelpLink1Click"},
                                {"ToolButton5", "BrowseHelpLink1Click"},
                                {"ToolButton7", "BrowseHelpLink1Click"},
                                {"OpenInstallLocation1", "OpenInstallLocation1Click"},
                                {"ToolButton3", "OpenInstallLocation1Click"},
                                {"OpenInstallSource1", "OpenInstallSource1Click"},
                                {"ToolButton4", "OpenInstallSource1Click"},
                                {"ViewReadme1", "ViewReadme1Click"},
                                {"Uninstall1", "Uninstall1Click"},
                                {"ToolButton1", "Uninstall1Click"},
                                {"DeleteEntry1", "DeleteEntry1Click"},
                                {"ToolButton2", "DeleteEntry1Click"}},
                               {{"Print1", "Ctrl+P"}, {"Exit1", "F10"}},
                               software::AppsWindowMenus(),
                               others});
    // Every command but Refresh, Sort and Toolbar has a button or a pop-up item
    // besides its menu item; the two separators of the tool bar send nothing.
    EXPECT_EQ(others.size(), 13u);
}

TEST(DetailCommands, PrintPreviewButtons) {
    checkWindow<PreviewRecorder>("preview", report::PreviewCommands(),
                                 {{{"ZoomIn1", "ZoomIn1Click"},
                                   {"ZoomOut1", "ZoomOut1Click"},
                                   {"WholePage1", "WholePage1Click"},
                                   {"PriorPage1", ""},
                                   {"NextPage1", ""},
                                   {"Print1", "Print1Click"},
                                   {"Close1", "Close1Click"}}});
}

// The shared commands keep one identifier and name in every window, so a test
// or a future report can name "Close" once.
TEST(DetailCommands, SharedCommandsAreTheSameInEveryWindow) {
    std::map<std::string, std::set<CommandNumber>> idsByName;
    auto collect = [&](const std::vector<CommandInfo>& infos) {
        for (const CommandInfo& c : infos) idsByName[c.name].insert(c.id);
    };
    collect(commandInfos(hardware::CpuWindowCommands()));
    collect(commandInfos(hardware::MemoryWindowCommands()));
    collect(commandInfos(hardware::DisplayWindowCommands()));
    collect(commandInfos(hardware::SoundWindowCommands()));
    collect(commandInfos(hardware::DiskWindowCommands()));
    collect(commandInfos(hardware::DevicesWindowCommands()));
    collect(commandInfos(software::AboutWindowCommands()));
    collect(commandInfos(software::PersonalWindowCommands()));
    collect(commandInfos(software::StartupWindowCommands()));
    collect(commandInfos(software::AppsWindowCommands()));
    const std::map<std::string, CommandNumber> shared = {{"PrintWindowPicture", detail_cmd::PrintWindowPicture},
                                                         {"Close", detail_cmd::Close},
                                                         {"Refresh", detail_cmd::Refresh},
                                                         {"OpenHomePage", detail_cmd::OpenHomePage}};
    for (const auto& [name, id] : shared) EXPECT_EQ(idsByName[name], std::set<CommandNumber>{id}) << name;
    // A window's own commands never take a shared identifier.
    for (const auto& [name, ids] : idsByName) {
        if (shared.count(name)) continue;
        for (CommandNumber id : ids) EXPECT_GE(id, detail_cmd::kFirstOwn) << name;
    }
}

}  // namespace
}  // namespace halvix
