// The memory, display and sound windows opened from the main window and
// driven as a person drives them, over the fake platform: each shows what its
// model computes, and every menu item, button and list reaches its command.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "command_watch.h"
#include "hardware/display_view.h"
#include "hardware/memory_view.h"
#include "hardware/sound_view.h"
#include "message_box_reader.h"
#include "platform/win32/win32_platform.h"
#include "real_input.h"
#include "ui/drop_down_list.h"
#include "ui/gauge.h"
#include "ui/gdi_surface.h"

namespace halvix::app {
namespace {

using namespace halvix::testing;
using wintest::boxTexts;
using wintest::readAndCloseBox;

class DetailWindowInputTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        fake.system.versionInfo = {5, 1, 2600, 2, "Service Pack 3"};
    }
    // Opens `f` with the main window's short-cut or menu, as a person would.
    void open(ui::Form& f, const std::function<void()>& input) {
        input();
        ASSERT_TRUE(pumpUntil([&] { return f.visible(); })) << f.className();
        bringToFront(f.hwnd());
        watch.watch(f);
    }
    bool ranCommand(ui::CommandId c) { return watch.waitFor(c); }
    CommandWatch watch;
};

// Start-up stays quick: no detail window exists until it is first used, and
// nothing is gathered for one before then.
TEST_F(DetailWindowInputTest, StartUpCreatesNoDetailWindow) {
    startShown();
    pumpFor(200);
    for (const char* name : {"TAboutBox", "TQuickReport4", "TfrmPersonal", "TfrmMemory", "TfrmCPU", "TfrmDisplay",
                             "TfrmDisk", "TfrmDevices", "TfrmUnistall", "TfrmSound", "TfrmStartup", "TfrmHelp",
                             "TfrmMeters"})
        EXPECT_EQ(FindWindowA(name, nullptr), nullptr) << name;
    EXPECT_TRUE(fake.devices.openRequests.empty()) << "no drive is asked before the disk window is shown";

    // The first use makes the window; the sound window gathers then, so a
    // device that came after start-up shows.
    fake.multimedia.waveOut = {"SB Live! Wave Device"};
    auto* button = form().findAs<ui::ToolButton>("ToolButton4");
    clickAt(centreOf(button->toolbar(), button->rect()));
    ASSERT_TRUE(pumpUntil([&] { return FindWindowA("TfrmSound", nullptr) && windows->soundWindow().visible(); }));
    EXPECT_EQ(windows->soundWindow().textOf("Info6"), "SB Live! Wave Device");
    EXPECT_EQ(FindWindowA("TfrmDisk", nullptr), nullptr) << "only the window used is made";
}

// --- memory ---------------------------------------------------------------

void fillMemory(fakes::FakeSystem& s, std::uint64_t availPhys, std::uint32_t load) {
    s.memory.memoryLoad = load;
    s.memory.totalPhys = 536870912;
    s.memory.availPhys = availPhys;
    s.memory.totalPageFile = 4294967295ull;
    s.memory.availPageFile = 0;
    s.memory.totalVirtual = 8796092891136ull;  // a 64-bit program's 8 TiB
    s.memory.availVirtual = 8796000000000ull;
    s.info.pageSize = 4096;
    s.info.allocationGranularity = 65536;
    s.info.minimumApplicationAddress = 0x10000;
    s.info.maximumApplicationAddress = 0x7FFEFFFF;
}

// Every row as a person reads it, for the figures of fillMemory.
void expectMemoryShows(ui::Form& f, const std::string& physicalFree, int load) {
    EXPECT_EQ(f.textOf("Info1"), "536,870,912 bytes   (513 MB)");
    EXPECT_EQ(f.textOf("Info2"), physicalFree);
    EXPECT_EQ(f.textOf("Info3"), "4,294,967,295 bytes   (4096 MB)");
    EXPECT_EQ(f.textOf("Info4"), " bytes   (1 MB)");  // no digit for zero
    EXPECT_EQ(f.textOf("Info5"), "8,796,092,891,136 bytes   (8388608 MB)");
    EXPECT_EQ(f.textOf("Info6"), "8,796,000,000,000 bytes   (8388520 MB)");
    EXPECT_EQ(f.findAs<ui::Gauge>("Gauge1")->progress(), load);
    EXPECT_EQ(f.textOf("Gauge1"), std::to_string(load) + "%");
    EXPECT_EQ(f.textOf("Info7"), "65,536 bytes");
    EXPECT_EQ(f.textOf("Info8"), "00010000 - 7FFEFFFF");
    EXPECT_EQ(f.textOf("Info9"), "4,096 bytes");
}

