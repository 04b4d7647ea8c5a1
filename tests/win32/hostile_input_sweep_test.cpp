// Every hostile input at once, over the system's registry: look-alike key and
// value names, a NUL in a name, names of 209 to 255 characters, both views,
// values of the wrong type, an unterminated value, control characters and a
// megabyte of dates; then a held clipboard, no printer and a tone field set
// by another program to 100,000 characters. The applications, startup,
// devices, Display, Personal and Sound windows are opened one after the other
// with real input; each must show every entry with its own data, Delete Entry
// must remove exactly the chosen key, and no failure may be reported as a
// success. How long each window takes to open and answer is printed.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "clipboard_holder.h"
#include "common/text.h"
#include "hardware/display_view.h"
#include "hardware/sound_view.h"
#include "list_window_helpers.h"
#include "message_box_reader.h"
#include "platform/win32/win32_platform.h"
#include "probe_registry_helpers.h"
#include "real_input.h"
#include "registry_fixture.h"
#include "software/installed_apps.h"
#include "summary/summary_formats.h"
#include "ui/clipboard.h"
#include "ui/drop_down_list.h"
#include "ui/gdi_surface.h"

namespace halvix::app {
namespace {

using namespace halvix::testing;
using wintest::ExactKeys;

constexpr const wchar_t* kUninstall = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
constexpr const wchar_t* kRun = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const wchar_t* kClasses = L"SYSTEM\\CurrentControlSet\\Control\\Class";
constexpr int kDeleteEntryItem = 5;  // of the applications list's context menu, separators not counted

const std::wstring kCjk(1, L'\x4E00');
const std::wstring kAMacron(1, L'\x0100');
const std::wstring kNul(1, L'\0');

std::string narrowed(const std::wstring& s) { return std::string(s.begin(), s.end()); }

bool setDword(HKEY key, const wchar_t* name, DWORD value) {
    return RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value) ==
           ERROR_SUCCESS;
}
bool setBytes(HKEY key, const wchar_t* name, DWORD type, const void* data, std::size_t size) {
    return RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), static_cast<DWORD>(size)) ==
           ERROR_SUCCESS;
}
// Code-page bytes as they are, through the ANSI function.
bool setAnsi(HKEY key, const char* name, const std::string& value) {
    return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
}

// An uninstall entry: its exact key name, its view, its display name as
// written and as the list shows it, and the key name as the last column shows it.
struct AppEntry {
    std::wstring key;
    bool view32;
    std::string displayName;
    std::string shownName;
    std::string shownKey;
};

std::vector<AppEntry> appEntries() {
    return {
        {L"HalvixT?", false, "Halvix question mark", "Halvix question mark", "HalvixT?"},
        {L"HalvixT" + kCjk, false, "Halvix CJK", "Halvix CJK", "HalvixT?"},
        {L"HalvixTA", false, "Halvix letter A", "Halvix letter A", "HalvixTA"},
        {L"HalvixT" + kAMacron, false, "Halvix A macron", "Halvix A macron", "HalvixT?"},
        {L"HalvixHid", false, "Halvix hid plain", "Halvix hid plain", "HalvixHid"},
        {L"HalvixHid" + kNul + L"x", false, "Halvix hid NUL", "Halvix hid NUL", "HalvixHid?x"},
        {L"HalvixL" + std::wstring(202, L'l'), false, "Halvix long 209", "Halvix long 209",
         "HalvixL" + std::string(202, 'l')},
        {L"HalvixM" + std::wstring(248, L'm'), false, "Halvix long 255", "Halvix long 255",
         "HalvixM" + std::string(248, 'm')},
        {L"HalvixCtl", false, "Halvix\tctl\x01\x81\x8D\x8F\x90\x9D\x7F.", "Halvix ctl       .", "HalvixCtl"},
        {L"HalvixView", false, "Halvix view 64", "Halvix view 64", "HalvixView"},
        {L"HalvixView", true, "Halvix view 32", "Halvix view 32", "HalvixView"},
        {L"HalvixOnly32", true, "Halvix only 32", "Halvix only 32", "HalvixOnly32"},
    };
}

// A Run value of the machine: its exact name, its view, its command as
// written and the name and command as the list shows them.
struct RunValue {
    std::wstring name;
    bool view32;
    std::wstring command;
    std::string shownName;
    std::string shownCommand;
};

