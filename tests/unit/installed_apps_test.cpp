// The installed applications model over a REGEDIT4 registry: which entries
// are listed and how, the actions on a selected row, and Delete Entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_platform.h"
#include "software/installed_apps.h"

namespace halvix::software {
namespace {

using platform::RegistryAccess;
using platform::RootKey;

// The registry is filled before each test, but nothing is listed until a test calls Refresh, so a
// test can change the registry first or leave rows out of date.
struct InstalledAppsTest : ::testing::Test {
    InstalledAppsTest() { fake.registry.loadFixture("uninstall"); }
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (const TableRow& r : apps.table().rows()) {
            std::string line = r.caption;
            for (const std::string& s : r.subItems) line += "|" + s;
            out.push_back(line);
        }
        return out;
    }
    // Looks the row up by its subkey, since captions repeat ("Beta Tools" twice). An entry that is
    // not listed gives nullopt, which the actions take as no selection.
    std::optional<std::size_t> RowOf(const std::string& subkey) const {
        for (std::size_t i = 0; i < apps.table().rowCount(); ++i)
            if (apps.table().row(i).cell(kAppSubkey) == subkey) return i;
        return std::nullopt;
    }
    // subkey is appended as it stands, so kUninstallKey has to end with a backslash.
    bool entryExists(const std::string& subkey) {
        return fake.registry.exists(RootKey::LocalMachine, std::string(kUninstallKey) + subkey);
    }
    // Delete Entry with the confirmation answered `answer`; returns the messages shown.
    std::vector<std::string> deleteEntry(std::optional<std::size_t> row, bool answer) {
        // shown is new for each call while questions grows over the whole test. An empty result
        // means that no message was given, and a test checks questions to learn whether the user
        // was asked.
        std::vector<std::string> shown;
        apps.DeleteEntry(
            row,
            [&](const std::string& question) {
                questions.push_back(question);
                return answer;
            },
            [&](const std::string& m) { shown.push_back(m); });
        return shown;
    }

