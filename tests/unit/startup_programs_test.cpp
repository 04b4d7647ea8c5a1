// The startup programs model over a REGEDIT4 registry and scripted folder
// searches: the sources in order with their labels, what is passed over,
// the system's own Startup folders and their fallbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_platform.h"
#include "software/startup_programs.h"

namespace halvix::software {
namespace {

using platform::RegistryAccess;
using platform::ShellFolder;

constexpr const char* kCommon = "C:\\ProgramData\\Start Menu\\Programs\\Startup";
constexpr const char* kUser = "C:\\users\\root\\Start Menu\\Programs\\Startup";

struct StartupProgramsTest : ::testing::Test {
    StartupProgramsTest() {
        fake.registry.loadFixture("run_keys");
        fake.shell.shellFolders[ShellFolder::CommonStartup] = kCommon;
        fake.shell.shellFolders[ShellFolder::Startup] = kUser;
        fake.system.folders[std::string(kCommon) + "\\*.*"] = {".", "..", "desktop.ini", "Mail.lnk"};
        fake.system.folders[std::string(kUser) + "\\*.*"] = {".", "..", "Tools"};
    }
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (const TableRow& r : startup.table().rows()) out.push_back(r.caption + "|" + r.cell(1) + "|" + r.cell(2));
        return out;
    }
    fakes::FakePlatform fake;
    StartupPrograms startup{fake.platform};
};

TEST_F(StartupProgramsTest, ListsTheSixKeysAndTheTwoFoldersInOrder) {
    int afterRows = 0;
    startup.Refresh([&] { ++afterRows; });
    EXPECT_EQ(rows(), (std::vector<std::string>{
                          "Registry (HKLM) - Run||C:\\default.exe",
                          "Registry (HKLM) - Run|Tray|C:\\tray.exe /s",
                          "Registry (HKLM) - Run|Shared|C:\\shared.exe",
                          "Registry (HKLM) - Run Once|Setup|C:\\setup.exe",
                          "Registry (HKLM) - Run OnceEx|Title|Finishing",
                          "Registry (HKCU) - Run|Shared|C:\\shared.exe",
                          "Registry (HKCU) - Run Once|Once|%TEMP%\\once.exe",
                          "Registry (HKCU) - Run Once Ex|Ex|ex.exe",
                          std::string("All Users - Startup folder|desktop.ini|") + kCommon + "\\desktop.ini",
                          std::string("All Users - Startup folder|Mail.lnk|") + kCommon + "\\Mail.lnk",
                          std::string("Current User - Startup folder|Tools|") + kUser + "\\Tools",
                      }));
    EXPECT_EQ(afterRows, 8);  // after each registry row
    EXPECT_EQ(startup.countText(), "Count: 11");
    EXPECT_FALSE(startup.table().sorted());
    for (const auto& call : fake.registry.openCalls) EXPECT_EQ(call.access, RegistryAccess::Read) << call.path;
}

TEST_F(StartupProgramsTest, WhereTheSystemCannotNameTheFoldersTheProfilePathsAreSearched) {
    fake.shell.shellFolders.clear();
    fake.system.user = std::string(" Ann\t");
    startup.Refresh();
    EXPECT_EQ(fake.system.searches,
              (std::vector<std::string>{"C:\\Documents and Settings\\All Users\\Start Menu\\Programs\\Startup\\*.*",
                                        "C:\\Documents and Settings\\Ann\\Start Menu\\Programs\\Startup\\*.*"}));
    fake.system.user.reset();  // the user name cannot be had
    fake.system.searches.clear();
    startup.Refresh();
    EXPECT_EQ(fake.system.searches.at(1), "C:\\Documents and Settings\\\\Start Menu\\Programs\\Startup\\*.*");
}

TEST_F(StartupProgramsTest, NothingAnywhereCountsNone) {
    fakes::FakePlatform bare;
    StartupPrograms empty(bare.platform);
    empty.Refresh();
    EXPECT_EQ(empty.countText(), "Count: 0");
}

TEST_F(StartupProgramsTest, RefreshReplacesTheRows) {
    startup.Refresh();
    startup.Refresh();
    EXPECT_EQ(startup.table().rowCount(), 11u);
}

// Mended: the window handles messages between rows, and a Refresh started
// there ran inside the first and listed every row again.
TEST_F(StartupProgramsTest, ARefreshAskedForBetweenRowsIsIgnored) {
    int nested = 0;
    startup.Refresh([&] {
        EXPECT_TRUE(startup.refreshing());
        ++nested;
        startup.Refresh([] {});
    });
    EXPECT_EQ(nested, 8);
    EXPECT_EQ(startup.table().rowCount(), 11u);
    EXPECT_FALSE(startup.refreshing());
}

TEST_F(StartupProgramsTest, AnErrorInTheMiddleStillEndsTheRefresh) {
    EXPECT_THROW(startup.Refresh([] { throw std::runtime_error("boom"); }), std::runtime_error);
    EXPECT_FALSE(startup.refreshing());
    startup.Refresh();
    EXPECT_EQ(startup.table().rowCount(), 11u);
}

// A 64-bit system: the machine's Run keys of 32-bit programs live under
// Wow6432Node; the user's Run key has one view. Names the code page shows
// alike each keep their own command.
TEST(StartupProgramsViews, BothMachineViewsAndEveryValueByItsExactName) {
    fakes::FakePlatform fake;
    fake.registry.twoViews = true;
    fake.registry.load(R"(REGEDIT4
[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Run]
"Val?"="C:\\question.exe"
"Val{U+4E00}"="C:\\cjk.exe"
"Nul{U+0000}x"="C:\\nul.exe"
[HKEY_LOCAL_MACHINE\Software\Wow6432Node\Microsoft\Windows\CurrentVersion\Run]
"Tray32"="C:\\tray32.exe"
[HKEY_LOCAL_MACHINE\Software\Wow6432Node\Microsoft\Windows\CurrentVersion\RunOnce]
"Once32"="C:\\once32.exe"
[HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run]
"Mine"="C:\\mine.exe"
)");
    StartupPrograms startup(fake.platform);
    startup.Refresh();
    std::vector<std::string> rows;
    for (const TableRow& r : startup.table().rows())
        if (r.caption.rfind("Registry", 0) == 0) rows.push_back(r.caption + "|" + r.cell(1) + "|" + r.cell(2));
    EXPECT_EQ(rows, (std::vector<std::string>{"Registry (HKLM) - Run|Val?|C:\\question.exe",
                                              "Registry (HKLM) - Run|Val?|C:\\cjk.exe",
                                              "Registry (HKLM) - Run|Nul?x|C:\\nul.exe",
                                              "Registry (HKLM) - Run|Tray32|C:\\tray32.exe",
                                              "Registry (HKLM) - Run Once|Once32|C:\\once32.exe",
                                              "Registry (HKCU) - Run|Mine|C:\\mine.exe"}));
    for (const auto& call : fake.registry.openCalls) {
        if (call.root == platform::RootKey::CurrentUser) {
            EXPECT_EQ(call.view, platform::RegistryView::Own) << call.path;
        }
    }
}

}  // namespace
}  // namespace halvix::software
