// The detail windows' command tables: every table is sound, each command runs
// its own row's handler, each handler is reached, menus name only what the table
// holds; only the routings a reader would not guess are named one by one.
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
#define HALVIX_NAME(name) #name,
// A recorder of a window's handlers: the shared ones and those X lists.
#define HALVIX_RECORDER(Recorder, Handlers, X)                                          \
    struct Recorder : Handlers {                                                        \
        std::vector<std::string> calls;                                                 \
        HALVIX_RECORD(PrintWindowPicture)                                               \
        HALVIX_RECORD(CloseWindow)                                                      \
        HALVIX_RECORD(Refresh)                                                          \
        HALVIX_RECORD(OpenHomePage)                                                     \
        X(HALVIX_RECORD)                                                                \
        static std::vector<std::string> own() { return {X(HALVIX_NAME)}; }              \
    };

#define HALVIX_NONE(X)
#define HALVIX_CPU(X) X(MeasureClock) X(ShowCpuMeter)
#define HALVIX_DISPLAY(X) X(ShowAdapter)
#define HALVIX_SOUND(X) X(PlayDefaultBeep) X(PlayWavFile) X(PlayTone) X(OpenSoundSettings) X(OpenMixer)
#define HALVIX_DISK(X) X(ShowSelectedDrive) X(LeaveDriveBox)
#define HALVIX_DEVICES(X) X(PrintList)
#define HALVIX_APPS(X)                                                                                 \
    X(PrintList) X(Sort) X(ToggleToolBar) X(OpenHelpLink) X(OpenInstallLocation) X(OpenInstallSource) \
    X(ViewReadme) X(Uninstall) X(DeleteEntry)
HALVIX_RECORDER(DetailRecorder, DetailHandlers, HALVIX_NONE)
HALVIX_RECORDER(CpuRecorder, hardware::CpuWindowHandlers, HALVIX_CPU)
HALVIX_RECORDER(DisplayRecorder, hardware::DisplayWindowHandlers, HALVIX_DISPLAY)
HALVIX_RECORDER(SoundRecorder, hardware::SoundWindowHandlers, HALVIX_SOUND)
HALVIX_RECORDER(DiskRecorder, hardware::DiskWindowHandlers, HALVIX_DISK)
HALVIX_RECORDER(DevicesRecorder, hardware::DevicesWindowHandlers, HALVIX_DEVICES)
HALVIX_RECORDER(AppsRecorder, software::AppsWindowHandlers, HALVIX_APPS)

#define HALVIX_PREVIEW(X) X(ZoomIn) X(ZoomOut) X(FitWholePage) X(PrintReport) X(Close)
struct PreviewRecorder : report::PreviewHandlers {
    std::vector<std::string> calls;
    HALVIX_PREVIEW(HALVIX_RECORD)
    static std::vector<std::string> own() { return {HALVIX_PREVIEW(HALVIX_NAME)}; }
};
#undef HALVIX_RECORDER
#undef HALVIX_NAME
#undef HALVIX_RECORD

// What the command `component` sends runs in a window of table `table`.
template <class Recorder, class H>
std::vector<std::string> runsOf(std::span<const Command<H>> table, const char* component) {
    const Command<H>* row = CommandSentBy(table, component);
    if (!row) return {"no command"};
    Recorder recorder;
    EXPECT_TRUE(RunCommand(table, static_cast<H&>(recorder), row->info.id));
    return recorder.calls;
}

// What holds for every window's table: it is sound, each command runs its own
// row's handler by its identifier, each handler of the window's own is reached
// by one command, menus and other places name only commands of the table, and
// a short-cut is shown beside a menu item, where the keys are collected.
template <class Recorder, class H>
void checkWindow(const char* window, std::span<const Command<H>> table, const std::vector<MenuLayout>& menus = {},
                 const std::vector<const char*>& otherPlaces = {}) {
    SCOPED_TRACE(window);
    EXPECT_EQ(CommandTableProblems(CommandInfos(table)), std::vector<std::string>{});

    std::multiset<std::string> reached;
    for (const Command<H>& row : table) {
        Recorder byId, direct;
        EXPECT_TRUE(RunCommand(table, static_cast<H&>(byId), row.info.id));
        if (row.run) (static_cast<H&>(direct).*row.run)();
        EXPECT_EQ(byId.calls, direct.calls) << row.info.name;
        reached.insert(byId.calls.begin(), byId.calls.end());
    }
    for (const std::string& handler : Recorder::own()) EXPECT_EQ(reached.count(handler), 1u) << handler;

    std::set<std::string> menuItems;
    for (const MenuLayout& m : menus) {
        EXPECT_NE(m.caption, nullptr) << m.menu;
        for (const char* name : m.items) {
            if (name[0] == '-') continue;
            menuItems.insert(name);
            const Command<H>* row = CommandSentBy(table, name);
            ASSERT_NE(row, nullptr) << name << " in menu " << m.menu;
            EXPECT_NE(row->info.caption, nullptr) << name;
        }
    }
    for (const char* name : otherPlaces) EXPECT_NE(CommandSentBy(table, name), nullptr) << name;
    for (const Command<H>& c : table) {
        if (c.info.shortcut) {
            EXPECT_TRUE(menuItems.count(c.info.components[0])) << c.info.name;
        }
    }

    // A command the table lacks runs nothing.
    Recorder recorder;
    EXPECT_FALSE(RunCommand(table, static_cast<H&>(recorder), 0));
    EXPECT_TRUE(recorder.calls.empty());
}