    // Must stay above apps: members are built in the order declared, and apps is built from
    // fake.platform.
    fakes::FakePlatform fake;
    InstalledApps apps{fake.platform};
    std::vector<std::string> questions;
};

TEST_F(InstalledAppsTest, ListsEntriesWithADisplayNameSortedWithAllNineSubItems) {
    apps.Refresh();
    // The order ignores case: by plain byte value "Beta" would come before "alpha". Each line is
    // the name and nine sub-items, the last being the subkey; entries with equal names keep a row
    // each.
    EXPECT_EQ(rows(), (std::vector<std::string>{
                          "alpha suite|||||||||alphaSuite",
                          "Beta Tools||||||Beta One|||{BETA-1}",
                          "Beta Tools||||||Beta Two|||{BETA-2}",  // a number as the version reads as empty
                          "Zeta Writer|2.1|http://zeta.example/help|555-0100|C:\\Program Files\\Zeta|D:\\|Zeta "
                          "Inc.|C:\\Program Files\\Zeta\\readme.txt|C:\\Program Files\\Zeta\\uninst.exe /x|ZetaApp",
                      }));
    EXPECT_EQ(apps.countText(), "Count: 4");
    const auto& columns = apps.table().columns();
    ASSERT_EQ(columns.size(), 10u);
    EXPECT_EQ(columns[0].caption, "Name");
    EXPECT_EQ(columns[8].caption, "Uninstall");
    EXPECT_EQ(columns[8].width, 400);
    EXPECT_EQ(columns[9].caption, "");
    EXPECT_TRUE(apps.table().sorted());
}

// A user without rights to change HKEY_LOCAL_MACHINE can usually still read it, and asking for
// more than Read would make the open fail for them.
TEST_F(InstalledAppsTest, KeysAreOpenedForReadingOnly) {
    apps.Refresh();
    ASSERT_FALSE(fake.registry.openCalls.empty());
    for (const auto& call : fake.registry.openCalls) EXPECT_EQ(call.access, RegistryAccess::Read) << call.path;
}

TEST_F(InstalledAppsTest, NoUninstallKeyGivesAnEmptyListAndDeleteDoesNothing) {
    fakes::FakePlatform bare;
    InstalledApps empty(bare.platform);
    empty.Refresh();
    EXPECT_EQ(empty.countText(), "Count: 0");
    // Added by hand so that index 0 is a real row and the silence below is not merely due to an
    // empty table.
    empty.table().addRow({"Ghost", {"", "", "", "", "", "", "", "", "Ghost"}});
    std::vector<std::string> shown;
    bool asked = false;
    // return asked = true both notes the question and answers yes, so a wrongly asked question
    // would let the deletion go ahead.
    empty.DeleteEntry(0, [&](const std::string&) { return asked = true; }, [&](const std::string& m) { shown.push_back(m); });
    EXPECT_FALSE(asked);
    EXPECT_TRUE(shown.empty());
}

TEST_F(InstalledAppsTest, RefreshReplacesTheRows) {
    apps.Refresh();
    apps.Refresh();
    EXPECT_EQ(apps.table().rowCount(), 4u);
}

TEST_F(InstalledAppsTest, UninstallRunsTheCommandShownThenRefreshes) {
    apps.Refresh();
    int pumped = 0;
    // The new entry stands for a change made while the uninstaller runs. The test does not call
    // Refresh after it, so the fifth row below proves that Uninstall did.
    fake.registry.load("REGEDIT4\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\New]\n"
                       "\"DisplayName\"=\"New One\"\n");
    apps.Uninstall(RowOf("ZetaApp"), [&] { ++pumped; });
    ASSERT_EQ(fake.shell.ran.size(), 1u);
    EXPECT_EQ(fake.shell.ran[0].first, "C:\\Program Files\\Zeta\\uninst.exe /x");
    EXPECT_EQ(fake.shell.ran[0].second, platform::kShow);
    EXPECT_EQ(pumped, 1);
    EXPECT_EQ(apps.table().rowCount(), 5u);  // refreshed

    apps.Uninstall(RowOf("alphaSuite"), [] {});  // empty command: nothing started
    EXPECT_EQ(fake.shell.ran.size(), 1u);
    apps.Uninstall(std::nullopt, [&] { ++pumped; });  // no selection: nothing at all
    EXPECT_EQ(pumped, 1);
}

TEST_F(InstalledAppsTest, OpenActionsPassTheirColumnToTheShellAndSkipEmptyTexts) {
    apps.Refresh();
    const struct {
        AppColumn column;
        const char* expected;
    } cases[] = {{kAppHelpLink, "http://zeta.example/help"},
                 {kAppInstallLocation, "C:\\Program Files\\Zeta"},
                 {kAppInstallSource, "D:\\"},
                 {kAppReadme, "C:\\Program Files\\Zeta\\readme.txt"}};
    for (const auto& c : cases) {
        fake.shell.opened.clear();
        apps.Open(RowOf("ZetaApp"), c.column);
        ASSERT_EQ(fake.shell.opened.size(), 1u) << c.expected;
        EXPECT_EQ(fake.shell.opened[0].verb, "open");
        EXPECT_EQ(fake.shell.opened[0].file, c.expected);
        EXPECT_EQ(fake.shell.opened[0].parameters, "");
        EXPECT_EQ(fake.shell.opened[0].directory, "");
        EXPECT_EQ(fake.shell.opened[0].show, platform::kShowNormal);
    }
    fake.shell.opened.clear();
    apps.Open(RowOf("{BETA-1}"), kAppHelpLink);
    apps.Open(std::nullopt, kAppHelpLink);
    EXPECT_TRUE(fake.shell.opened.empty());
}

// The question comes first, then the key goes with everything below it, then the message, and the
// row leaves the table: 4 rows become 3. Components\Deep is checked because RegDeleteKey on NT
// refuses a key that still has subkeys, so the tree has to be handled as a whole.
TEST_F(InstalledAppsTest, DeleteConfirmedRemovesTheKeyWithItsSubkeysAndNamesTheSubkey) {
    apps.Refresh();
    const auto shown = deleteEntry(RowOf("alphaSuite"), true);
    EXPECT_EQ(questions, std::vector<std::string>{
                             "This option is to remove stray uninstall entries.\rAre you sure you wish to delete?"});
    EXPECT_EQ(shown, std::vector<std::string>{"\"alphaSuite\" entry removed."});
    EXPECT_FALSE(entryExists("alphaSuite"));
    EXPECT_FALSE(entryExists("alphaSuite\\Components\\Deep"));
    EXPECT_TRUE(entryExists("ZetaApp"));
    EXPECT_FALSE(RowOf("alphaSuite").has_value());
    EXPECT_EQ(apps.table().rowCount(), 3u);
    // Reading happened with read access; only the deletion itself asks for more.
    for (const auto& call : fake.registry.openCalls) EXPECT_EQ(call.access, RegistryAccess::Read) << call.path;
}

// Answering no still gives a message, while no selection gives neither a message nor a question.
// The count of 1 at the end covers both calls.
TEST_F(InstalledAppsTest, DeleteCancelledLeavesTheRegistryAlone) {
    apps.Refresh();
    const auto shown = deleteEntry(RowOf("ZetaApp"), false);
    EXPECT_EQ(shown, std::vector<std::string>{"Not deleted"});
    EXPECT_TRUE(entryExists("ZetaApp"));
    EXPECT_EQ(apps.table().rowCount(), 4u);
    EXPECT_TRUE(deleteEntry(std::nullopt, true).empty());
    EXPECT_EQ(questions.size(), 1u);
}

// Mended: the name was joined to the uninstall key's path, so an empty name
// would delete the uninstall key itself and a name with a backslash a key
// below another entry. Only a key that a Refresh listed is deleted now.
TEST_F(InstalledAppsTest, DeleteRefusesRowsNoRefreshGaveAndEntriesGoneSinceTheRefresh) {
    apps.Refresh();
    // The last name is that of a real entry, yet its row is refused too: what counts is that a
    // Refresh gave the row, not what the text in it says.
    const char* names[] = {"", "alphaSuite\\Components", "..\\Uninstall", "ZetaApp"};
    for (const char* name : names) {
        // addRow returns where the row went, which is needed because the list is sorted and the
        // new row need not be last.
        const auto row = apps.table().addRow({"Odd", {"", "", "", "", "", "", "", "", name}});
        EXPECT_TRUE(deleteEntry(row, true).empty()) << name;
    }
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(fake.registry.exists(RootKey::LocalMachine, kUninstallKey));
    EXPECT_TRUE(entryExists("alphaSuite\\Components"));
    EXPECT_TRUE(entryExists("ZetaApp"));
    // An entry removed by someone else after the refresh is no child any more.
    apps.Refresh();
    // A minus before the key name is the REGEDIT4 way to remove a key. No Refresh follows, so the
    // row is still listed and, unlike the hand-made rows, it is answered with a message.
    fake.registry.load(
        "REGEDIT4\n[-HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ZetaApp]\n");
    EXPECT_EQ(deleteEntry(RowOf("ZetaApp"), true), std::vector<std::string>{"Not deleted"});
}

// Keys whose names the code page shows alike: "?" for U+4E00, for U+0100
// (not the look-alike "A") and for a NUL (which cut the name short).
constexpr const char* kLookAlikes = R"(REGEDIT4

[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Tool?]
"DisplayName"="Question mark tool"
[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Tool?\Parts]
[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Tool{U+4E00}]
"DisplayName"="CJK tool"
[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\ToolA]
"DisplayName"="Letter A tool"
[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Tool{U+0100}]
"DisplayName"="A macron tool"
[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Hid]
"DisplayName"="Hid plain"
[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Hid\Sub]
[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Hid{U+0000}x]
"DisplayName"="Hid with a NUL"
)";

