// The CPU and meters windows built for real over the fake platform, opened
// through the main window's commands with real input: their rows against the
// model, their timers ticked and their displays read back, and every menu
// item, button and short-cut of both windows.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "common/config.h"
#include "file_printer.h"
#include "hardware/cpu_view.h"
#include "hardware/live_display.h"
#include "real_input.h"

namespace halvix::app {
namespace {

using namespace halvix::testing;
using hardware::TfrmCPU;
using hardware::TfrmMeters;
namespace cpu_cmd = hardware::cpu_cmd;
using Reading = fakes::FakeNativeQuery::Reading;
constexpr std::int64_t kSecond = 10'000'000;

// Pentium III Coppermine: a time-stamp counter, no brand string.
constexpr const char* kCoppermine =
    "00000000 00000002 756E6547 6C65746E 49656E69\n"
    "00000001 0000068A 00000002 00000000 0383FBFF\n"
    "00000002 03020101 00000000 00000000 0C040882\n"
    "80000000 03020101 00000000 00000000 0C040882\n";

// The model's texts, as the window should show them.
struct ModelWindow : hardware::CpuWindowTarget {
    std::string text(std::string_view c) const override {
        const auto it = texts.find(std::string(c));
        return it == texts.end() ? std::string() : it->second;
    }
    void setText(std::string_view c, const std::string& t) override { texts[std::string(c)] = t; }
    void setFeatures(const std::vector<hardware::FeatureItem>& items) override { features = items; }
    std::map<std::string, std::string> texts;
    std::vector<hardware::FeatureItem> features;
};

// Modal loops end when the test's timer hides the window; it notes who was modal.
HWND mainWindow = nullptr;
ui::Form* modalWatch = nullptr;
int modalSeen = 0;
void CALLBACK endModal(HWND, UINT, UINT_PTR, DWORD) {
    if (!mainWindow || IsWindowEnabled(mainWindow) || !modalWatch || !modalWatch->visible()) return;
    ++modalSeen;
    modalWatch->hide();
}

// The digits a paint box shows, read from its picture's segments.
std::string digitsShown(const ui::PaintBox& box, int count) {
    const int probes[7][2] = {{6, 1}, {12, 6}, {12, 16}, {6, 21}, {0, 16}, {0, 6}, {6, 11}};  // a to g
    std::string out;
    for (int i = 0; i < count; ++i) {
        std::uint8_t lit = 0;
        for (int s = 0; s < 7; ++s)
            if (box.picture().pixel(16 * i + probes[s][0], probes[s][1]) == hardware::kLitSegment)
                lit |= static_cast<std::uint8_t>(1 << s);
        char c = '?';
        for (int d = 0; d <= 9; ++d)
            if (hardware::kSevenSegments[d] == lit) c = static_cast<char>('0' + d);
        out += c;
    }
    return out;
}

class CpuMetersWindowTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        fake.processor.loadDump(kCoppermine);
        fake.system.info.numberOfProcessors = 2;
        addProcessor("Intel Pentium III processor");
        start();
        // The status bar's sampler would take the scripted load readings.
        stopTimer(form(), form().findAs<ui::Timer>("Timer1"));
        form().show();
        bringToFront(form().hwnd());
        form().commandObserver = [this](ui::CommandId c) { ran.push_back(c); };
        cpu().commandObserver = [this](ui::CommandId c) { cpuRan.push_back(c); };
        meters().commandObserver = [this](ui::CommandId c) { metersRan.push_back(c); };
        mainWindow = form().hwnd();
        modalWatch = &meters();
        modalSeen = 0;
        closer = SetTimer(nullptr, 0, 100, endModal);
    }
    void TearDown() override {
        KillTimer(nullptr, closer);
        mainWindow = nullptr;
        modalWatch = nullptr;
        AppFixture::TearDown();
    }
    void addProcessor(const std::string& name) {
        fake.wmi.results.clear();
        fake.wmi.addInstance("Win32_Processor", {{"ExtClock", "133"}, {"MaxClockSpeed", "866"},
                                                 {"DataWidth", "32"}, {"Manufacturer", "GenuineIntel"},
                                                 {"Name", name}});
    }
    TfrmCPU& cpu() { return windows->frmCPU(); }
    TfrmMeters& meters() { return windows->frmMeters(); }
    template <class T>
    T* cpuPart(const char* name) { return cpu().findAs<T>(name); }
    template <class T>
    T* metersPart(const char* name) { return meters().findAs<T>(name); }