std::vector<RunValue> runValues() {
    return {
        {L"HalvixVal?", false, L"C:\\question.exe", "HalvixVal?", "C:\\question.exe"},
        {L"HalvixVal" + kCjk, false, L"C:\\cjk.exe", "HalvixVal?", "C:\\cjk.exe"},
        {L"HalvixValA", false, L"C:\\a.exe", "HalvixValA", "C:\\a.exe"},
        {L"HalvixVal" + kAMacron, false, L"C:\\amacron.exe", "HalvixVal?", "C:\\amacron.exe"},
        {L"HalvixValTray", false, L"C:\\tray.exe\t/min\r\n", "HalvixValTray", "C:\\tray.exe /min  "},
        {L"HalvixVal32", true, L"C:\\32.exe", "HalvixVal32", "C:\\32.exe"},
    };
}

std::string megabyteOfDates() {
    std::string s;
    while (s.size() < 1024 * 1024) s += "01/01/99 ";
    return s;
}

// Values written into keys that existed before, removed at the end.
class WrittenValues {
public:
    ~WrittenValues() {
        for (const auto& [key, name] : values_) RegDeleteValueW(key, name.c_str());
    }
    void add(HKEY key, const std::wstring& name) { values_.push_back({key, name}); }

private:
    std::vector<std::pair<HKEY, std::wstring>> values_;
};

// Every fixture in the prefix's registry for the life of the object, each
// removed again when it goes, also after a failed check.
struct Fixtures {
    ExactKeys keys64{KEY_WOW64_64KEY};
    ExactKeys keys32{KEY_WOW64_32KEY};
    ExactKeys classKeys;
    HKEY uninstall[2] = {};
    HKEY run[2] = {};
    HKEY classes = nullptr;
    WrittenValues runValuesWritten;
    std::unique_ptr<wintest::ReplacedValue> videoBiosDate;
    std::unique_ptr<wintest::ReplacedValue> productId;
    const std::string dates = megabyteOfDates();

    ExactKeys& view(bool view32) { return view32 ? keys32 : keys64; }

