// The list windows over the system's registry, with keys whose names the
// code page shows alike (U+4E00 and U+0100 beside "?" and "A", a NUL), names
// of 209 to 255 characters and entries in both views of the 64-bit registry,
// written for each test and removed after it. Delete Entry is driven as a
// person drives it: a right click on the row and the context menu's item.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "hardware/device_drivers.h"
#include "list_window_helpers.h"
#include "platform/win32/win32_platform.h"
#include "real_input.h"
#include "registry_fixture.h"
#include "software/startup_programs.h"
#include "software/window/apps_window.h"

namespace halvix::software {
namespace {

using namespace halvix::testing;
using wintest::ExactKeys;

constexpr const wchar_t* kUninstall = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
constexpr int kDeleteEntryItem = 5;  // of the list's context menu, separators not counted

// An uninstall entry of the test: its exact key name and display name.
struct Entry {
    std::wstring key;
    std::wstring displayName;
    std::string shownKey;  // as the last column shows it
};

const std::wstring kCjk(1, L'\x4E00');
const std::wstring kAMacron(1, L'\x0100');
const std::wstring kNul(1, L'\0');

std::vector<Entry> trickyEntries() {
    return {
        {L"HalvixT?", L"Halvix question mark", "HalvixT?"},
        {L"HalvixT" + kCjk, L"Halvix CJK", "HalvixT?"},
        {L"HalvixTA", L"Halvix letter A", "HalvixTA"},
        {L"HalvixT" + kAMacron, L"Halvix A macron", "HalvixT?"},
        {L"HalvixHid", L"Halvix hid plain", "HalvixHid"},
        {L"HalvixHid" + kNul + L"x", L"Halvix hid NUL", "HalvixHid?x"},
        {L"HalvixL" + std::wstring(202, L'l'), L"Halvix long 209", "HalvixL" + std::string(202, 'l')},
        {L"HalvixM" + std::wstring(248, L'm'), L"Halvix long 255", "HalvixM" + std::string(248, 'm')},
    };
}

// The system's registry for the window, fakes for the rest (the shell
// starts nothing, the locale sorts as the tests expect).
class RegistryListsTest : public app::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        mixed = std::make_unique<platform::Platform>(platform::Platform{
            system.registry, fake.system, fake.devices, fake.display, fake.network, fake.multimedia, fake.shell,
            fake.security, fake.wmi, fake.processor, fake.locale, fake.desktop});
    }
    void openApps() {
        start({}, mixed.get());
        form().show();
        bringToFront(form().hwnd());
        typeKey(VK_F10);  // as a person opens it: F10 on the main window
        ASSERT_TRUE(pumpUntil([&] { return apps().visible(); }));
        pumpFor(30);
        bringToFront(apps().hwnd());
    }
    UninstallWindow& apps() { return windows->uninstallWindow(); }
    HWND list() { return wintest::listOf(apps()); }

    // Our rows as "caption|subkey", sorted, read back from the control.
    std::vector<std::string> ourRows() {
        std::vector<std::string> out;
        for (const std::string& row : wintest::controlRows(list())) {
            if (row.rfind("Halvix", 0) != 0) continue;
            out.push_back(row.substr(0, row.find('|')) + "|" + row.substr(row.rfind('|') + 1));
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    int RowOf(const std::string& caption) {
        const auto rows = wintest::controlRows(list());
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].substr(0, rows[i].find('|')) == caption) return static_cast<int>(i);
        return -1;
    }
    // Right click on the row, then Delete Entry; confirmed with OK.
    void deleteByContextMenu(const std::string& caption) {
        messages.clear();
        const int row = RowOf(caption);
        ASSERT_GE(row, 0) << caption;
        SendMessageA(list(), LVM_ENSUREVISIBLE, row, FALSE);
        wintest::chooseListMenuItem(list(), row, kDeleteEntryItem);
        ASSERT_TRUE(pumpUntil([&] { return messages.size() == 2; })) << caption;
    }

    platform::win32::Win32Platform system;
    std::unique_ptr<platform::Platform> mixed;
};

std::string narrowed(const std::wstring& s) { return std::string(s.begin(), s.end()); }

TEST_F(RegistryListsTest, EveryEntryIsListedWithItsOwnDataAndItsShownName) {
    ExactKeys keys;
    HKEY uninstall = keys.base(HKEY_LOCAL_MACHINE, kUninstall);
    ASSERT_TRUE(uninstall);
    std::vector<std::string> expected;
    for (const Entry& e : trickyEntries()) {
        HKEY key = keys.create(uninstall, e.key);
        ASSERT_TRUE(key) << e.shownKey;
        ASSERT_TRUE(ExactKeys::setString(key, L"DisplayName", e.displayName));
        expected.push_back(narrowed(e.displayName) + "|" + e.shownKey);
    }
    std::sort(expected.begin(), expected.end());
    openApps();
    EXPECT_EQ(ourRows(), expected);
    EXPECT_EQ(apps().statusText("StatusBar1", 0), "Count: " + std::to_string(wintest::controlRows(list()).size()));
}