    void openCpuWithF11() {
        typeKey(VK_F11);
        ASSERT_TRUE(pumpUntil([&] { return cpu().visible(); })) << "F11 did not open the CPU window";
        bringToFront(cpu().hwnd());
    }
    // Stops the timer and drops a tick it may have queued already.
    void stopTimer(ui::Form& f, ui::Timer* timer) {
        timer->setEnabled(false);
        MSG m;
        while (PeekMessageA(&m, f.hwnd(), WM_TIMER, WM_TIMER, PM_REMOVE)) {
        }
    }
    // A timer message as the system sends it, handled by the message loop.
    void tick(ui::Form& f, ui::Timer* timer) {
        PostMessageA(f.hwnd(), WM_TIMER, timer->id(), 0);
        pumpFor(30);
    }
    bool cpuRanCommand(ui::CommandId c) {
        return pumpUntil([&] { return std::find(cpuRan.begin(), cpuRan.end(), c) != cpuRan.end(); });
    }
    // Checks every row and check-list item against the model over the same fake.
    void expectRowsAsTheModelSays() {
        ModelWindow model;
        hardware::RefreshCpuWindow(fake.platform, model);
        for (const hardware::CpuRow& row : hardware::kCpuRows) {
            EXPECT_EQ(cpu().textOf(row.labelName), row.caption);
            EXPECT_EQ(cpu().textOf(row.valueName), model.text(row.valueName)) << row.valueName;
        }
        auto* list = cpuPart<ui::CheckListBox>("clbCPU");
        ASSERT_EQ(list->count(), static_cast<int>(model.features.size()));
        for (int i = 0; i < list->count(); ++i) {
            EXPECT_EQ(list->item(i), model.features[static_cast<std::size_t>(i)].caption);
            EXPECT_EQ(list->checked(i), model.features[static_cast<std::size_t>(i)].checked) << list->item(i);
        }
    }

    std::vector<ui::CommandId> ran, cpuRan, metersRan;
    UINT_PTR closer = 0;
};

TEST_F(CpuMetersWindowTest, F11AndTheToolButtonOpenTheCpuWindowWithTheModelsRows) {
    openCpuWithF11();
    EXPECT_TRUE(cpu().Timer1->enabled());
    EXPECT_EQ(cpu().textOf("CPUBrand1"), "Intel Pentium III processor");
    EXPECT_EQ(cpu().textOf("CPUInfo"), "2 x Pentium III E");
    EXPECT_EQ(cpu().textOf("Info7"), "068A");
    EXPECT_EQ(cpu().textOf("Info8"), "133 MHz");
    expectRowsAsTheModelSays();
    EXPECT_EQ(cpuPart<ui::CheckListBox>("clbCPU")->item(24), "FDIV Bug");
    EXPECT_EQ(cpu().textOf("Label5"), "0 %");
    EXPECT_TRUE(errors.empty());

    // Closed and opened again by the tool button: refreshed anew.
    cpu().close();
    EXPECT_FALSE(cpu().Timer1->enabled()) << "closing stops the ticks";
    addProcessor("Renamed");
    bringToFront(form().hwnd());
    auto* button = form().findAs<ui::ToolButton>("ToolButton2");
    clickAt(centreOf(button->toolbar(), button->rect()));
    ASSERT_TRUE(pumpUntil([&] { return cpu().visible(); }));
    EXPECT_TRUE(cpu().Timer1->enabled());
    EXPECT_EQ(cpu().textOf("CPUBrand1"), "Renamed");
}