    // Written through the wide functions: each name and text exactly.
    ::testing::AssertionResult write() {
        for (int v = 0; v < 2; ++v) {
            uninstall[v] = view(v).base(HKEY_LOCAL_MACHINE, kUninstall);
            run[v] = view(v).base(HKEY_LOCAL_MACHINE, kRun);
            if (!uninstall[v] || !run[v]) return ::testing::AssertionFailure() << "uninstall or Run key";
        }
        for (const AppEntry& e : appEntries()) {
            HKEY key = view(e.view32).create(uninstall[e.view32], e.key);
            if (!key || !setAnsi(key, "DisplayName", e.displayName) || !view(e.view32).create(key, L"Parts"))
                return ::testing::AssertionFailure() << e.displayName;
        }
        // Subkeys that the ANSI functions cannot name: the tree goes whole or not at all.
        HKEY tree = keys64.create(uninstall[0], L"HalvixTree");
        HKEY cjk = tree ? keys64.create(tree, L"Sub" + kCjk) : nullptr;
        if (!tree || !ExactKeys::setString(tree, L"DisplayName", L"Halvix tree") || !cjk ||
            !keys64.create(cjk, L"Deep" + kNul + L"er") || !keys64.create(tree, L"Sub" + kNul + L"x") ||
            !keys64.create(tree, L"L" + std::wstring(254, L'x')))
            return ::testing::AssertionFailure() << "tree";
        // A display name without its ending NUL, and one that is a number.
        HKEY open = keys64.create(uninstall[0], L"HalvixOpenEnded");
        const std::wstring openEnded = L"Halvix open ended";
        HKEY number = keys64.create(uninstall[0], L"HalvixNumber");
        if (!open || !setBytes(open, L"DisplayName", REG_SZ, openEnded.data(), openEnded.size() * sizeof(WCHAR)) ||
            !number || !setDword(number, L"DisplayName", 7))
            return ::testing::AssertionFailure() << "open-ended or number";

        for (const RunValue& r : runValues()) {
            runValuesWritten.add(run[r.view32], r.name);
            if (!ExactKeys::setString(run[r.view32], r.name.c_str(), r.command))
                return ::testing::AssertionFailure() << r.shownName;
        }

        classes = classKeys.base(HKEY_LOCAL_MACHINE, kClasses);
        if (!classes) return ::testing::AssertionFailure() << "class tree";
        const struct {
            std::wstring name;
            const wchar_t* description;
        } deviceClasses[] = {{L"HalvixClass?", L"Halvix question mark adapter"},
                             {L"HalvixClass" + kCjk, L"Halvix CJK adapter"},
                             {L"HalvixClass" + kNul + L"x", L"Halvix NUL adapter"}};
        for (const auto& c : deviceClasses) {
            HKEY cls = classKeys.create(classes, c.name);
            HKEY first = cls ? classKeys.create(cls, L"0000") : nullptr;
            if (!first || !ExactKeys::setString(first, L"DriverDesc", c.description) ||
                !ExactKeys::setString(first, L"ProviderName", L"Halvix\x0001provider"))
                return ::testing::AssertionFailure() << narrowed(c.name);
        }
        // Classes named before the system's own display class (enumeration
        // sorts them first): "Class" as a number and as a multi-string, then
        // a display class whose first adapter's name and second's chip are numbers.
        HKEY classNumber = classKeys.create(classes, L"HalvixClassNumber");
        HKEY classMulti = classKeys.create(classes, L"HalvixClassMulti");
        const wchar_t multi[] = L"Display\0";
        if (!classNumber || !setDword(classNumber, L"Class", 1) || !classMulti ||
            !setBytes(classMulti, L"Class", REG_MULTI_SZ, multi, sizeof multi))
            return ::testing::AssertionFailure() << "class of the wrong type";
        HKEY display = classKeys.create(classes, L"HalvixDisplay");
        HKEY a0 = display ? classKeys.create(display, L"0000") : nullptr;
        HKEY a1 = display ? classKeys.create(display, L"0001") : nullptr;
        HKEY info1 = a1 ? classKeys.create(a1, L"INFO") : nullptr;
        HKEY a2 = display ? classKeys.create(display, L"0002") : nullptr;
        HKEY info2 = a2 ? classKeys.create(a2, L"INFO") : nullptr;
        if (!display || !ExactKeys::setString(display, L"Class", L"Display") || !a0 ||
            !setDword(a0, L"DriverDesc", 3) || !a1 || !ExactKeys::setString(a1, L"DriverDesc", L"Halvix\tadapter") ||
            !info1 || !setDword(info1, L"ChipType", 5) ||
            !ExactKeys::setString(info1, L"DACType", L"Halvix DAC\r\nline two") || !a2 ||
            !ExactKeys::setString(a2, L"DriverDesc", L"Halvix second adapter") || !info2 ||
            !ExactKeys::setString(info2, L"ChipType", L"Halvix chip"))
            return ::testing::AssertionFailure() << "display class";

        videoBiosDate = std::make_unique<wintest::ReplacedValue>(HKEY_LOCAL_MACHINE, "HARDWARE\\DESCRIPTION\\System",
                                                                 "VideoBiosDate", dates);
        productId = std::make_unique<wintest::ReplacedValue>(
            HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProductId", dates);
        if (!videoBiosDate->ok() || !productId->ok()) return ::testing::AssertionFailure() << "long texts";
        return ::testing::AssertionSuccess();
    }

    // Every fixture key but `gone` is where it was written.
    std::vector<std::string> missingKeys(const std::wstring& gone) {
        std::vector<std::string> missing;
        for (const AppEntry& e : appEntries())
            if (!(e.key == gone && !e.view32) && !ExactKeys::exists(uninstall[e.view32], e.key))
                missing.push_back(e.displayName);
        for (const wchar_t* k : {L"HalvixTree", L"HalvixOpenEnded", L"HalvixNumber"})
            if (!ExactKeys::exists(uninstall[0], k)) missing.push_back(narrowed(k));
        for (const std::wstring& c : {std::wstring(L"HalvixClass?"), L"HalvixClass" + kCjk, L"HalvixClass" + kNul + L"x",
                                      std::wstring(L"HalvixClassNumber"), std::wstring(L"HalvixClassMulti"),
                                      std::wstring(L"HalvixDisplay")})
            if (!ExactKeys::exists(classes, c)) missing.push_back(narrowed(c));
        for (const RunValue& r : runValues())
            if (RegQueryValueExW(run[r.view32], r.name.c_str(), nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
                missing.push_back(r.shownName);
        return missing;
    }
};

// A window of the test's own whose posted message, once handled, says that
// the queue has gone round.
constexpr UINT kMarker = WM_APP + 0x4D;
bool markerSeen = false;
LRESULT CALLBACK markerProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == kMarker) markerSeen = true;
    return DefWindowProcA(w, msg, wp, lp);
}

class HostileInputSweepTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        fake.system.versionInfo = {5, 1, 2600, 2, "Service Pack 3"};
        WNDCLASSA wc{};
        wc.lpfnWndProc = markerProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "HalvixSweepMarker";
        RegisterClassA(&wc);
        marker = CreateWindowExA(0, wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    }
    void TearDown() override {
        if (marker) DestroyWindow(marker);
        AppFixture::TearDown();
    }