TEST_F(DetailWindowInputTest, MemoryWindowByF7ShowsTheFiguresAndEveryMenuItemWorks) {
    fillMemory(fake.system, 268435456, 63);
    startShown();
    auto& memory = windows->memoryWindow();
    open(memory, [] { typeKey(VK_F7); });
    expectMemoryShows(memory, "268,435,456 bytes   (257 MB)", 63);

    // View > Refresh reads the figures anew.
    fillMemory(fake.system, 1048576, 100);
    chooseMenuItem(1, 0);
    ASSERT_TRUE(ranCommand(detail_cmd::Refresh));
    ASSERT_TRUE(pumpUntil([&] { return memory.textOf("Info2") == "1,048,576 bytes   (2 MB)"; }));
    expectMemoryShows(memory, "1,048,576 bytes   (2 MB)", 100);

    chooseMenuItem(0, 0);  // Quick Print: no printer here, and the error box says so
    EXPECT_TRUE(ranCommand(detail_cmd::PrintWindowPicture));
    EXPECT_TRUE(pumpUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors, std::vector<std::string>{ui::kNoPrinterMessage});
    errors.clear();
    clickAt(centreOf(memory.findAs<ui::Control>("Label3")->hwnd()));
    ASSERT_TRUE(ranCommand(detail_cmd::OpenHomePage));
    ASSERT_EQ(fake.shell.opened.size(), 1u);
    EXPECT_EQ(fake.shell.opened[0].file, config::kHomePageUrl);
    bringToFront(memory.hwnd());
    chooseMenuItem(0, 1);  // Close
    ASSERT_TRUE(ranCommand(detail_cmd::Close));
    EXPECT_TRUE(pumpUntil([&] { return !memory.visible(); }));
    EXPECT_TRUE(errors.empty());
}

// A byte text read back as a person reads it: digits in groups of three
// joined by the separator, " bytes", and with the suffix "   (N MB)".
struct ReadBack {
    std::string digits;
    std::string megabytes;
};
ReadBack readByteText(const std::string& text, char separator, bool withSuffix) {
    const std::size_t bytes = text.find(" bytes");
    if (bytes == std::string::npos) return {};
    const std::string grouped = text.substr(0, bytes);
    ReadBack r;
    for (std::size_t i = 0; i < grouped.size(); ++i) {
        // From the right: every fourth character is the separator.
        const bool separatorPlace = (grouped.size() - i) % 4 == 0;
        if (separatorPlace ? grouped[i] != separator : !std::isdigit(static_cast<unsigned char>(grouped[i])))
            return {};
        if (!separatorPlace) r.digits += grouped[i];
    }
    const std::string rest = text.substr(bytes + 6);
    if (!withSuffix) return rest.empty() ? r : ReadBack{};
    if (rest.rfind("   (", 0) != 0 || rest.size() < 8 || rest.substr(rest.size() - 4) != " MB)") return {};
    r.megabytes = rest.substr(4, rest.size() - 8);
    return r;
}

// Over the real system: the rows are the figures GlobalMemoryStatusEx reports.
TEST(MemoryWin32, PhysicalTotalIsTheExtendedStatusFigure) {
    platform::win32::Win32Platform w;
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    ASSERT_TRUE(GlobalMemoryStatusEx(&status));
    const hardware::MemoryView v = hardware::ReadMemoryView(w.platform);
    const char sep = w.platform.locale.thousandSeparator();
    for (const auto& [text, figure] : {std::pair{v.physicalTotal, status.ullTotalPhys},
                                       std::pair{v.virtualTotal, status.ullTotalVirtual}}) {
        const ReadBack r = readByteText(text, sep, true);
        EXPECT_EQ(r.digits, std::to_string(figure)) << text;
        EXPECT_EQ(r.megabytes, std::to_string(figure / (1024 * 1024) + 1)) << text;
    }
    SYSTEM_INFO si{};
    GetSystemInfo(&si);
    EXPECT_EQ(readByteText(v.pageSize, sep, false).digits, std::to_string(si.dwPageSize)) << v.pageSize;
    char range[64];
    std::snprintf(range, sizeof range, "%08llX - %08llX",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(si.lpMinimumApplicationAddress)),
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(si.lpMaximumApplicationAddress)));
    EXPECT_EQ(v.addressRange, range);
    std::printf("physical %s, range %s\n", v.physicalTotal.c_str(), v.addressRange.c_str());
}

