// The CPU and meters windows built for real over the fake platform, opened
// through the main window's commands with real input: their rows against the
// model, their timers ticked and their displays read back, and every menu
// item, button and short-cut of both windows.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "command_watch.h"
#include "file_printer.h"
#include "hardware/cpu_view.h"
#include "hardware/live_display.h"
#include "real_input.h"
#include "ui/gdi_surface.h"
#include "ui/window_picture.h"

namespace halvix::app {
namespace {

using namespace halvix::testing;
using hardware::CpuWindow;
using hardware::MetersWindow;
namespace cpu_cmd = hardware::cpu_cmd;
using Reading = fakes::FakeNativeQuery::Reading;
constexpr std::int64_t kSecond = 10'000'000;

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
        fake.processor.loadFixture("intel_pentium_iii_coppermine");  // no brand string
        fake.system.info.numberOfProcessors = 2;
        addProcessor("Intel Pentium III processor");
        start();
        // The status bar's sampler would take the scripted load readings.
        stopTimer(form(), form().findAs<ui::Timer>("Timer1"));
        form().show();
        bringToFront(form().hwnd());
        mainRan.watch(form());
        cpuRan.watch(cpu());
        metersRan.watch(meters());
        // Modal loops end when the closer hides the meters; it notes each one.
        closer = std::make_unique<ModalCloser>(std::vector<ui::Form*>{&meters()}, form().hwnd());
    }
    void TearDown() override {
        closer.reset();
        AppFixture::TearDown();
    }
    void addProcessor(const std::string& name) {
        fake.wmi.results.clear();
        fake.wmi.addInstance("Win32_Processor", {{"ExtClock", "133"}, {"MaxClockSpeed", "866"},
                                                 {"DataWidth", "32"}, {"Manufacturer", "GenuineIntel"},
                                                 {"Name", name}});
    }
    CpuWindow& cpu() { return windows->cpuWindow(); }
    MetersWindow& meters() { return windows->metersWindow(); }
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
        return cpuRan.waitFor(c);
    }
    // The CPU window by F11, still (its timer stopped), in front and painted: ready to be pictured.
    void openStillCpu() {
        ASSERT_NO_FATAL_FAILURE(openCpuWithF11());
        stopTimer(cpu(), cpu().Timer1);
        bringToFront(cpu().hwnd());
        pumpFor(200);
    }
    // File > Print chosen with the keyboard, until the printer's file `output` is written whole;
    // no error shown.
    void printFromTheMenu(const std::string& output) {
        chooseMenuItem(0, 0);
        ASSERT_TRUE(cpuRanCommand(detail_cmd::PrintWindowPicture));
        ASSERT_TRUE(pumpUntil([&] { return fakes::ReadWholeFile(output).find("%%EOF") != std::string::npos; }, 10000));
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
    // Checks every row and check-list item against the model over the same fake.
    void expectRowsAsTheModelSays() {
        ModelWindow model;
        hardware::RefreshCpuWindow(fake.platform, model);
        for (const hardware::CpuRow& row : hardware::kCpuRows) {
            EXPECT_EQ(cpu().textOf(row.labelName), row.caption);
            EXPECT_EQ(cpu().textOf(row.valueName), model.text(row.valueName)) << row.valueName;
        }
        auto* list = cpuPart<ui::CheckList>("clbCPU");
        ASSERT_EQ(list->count(), static_cast<int>(model.features.size()));
        for (int i = 0; i < list->count(); ++i) {
            EXPECT_EQ(list->item(i), model.features[static_cast<std::size_t>(i)].caption);
            EXPECT_EQ(list->checked(i), model.features[static_cast<std::size_t>(i)].checked) << list->item(i);
        }
    }

    CommandWatch mainRan, cpuRan, metersRan;
    std::unique_ptr<ModalCloser> closer;
};