// The six entries' real names, in the {U+XXXX} spelling that the fake registry reads both when
// loading and when asked whether a key exists. The deletion test goes through them to see that
// exactly one is gone.
const char* const kLookAlikeKeys[] = {"Tool?", "Tool{U+4E00}", "ToolA", "Tool{U+0100}", "Hid", "Hid{U+0000}x"};

// Rows are found by caption here, because the subkey text no longer tells them apart: three of
// them show "Tool?".
struct LookAlikeTest : ::testing::Test {
    LookAlikeTest() { fake.registry.load(kLookAlikes); }
    std::optional<std::size_t> RowOf(const std::string& caption) const {
        for (std::size_t i = 0; i < apps.table().rowCount(); ++i)
            if (apps.table().row(i).caption == caption) return i;
        return std::nullopt;
    }
    fakes::FakePlatform fake;
    InstalledApps apps{fake.platform};
};

// Each caption is the DisplayName of one key, so opening an entry by its shown name would fail
// here: "Tool?" would give the question mark tool three times.
TEST_F(LookAlikeTest, EveryEntryIsListedWithItsOwnDataAndItsNameAsShown) {
    apps.Refresh();
    std::vector<std::string> rows;
    for (const TableRow& r : apps.table().rows()) rows.push_back(r.caption + "|" + r.cell(kAppSubkey));
    EXPECT_EQ(rows, (std::vector<std::string>{"A macron tool|Tool?", "CJK tool|Tool?", "Hid plain|Hid",
                                              "Hid with a NUL|Hid?x", "Letter A tool|ToolA",
                                              "Question mark tool|Tool?"}));
}