// --- display --------------------------------------------------------------

void expectAdapterRows(ui::Form& f, const hardware::AdapterRows& rows) {
    EXPECT_EQ(f.textOf("Info3"), rows.chipset);
    EXPECT_EQ(f.textOf("Info4"), rows.dac);
    EXPECT_EQ(f.textOf("Info5"), rows.memory);
}

TEST_F(DetailWindowInputTest, DisplayWindowByF8ShowsTheModelAndEachAdapterPicked) {
    using platform::DeviceCap;
    fake.registry.loadFixture("display_two_adapters");
    fake.display.caps = {{DeviceCap::Technology, 1}, {DeviceCap::HorzRes, 1024}, {DeviceCap::VertRes, 768},
                         {DeviceCap::BitsPixel, 32},  {DeviceCap::LogPixelsY, 96}, {DeviceCap::AspectX, 36},
                         {DeviceCap::AspectY, 36},    {DeviceCap::AspectXY, 51}};
    startShown();
    auto& display = windows->displayWindow();
    open(display, [] { typeKey(VK_F8); });
    const hardware::DisplayView model = hardware::ReadDisplayView(fake.platform);
    auto& list = *display.findAs<ui::DropDownList>("cbDisplay");
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.entry(0), model.adapters[0]);
    EXPECT_EQ(list.selection(), 0);
    expectAdapterRows(display, hardware::AdapterRowsOf(model, 0, true));
    EXPECT_EQ(display.textOf("Info5"), "134217728 bytes");
    EXPECT_EQ(display.textOf("Info6"), model.bios);
    EXPECT_EQ(display.textOf("Info7"), "Raster Display");
    EXPECT_EQ(display.textOf("Info8"), "1024 x 768 - 32 bit");
    EXPECT_EQ(display.textOf("Info9"), "96 dpi");
    EXPECT_EQ(display.textOf("Info10"), model.pixelWidth);
    EXPECT_EQ(display.textOf("Info11"), model.pixelHeight);
    EXPECT_EQ(display.textOf("Info12"), "51");

    // The second adapter picked with the mouse and the keys: its own key's figures.
    clickAt(centreOf(list.hwnd()));
    typeKey(VK_DOWN);
    typeKey(VK_RETURN);
    ASSERT_TRUE(ranCommand(hardware::display_cmd::ShowAdapter));
    ASSERT_TRUE(pumpUntil([&] { return display.textOf("Info3") == "NV11"; }));
    expectAdapterRows(display, hardware::AdapterRowsOf(model, 1, false));
    EXPECT_EQ(display.textOf("Info4"), hardware::kInfoNotAvailable) << "no DAC of its own, none borrowed";

    // View > Refresh: the list anew, not doubled, back on the first adapter.
    bringToFront(display.hwnd());
    chooseMenuItem(1, 0);
    ASSERT_TRUE(ranCommand(detail_cmd::Refresh));
    const std::string firstChipset = hardware::AdapterRowsOf(model, 0, true).chipset;
    EXPECT_TRUE(pumpUntil([&] { return display.textOf("Info3") == firstChipset; }));
    EXPECT_EQ(list.count(), 2);

    chooseMenuItem(0, 0);  // Print: no printer here, and the error box says so
    EXPECT_TRUE(ranCommand(detail_cmd::PrintWindowPicture));
    EXPECT_TRUE(pumpUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors, std::vector<std::string>{ui::kNoPrinterMessage});
    errors.clear();
    clickAt(centreOf(display.findAs<ui::Control>("Label3")->hwnd()));
    ASSERT_TRUE(ranCommand(detail_cmd::OpenHomePage));
    ASSERT_EQ(fake.shell.opened.size(), 1u);
    bringToFront(display.hwnd());
    chooseMenuItem(0, 1);  // Close
    ASSERT_TRUE(ranCommand(detail_cmd::Close));
    EXPECT_TRUE(pumpUntil([&] { return !display.visible(); }));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DetailWindowInputTest, DisplayWindowWithoutAdaptersSaysSoWithoutAnError) {
    startShown();
    auto& display = windows->displayWindow();
    open(display, [] { typeKey(VK_F8); });
    EXPECT_EQ(display.findAs<ui::DropDownList>("cbDisplay")->count(), 0);
    expectAdapterRows(display, {hardware::kInfoNotAvailable, hardware::kInfoNotAvailable, hardware::kInfoNotAvailable});
    EXPECT_TRUE(errors.empty());
}