TEST_F(CpuMetersWindowTest, F11AndTheToolButtonOpenTheCpuWindowWithTheModelsRows) {
    openCpuWithF11();
    EXPECT_TRUE(cpu().Timer1->enabled());
    EXPECT_EQ(cpu().textOf("CPUBrand1"), "Intel Pentium III processor");
    EXPECT_EQ(cpu().textOf("CPUInfo"), "2 x Pentium III E");
    EXPECT_EQ(cpu().textOf("Info7"), "068A");
    EXPECT_EQ(cpu().textOf("Info8"), "133 MHz");
    expectRowsAsTheModelSays();
    EXPECT_EQ(cpuPart<ui::CheckList>("clbCPU")->item(24), "FDIV Bug");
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
    const Row rows[] = {{0, 0, detail_cmd::PrintWindowPicture}, {1, 0, detail_cmd::Refresh}, {1, 1, cpu_cmd::MeasureClock},
                        {0, 1, detail_cmd::Close}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.command);
        if (!cpu().visible()) form().ShowCpu();
        bringToFront(cpu().hwnd());
        cpuRan.clear();
        if (r.command == detail_cmd::Refresh) addProcessor("After Refresh");
        if (r.command == cpu_cmd::MeasureClock) fake.processor.tscReadings = {0, 1500000000};  // 3000 MHz
        chooseMenuItem(r.menu, r.item);
        ASSERT_TRUE(cpuRanCommand(r.command));
        switch (r.command) {
            case detail_cmd::Refresh: EXPECT_EQ(cpu().textOf("CPUBrand1"), "After Refresh"); break;
            case cpu_cmd::MeasureClock:
                EXPECT_EQ(digitsShown(*cpuPart<ui::PaintBox>("ptBoxTotTracks"), 5), "03000");
                break;
            case detail_cmd::Close:
                EXPECT_TRUE(pumpUntil([&] { return !cpu().visible(); }));
                EXPECT_FALSE(cpu().Timer1->enabled());
                break;
            default:  // Print: no printer here, and the error box says so
                EXPECT_TRUE(pumpUntil([&] { return !errors.empty(); }));
                EXPECT_EQ(errors, std::vector<std::string>{ui::kNoPrinterMessage});
                errors.clear();
                break;
        }
    }
    EXPECT_TRUE(errors.empty());
}

// An RGB picture, top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
    const std::uint8_t* at(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

// The window's client area as the screen shows it now.
Picture capture(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    Picture p;
    p.width = r.right;
    p.height = r.bottom;
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof bi.bmiHeader, p.width, -p.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, dib);
    BitBlt(memory, 0, 0, p.width, p.height, screen, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* px = static_cast<const std::uint8_t*>(bits);
    for (int i = 0; i < p.width * p.height; ++i) p.rgb.insert(p.rgb.end(), {px[4 * i + 2], px[4 * i + 1], px[4 * i]});
    SelectObject(memory, old);
    DeleteObject(dib);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return p;
}

// A binary PPM (P6, maximum 255) as Ghostscript's ppmraw device writes it.
std::optional<Picture> readPpm(const std::string& path) {
    const std::string data = fakes::ReadWholeFile(path);
    std::size_t at = 0;
    auto token = [&]() {
        while (at < data.size() && (std::isspace(static_cast<unsigned char>(data[at])) || data[at] == '#')) {
            if (data[at] == '#') at = data.find('\n', at);
            if (at == std::string::npos) return std::string();
            ++at;
        }
        const std::size_t start = at;
        while (at < data.size() && !std::isspace(static_cast<unsigned char>(data[at]))) ++at;
        return data.substr(start, at - start);
    };
    if (token() != "P6") return std::nullopt;
    Picture p;
    p.width = std::atoi(token().c_str());
    p.height = std::atoi(token().c_str());
    if (token() != "255" || p.width <= 0 || p.height <= 0) return std::nullopt;
    ++at;  // the one blank after the maximum
    const std::size_t size = static_cast<std::size_t>(p.width) * p.height * 3;
    if (data.size() < at + size) return std::nullopt;
    p.rgb.assign(data.begin() + static_cast<std::ptrdiff_t>(at), data.begin() + static_cast<std::ptrdiff_t>(at + size));
    return p;
}

// Mean colour of each cell of a cols x rows grid over the rectangle (x, y,
// w, h) of the picture; a cell's border (a tenth of it) is left out, where
// scaling blurs the edges.
std::vector<std::array<double, 3>> gridMeans(const Picture& p, double x, double y, double w, double h, int cols,
                                             int rows) {
    std::vector<std::array<double, 3>> means;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const double cw = w / cols, ch = h / rows;
            const int x0 = static_cast<int>(x + c * cw + cw / 10), x1 = static_cast<int>(x + (c + 1) * cw - cw / 10);
            const int y0 = static_cast<int>(y + r * ch + ch / 10), y1 = static_cast<int>(y + (r + 1) * ch - ch / 10);
            std::array<double, 3> sum{};
            int n = 0;
            for (int yy = y0; yy < y1; ++yy)
                for (int xx = x0; xx < x1; ++xx) {
                    if (xx < 0 || yy < 0 || xx >= p.width || yy >= p.height) continue;
                    for (int k = 0; k < 3; ++k) sum[k] += p.at(xx, yy)[k];
                    ++n;
                }
            for (double& v : sum) v = n ? v / n : 0;
            means.push_back(sum);
        }
    return means;
}