TEST_F(RegistryListsTest, DeleteEntryRemovesExactlyTheKeyItWasListedFrom) {
    const auto entries = trickyEntries();
    for (const Entry& doomed : entries) {
        SCOPED_TRACE(narrowed(doomed.displayName));
        ExactKeys keys;
        HKEY uninstall = keys.base(HKEY_LOCAL_MACHINE, kUninstall);
        ASSERT_TRUE(uninstall);
        for (const Entry& e : entries) {
            HKEY key = keys.create(uninstall, e.key);
            ASSERT_TRUE(key && ExactKeys::setString(key, L"DisplayName", e.displayName));
            ASSERT_TRUE(keys.create(key, L"Parts"));  // a tree, not a single key
        }
        if (!windows) {
            openApps();
        } else {
            chooseMenuItem(1, 0);  // View > Refresh
            ASSERT_TRUE(pumpUntil([&] { return RowOf(narrowed(doomed.displayName)) >= 0; }));
        }
        deleteByContextMenu(narrowed(doomed.displayName));
        EXPECT_EQ(messages[0], kDeleteEntryQuestion);
        EXPECT_EQ(messages[1], "\"" + doomed.shownKey + "\" entry removed.");
        for (const Entry& e : entries)
            EXPECT_EQ(ExactKeys::exists(uninstall, e.key), e.key != doomed.key) << narrowed(e.displayName);
        EXPECT_EQ(RowOf(narrowed(doomed.displayName)), -1);
    }
}

// Mended: subkeys that the ANSI functions could not name stayed, the others
// went, the entry stayed and the message said "Not deleted".
TEST_F(RegistryListsTest, DeleteEntryRemovesATreeWhoseSubkeysHaveTrickyNames) {
    ExactKeys keys;
    HKEY uninstall = keys.base(HKEY_LOCAL_MACHINE, kUninstall);
    ASSERT_TRUE(uninstall);
    HKEY entry = keys.create(uninstall, L"HalvixTree");
    ASSERT_TRUE(entry && ExactKeys::setString(entry, L"DisplayName", L"Halvix tree"));
    ASSERT_TRUE(keys.create(entry, L"Plain"));
    HKEY cjk = keys.create(entry, L"Sub" + kCjk);
    ASSERT_TRUE(cjk && keys.create(cjk, L"Deep" + kNul + L"er"));
    ASSERT_TRUE(keys.create(entry, L"Sub" + kNul + L"x"));
    ASSERT_TRUE(keys.create(entry, L"L" + std::wstring(254, L'x')));
    openApps();
    deleteByContextMenu("Halvix tree");
    EXPECT_EQ(messages[1], "\"HalvixTree\" entry removed.");
    EXPECT_FALSE(ExactKeys::exists(uninstall, L"HalvixTree"));
}

// A 64-bit system: the same key name in both views, each with its own data.
TEST_F(RegistryListsTest, BothViewsAreListedAndDeleteEntryWorksInTheViewListedFrom) {
    const char* captions[] = {"Halvix view 64", "Halvix view 32"};
    const wchar_t* wideCaptions[] = {L"Halvix view 64", L"Halvix view 32"};
    for (int doomed = 0; doomed < 2; ++doomed) {
        SCOPED_TRACE(captions[doomed]);
        ExactKeys keys64(KEY_WOW64_64KEY), keys32(KEY_WOW64_32KEY);
        ExactKeys* keys[] = {&keys64, &keys32};
        HKEY uninstall[2] = {};
        for (int v = 0; v < 2; ++v) {
            uninstall[v] = keys[v]->base(HKEY_LOCAL_MACHINE, kUninstall);
            ASSERT_TRUE(uninstall[v]);
            HKEY key = keys[v]->create(uninstall[v], L"HalvixView");
            ASSERT_TRUE(key && ExactKeys::setString(key, L"DisplayName", wideCaptions[v]));
            HKEY only = keys[v]->create(uninstall[v], v == 0 ? L"HalvixOnly64" : L"HalvixOnly32");
            ASSERT_TRUE(only && ExactKeys::setString(only, L"DisplayName", v == 0 ? L"Halvix only 64" : L"Halvix only 32"));
        }
        if (!windows) {
            openApps();
        } else {
            chooseMenuItem(1, 0);
            ASSERT_TRUE(pumpUntil([&] { return RowOf(captions[doomed]) >= 0; }));
        }
        EXPECT_EQ(ourRows(), (std::vector<std::string>{"Halvix only 32|HalvixOnly32", "Halvix only 64|HalvixOnly64",
                                                      "Halvix view 32|HalvixView", "Halvix view 64|HalvixView"}));
        deleteByContextMenu(captions[doomed]);
        EXPECT_EQ(messages[1], "\"HalvixView\" entry removed.");
        EXPECT_FALSE(ExactKeys::exists(uninstall[doomed], L"HalvixView"));
        EXPECT_TRUE(ExactKeys::exists(uninstall[1 - doomed], L"HalvixView"));
        EXPECT_TRUE(ExactKeys::exists(uninstall[0], L"HalvixOnly64"));
        EXPECT_TRUE(ExactKeys::exists(uninstall[1], L"HalvixOnly32"));
    }
}