// --- sound ----------------------------------------------------------------

TEST_F(DetailWindowInputTest, SoundWindowShowsWhatCreationReadAndEveryButtonWorks) {
    fake.multimedia.waveOut = {"SB Live! Wave Device"};
    fake.multimedia.driverVersions = {0x050A};
    fake.multimedia.mixers = 2;
    startShown();
    const hardware::SoundView atStart = hardware::ReadSoundView(fake.multimedia);
    // Read once at creation, its first use: what changes later shows after the next start only.
    auto& sound = windows->soundWindow();
    fake.multimedia.waveOut.clear();
    fake.multimedia.mixers = 0;
    auto* button = form().findAs<ui::ToolButton>("ToolButton4");
    open(sound, [&] { clickAt(centreOf(button->toolbar(), button->rect())); });
    EXPECT_EQ(sound.textOf("Info6"), atStart.soundCard);
    EXPECT_EQ(sound.textOf("Info5"), atStart.mixers);
    EXPECT_EQ(sound.textOf("info4"), "Version : 5.10");
    EXPECT_EQ(sound.textOf("Edit1"), "1000");
    EXPECT_EQ(sound.textOf("Edit2"), "1000");

    auto click = [&](const char* name) { clickAt(centreOf(sound.findAs<ui::Control>(name)->hwnd())); };
    using namespace hardware::sound_cmd;
    click("BitBtn1");
    ASSERT_TRUE(ranCommand(PlayDefaultBeep));
    EXPECT_EQ(fake.multimedia.messageBeeps, std::vector<std::uint32_t>{0});

    std::vector<std::string> filters;
    bool choose = false;
    ui::OpenDialog::testAnswer = [&](ui::OpenDialog& d) {
        filters.push_back(d.filter());
        if (choose) d.fileName = "C:\\WINDOWS\\MEDIA\\TADA.WAV";
        return choose;
    };
    click("BitBtn2");  // cancelled: nothing plays
    ASSERT_TRUE(ranCommand(PlayWavFile));
    EXPECT_TRUE(fake.multimedia.played.empty());
    watch.clear();
    choose = true;
    click("BitBtn2");
    ASSERT_TRUE(ranCommand(PlayWavFile));
    EXPECT_EQ(fake.multimedia.played, std::vector<std::string>{"C:\\WINDOWS\\MEDIA\\TADA.WAV"});
    EXPECT_EQ(filters, (std::vector<std::string>{hardware::kWavFilter, hardware::kWavFilter}));
    ui::OpenDialog::testAnswer = nullptr;

    // The frequency typed in as a person types it: 440.
    click("Edit1");
    typeKeys({VK_END, VK_BACK, VK_BACK, VK_BACK, VK_BACK, '4', '4', '0'});
    ASSERT_TRUE(pumpUntil([&] { return sound.textOf("Edit1") == "440"; }));
    click("SpeedButton1");
    ASSERT_TRUE(ranCommand(PlayTone));
    EXPECT_EQ(fake.multimedia.beeps, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{440, 1000}}));
    // An emptied field and a tone of a day: the error box names the text, no tone.
    const std::pair<const char*, const char*> refused[] = {
        {"", "'' is not a valid integer value"},
        {"86400000", "'86400000' is not a valid duration: enter 1 to 10000 ms"}};
    for (const auto& [duration, message] : refused) {
        watch.clear();
        sound.findAs<ui::Control>("Edit2")->setText(duration);
        click("SpeedButton1");
        ASSERT_TRUE(ranCommand(PlayTone));
        ASSERT_TRUE(pumpUntil([&] { return !errors.empty(); }));
        EXPECT_EQ(errors.back(), message);
        errors.clear();
    }
    EXPECT_EQ(fake.multimedia.beeps.size(), 1u);

    click("BitBtn3");
    ASSERT_TRUE(ranCommand(OpenSoundSettings));
    click("BitBtn4");
    ASSERT_TRUE(ranCommand(OpenMixer));
    EXPECT_EQ(fake.shell.ran, (std::vector<std::pair<std::string, int>>{{hardware::kSoundSettingsCommand, 1},
                                                                          {hardware::kMixerCommand, 1}}));
    click("Label3");
    ASSERT_TRUE(ranCommand(detail_cmd::OpenHomePage));
    ASSERT_EQ(fake.shell.opened.size(), 1u);

    bringToFront(sound.hwnd());
    chooseMenuItem(0, 0);  // File > Exit
    ASSERT_TRUE(ranCommand(detail_cmd::Close));
    EXPECT_TRUE(pumpUntil([&] { return !sound.visible(); }));
    watch.clear();
    open(sound, [&] { clickAt(centreOf(button->toolbar(), button->rect())); });
    typeKey(VK_F12);
    ASSERT_TRUE(ranCommand(detail_cmd::Close));
    EXPECT_TRUE(pumpUntil([&] { return !sound.visible(); }));
    EXPECT_TRUE(windows->mainWindow->visible()) << "F12 here closes the sound window, not the program";
    EXPECT_TRUE(errors.empty());
}