double largestDifference(const std::vector<std::array<double, 3>>& a, const std::vector<std::array<double, 3>>& b,
                         int* cellsOver = nullptr, double tolerance = 0) {
    double worst = 0;
    int over = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        double d = 0;
        for (int k = 0; k < 3; ++k) d = std::max(d, std::abs(a[i][k] - b[i][k]));
        worst = std::max(worst, d);
        if (d > tolerance) ++over;
    }
    if (cellsOver) *cellsOver = over;
    return worst;
}

// The picture the window renders of itself, as an RGB picture.
Picture rendering(HWND window) {
    const auto bitmap = ui::RenderClientArea(window);
    Picture p;
    p.width = bitmap->pageSize().cx;
    p.height = bitmap->pageSize().cy;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const draw::Colour c = bitmap->pixel(x, y);
            p.rgb.insert(p.rgb.end(), {static_cast<std::uint8_t>(c.value), static_cast<std::uint8_t>(c.value >> 8),
                                       static_cast<std::uint8_t>(c.value >> 16)});
        }
    return p;
}

// The window's own rendering is its picture on the screen, where nothing covers it:
// the printout is the window as the user sees it.
TEST_F(CpuMetersWindowTest, TheCpuWindowsOwnRenderingIsWhatTheScreenShows) {
    ASSERT_NO_FATAL_FAILURE(openStillCpu());
    const Picture screen = capture(cpu().hwnd());
    const Picture own = rendering(cpu().hwnd());
    ASSERT_EQ(own.width, screen.width);
    ASSERT_EQ(own.height, screen.height);
    constexpr int kCols = 24, kRows = 28;
    const auto expected = gridMeans(screen, 0, 0, screen.width, screen.height, kCols, kRows);
    const auto rendered = gridMeans(own, 0, 0, own.width, own.height, kCols, kRows);
    constexpr double kTolerance = 16;  // text drawn a pixel aside, the scroll bar's look
    int cellsOver = 0;
    const double worst = largestDifference(expected, rendered, &cellsOver, kTolerance);
    EXPECT_EQ(cellsOver, 0) << "largest difference " << worst;
    // Every kind of control is there: the aqua digits, a check of the list, the row labels' blue.
    auto holds = [&](const Picture& p, std::array<int, 3> colour, int tolerance) {
        for (std::size_t i = 0; i + 2 < p.rgb.size(); i += 3)
            if (std::abs(p.rgb[i] - colour[0]) <= tolerance && std::abs(p.rgb[i + 1] - colour[1]) <= tolerance &&
                std::abs(p.rgb[i + 2] - colour[2]) <= tolerance)
                return true;
        return false;
    };
    EXPECT_TRUE(holds(own, {0x00, 0xFF, 0xFF}, 40)) << "aqua";
    EXPECT_TRUE(holds(own, {0xA6, 0xCA, 0xF0}, 0)) << "sky blue";
}

