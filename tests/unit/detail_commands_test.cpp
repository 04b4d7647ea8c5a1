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
    HALVIX_RECORD(Refresh)             \
    HALVIX_RECORD(OpenHomePage)

struct DetailRecorder : DetailHandlers {
    HALVIX_RECORD_SHARED
};
struct CpuRecorder : hardware::CpuWindowHandlers {
    HALVIX_RECORD_SHARED
    HALVIX_RECORD(MeasureClock)
    HALVIX_RECORD(ShowCpuMeter)
};
struct DisplayRecorder : hardware::DisplayWindowHandlers {
    HALVIX_RECORD_SHARED
    HALVIX_RECORD(ShowAdapter)
};
struct SoundRecorder : hardware::SoundWindowHandlers {
    HALVIX_RECORD_SHARED
    HALVIX_RECORD(PlayDefaultBeep)
    HALVIX_RECORD(PlayWavFile)
    HALVIX_RECORD(PlayTone)
    HALVIX_RECORD(OpenSoundSettings)
    HALVIX_RECORD(OpenMixer)
};
struct DiskRecorder : hardware::DiskWindowHandlers {
    HALVIX_RECORD_SHARED
    HALVIX_RECORD(ShowSelectedDrive)
    HALVIX_RECORD(LeaveDriveBox)
};
struct DevicesRecorder : hardware::DevicesWindowHandlers {
    HALVIX_RECORD_SHARED
    HALVIX_RECORD(PrintList)
};
struct AppsRecorder : software::AppsWindowHandlers {
    HALVIX_RECORD_SHARED
    HALVIX_RECORD(PrintList)
    HALVIX_RECORD(Sort)
    HALVIX_RECORD(ToggleToolBar)
    HALVIX_RECORD(OpenHelpLink)
    HALVIX_RECORD(OpenInstallLocation)
    HALVIX_RECORD(OpenInstallSource)
    HALVIX_RECORD(ViewReadme)
    HALVIX_RECORD(Uninstall)
    HALVIX_RECORD(DeleteEntry)
};
struct PreviewRecorder : report::PreviewHandlers {
    std::vector<std::string> calls;
    HALVIX_RECORD(ZoomIn)
    HALVIX_RECORD(ZoomOut)
    HALVIX_RECORD(FitWholePage)
    HALVIX_RECORD(PrintReport)
    HALVIX_RECORD(Close)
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
    EXPECT_EQ(CommandTableProblems(CommandInfos(table)), std::vector<std::string>{});

    // Each component of the design runs its handler, and nothing else does.
    std::set<std::string> inTable;
    for (const Command<H>& c : table)
        for (const char* component : c.info.components)
            if (component) inTable.insert(component);
    std::set<std::string> designed;
    for (const auto& [component, run] : design.runs) {
        designed.insert(component);
        const Command<H>* row = CommandSentBy(table, component);
        ASSERT_NE(row, nullptr) << component << " sends no command";
        Recorder recorder;
        EXPECT_TRUE(RunCommand(table, static_cast<H&>(recorder), row->info.id));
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
            const Command<H>* row = CommandSentBy(table, name);
            ASSERT_NE(row, nullptr) << name << " in menu " << m.menu;
            EXPECT_NE(row->info.caption, nullptr) << name;
        }
    }
    for (const char* name : design.otherPlaces) EXPECT_NE(CommandSentBy(table, name), nullptr) << name;
    std::map<std::string, std::string> shortcuts;
    for (const Command<H>& c : table) {
        if (!c.info.shortcut) continue;
        EXPECT_TRUE(menuItems.count(c.info.components[0])) << c.info.name;
        shortcuts[c.info.components[0]] = c.info.shortcut;
    }
    EXPECT_EQ(shortcuts, design.shortcuts);

    // A command the table lacks runs nothing.
    Recorder recorder;
    EXPECT_FALSE(RunCommand(table, static_cast<H&>(recorder), 0));
    EXPECT_TRUE(recorder.calls.empty());
}

TEST(DetailCommands, CpuWindow) {
    checkWindow<CpuRecorder>("CPU", hardware::CpuWindowCommands(),
                             {{{"Print1", "PrintWindowPicture"},
                               {"Exit1", "CloseWindow"},
                               {"Refresh1", "Refresh"},
                               {"CPUSpeed1", "MeasureClock"},
                               {"BitBtn1", "ShowCpuMeter"},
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
                                  {"Refresh1", "Refresh"},
                                  {"Label3", "OpenHomePage"}},
                                 {},
                                 hardware::MemoryWindowMenus()});
}

TEST(DetailCommands, DisplayWindow) {
    checkWindow<DisplayRecorder>("display", hardware::DisplayWindowCommands(),
                                 {{{"Print1", "PrintWindowPicture"},
                                   {"Close1", "CloseWindow"},
                                   {"Refresh1", "Refresh"},
                                   {"Label3", "OpenHomePage"},
                                   {"cbDisplay", "ShowAdapter"}},
                                  {},
                                  hardware::DisplayWindowMenus()});
}

