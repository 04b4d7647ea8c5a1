// Pictures of every window for a person to look at (`make shots`): the main
// window after a Refresh and each detail window opened by its command, over
// the real system. Skipped unless HALVIX_SHOTS names the folder to write to.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/window/app_windows.h"
#include "app/window/main_window.h"
#include "platform/win32/win32_platform.h"
#include "real_input.h"
#include "ui/application.h"

namespace halvix::app {
namespace {

// The window as the screen shows it, as a 24-bit BMP file.
void saveWindowPicture(HWND window, const std::string& path) {
    RECT r{};
    GetWindowRect(window, &r);
    // A maximized window reaches past the screen's edges; copying from there gives nothing.
    const RECT screenRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    IntersectRect(&r, &r, &screenRect);
    const int w = r.right - r.left, h = r.bottom - r.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
    SelectObject(memory, old);
    BITMAPINFOHEADER info{sizeof info, w, h, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    const int stride = ((w * 3 + 3) / 4) * 4;
    std::vector<char> pixels(static_cast<std::size_t>(stride) * h);
    GetDIBits(memory, bitmap, 0, static_cast<UINT>(h), pixels.data(), reinterpret_cast<BITMAPINFO*>(&info),
              DIB_RGB_COLORS);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(&file, sizeof file, 1, f);
        std::fwrite(&info, sizeof info, 1, f);
        std::fwrite(pixels.data(), 1, pixels.size(), f);
        std::fclose(f);
    }
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

TEST(WindowShots, EveryWindow) {
    const char* folder = std::getenv("HALVIX_SHOTS");
    if (!folder || !*folder) GTEST_SKIP() << "HALVIX_SHOTS is not set";
    const std::string dir = folder;
    ui::Application::instance().reset();
    ui::Application::instance().errorSink = [](const std::string& m) { ADD_FAILURE() << m; };
    platform::win32::Win32Platform system;
    const CommandLine commandLine({});
    AppWindows windows(system.platform, commandLine);
    windows.createMainWindow();
    MainWindow& main = *windows.mainWindow;
    main.show();
    testing::bringToFront(main.hwnd());
    testing::pumpFor(300);
    saveWindowPicture(main.hwnd(), dir + "/main-start.bmp");  // the hint to press F5
    main.runCommand(cmd::Refresh);
    testing::pumpFor(300);
    saveWindowPicture(main.hwnd(), dir + "/main.bmp");

    struct Shot {
        const char* file;
        ui::CommandId command;  // kNoCommand: shown without its modal loop
        ui::Form* form;
        int settleMs = 300;  // live windows: long enough for a few ticks of their timers
    };
    const Shot shots[] = {
        {"personal", cmd::ShowPersonalInfo, &windows.personalWindow()}, {"memory", cmd::ShowMemory, &windows.memoryWindow()},
        {"cpu", cmd::ShowCpu, &windows.cpuWindow(), 3500},                {"display", cmd::ShowDisplay, &windows.displayWindow()},
        {"disk", cmd::ShowDisks, &windows.diskWindow()},             {"devices", cmd::ShowDevices, &windows.devicesWindow()},
        {"apps", cmd::ShowApplications, &windows.uninstallWindow()},     {"sound", cmd::ShowSound, &windows.soundWindow()},
        {"startup", cmd::ShowStartupPrograms, &windows.startupWindow()},        {"help", cmd::ShowHelp, &windows.helpWindow()},
        {"meters", cmd::ShowMeters, &windows.metersWindow(), 6500},         {"about", ui::kNoCommand, &windows.aboutWindow()},
        {"report", cmd::PrintReport, &windows.printPreview()},
    };
    // Every window in English, then again in French.
    for (const std::string suffix : {"", "-french"}) {
        if (!suffix.empty()) main.runCommand(cmd::UseFrench);
        for (const Shot& s : shots) {
            if (s.command != ui::kNoCommand)
                main.runCommand(s.command);
            else
                s.form->show();
            testing::pumpUntil([&] { return s.form->visible(); });
            testing::bringToFront(s.form->hwnd());
            testing::pumpFor(s.settleMs);
            saveWindowPicture(s.form->hwnd(), dir + "/" + s.file + suffix + ".bmp");
            if (s.form == &windows.cpuWindow()) {
                // Its check list and link lie below the first page.
                SendMessageA(s.form->findAs<ui::Control>("ScrollBox1")->hwnd(), WM_VSCROLL, SB_BOTTOM, 0);
                testing::pumpFor(1500);
                saveWindowPicture(s.form->hwnd(), dir + "/" + s.file + "_bottom" + suffix + ".bmp");
            }
            if (s.form == &windows.printPreview()) {
                windows.printPreview().runCommand(report::cmd::FitWholePage);
                testing::pumpFor(300);
                saveWindowPicture(s.form->hwnd(), dir + "/report-whole-page" + suffix + ".bmp");
            }
            s.form->hide();
        }
    }
    testing::bringToFront(main.hwnd());
    testing::pumpFor(300);
    saveWindowPicture(main.hwnd(), dir + "/main-french.bmp");
    windows.mainWindow.reset();
    ui::Application::instance().reset();
}

}  // namespace
}  // namespace halvix::app