    // Gives the input that opens `f` and waits until it is visible, `ready`
    // holds and its queue is idle; prints and records the seconds it took.
    double openTimed(ui::Form& f, const char* what, const std::function<void()>& input,
                     const std::function<bool()>& ready = [] { return true; }) {
        bringToFront(form().hwnd());
        const auto began = std::chrono::steady_clock::now();
        input();
        EXPECT_TRUE(pumpUntil([&] { return f.visible() && ready(); }, 120000)) << what;
        markerSeen = false;
        PostMessageA(marker, kMarker, 0, 0);
        EXPECT_TRUE(pumpUntil([] { return markerSeen && HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0; }, 120000)) << what;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        std::printf("%-13s open and answering in %.2f s\n", what, seconds);
        RecordProperty(std::string(what) + "_ms", static_cast<int>(seconds * 1000));
        bringToFront(f.hwnd());
        return seconds;
    }

    // Closes `f` with its menu's item, as a person would.
    void closeBy(ui::Form& f, int menu, int item) {
        bringToFront(f.hwnd());
        chooseMenuItem(menu, item);
        EXPECT_TRUE(pumpUntil([&] { return !f.visible(); })) << f.className();
    }

    platform::win32::Win32Platform system;
    std::unique_ptr<platform::Platform> mixed;
    HWND marker = nullptr;
};