TEST(DetailCommands, SoundWindow) {
    checkWindow<SoundRecorder>("sound", hardware::SoundWindowCommands(),
                               {{{"Exit1", "CloseWindow"},
                                 {"BitBtn1", "PlayDefaultBeep"},
                                 {"BitBtn2", "PlayWavFile"},
                                 {"SpeedButton1", "PlayTone"},
                                 {"BitBtn3", "OpenSoundSettings"},
                                 {"BitBtn4", "OpenMixer"},
                                 {"Label3", "OpenHomePage"}},
                                {{"Exit1", "F12"}},
                                hardware::SoundWindowMenus()});
}

TEST(DetailCommands, DiskWindow) {
    checkWindow<DiskRecorder>("disk", hardware::DiskWindowCommands(),
                              {{{"Print1", "PrintWindowPicture"},
                                {"Exit1", "CloseWindow"},
                                {"Refresh1", "Refresh"},
                                {"Label3", "OpenHomePage"},
                                {"cbDrive", "ShowSelectedDrive"},
                                {"cbDrive.OnCloseUp", "LeaveDriveBox"}},
                               {{"Exit1", "F10"}},
                               hardware::DiskWindowMenus()});
}

TEST(DetailCommands, DevicesWindowPrintsTheList) {
    checkWindow<DevicesRecorder>("devices", hardware::DevicesWindowCommands(),
                                 {{{"Print1", "PrintList"}, {"Exit1", "CloseWindow"}, {"Refresh1", "Refresh"}},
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
                                  {"Refresh1", "Refresh"},
                                  {"Label3", "OpenHomePage"}},
                                 {{"Refresh1", "F5"}},
                                 software::PersonalWindowMenus()});
}

TEST(DetailCommands, StartupWindow) {
    checkWindow<DetailRecorder>("startup", software::StartupWindowCommands(),
                                {{{"Exit1", "CloseWindow"}, {"Refresh1", "Refresh"}},
                                 {{"Exit1", "F12"}},
                                 software::StartupWindowMenus()});
}

TEST(DetailCommands, ApplicationsWindowMenusPopUpAndToolBar) {
    std::vector<const char*> others = software::AppsListMenu();
    for (const software::AppsToolButton& b : software::AppsToolBar())
        if (b.caption) others.push_back(b.name);
    std::erase_if(others, [](const char* name) { return name[0] == '-'; });
    checkWindow<AppsRecorder>("applications", software::AppsWindowCommands(),
                              {{{"Print1", "PrintList"},
                                {"Exit1", "CloseWindow"},
                                {"ToolButton9", "CloseWindow"},
                                {"Refresh1", "Refresh"},
                                {"Sort1", "Sort"},
                                {"oolbar1", "ToggleToolBar"},
                                {"BrowseHelpLink1", "OpenHelpLink"},
                                {"ToolButton5", "OpenHelpLink"},
                                {"ToolButton7", "OpenHelpLink"},
                                {"OpenInstallLocation1", "OpenInstallLocation"},
                                {"ToolButton3", "OpenInstallLocation"},
                                {"OpenInstallSource1", "OpenInstallSource"},
                                {"ToolButton4", "OpenInstallSource"},
                                {"ViewReadme1", "ViewReadme"},
                                {"Uninstall1", "Uninstall"},
                                {"ToolButton1", "Uninstall"},
                                {"DeleteEntry1", "DeleteEntry"},
                                {"ToolButton2", "DeleteEntry"}},
                               {{"Print1", "Ctrl+P"}, {"Exit1", "F10"}},
                               software::AppsWindowMenus(),
                               others});
    // Every command but Refresh, Sort and Toolbar has a button or a pop-up item
    // besides its menu item; the two separators of the tool bar send nothing.
    EXPECT_EQ(others.size(), 13u);
}

TEST(DetailCommands, PrintPreviewButtons) {
    checkWindow<PreviewRecorder>("preview", report::PreviewCommands(),
                                 {{{"ZoomIn1", "ZoomIn"},
                                   {"ZoomOut1", "ZoomOut"},
                                   {"WholePage1", "FitWholePage"},
                                   {"PriorPage1", ""},
                                   {"NextPage1", ""},
                                   {"Print1", "PrintReport"},
                                   {"Close1", "Close"}}});
}

// The shared commands keep one identifier and name in every window, so a test
// or a future report can name "Close" once.
TEST(DetailCommands, SharedCommandsAreTheSameInEveryWindow) {
    std::map<std::string, std::set<CommandNumber>> idsByName;
    auto collect = [&](const std::vector<CommandInfo>& infos) {
        for (const CommandInfo& c : infos) idsByName[c.name].insert(c.id);
    };
    collect(CommandInfos(hardware::CpuWindowCommands()));
    collect(CommandInfos(hardware::MemoryWindowCommands()));
    collect(CommandInfos(hardware::DisplayWindowCommands()));
    collect(CommandInfos(hardware::SoundWindowCommands()));
    collect(CommandInfos(hardware::DiskWindowCommands()));
    collect(CommandInfos(hardware::DevicesWindowCommands()));
    collect(CommandInfos(software::AboutWindowCommands()));
    collect(CommandInfos(software::PersonalWindowCommands()));
    collect(CommandInfos(software::StartupWindowCommands()));
    collect(CommandInfos(software::AppsWindowCommands()));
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
