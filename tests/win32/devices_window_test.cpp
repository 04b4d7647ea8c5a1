// The devices window opened by the main window's tool button and driven by
// real input: its list read back from the control, Refresh, Print (to a
// PostScript file printer) and Exit by menu and short-cut.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "command_watch.h"
#include "file_printer.h"
#include "hardware/window/devices_window.h"
#include "list_window_helpers.h"
#include "real_input.h"

namespace halvix::hardware {
namespace {

using namespace halvix::testing;
using namespace devices_cmd;

class DevicesWindowTest : public app::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The current set and its stale copies, as the model's own tests read them.
        fake.registry.loadFixture("device_classes");
        fake.registry.loadFixture("device_classes_copies");
        startShown();
        ui::PrintDialog::testAnswer = [this](ui::PrintDialog& d) {
            ++printDialogs;
            d.printerName = printerName;
            return !printerName.empty();
        };
        wintest::clickToolButton(form(), "ToolButton12");
        ASSERT_TRUE(pumpUntil([&] { return devices().visible(); }));
        watch.watch(devices());
    }
    void TearDown() override {
        ui::PrintDialog::testAnswer = nullptr;
        AppFixture::TearDown();
    }
    DevicesWindow& devices() { return windows->devicesWindow(); }
    HWND list() { return wintest::listOf(devices()); }
    bool waitFor(ui::CommandId c) { return watch.waitFor(c); }
    void settle() {
        settleOn(devices());
        watch.clear();
        printDialogs = 0;
    }
    CommandWatch watch;
    int printDialogs = 0;
    std::string printerName;
};

TEST_F(DevicesWindowTest, ListsTheCurrentSetsFirstInstancesSortedAndCounted) {
    const auto rows = wintest::controlRows(list());
    EXPECT_EQ(rows, (std::vector<std::string>{"Alpha adapter|Alpha Ltd.|", "Zeta adapter|Zeta Inc.|1.0",
                                              "Zeta adapter||"}));
    EXPECT_EQ(rows, wintest::modelRows(devices().model().table()));
    EXPECT_EQ(devices().statusText("StatusBar1", 0), "Count: 3");
}

TEST_F(DevicesWindowTest, RefreshByMenuAndF5ReadsTheRegistryAgain) {
    const std::function<void()> routes[] = {[] { chooseMenuItem(1, 0); }, [] { typeKey(VK_F5); }};
    int added = 0;
    for (const auto& route : routes) {
        settle();
        fake.registry.load("REGEDIT4\n[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Class\\{new" +
                           std::to_string(added++) + "}\\0000]\n\"DriverDesc\"=\"Beta device\"\n");
        route();
        ASSERT_TRUE(waitFor(detail_cmd::Refresh));
        EXPECT_EQ(wintest::controlRows(list()).size(), 3u + added);
        EXPECT_EQ(devices().statusText("StatusBar1", 0), "Count: " + std::to_string(3 + added));
    }
}

TEST_F(DevicesWindowTest, PrintByMenuAndCtrlPShowsTheDialogAndPrintsDeviceInfo) {
    settle();
    chooseMenuItem(0, 0);  // cancelled
    ASSERT_TRUE(waitFor(PrintList));
    EXPECT_EQ(printDialogs, 1);

    wintest::PrintFolder folder;
    wintest::FilePrinter printer("Halvix Devices Printer", folder.unix + "/devices.ps");
    ASSERT_TRUE(printer.ok());
    printerName = printer.name();
    settle();
    pressChord({VK_CONTROL, 'P'});
    ASSERT_TRUE(waitFor(PrintList));
    EXPECT_EQ(printDialogs, 1);
    const std::string ps = fakes::ReadWholeFile(folder.windows + "\\devices.ps");
    EXPECT_EQ(wintest::countOf(ps, "\n%%Page: "), 1);
    const auto reading = wintest::ghostscriptReading(folder, "devices.ps", true);
    if (!reading || reading->rfind("GS", 0) != 0) HALVIX_SKIP_OR_FAIL_WITHOUT_GHOSTSCRIPT();
    const std::string letters = wintest::lettersOf(reading->substr(2));
    EXPECT_NE(letters.find("DeviceInfo"), std::string::npos) << *reading;
    EXPECT_NE(letters.find("AlphaadapterAlphaLtd"), std::string::npos) << *reading;
    EXPECT_NE(letters.find("ZetaadapterZetaInc10"), std::string::npos) << *reading;
    EXPECT_EQ(letters.find("Stale"), std::string::npos) << *reading;
    EXPECT_EQ(letters.find("Older"), std::string::npos) << *reading;
}

// The headings on paper are the ones on screen: French after Language > French, English again after English.
TEST_F(DevicesWindowTest, PrintedHeadingsFollowTheLanguageChosenFromTheMenu) {
    wintest::PrintFolder folder;
    wintest::FilePrinter printer("Halvix Devices Language", folder.unix + "/french.ps");
    ASSERT_TRUE(printer.ok());
    printerName = printer.name();
    CommandWatch mainWatch;
    mainWatch.watch(form());
    const auto choose = [&](int item, ui::CommandId command) {
        mainWatch.clear();
        bringToFront(form().hwnd());
        chooseMenuItem(7, item);  // Language
        return mainWatch.waitFor(command);
    };
    const auto printedLetters = [&](const std::string& file) -> std::optional<std::string> {
        settle();
        pressChord({VK_CONTROL, 'P'});
        if (!waitFor(PrintList)) return std::nullopt;
        const auto reading = wintest::ghostscriptReading(folder, file, true);
        if (!reading || reading->rfind("GS", 0) != 0) return std::nullopt;
        return wintest::lettersOf(reading->substr(2));
    };

    ASSERT_TRUE(choose(1, app::cmd::UseFrench));
    bringToFront(devices().hwnd());
    const auto french = printedLetters("french.ps");
    if (!french) HALVIX_SKIP_OR_FAIL_WITHOUT_GHOSTSCRIPT();
    EXPECT_NE(french->find("Pilote"), std::string::npos) << *french;
    EXPECT_NE(french->find("Fournisseur"), std::string::npos) << *french;
    EXPECT_EQ(french->find("Driver"), std::string::npos) << *french;
    EXPECT_EQ(french->find("Provider"), std::string::npos) << *french;
    // The rows are the gathered values as they were.
    EXPECT_NE(french->find("AlphaadapterAlphaLtd"), std::string::npos) << *french;

    ASSERT_TRUE(choose(0, app::cmd::UseEnglish));
    ASSERT_TRUE(printer.ok());
    bringToFront(devices().hwnd());
    const auto english = printedLetters("french.ps");
    ASSERT_TRUE(english);
    EXPECT_NE(english->find("Provider"), std::string::npos) << *english;
    EXPECT_EQ(english->find("Fournisseur"), std::string::npos) << *english;
}

TEST_F(DevicesWindowTest, ExitByMenuAndF12ClosesTheWindow) {
    const std::function<void()> routes[] = {[] { chooseMenuItem(0, 1); }, [] { typeKey(VK_F12); }};
    for (const auto& route : routes) {
        settle();
        route();
        ASSERT_TRUE(waitFor(detail_cmd::Close));
        EXPECT_TRUE(pumpUntil([&] { return !devices().visible(); }));
        EXPECT_TRUE(form().visible());
    }
}

}  // namespace
}  // namespace halvix::hardware