TEST_F(HostileInputSweepTest, EveryWindowShowsItsEntriesDeletesOnlyTheChosenKeyAndReportsEachFailure) {
    Fixtures fixtures;
    ASSERT_TRUE(fixtures.write());
    // The system's registry, fakes for the rest: the shell starts nothing,
    // the tone call sounds nothing.
    mixed = std::make_unique<platform::Platform>(platform::Platform{
        system.registry, fake.system, fake.devices, fake.display, fake.network, fake.multimedia, fake.shell,
        fake.security, fake.wmi, fake.processor, fake.locale, fake.desktop});
    start({}, mixed.get());
    form().show();
    bringToFront(form().hwnd());

    // --- applications: every entry with its own data; Delete Entry on the look-alike
    auto& apps = windows->uninstallWindow();
    openTimed(apps, "applications", [] { typeKey(VK_F10); });
    const HWND appList = wintest::listOf(apps);
    auto appRows = [&] {
        std::vector<std::string> out;
        for (const std::string& row : wintest::controlRows(appList))
            if (row.rfind("Halvix", 0) == 0) out.push_back(row.substr(0, row.find('|')) + "|" + row.substr(row.rfind('|') + 1));
        std::sort(out.begin(), out.end());
        return out;
    };
    std::vector<std::string> expectedApps{"Halvix open ended|HalvixOpenEnded", "Halvix tree|HalvixTree"};
    for (const AppEntry& e : appEntries()) expectedApps.push_back(e.shownName + "|" + e.shownKey);
    std::sort(expectedApps.begin(), expectedApps.end());
    EXPECT_EQ(appRows(), expectedApps);
    EXPECT_EQ(apps.statusText("StatusBar1", 0), "Count: " + std::to_string(wintest::controlRows(appList).size()));

    int cjkRow = -1;
    const auto rows = wintest::controlRows(appList);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].rfind("Halvix CJK|", 0) == 0) cjkRow = static_cast<int>(i);
    ASSERT_GE(cjkRow, 0);
    messages.clear();
    SendMessageA(appList, LVM_ENSUREVISIBLE, cjkRow, FALSE);
    wintest::chooseListMenuItem(appList, cjkRow, kDeleteEntryItem);
    ASSERT_TRUE(pumpUntil([&] { return messages.size() == 2; }));
    EXPECT_EQ(messages[0], software::kDeleteEntryQuestion);
    EXPECT_EQ(messages[1], "\"HalvixT?\" entry removed.");
    EXPECT_FALSE(ExactKeys::exists(fixtures.uninstall[0], L"HalvixT" + kCjk));
    EXPECT_EQ(fixtures.missingKeys(L"HalvixT" + kCjk), std::vector<std::string>{}) << "only the chosen key goes";
    expectedApps.erase(std::find(expectedApps.begin(), expectedApps.end(), "Halvix CJK|HalvixT?"));
    EXPECT_EQ(appRows(), expectedApps);
    closeBy(apps, 0, 1);  // File > Exit: the windows stay above the main window while shown

    // --- startup: every Run value with its own command, blanks for control characters
    auto& startup = windows->startupWindow();
    openTimed(startup, "startup", [&] { wintest::clickToolButton(form(), "ToolButton3"); },
              [&] { return startup.model().table().rowCount() > 0; });
    std::vector<std::string> shownRuns;
    const HWND runList = wintest::listOf(startup);
    for (const std::string& row : wintest::controlRows(runList))
        if (row.find("|HalvixVal") != std::string::npos) shownRuns.push_back(row);
    std::sort(shownRuns.begin(), shownRuns.end());
    std::vector<std::string> expectedRuns;
    for (const RunValue& r : runValues())
        expectedRuns.push_back("Registry (HKLM) - Run|" + r.shownName + "|" + r.shownCommand);
    std::sort(expectedRuns.begin(), expectedRuns.end());
    EXPECT_EQ(shownRuns, expectedRuns);
    closeBy(startup, 0, 0);

    // --- devices: each class's driver by its exact name; a number is no name
    auto& devices = windows->devicesWindow();
    openTimed(devices, "devices", [&] { wintest::clickToolButton(form(), "ToolButton12"); });
    std::vector<std::string> shownDevices;
    for (const std::string& row : wintest::controlRows(wintest::listOf(devices)))
        if (row.rfind("Halvix", 0) == 0) shownDevices.push_back(row.substr(0, row.rfind('|')));
    std::sort(shownDevices.begin(), shownDevices.end());
    EXPECT_EQ(shownDevices, (std::vector<std::string>{"Halvix CJK adapter|Halvix provider",
                                                      "Halvix NUL adapter|Halvix provider",
                                                      "Halvix question mark adapter|Halvix provider"}));
    closeBy(devices, 0, 1);

    // --- Display: the wrong types read as absent; a megabyte of dates shown to the row's bound
    auto& display = windows->displayWindow();
    openTimed(display, "Display", [] { typeKey(VK_F8); });
    auto& adapters = *display.findAs<ui::DropDownList>("cbDisplay");
    ASSERT_EQ(adapters.count(), 2);
    EXPECT_EQ(adapters.entry(0), "Halvix adapter");
    EXPECT_EQ(adapters.entry(1), "Halvix second adapter");
    EXPECT_EQ(display.textOf("Info3"), hardware::kInfoNotAvailable) << "a chip type that is a number";
    EXPECT_EQ(display.textOf("Info4"), "Halvix DAC  line two");
    EXPECT_EQ(display.textOf("Info6"), (" (" + fixtures.dates).substr(0, text::kEditTextLimit));
    // The video BIOS date as a number: the row shows no date, the window stays usable.
    HKEY system = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "HARDWARE\\DESCRIPTION\\System", 0, KEY_SET_VALUE, &system),
              ERROR_SUCCESS);
    EXPECT_TRUE(setDword(system, L"VideoBiosDate", 20030912));
    RegCloseKey(system);
    chooseMenuItem(1, 0);  // View > Refresh
    EXPECT_TRUE(pumpUntil([&] { return display.textOf("Info6") == " ()"; })) << display.textOf("Info6").size();
    EXPECT_EQ(adapters.count(), 2);
    EXPECT_TRUE(errors.empty()) << errors.front();
    chooseMenuItem(0, 0);  // Print, with no printer
    EXPECT_TRUE(pumpUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors, std::vector<std::string>{ui::kNoPrinterMessage});
    errors.clear();
    closeBy(display, 0, 1);

    // --- Personal: a megabyte product ID shown to the row's bound
    auto& personal = windows->personalWindow();
    openTimed(personal, "Personal", [] { typeKey(VK_F6); });
    EXPECT_EQ(personal.textOf("Info6"), fixtures.dates.substr(0, text::kEditTextLimit));
    chooseMenuItem(0, 0);  // Quick Print, with no printer
    EXPECT_TRUE(pumpUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors, std::vector<std::string>{ui::kNoPrinterMessage});
    errors.clear();
    closeBy(personal, 0, 1);

    // --- Sound: another program's 100,000 characters in the frequency, and Test
    auto& sound = windows->soundWindow();
    openTimed(sound, "Sound", [&] { wintest::clickToolButton(form(), "ToolButton4"); });
    ui::Application::instance().errorSink = nullptr;  // the real box, drawn and read while it is up
    wintest::boxTexts.clear();
    const UINT_PTR watcher = SetTimer(nullptr, 0, 100, wintest::readAndCloseBox);
    const HWND frequency = sound.findAs<ui::Control>("Edit1")->hwnd();
    const auto setBegan = std::chrono::steady_clock::now();
    SendMessageA(frequency, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(std::string(100000, '9').c_str()));
    UpdateWindow(frequency);
    const double setSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - setBegan).count();
    std::printf("%-13s 100,000 characters set into the frequency and painted in %.2f s\n", "Sound field", setSeconds);
    RecordProperty("sound_field_ms", static_cast<int>(setSeconds * 1000));
    ASSERT_EQ(GetWindowTextLengthA(frequency), hardware::kToneFieldLength) << "the field keeps what typing would";
    const auto testBegan = std::chrono::steady_clock::now();
    clickAt(centreOf(sound.findAs<ui::Control>("SpeedButton1")->hwnd()));
    const bool boxShown = pumpUntil([] { return !wintest::boxTexts.empty(); }, 120000);
    const double testSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - testBegan).count();
    KillTimer(nullptr, watcher);
    std::printf("%-13s error box of a 100,000-character frequency in %.2f s\n", "Sound Test", testSeconds);
    RecordProperty("sound_test_ms", static_cast<int>(testSeconds * 1000));
    ASSERT_TRUE(boxShown);
    EXPECT_EQ(wintest::boxTexts.front(), "'9999999999' is not a valid integer value");
    EXPECT_TRUE(fake.multimedia.beeps.empty()) << "no tone for a refused entry";
    ui::Application::instance().errorSink = [this](const std::string& m) { errors.push_back(m); };
    closeBy(sound, 0, 0);

    // --- main window: a held clipboard and no printer, each an error, never a success
    {
        wintest::ClipboardHolder holder;
        ASSERT_TRUE(holder.waitHeld());
        messages.clear();
        errors.clear();
        bringToFront(form().hwnd());
        pressChord({VK_CONTROL, 'C'});
        EXPECT_TRUE(pumpUntil([&] { return !errors.empty() || !messages.empty(); }, 60000));
        EXPECT_EQ(errors, std::vector<std::string>{summary::kClipboardBusyMessage});
        EXPECT_TRUE(messages.empty()) << "no success claimed: " << (messages.empty() ? "" : messages.front());
        holder.release();
        EXPECT_EQ(ui::ClipboardText(form().hwnd()), wintest::kHeldText);
    }
    errors.clear();
    bringToFront(form().hwnd());
    chooseMenuItem(0, 4);  // File > Quick Print (after Save, the two exports and Print)
    EXPECT_TRUE(pumpUntil([&] { return !errors.empty(); }, 30000));
    EXPECT_EQ(errors, std::vector<std::string>{ui::kNoPrinterMessage});
    EXPECT_TRUE(messages.empty());

    // Nothing else went on the way.
    EXPECT_EQ(fixtures.missingKeys(L"HalvixT" + kCjk), std::vector<std::string>{});
}

}  // namespace
}  // namespace halvix::app
