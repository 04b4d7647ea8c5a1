// What the windows show of odd registry texts: control characters as blanks
// in rows and list cells while the outputs keep every byte, and values far
// longer than an edit holds cut to what it holds, so that the windows open.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "common/text.h"
#include "list_window_helpers.h"
#include "platform/win32/registry_win32.h"
#include "probe_registry_helpers.h"
#include "real_input.h"
#include "software/window/startup_window.h"

namespace halvix::app {
namespace {

using namespace halvix::testing;

// Two modems: the row's text holds a carriage return after each name. A Run
// value (a string, hex(1)) with a tab and an undefined byte.
constexpr const char* kOddTexts = R"(REGEDIT4

[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Ras\Tapi Devices\Unimodem]
"Friendly Name"=hex(7):4d,6f,64,65,6d,20,41,00,4d,6f,64,65,6d,20,42,00,00

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Run]
"Tray"=hex(1):43,3a,5c,74,72,61,79,2e,65,78,65,09,2f,6d,69,6e,81,00
)";

class ShownTextTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        fake.system.versionInfo = {5, 1, 2600, 2, "Service Pack 3"};
    }
};

TEST_F(ShownTextTest, ARowAndAListCellShowBlanksWhereTheFileKeepsTheBytes) {
    fake.registry.load(kOddTexts);
    startShown();
    typeKey(VK_F5);
    ASSERT_TRUE(pumpUntil([&] { return !form().textOf("info29").empty(); }, 30000));
    EXPECT_EQ(form().textOf("info29"), "Modem A Modem B ");

    ui::SaveDialog::testAnswer = [](ui::SaveDialog& d) {
        d.fileName = "summary.txt";
        d.filterIndex = 1;
        return true;
    };
    form().SaveSummary();
    const std::string& file = fake.devices.files["summary.txt"];
    EXPECT_NE(file.find("\r\nModems: Modem A\rModem B\r\r\n"), std::string::npos) << file;

    wintest::clickToolButton(form(), "ToolButton3");
    auto& startup = windows->startupWindow();
    ASSERT_TRUE(pumpUntil([&] { return startup.visible() && startup.model().table().rowCount() > 0; }));
    const HWND list = wintest::listOf(startup);
    ASSERT_GE(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), 1);
    EXPECT_EQ(wintest::itemText(list, 0, 1), "Tray");
    EXPECT_EQ(wintest::itemText(list, 0, 2), "C:\\tray.exe /min ");
    EXPECT_EQ(startup.model().table().row(0).cell(2), "C:\\tray.exe\t/min\x81") << "the model keeps the text";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A megabyte of dates in the video BIOS date and in the product ID, written
// into this prefix's registry and removed afterwards. Each window opens and
// shows what its edit holds; the time it took is printed.
class LongRegistryTextTest : public ShownTextTest {
protected:
    static std::string megabyteOfDates() {
        std::string s;
        while (s.size() < 1024 * 1024) s += "01/01/99 ";
        return s;
    }
    void startOverTheRealRegistry() { startShown({}, &mixed); }
    double openByKey(ui::Form& f, WORD key) {
        const auto began = std::chrono::steady_clock::now();
        typeKey(key);
        EXPECT_TRUE(pumpUntil([&] { return f.visible(); }, 600000)) << f.className();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    }
    const std::string dates = megabyteOfDates();
    platform::win32::Win32Registry registry;
    platform::Platform mixed{registry,       fake.system,   fake.devices,   fake.display,
                             fake.network,   fake.multimedia, fake.shell,   fake.security,
                             fake.wmi,       fake.processor, fake.locale,   fake.desktop};
};

TEST_F(LongRegistryTextTest, TheDisplayWindowOpensWithAMegabyteVideoBiosDate) {
    wintest::ReplacedValue date(HKEY_LOCAL_MACHINE, "HARDWARE\\DESCRIPTION\\System", "VideoBiosDate", dates);
    ASSERT_TRUE(date.ok());
    startOverTheRealRegistry();
    auto& display = windows->displayWindow();
    const double seconds = openByKey(display, VK_F8);
    std::printf("display window with a %zu-byte video BIOS date: open in %.2f s\n", dates.size(), seconds);
    const auto* info6 = display.findAs<ui::Control>("Info6");
    EXPECT_EQ(SendMessageA(info6->hwnd(), EM_GETLIMITTEXT, 0, 0), static_cast<LRESULT>(text::kEditTextLimit))
        << "the row holds what an edit holds by default";
    const std::string shown = display.textOf("Info6");
    ASSERT_EQ(shown.size(), text::kEditTextLimit);
    // No video BIOS version here: the row is " (" and the date, cut where the edit ends.
    EXPECT_EQ(shown, (" (" + dates).substr(0, text::kEditTextLimit));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LongRegistryTextTest, ThePersonalWindowOpensWithAMegabyteProductId) {
    wintest::ReplacedValue id(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProductId", dates);
    ASSERT_TRUE(id.ok());
    startOverTheRealRegistry();
    auto& personal = windows->personalWindow();
    const double seconds = openByKey(personal, VK_F6);
    std::printf("personal window with a %zu-byte product ID: open in %.2f s\n", dates.size(), seconds);
    EXPECT_EQ(personal.textOf("Info6"), dates.substr(0, text::kEditTextLimit));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace halvix::app