// The message uses the shown name, so "Tool?" appears for three different keys; only the registry
// check tells which was really removed. Each case starts with a fresh registry because the
// previous one took a key away.
TEST_F(LookAlikeTest, DeleteEntryRemovesExactlyTheKeyItWasListedFrom) {
    const struct {
        const char* caption;
        const char* key;
        const char* message;
    } cases[] = {{"CJK tool", "Tool{U+4E00}", "\"Tool?\" entry removed."},
                 {"A macron tool", "Tool{U+0100}", "\"Tool?\" entry removed."},
                 {"Hid with a NUL", "Hid{U+0000}x", "\"Hid?x\" entry removed."},
                 {"Question mark tool", "Tool?", "\"Tool?\" entry removed."},
                 {"Hid plain", "Hid", "\"Hid\" entry removed."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        fakes::FakePlatform f;
        f.registry.load(kLookAlikes);
        InstalledApps a(f.platform);
        a.Refresh();
        std::optional<std::size_t> row;
        for (std::size_t i = 0; i < a.table().rowCount(); ++i)
            if (a.table().row(i).caption == c.caption) row = i;
        ASSERT_TRUE(row);
        std::vector<std::string> shown;
        a.DeleteEntry(row, [](const std::string&) { return true; }, [&](const std::string& m) { shown.push_back(m); });
        EXPECT_EQ(shown, std::vector<std::string>{c.message});
        // Each key must still exist exactly when it is not the one deleted. Removing "Hid" must
        // leave "Hid{U+0000}x", which a name cut at the NUL would confuse with it.
        for (const char* key : kLookAlikeKeys)
            EXPECT_EQ(f.registry.exists(RootKey::LocalMachine, std::string(kUninstallKey) + key),
                      std::string(key) != c.key)
                << key;
        EXPECT_EQ(a.table().rowCount(), 5u);
    }
}

// Mended: a subkey that could not be deleted left the entry with part of
// its tree gone and said "Not deleted".
TEST_F(LookAlikeTest, ATreeWithAKeyThatRefusesDeletionIsLeftWhole) {
    // Loading adds to what is there, so "Hid" now has two subkeys. A deletion that went child by
    // child could take Another before Sub refuses; finding both afterwards shows that neither was
    // removed on the way.
    fake.registry.load(R"(REGEDIT4
[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Hid\Another]
)");
    fake.registry.refuseDeletion(RootKey::LocalMachine, std::string(kUninstallKey) + "Hid\\Sub");
    apps.Refresh();
    std::vector<std::string> shown;
    apps.DeleteEntry(RowOf("Hid plain"), [](const std::string&) { return true; },
                     [&](const std::string& m) { shown.push_back(m); });
    EXPECT_EQ(shown, std::vector<std::string>{"Not deleted"});
    EXPECT_TRUE(fake.registry.exists(RootKey::LocalMachine, std::string(kUninstallKey) + "Hid\\Sub"));
    EXPECT_TRUE(fake.registry.exists(RootKey::LocalMachine, std::string(kUninstallKey) + "Hid\\Another"));
    // No row leaves the table either, so all six entries stay listed.
    EXPECT_EQ(apps.table().rowCount(), 6u);
}

// A 64-bit system: 32-bit programs register under Wow6432Node, which the
// program's own view does not show.
constexpr const char* kTwoViews = R"(REGEDIT4

[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Native]
"DisplayName"="Native tool"
[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Both]
"DisplayName"="Both, 64-bit"
[HKEY_LOCAL_MACHINE\SOFTWARE\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall\Old]
"DisplayName"="Old 32-bit tool"
[HKEY_LOCAL_MACHINE\SOFTWARE\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall\Both]
"DisplayName"="Both, 32-bit"
)";

// "Both" exists in each view under the same subkey name, so the row has to remember the view it
// came from. Sorting puts the 32-bit one at index 0, because 3 comes before 6, and deleting that
// row must leave the key of the same name in the other view.
TEST(InstalledAppsViews, BothViewsAreListedAndDeleteWorksInTheViewListedFrom) {
    fakes::FakePlatform fake;
    fake.registry.twoViews = true;
    fake.registry.load(kTwoViews);
    InstalledApps apps(fake.platform);
    apps.Refresh();
    std::vector<std::string> rows;
    for (const TableRow& r : apps.table().rows()) rows.push_back(r.caption + "|" + r.cell(kAppSubkey));
    EXPECT_EQ(rows, (std::vector<std::string>{"Both, 32-bit|Both", "Both, 64-bit|Both", "Native tool|Native",
                                              "Old 32-bit tool|Old"}));
    EXPECT_EQ(apps.countText(), "Count: 4");

    std::vector<std::string> shown;
    apps.DeleteEntry(0, [](const std::string&) { return true; }, [&](const std::string& m) { shown.push_back(m); });
    EXPECT_EQ(shown, std::vector<std::string>{"\"Both\" entry removed."});
    EXPECT_FALSE(fake.registry.exists(RootKey::LocalMachine,
                                      "SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Both"));
    EXPECT_TRUE(fake.registry.exists(RootKey::LocalMachine, std::string(kUninstallKey) + "Both"));
    EXPECT_EQ(apps.countText(), "Count: 3");
}

}  // namespace
}  // namespace halvix::software