// The tone's fields refused a duration of 0 as "not a valid integer value",
// took a negative frequency silently, and quoted a 100,000-character entry
// whole: the 64-bit message box hung for a minute drawing it, then faulted.
// Real keys and clicks, and the program's own error box, read while it is up.
TEST_F(DetailWindowInputTest, SoundToneFieldsAreRefusedWithTheRangeAndAShortQuote) {
    startShown();
    ui::Application::instance().errorSink = nullptr;  // the real box
    boxTexts.clear();
    const UINT_PTR watcher = SetTimer(nullptr, 0, 100, readAndCloseBox);
    auto& sound = windows->soundWindow();
    auto* button = form().findAs<ui::ToolButton>("ToolButton4");
    open(sound, [&] { clickAt(centreOf(button->toolbar(), button->rect())); });
    auto field = [&](const char* name) { return sound.findAs<ui::Control>(name)->hwnd(); };
    // Clears a field and types into it as a person does.
    auto retype = [&](const char* name, std::initializer_list<WORD> keys) {
        bringToFront(sound.hwnd());
        clickAt(centreOf(field(name)));
        typeKey(VK_END);
        typeKey(VK_BACK, 12);
        typeKeys(keys);
    };
    // Clicks Test and waits for its box.
    auto test = [&]() -> std::string {
        boxTexts.clear();
        watch.clear();
        clickAt(centreOf(field("SpeedButton1")));
        if (!ranCommand(hardware::sound_cmd::PlayTone) || !pumpUntil([] { return !boxTexts.empty(); }, 10000))
            return "(no box)";
        return boxTexts.front();
    };

    retype("Edit1", {VK_OEM_MINUS, '5'});
    ASSERT_TRUE(pumpUntil([&] { return sound.textOf("Edit1") == "-5"; }));
    EXPECT_EQ(test(), "'-5' is not a valid frequency: enter 37 to 32767 Hz");
    // The box belongs to the sound window: closing it gives that window back, not the main one.
    EXPECT_TRUE(pumpUntil([&] { return GetActiveWindow() == sound.hwnd(); })) << GetActiveWindow();
    retype("Edit1", {'4', '4', '0'});
    retype("Edit2", {'0'});
    ASSERT_TRUE(pumpUntil([&] { return sound.textOf("Edit2") == "0"; }));
    EXPECT_EQ(test(), "'0' is not a valid duration: enter 1 to 10000 ms");

    // Typing stops at the fields' length.
    retype("Edit2", {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '1', '2'});
    ASSERT_TRUE(pumpUntil([&] { return sound.textOf("Edit2") == "1234567890"; })) << sound.textOf("Edit2");
    EXPECT_EQ(test(), "'1234567890' is not a valid duration: enter 1 to 10000 ms");

    // Another program's text of any length: the field keeps what typing
    // would (100,000 digits kept the window from answering for a minute),
    // and the box quotes it.
    SendMessageA(field("Edit1"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(std::string(100000, '9').c_str()));
    ASSERT_EQ(GetWindowTextLengthA(field("Edit1")), hardware::kToneFieldLength);
    EXPECT_EQ(test(), "'9999999999' is not a valid integer value");

    KillTimer(nullptr, watcher);
    EXPECT_TRUE(fake.multimedia.beeps.empty()) << "no tone for a refused entry";
}

}  // namespace
}  // namespace halvix::app