// What the default printer put on the page, rendered by Ghostscript at 96 dpi;
// nothing when Ghostscript cannot be run or gave no answer in time.
std::optional<Picture> printedPage(const wintest::PrintFolder& folder, const std::string& file,
                                   std::string* failure) {
    const auto rendered = wintest::runUnixScript(
        "command -v gs >/dev/null || exit 0; echo GS; gs -q -dBATCH -dNOPAUSE -dSAFER -sDEVICE=ppmraw -r96 "
        "-sOutputFile='" + folder.unix + "/page.ppm' '" + folder.unix + "/" + file + "'",
        folder.unix, folder.windows, wintest::ghostscriptTimeoutMs());
    if (!rendered || rendered->rfind("GS", 0) != 0) return std::nullopt;
    auto page = readPpm(folder.windows + "\\page.ppm");
    if (!page) {
        *failure = *rendered;
        return Picture{};
    }
    return page;
}

// At 96 dpi a page point is 4/3 pixel, and the picture, printed at the ratio of
// the printer's resolution to the screen's, as large as on screen. The test
// PPD's printable area starts 18 points from the left and 36 from the top.
constexpr double kPictureLeft = 18 * 96.0 / 72, kPictureTop = 36 * 96.0 / 72;

// File > Print puts the window's own picture on the default printer's page:
// the page, rendered by Ghostscript, matches the window region by region.
TEST_F(CpuMetersWindowTest, PrintChosenFromTheMenuPutsTheWindowsPictureOnThePage) {
    wintest::PrintFolder folder;
    wintest::FilePrinter printer("Halvix CPU Window Printer", folder.unix + "/cpu.ps");
    ASSERT_TRUE(printer.ok()) << GetLastError();
    printer.makeDefault();
    ASSERT_NO_FATAL_FAILURE(openStillCpu());
    const Picture window = rendering(cpu().hwnd());
    const std::string output = folder.windows + "\\cpu.ps";
    ASSERT_NO_FATAL_FAILURE(printFromTheMenu(output));
    const std::string ps = fakes::ReadWholeFile(output);
    ASSERT_EQ(ps.rfind("%!PS-Adobe", 0), 0u) << ps.substr(0, 200);
    EXPECT_NE(ps.find("CPU Info"), std::string::npos) << "the job's title";

    std::string failure;
    const auto page = printedPage(folder, "cpu.ps", &failure);
    if (!page) HALVIX_SKIP_OR_FAIL_WITHOUT_GHOSTSCRIPT();
    ASSERT_GT(page->width, 0) << failure;
    EXPECT_EQ(page->width, 793);  // A4: 595 points
    constexpr int kCols = 12, kRows = 14;
    const auto expected = gridMeans(window, 0, 0, window.width, window.height, kCols, kRows);
    const auto printed = gridMeans(*page, kPictureLeft, kPictureTop, window.width, window.height, kCols, kRows);
    constexpr double kTolerance = 24;  // of 255, per channel and cell: scaling and colour rounding
    int cellsOver = 0;
    const double worst = largestDifference(expected, printed, &cellsOver, kTolerance);
    EXPECT_EQ(cellsOver, 0) << "largest difference " << worst;

    // The measure tells pictures apart: the window turned upside down, or a
    // blank page, is far from what was printed.
    std::vector<std::array<double, 3>> upsideDown(expected.rbegin(), expected.rend());
    EXPECT_GT(largestDifference(upsideDown, printed), 4 * kTolerance);
    const std::vector<std::array<double, 3>> blank(expected.size(), {255, 255, 255});
    EXPECT_GT(largestDifference(blank, printed), 4 * kTolerance);
}