// The startup window's Run values: each shown with its own command, from
// both views of the machine's Run key.
TEST(RegistryListsWin32, StartupListsEveryRunValueByItsExactNameFromBothViews) {
    ExactKeys keys64(KEY_WOW64_64KEY), keys32(KEY_WOW64_32KEY);
    constexpr const wchar_t* kRun = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
    HKEY run64 = keys64.base(HKEY_LOCAL_MACHINE, kRun);
    HKEY run32 = keys32.base(HKEY_LOCAL_MACHINE, kRun);
    ASSERT_TRUE(run64 && run32);
    const std::wstring cjkName = L"HalvixVal" + kCjk;
    struct Written {
        HKEY key;
        std::wstring name;
    } written[] = {{run64, L"HalvixVal?"}, {run64, cjkName}, {run64, L"HalvixValA"}, {run32, L"HalvixVal32"}};
    ASSERT_TRUE(ExactKeys::setString(run64, L"HalvixVal?", L"C:\\question.exe"));
    ASSERT_TRUE(ExactKeys::setString(run64, cjkName.c_str(), L"C:\\cjk.exe"));
    ASSERT_TRUE(ExactKeys::setString(run64, (L"HalvixVal" + kAMacron).c_str(), L"C:\\amacron.exe"));
    ASSERT_TRUE(ExactKeys::setString(run64, L"HalvixValA", L"C:\\a.exe"));
    ASSERT_TRUE(ExactKeys::setString(run32, L"HalvixVal32", L"C:\\32.exe"));

    platform::win32::Win32Platform system;
    StartupPrograms startup(system.platform);
    startup.Refresh();
    std::vector<std::string> mine;
    for (const TableRow& r : startup.table().rows())
        if (r.cell(1).rfind("HalvixVal", 0) == 0) mine.push_back(r.caption + "|" + r.cell(1) + "|" + r.cell(2));
    std::sort(mine.begin(), mine.end());

    for (const Written& w : written) RegDeleteValueW(w.key, w.name.c_str());
    RegDeleteValueW(run64, (L"HalvixVal" + kAMacron).c_str());

    EXPECT_EQ(mine, (std::vector<std::string>{"Registry (HKLM) - Run|HalvixVal32|C:\\32.exe",
                                              "Registry (HKLM) - Run|HalvixVal?|C:\\amacron.exe",
                                              "Registry (HKLM) - Run|HalvixVal?|C:\\cjk.exe",
                                              "Registry (HKLM) - Run|HalvixVal?|C:\\question.exe",
                                              "Registry (HKLM) - Run|HalvixValA|C:\\a.exe"}));
}

// The devices window's classes: each class's driver by its exact key name.
TEST(RegistryListsWin32, DevicesReadEachClassByItsExactName) {
    ExactKeys keys;
    HKEY classes = keys.base(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\Class");
    ASSERT_TRUE(classes);
    const struct {
        std::wstring name;
        const wchar_t* description;
    } written[] = {{L"HalvixClass?", L"Halvix question mark adapter"},
                   {L"HalvixClass" + kCjk, L"Halvix CJK adapter"},
                   {L"HalvixClass" + kNul + L"x", L"Halvix NUL adapter"}};
    for (const auto& w : written) {
        HKEY cls = keys.create(classes, w.name);
        ASSERT_TRUE(cls);
        HKEY first = keys.create(cls, L"0000");
        ASSERT_TRUE(first && ExactKeys::setString(first, L"DriverDesc", w.description));
    }
    platform::win32::Win32Platform system;
    hardware::DeviceDrivers devices(system.platform);
    devices.Refresh();
    std::vector<std::string> mine;
    for (const TableRow& r : devices.table().rows())
        if (r.caption.rfind("Halvix", 0) == 0) mine.push_back(r.caption);
    std::sort(mine.begin(), mine.end());
    EXPECT_EQ(mine, (std::vector<std::string>{"Halvix CJK adapter", "Halvix NUL adapter", "Halvix question mark adapter"}));
}

}  // namespace
}  // namespace halvix::software
