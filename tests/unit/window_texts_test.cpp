#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/window_texts.h"
#include "common/table_model.h"
#include "cpuid/cpu_features.h"
#include "fakes/fake_platform.h"
#include "hardware/cpu_view.h"
#include "hardware/device_drivers.h"
#include "hardware/disk_view.h"
#include "hardware/window_commands.h"
#include "software/installed_apps.h"
#include "software/personal_info.h"
#include "software/startup_programs.h"
#include "software/window_commands.h"

namespace halvix::app {
namespace {

// What the portable code says a window holds: components by name, and the
// built texts of each control's parts (list headings, check list items).
struct PortableLayout {
    std::set<std::string> components;
    std::map<std::string, std::set<std::string>> parts;

    template <class Row>
    void addCommands(std::span<const Row> commands) {
        for (const Row& row : commands)
            for (const char* c : InfoOf(row).components)
                if (c) components.insert(c);
    }
    void addMenus(const std::vector<MenuLayout>& menus) {
        for (const MenuLayout& m : menus) {
            components.insert(m.menu);
            for (const char* item : m.items) components.insert(item);
        }
    }
    template <class Table>
    void addRowLabels(const Table& rows) {
        for (const auto& r : rows) components.insert(r.labelName);
    }
    void addHeadings(const std::string& list, const std::vector<TableColumn>& columns) {
        for (const TableColumn& c : columns) parts[list].insert(c.caption);
    }
};

std::map<std::string, PortableLayout> portableLayouts() {
    fakes::FakePlatform fake;
    std::map<std::string, PortableLayout> out;

    PortableLayout& cpu = out["TfrmCPU"];
    cpu.addCommands(hardware::CpuWindowCommands());
    cpu.addMenus(hardware::CpuWindowMenus());
    cpu.addRowLabels(hardware::kCpuRows);
    std::vector<std::string> lines;
    cpuid::FeatureLines(cpuid::FeatureFlags{}, true, lines);
    lines.push_back("FDIV Bug: No");
    for (const hardware::FeatureItem& f : hardware::FeatureItems(lines)) cpu.parts["clbCPU"].insert(f.caption);

    PortableLayout& disk = out["TfrmDisk"];
    disk.addCommands(hardware::DiskWindowCommands());
    disk.addMenus(hardware::DiskWindowMenus());
    disk.addRowLabels(hardware::kDriveRows);
    disk.addRowLabels(hardware::kSmartRows);
    for (const hardware::FlagItem& f : hardware::FlagItemsOf(hardware::VolumeFlags{})) disk.parts["clbFlags"].insert(f.text);
    disk.addHeadings("ListView", hardware::kAttributeColumns);
    disk.addHeadings("ListView", hardware::kHealthColumns);

    PortableLayout& personal = out["TfrmPersonal"];
    personal.addCommands(software::PersonalWindowCommands());
    personal.addMenus(software::PersonalWindowMenus());
    personal.addRowLabels(software::kPersonalRows);

    PortableLayout& devices = out["TfrmDevices"];
    devices.addCommands(hardware::DevicesWindowCommands());
    devices.addMenus(hardware::DevicesWindowMenus());
    devices.addHeadings("ListView1", hardware::DeviceDrivers(fake.platform).table().columns());

    PortableLayout& apps = out["TfrmUnistall"];
    apps.addCommands(software::AppsWindowCommands());
    apps.addMenus(software::AppsWindowMenus());
    for (const software::AppsToolButton& b : software::AppsToolBar()) {
        apps.components.insert(b.name);
        // A button's tooltip is the part "Hint"; separators have none.
        if (b.caption) apps.parts[b.name].insert("Hint");
    }
    apps.addHeadings("ListView1", software::InstalledApps(fake.platform).table().columns());

    PortableLayout& startup = out["TfrmStartup"];
    startup.addCommands(software::StartupWindowCommands());
    startup.addMenus(software::StartupWindowMenus());
    startup.addHeadings("ListView1", software::StartupPrograms(fake.platform).table().columns());
    return out;
}

// Named alike in every detail window's table, whichever window has them.
const std::set<std::string> kSharedMenus = {"File1", "View1", "Refresh1", "Exit1", "Close1", "QuickPrint1"};
// The row sheets' headings, which the sheet view makes.
const std::set<std::string> kSheetHeadings = {"Label1", "Label2"};

// A part named in French must be one the control is built with: a misspelt
// heading or feature name would silently stay English. Plain components the
// portable code does not know (the windows' own labels) are found in the real
// windows by the Win32 test.
TEST(WindowTextsTest, EveryPartAndRowLabelFrenchNamesIsInItsWindowsLayout) {
    for (const auto& [windowClass, layout] : portableLayouts()) {
        SCOPED_TRACE(windowClass);
        std::set<std::string> partsNamed;
        for (const ComponentText& t : DetailWindowFrenchTexts(windowClass)) {
            const std::string name = t.component;
            EXPECT_FALSE(std::string(t.text).empty()) << name;
            const std::size_t dot = name.find('.');
            if (dot == std::string::npos) continue;
            const std::string control = name.substr(0, dot), built = name.substr(dot + 1);
            ASSERT_TRUE(layout.parts.count(control)) << name;
            EXPECT_TRUE(layout.parts.at(control).count(built)) << name;
            partsNamed.insert(name);
        }
        // ...and every part with a text of its own is named: nothing stays English.
        for (const auto& [control, builts] : layout.parts)
            for (const std::string& built : builts)
                if (!built.empty()) {
                    EXPECT_TRUE(partsNamed.count(control + "." + built)) << control << "." << built;
                }
    }
}

TEST(WindowTextsTest, EveryRowLabelOfTheLabelValueWindowsIsFrench) {
    const auto layouts = portableLayouts();
    for (const char* windowClass : {"TfrmCPU", "TfrmDisk", "TfrmPersonal"}) {
        SCOPED_TRACE(windowClass);
        std::map<std::string, std::string> french;
        for (const ComponentText& t : DetailWindowFrenchTexts(windowClass)) french[t.component] = t.text;
        const PortableLayout& layout = layouts.at(windowClass);
        for (const std::string& c : layout.components) {
            if (c.rfind("Desc", 0) != 0 && c.rfind("Edit", 0) != 0) continue;
            EXPECT_TRUE(french.count(c)) << c;
        }
    }
}

TEST(WindowTextsTest, MenuItemsAndButtonsFrenchNamesAreTheWindowsOwn) {
    for (const auto& [windowClass, layout] : portableLayouts()) {
        SCOPED_TRACE(windowClass);
        for (const ComponentText& t : DetailWindowFrenchTexts(windowClass)) {
            const std::string name = t.component;
            if (name.empty() || name.find('.') != std::string::npos || kSharedMenus.count(name) ||
                kSheetHeadings.count(name))
                continue;
            // A menu item or a button of the apps window, or a row label: in the portable layout.
            const bool commandLike = name.rfind("Label", 0) != 0 && name.rfind("Desc", 0) != 0 && name.rfind("Edit", 0) != 0;
            if (commandLike) {
                EXPECT_TRUE(layout.components.count(name)) << name;
            }
        }
    }
}

struct MessageCase {
    const char* english;
    const char* french;
};

TEST(WindowTextsTest, MessagesInFrenchFillTheirNamesAndLeaveTheSystemsWordsAlone) {
    const MessageCase cases[] = {
        {software::kDeleteEntryQuestion,
         "Cette option supprime les entrées de désinstallation orphelines.\rVoulez-vous vraiment supprimer ?"},
        {software::kNotDeleted, "Non supprimée"},
        // The entry's own name, quotes and all, stays as the registry gave it.
        {"\"My \"odd\" App\" entry removed.", "Entrée « My \"odd\" App » supprimée."},
        {"Printing on \"PS\" failed (error 5).", "L'impression sur « PS » a échoué (erreur 5)."},
        {"The print dialog cannot be opened (error 4107).",
         "La boîte d'impression ne peut pas être ouverte (erreur 4107)."},
        {"System Information copied to clipboard.", "La configuration a été copiée dans le presse-papiers."},
        // The launcher's error: a program's name and the system's reason, which are not ours to translate.
        {"sndvol32.exe: The system cannot find the file specified.",
         "sndvol32.exe: The system cannot find the file specified."},
        // Near misses are not translated halfway.
        {"Not deleted.", "Not deleted."},
        {"\"x\" entry removed", "\"x\" entry removed"},
        {"", ""},
    };
    for (const MessageCase& c : cases) EXPECT_EQ(FrenchMessage(c.english), c.french) << c.english;
}

// The list windows' count is written in English after each Refresh and shown through the messages' table.
TEST(WindowTextsTest, TheListWindowsCountIsFrenchWithItsNumber) {
    EXPECT_EQ(FrenchMessage(CountText(0)), "Nombre : 0");
    EXPECT_EQ(FrenchMessage(CountText(1234)), "Nombre : 1234");
    EXPECT_EQ(FrenchMessage("Count:7"), "Count:7");
    EXPECT_EQ(FrenchMessage("Row Count: 7"), "Row Count: 7");
}

// Every captioned button has a French caption and tooltip, neither left as the English caption.
TEST(WindowTextsTest, TheAppsToolButtonsAndTheirTooltipsAreFrench) {
    std::map<std::string, std::string> french;
    for (const ComponentText& t : DetailWindowFrenchTexts("TfrmUnistall")) french[t.component] = t.text;
    for (const software::AppsToolButton& b : software::AppsToolBar()) {
        if (!b.caption) continue;
        SCOPED_TRACE(b.name);
        const std::string name = b.name;
        ASSERT_TRUE(french.count(name));
        ASSERT_TRUE(french.count(name + ".Hint"));
        EXPECT_NE(french[name], b.caption);
        EXPECT_NE(french[name + ".Hint"], b.caption);
    }
}

}  // namespace
}  // namespace halvix::app