// A window of one colour that stays on top without taking the focus.
struct CoveringWindow {
    static constexpr COLORREF kColour = RGB(0xFF, 0x00, 0xFF);
    explicit CoveringWindow(const RECT& screenRect) {
        static HBRUSH brush = CreateSolidBrush(kColour);
        WNDCLASSA wc{};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hbrBackground = brush;
        wc.lpszClassName = "HalvixTestCover";
        RegisterClassA(&wc);
        hwnd = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, "HalvixTestCover", "", WS_POPUP,
                               screenRect.left, screenRect.top, screenRect.right - screenRect.left,
                               screenRect.bottom - screenRect.top, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ShowWindow(hwnd, SW_SHOWNOACTIVATE);
        UpdateWindow(hwnd);
    }
    ~CoveringWindow() { DestroyWindow(hwnd); }
    HWND hwnd = nullptr;
};

// A window partly covered by another and partly off the screen prints whole:
// the covered cells and the cells below the screen's edge are the window's own
// rendering, and none holds the covering window's colour.
TEST_F(CpuMetersWindowTest, ACoveredWindowPartlyOffTheScreenPrintsWhole) {
    wintest::PrintFolder folder;
    wintest::FilePrinter printer("Halvix Covered Window Printer", folder.unix + "/covered.ps");
    ASSERT_TRUE(printer.ok()) << GetLastError();
    printer.makeDefault();
    ASSERT_NO_FATAL_FAILURE(openStillCpu());
    const Picture window = rendering(cpu().hwnd());

    // The lower 200 pixels of the client area below the screen, a box over the rows.
    RECT frame{};
    GetWindowRect(cpu().hwnd(), &frame);
    RECT client{};
    GetClientRect(cpu().hwnd(), &client);
    POINT clientOrigin{0, 0};
    ClientToScreen(cpu().hwnd(), &clientOrigin);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const int below = 200;
    const int newTop = frame.top + (screenHeight - (clientOrigin.y + client.bottom)) + below;
    SetWindowPos(cpu().hwnd(), nullptr, frame.left, newTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    POINT origin{0, 0};
    ClientToScreen(cpu().hwnd(), &origin);
    ASSERT_EQ(origin.y + client.bottom - screenHeight, below) << "the window's bottom is off the screen";
    const RECT coverInClient{0, 40, 320, 240};  // over the row labels and values
    CoveringWindow cover({origin.x + coverInClient.left, origin.y + coverInClient.top, origin.x + coverInClient.right,
                          origin.y + coverInClient.bottom});
    bringToFront(cpu().hwnd());
    pumpFor(200);
    // Put back where it was, whatever happens below.
    struct PutBack {
        HWND w;
        RECT r;
        ~PutBack() { SetWindowPos(w, nullptr, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE); }
    } putBack{cpu().hwnd(), frame};
    {
        HDC screen = GetDC(nullptr);
        const COLORREF shown = GetPixel(screen, origin.x + 250, origin.y + 160);
        ReleaseDC(nullptr, screen);
        ASSERT_EQ(shown, CoveringWindow::kColour) << "the box covers the window on the screen";
    }

    const std::string output = folder.windows + "\\covered.ps";
    ASSERT_NO_FATAL_FAILURE(printFromTheMenu(output));

    std::string failure;
    const auto page = printedPage(folder, "covered.ps", &failure);
    if (!page) HALVIX_SKIP_OR_FAIL_WITHOUT_GHOSTSCRIPT();
    ASSERT_GT(page->width, 0) << failure;
    constexpr double kTolerance = 24;
    auto region = [&](const Picture& p, double left, double top, const RECT& r) {
        return gridMeans(p, left + r.left, top + r.top, r.right - r.left, r.bottom - r.top, 6, 4);
    };
    const RECT offScreen{0, client.bottom - below, client.right, client.bottom};
    for (const RECT& r : {coverInClient, offScreen}) {
        const auto expected = region(window, 0, 0, r);
        const auto printed = region(*page, kPictureLeft, kPictureTop, r);
        int cellsOver = 0;
        const double worst = largestDifference(expected, printed, &cellsOver, kTolerance);
        EXPECT_EQ(cellsOver, 0) << "region from " << r.left << "," << r.top << ": largest difference " << worst;
        const std::vector<std::array<double, 3>> blank(expected.size(), {255, 255, 255});
        EXPECT_GT(largestDifference(blank, expected), 2 * kTolerance) << "the region holds something to compare";
    }
    int magenta = 0;
    for (int y = static_cast<int>(kPictureTop); y < kPictureTop + client.bottom && y < page->height; ++y)
        for (int x = static_cast<int>(kPictureLeft); x < kPictureLeft + client.right && x < page->width; ++x) {
            const std::uint8_t* p = page->at(x, y);
            if (p[0] > 200 && p[1] < 60 && p[2] > 200) ++magenta;
        }
    EXPECT_EQ(magenta, 0) << "pixels of the covering window's colour on the page";
}

TEST_F(CpuMetersWindowTest, F12ClosesTheCpuWindowAndStopsItsTimer) {
    openCpuWithF11();
    typeKey(VK_F12);
    ASSERT_TRUE(cpuRanCommand(detail_cmd::Close));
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
    ASSERT_TRUE(cpuRanCommand(detail_cmd::OpenHomePage));
    ASSERT_EQ(fake.shell.opened.size(), 1u);
    EXPECT_EQ(fake.shell.opened[0].file, config::kHomePageUrl);
    EXPECT_EQ(fake.shell.opened[0].verb, "open");

    // Show CPU Meter: the meters without waiting, their timer on.
    SendMessageA(box->hwnd(), WM_VSCROLL, SB_TOP, 0);
    bringToFront(cpu().hwnd());
    clickAt(centreOf(cpuPart<ui::Control>("BitBtn1")->hwnd()));
    ASSERT_TRUE(cpuRanCommand(cpu_cmd::ShowCpuMeter));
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
    } cases[] = {{0, detail_cmd::Refresh}, {1, cpu_cmd::MeasureClock}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        bringToFront(cpu().hwnd());
        cpuRan.clear();
        addProcessor(c.command == detail_cmd::Refresh ? "Chosen during a tick" : "Unchanged");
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
        if (c.command == detail_cmd::Refresh) {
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
    ASSERT_TRUE(pumpUntil([&] { return closer->seen.size() == 1; })) << "View > CPU Meters shows the closed meters modally";
    EXPECT_TRUE(pumpUntil([&] { return !meters().visible(); }));

    // Open from the CPU button's drop-down item: View > CPU Meters only brings it forward.
    form().ShowMeters();
    ASSERT_TRUE(meters().visible());
    bringToFront(form().hwnd());
    mainRan.clear();
    chooseMenuItem(2, 9);
    ASSERT_TRUE(mainRan.waitFor(cmd::ShowMetersModal));
    pumpFor(300);
    EXPECT_EQ(closer->seen.size(), 1u) << "no second modal loop";
    EXPECT_TRUE(IsWindowEnabled(form().hwnd()));
    EXPECT_TRUE(meters().visible());
    EXPECT_EQ(GetForegroundWindow(), meters().hwnd());
    EXPECT_TRUE(errors.empty());
}

TEST_F(CpuMetersWindowTest, MetersTicksMoveTheFigureTheBarAndTheGraph) {
    form().ShowMeters();
    ASSERT_TRUE(meters().visible());
    EXPECT_TRUE(GetWindowLongPtrA(meters().hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST) << "always on top";
    stopTimer(meters(), meters().Timer1);  // the test ticks by itself
    EXPECT_EQ(meters().textOf("Label5"), "0.0%");
    auto* bar = metersPart<ui::ProgressBar>("ProgressBar1");
    EXPECT_EQ(bar->position(), 50);
    const ui::PaintBox& graph = *metersPart<ui::PaintBox>("Image1");
    const draw::Colour green = draw::Rgb(0, 0x80, 0);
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
    EXPECT_TRUE(pumpUntil([&] { return !metersRan.ran.empty(); }));
    EXPECT_EQ(metersRan.ran, std::vector<ui::CommandId>{detail_cmd::Refresh});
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