TEST(DetailCommands, EveryWindowsTableHolds) {
    checkWindow<CpuRecorder>("CPU", hardware::CpuWindowCommands(), hardware::CpuWindowMenus());
    checkWindow<DetailRecorder>("meters", hardware::MetersWindowCommands(), hardware::MetersWindowMenus());
    checkWindow<DetailRecorder>("memory", hardware::MemoryWindowCommands(), hardware::MemoryWindowMenus());
    checkWindow<DisplayRecorder>("display", hardware::DisplayWindowCommands(), hardware::DisplayWindowMenus());
    checkWindow<SoundRecorder>("sound", hardware::SoundWindowCommands(), hardware::SoundWindowMenus());
    checkWindow<DiskRecorder>("disk", hardware::DiskWindowCommands(), hardware::DiskWindowMenus());
    checkWindow<DevicesRecorder>("devices", hardware::DevicesWindowCommands(), hardware::DevicesWindowMenus());
    checkWindow<DetailRecorder>("about", software::AboutWindowCommands());
    checkWindow<DetailRecorder>("personal", software::PersonalWindowCommands(), software::PersonalWindowMenus());
    checkWindow<DetailRecorder>("startup", software::StartupWindowCommands(), software::StartupWindowMenus());
    std::vector<const char*> others = software::AppsListMenu();
    for (const software::AppsToolButton& b : software::AppsToolBar())
        if (b.caption) others.push_back(b.name);
    std::erase_if(others, [](const char* name) { return name[0] == '-'; });
    checkWindow<AppsRecorder>("applications", software::AppsWindowCommands(), software::AppsWindowMenus(), others);
    checkWindow<PreviewRecorder>("preview", report::PreviewCommands());
}

// The routings a reader would not guess from the component's name.
TEST(DetailCommands, UnusualRoutings) {
    using V = std::vector<std::string>;
    EXPECT_EQ(runsOf<DetailRecorder>(hardware::MetersWindowCommands(), "Refresh1"), V{}) << "meters: does nothing";
    EXPECT_EQ(runsOf<DevicesRecorder>(hardware::DevicesWindowCommands(), "Print1"), V{"PrintList"});
    EXPECT_EQ(runsOf<AppsRecorder>(software::AppsWindowCommands(), "Print1"), V{"PrintList"});
    EXPECT_EQ(runsOf<DiskRecorder>(hardware::DiskWindowCommands(), "cbDrive.OnCloseUp"), V{"LeaveDriveBox"});
    EXPECT_EQ(runsOf<DetailRecorder>(software::AboutWindowCommands(), "OKButton"), V{"CloseWindow"});
    EXPECT_EQ(runsOf<DetailRecorder>(software::AboutWindowCommands(), "Label1"), V{"OpenHomePage"});
    EXPECT_EQ(runsOf<DetailRecorder>(software::PersonalWindowCommands(), "QuickPrint1"), V{"PrintWindowPicture"});
    EXPECT_EQ(runsOf<PreviewRecorder>(report::PreviewCommands(), "PriorPage1"), V{}) << "one page only";
    EXPECT_EQ(runsOf<PreviewRecorder>(report::PreviewCommands(), "NextPage1"), V{});
    // The applications window's tool buttons, which carry no names of their own.
    const std::pair<const char*, const char*> buttons[] = {
        {"ToolButton1", "Uninstall"},    {"ToolButton2", "DeleteEntry"},         {"ToolButton3", "OpenInstallLocation"},
        {"ToolButton4", "OpenInstallSource"}, {"ToolButton5", "OpenHelpLink"}, {"ToolButton7", "OpenHelpLink"},
        {"ToolButton9", "CloseWindow"},
    };
    for (const auto& [button, runs] : buttons)
        EXPECT_EQ(runsOf<AppsRecorder>(software::AppsWindowCommands(), button), V{runs}) << button;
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