TEST_F(CpuMetersWindowTest, TicksShowTheLoadTheClockAndTheCounter) {
    openCpuWithF11();
    stopTimer(cpu(), cpu().Timer1);  // the test ticks by itself
    fake.system.nativeQuery.readings = {{0, 2, 10 * kSecond, 5 * kSecond}, {0, 2, 11 * kSecond, 6 * kSecond}};
    fake.processor.tscReadings = {1000, 1000 + 1396700000ULL, 12345678901234567ULL,
                                  0, 200000000, 42};
    tick(cpu(), cpu().Timer1);
    EXPECT_EQ(cpu().textOf("Label5"), "0 %") << "the first sample yields nothing";
    EXPECT_EQ(digitsShown(*cpuPart<ui::PaintBox>("ptBoxTotTracks"), 5), "02793");
    EXPECT_EQ(digitsShown(*cpuPart<ui::PaintBox>("PaintBox1"), 16), "1234567890123456");
    tick(cpu(), cpu().Timer1);
    EXPECT_EQ(cpu().textOf("Label5"), "50.5 %");
    EXPECT_EQ(cpuPart<ui::ProgressBar>("ProgressBar1")->position(), 50);
    EXPECT_EQ(cpuPart<ui::ProgressBar>("ProgressBar2")->position(), 50);
    EXPECT_EQ(digitsShown(*cpuPart<ui::PaintBox>("ptBoxTotTracks"), 5), "00400");
    EXPECT_EQ(digitsShown(*cpuPart<ui::PaintBox>("PaintBox1"), 16), "0000000000000042");

    // What the screen shows: the bar in aqua, the digits painted from the picture.
    UpdateWindow(cpu().hwnd());
    RedrawWindow(cpu().hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    auto* bar = cpuPart<ui::ProgressBar>("ProgressBar1");
    RECT r{};
    GetClientRect(bar->hwnd(), &r);
    HDC dc = GetDC(bar->hwnd());
    const COLORREF low = GetPixel(dc, r.right / 2, r.bottom - 6);
    const COLORREF high = GetPixel(dc, r.right / 2, 6);
    ReleaseDC(bar->hwnd(), dc);
    EXPECT_EQ(low, ui::kAqua) << std::hex << low;
    EXPECT_EQ(high, ui::kBlack) << std::hex << high;
    EXPECT_TRUE(errors.empty());
}

TEST_F(CpuMetersWindowTest, EveryMenuItemOfTheCpuWindowRunsItsCommand) {
    openCpuWithF11();
    stopTimer(cpu(), cpu().Timer1);
    struct Row {
        int menu, item;
        ui::CommandId command;
    };
    const Row rows[] = {{0, 0, cpu_cmd::Print1}, {1, 0, cpu_cmd::Refresh1}, {1, 1, cpu_cmd::CPUSpeed1},
                        {0, 1, cpu_cmd::Exit1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.command);
        if (!cpu().visible()) form().CPUInfo1Click();
        bringToFront(cpu().hwnd());
        cpuRan.clear();
        if (r.command == cpu_cmd::Refresh1) addProcessor("After Refresh");
        if (r.command == cpu_cmd::CPUSpeed1) fake.processor.tscReadings = {0, 1500000000};  // 3000 MHz
        chooseMenuItem(r.menu, r.item);
        ASSERT_TRUE(cpuRanCommand(r.command));
        switch (r.command) {
            case cpu_cmd::Refresh1: EXPECT_EQ(cpu().textOf("CPUBrand1"), "After Refresh"); break;
            case cpu_cmd::CPUSpeed1:
                EXPECT_EQ(digitsShown(*cpuPart<ui::PaintBox>("ptBoxTotTracks"), 5), "03000");
                break;
            case cpu_cmd::Exit1:
                EXPECT_TRUE(pumpUntil([&] { return !cpu().visible(); }));
                EXPECT_FALSE(cpu().Timer1->enabled());
                break;
            default: break;  // Print: no printer here; reaching it is what counts
        }
    }
    EXPECT_TRUE(errors.empty());
}

// File > Print prints the window's picture on the default printer.
TEST_F(CpuMetersWindowTest, PrintChosenFromTheMenuPrintsTheWindowsImage) {
    const wintest::PrintFolder folder("halvix-cpu-print");
    const std::string& unixDir = folder.unix;
    const std::string output = folder.windows + "\\cpu.ps";
    {
        wintest::FilePrinter printer("Halvix CPU Window Printer", unixDir + "/cpu.ps");
        ASSERT_TRUE(printer.ok()) << GetLastError();
        printer.makeDefault();
        openCpuWithF11();
        stopTimer(cpu(), cpu().Timer1);
        chooseMenuItem(0, 0);
        ASSERT_TRUE(cpuRanCommand(cpu_cmd::Print1));
        EXPECT_TRUE(pumpUntil([&] { return GetFileAttributesA(output.c_str()) != INVALID_FILE_ATTRIBUTES; }, 10000));
        pumpFor(500);
    }
    const std::string ps = wintest::readWholeFile(output);
    ASSERT_EQ(ps.rfind("%!PS-Adobe", 0), 0u) << ps.substr(0, 200);
    EXPECT_NE(ps.find("CPU Info"), std::string::npos) << "the job's title";
    EXPECT_NE(ps.find("image"), std::string::npos) << "a picture, not text";
    EXPECT_TRUE(errors.empty());
}

TEST_F(CpuMetersWindowTest, F12ClosesTheCpuWindowAndStopsItsTimer) {
    openCpuWithF11();
    typeKey(VK_F12);
    ASSERT_TRUE(cpuRanCommand(cpu_cmd::Exit1));
    EXPECT_TRUE(pumpUntil([&] { return !cpu().visible(); }));
    EXPECT_FALSE(cpu().Timer1->enabled());
    EXPECT_TRUE(form().visible()) << "F12 of the CPU window is not the main window's Exit";
    EXPECT_FALSE(ui::Application::instance().terminated());
}

TEST_F(CpuMetersWindowTest, TheButtonTheLinkAndTheWheelOfTheCpuWindow) {
    openCpuWithF11();
    stopTimer(cpu(), cpu().Timer1);
    auto* box = cpuPart<ui::ScrollBox>("ScrollBox1");
    ASSERT_EQ(box->position(), 0);

    // The wheel pages the box: one notch down, one page.
    // On the box's background, between a row's label and its value.
    clickAt(centreOf(box->hwnd(), RECT{165, 290, 185, 310}));
    INPUT wheel{};
    wheel.type = INPUT_MOUSE;
    wheel.mi.dwFlags = MOUSEEVENTF_WHEEL;
    wheel.mi.mouseData = static_cast<DWORD>(-WHEEL_DELTA);
    SendInput(1, &wheel, sizeof wheel);
    ASSERT_TRUE(pumpUntil([&] { return box->position() > 0; })) << "the wheel did not scroll";
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_PAGE | SIF_RANGE;
    GetScrollInfo(box->hwnd(), SB_VERT, &si);
    const int page = static_cast<int>(si.nPage), lastPosition = si.nMax - page + 1;
    EXPECT_EQ(box->position(), std::min(page, lastPosition)) << "one page, or to the end";

    // The link below the check list.
    SendMessageA(box->hwnd(), WM_VSCROLL, SB_BOTTOM, 0);
    clickAt(centreOf(cpuPart<ui::Control>("Label3")->hwnd()));
    ASSERT_TRUE(cpuRanCommand(cpu_cmd::Label3));
    ASSERT_EQ(fake.shell.opened.size(), 1u);
    EXPECT_EQ(fake.shell.opened[0].file, config::kHomePageUrl);
    EXPECT_EQ(fake.shell.opened[0].verb, "open");

    // Show CPU Meter: the meters without waiting, their timer on.
    SendMessageA(box->hwnd(), WM_VSCROLL, SB_TOP, 0);
    bringToFront(cpu().hwnd());
    clickAt(centreOf(cpuPart<ui::Control>("BitBtn1")->hwnd()));
    ASSERT_TRUE(cpuRanCommand(cpu_cmd::BitBtn1));
    EXPECT_TRUE(pumpUntil([&] { return meters().visible(); }));
    EXPECT_TRUE(meters().Timer1->enabled());
    EXPECT_TRUE(IsWindowEnabled(form().hwnd())) << "not modal";
    EXPECT_EQ(cpu().textOf("BitBtn1"), "Show CPU Meter");
    EXPECT_TRUE(errors.empty());
}

// Waits until input sent with SendInput is in this thread's queue, without taking it.
bool keysQueued() {
    const DWORD start = GetTickCount();
    while (HIWORD(GetQueueStatus(QS_KEY)) == 0) {
        if (GetTickCount() - start > 3000) return false;
        Sleep(5);
    }
    return true;
}

// The tick handles messages while it measures; a Refresh or CPU Speed chosen
// from the menu then was dropped by the one-at-a-time guard, so about every
// other choice did nothing. It runs once the tick has finished, not inside it.
TEST_F(CpuMetersWindowTest, ACommandChosenDuringATickRunsOnceTheTickHasFinished) {
    openCpuWithF11();
    stopTimer(cpu(), cpu().Timer1);
    struct Case {
        int item;
        ui::CommandId command;
    } cases[] = {{0, cpu_cmd::Refresh1}, {1, cpu_cmd::CPUSpeed1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        bringToFront(cpu().hwnd());
        cpuRan.clear();
        addProcessor(c.command == cpu_cmd::Refresh1 ? "Chosen during a tick" : "Unchanged");
        const std::size_t queries = fake.wmi.queries.size(), sleeps = fake.system.sleeps.size();
        // The tick: 3000 MHz and the counter at 7; then CPU Speed, if it runs: 2000 MHz.
        fake.processor.tscReadings = {0, 1500000000, 7, 0, 1000000000};
        bool chosen = false, queued = false;
        fake.system.onSleep = [&](std::uint32_t) {
            if (chosen) return;
            chosen = true;
            // View > the item, with the keys; the tick handles them after its sleep.
            chooseMenuItem(1, c.item);
            queued = keysQueued();
        };
        tick(cpu(), cpu().Timer1);
        ASSERT_TRUE(chosen);
        ASSERT_TRUE(queued) << "the keys did not reach the queue during the tick";
        ASSERT_TRUE(cpuRanCommand(c.command)) << "the menu did not send the command";
        pumpFor(50);
        EXPECT_EQ(digitsShown(*cpuPart<ui::PaintBox>("PaintBox1"), 16), "0000000000000007")
            << "the tick ran to its end first";
        if (c.command == cpu_cmd::Refresh1) {
            EXPECT_EQ(fake.wmi.queries.size(), queries + 1) << "one Refresh";
            EXPECT_EQ(cpu().textOf("CPUBrand1"), "Chosen during a tick");
            EXPECT_EQ(fake.system.sleeps.size(), sleeps + 1);
        } else {
            EXPECT_EQ(fake.system.sleeps.size(), sleeps + 2) << "the tick's measurement, then CPU Speed's";
            EXPECT_EQ(digitsShown(*cpuPart<ui::PaintBox>("ptBoxTotTracks"), 5), "02000");
            EXPECT_EQ(fake.wmi.queries.size(), queries);
        }
        fake.processor.tscReadings.clear();
        fake.system.onSleep = nullptr;
    }
    EXPECT_TRUE(errors.empty());
}

// The mended fault: View > CPU Meters with the meters already open brings them
// forward instead of trying to show a visible window modally.
TEST_F(CpuMetersWindowTest, ViewCpuMetersBringsAnOpenMetersWindowForward) {
    // Closed: shown modally.
    chooseMenuItem(2, 9);
    ASSERT_TRUE(pumpUntil([&] { return modalSeen == 1; })) << "View > CPU Meters shows the closed meters modally";
    EXPECT_TRUE(pumpUntil([&] { return !meters().visible(); }));

    // Open from the CPU button's drop-down item: View > CPU Meters only brings it forward.
    form().CPUmeter1Click();
    ASSERT_TRUE(meters().visible());
    bringToFront(form().hwnd());
    ran.clear();
    chooseMenuItem(2, 9);
    ASSERT_TRUE(pumpUntil([&] { return std::find(ran.begin(), ran.end(), cmd::SystemResourceMeters1) != ran.end(); }));
    pumpFor(300);
    EXPECT_EQ(modalSeen, 1) << "no second modal loop";
    EXPECT_TRUE(IsWindowEnabled(form().hwnd()));
    EXPECT_TRUE(meters().visible());
    EXPECT_EQ(GetForegroundWindow(), meters().hwnd());
    EXPECT_TRUE(errors.empty());
}

TEST_F(CpuMetersWindowTest, MetersTicksMoveTheFigureTheBarAndTheGraph) {
    form().CPUmeter1Click();
    ASSERT_TRUE(meters().visible());
    EXPECT_TRUE(GetWindowLongPtrA(meters().hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST) << "always on top";
    stopTimer(meters(), meters().Timer1);  // the test ticks by itself
    EXPECT_EQ(meters().textOf("Label5"), "0.0%");
    auto* bar = metersPart<ui::ProgressBar>("ProgressBar1");
    EXPECT_EQ(bar->position(), 50);
    const ui::PaintBox& graph = *metersPart<ui::PaintBox>("Image1");
    const draw::Colour green = draw::rgb(0, 0x80, 0);
    EXPECT_EQ(graph.picture().pixel(200, 50), green) << "the empty grid";
    EXPECT_EQ(graph.picture().pixel(205, 55), draw::kBlack);

    // One processor: idle a quarter, then nothing, then more than the elapsed time.
    fake.system.nativeQuery.readings = {{0, 1, 10 * kSecond, 5 * kSecond},
                                        {0, 1, 11 * kSecond, 5 * kSecond + kSecond / 4},
                                        {0, 1, 12 * kSecond, 5 * kSecond + kSecond / 4},
                                        {0, 1, 13 * kSecond, 6 * kSecond + kSecond / 4 + kSecond / 50}};
    tick(meters(), meters().Timer1);
    EXPECT_EQ(meters().textOf("Label5"), "0.0%") << "nothing yet";
    EXPECT_EQ(bar->position(), 50);
    EXPECT_EQ(graph.picture().pixel(410, 100), draw::kAqua) << "the first segment at 0 %";
    tick(meters(), meters().Timer1);
    EXPECT_EQ(meters().textOf("Label5"), "75.5 %");
    EXPECT_EQ(bar->position(), 75);
    EXPECT_EQ(graph.picture().pixel(400, 100), draw::kAqua) << "scrolled left by 10";
    EXPECT_EQ(graph.picture().pixel(410, 100), draw::kAqua) << "from the previous height";
    tick(meters(), meters().Timer1);
    EXPECT_EQ(meters().textOf("Label5"), "100.5 %");
    EXPECT_EQ(graph.picture().pixel(410, 25), draw::kAqua);
    tick(meters(), meters().Timer1);
    EXPECT_EQ(meters().textOf("Label5"), "-1.5 %");
    EXPECT_EQ(bar->position(), 0);
    EXPECT_EQ(graph.picture().pixel(410, 0), draw::kAqua);
    EXPECT_EQ(graph.picture().pixel(419, 90), draw::kAqua) << "a negative figure heads for the 0 % line";
    for (int x = 400; x < 420; ++x) EXPECT_NE(graph.picture().pixel(x, 101), draw::kAqua) << "never below it";

    // View > Refresh has no action; File has no items. Closing leaves the timer on.
    bringToFront(meters().hwnd());
    chooseMenuItem(1, 0);
    EXPECT_TRUE(pumpUntil([&] { return !metersRan.empty(); }));
    EXPECT_EQ(metersRan, std::vector<ui::CommandId>{100});
    EXPECT_EQ(meters().textOf("Label5"), "-1.5 %");
    EXPECT_EQ(GetSubMenu(GetMenu(meters().hwnd()), 0), nullptr) << "File holds no items";
    meters().Timer1->setEnabled(true);
    meters().close();
    EXPECT_FALSE(meters().visible());
    EXPECT_TRUE(meters().Timer1->enabled()) << "nothing disables the meters' timer";
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace halvix::app
