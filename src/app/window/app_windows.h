// The program's fourteen windows, one of each. The main window is created at
// start-up; every other window is created (hidden) the first time something
// uses it, and from then on lives until the program ends. Nothing a user sees
// depends on the detail windows existing earlier: each gathers in its own
// handlers, and the sound window's gathering at its creation is at its first
// use.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "common/language.h"
#include "common/value_filter.h"
#include "hardware/window/cpu_window.h"
#include "hardware/window/devices_window.h"
#include "hardware/window/disk_window.h"
#include "hardware/window/display_window.h"
#include "hardware/window/memory_window.h"
#include "hardware/window/meters_window.h"
#include "hardware/window/sound_window.h"
#include "platform/platform.h"
#include "report/window/print_preview_window.h"
#include "software/window/about_window.h"
#include "software/window/apps_window.h"
#include "software/window/help_window.h"
#include "software/window/personal_window.h"
#include "software/window/startup_window.h"

namespace halvix::app {

class MainWindow;

struct AppWindows {
    AppWindows(platform::Platform& platform, const CommandLine& commandLine);
    ~AppWindows();
    // Creates the main window; its FormCreate runs before any other window exists.
    void createMainWindow();

    // Each window, created hidden on first use, centred on the main window.
    software::AboutWindow& aboutWindow() { return made(aboutWindow_); }
    report::PrintPreview& printPreview() { return made(printPreview_); }
    software::PersonalWindow& personalWindow() { return made(personalWindow_); }
    hardware::MemoryWindow& memoryWindow() { return made(memoryWindow_); }
    hardware::CpuWindow& cpuWindow() { return made(cpuWindow_); }
    hardware::DisplayWindow& displayWindow() { return made(displayWindow_); }
    hardware::DiskWindow& diskWindow() { return made(diskWindow_); }
    hardware::DevicesWindow& devicesWindow() { return made(devicesWindow_); }
    software::UninstallWindow& uninstallWindow() { return made(uninstallWindow_); }
    hardware::SoundWindow& soundWindow() { return made(soundWindow_); }
    software::StartupWindow& startupWindow() { return made(startupWindow_); }
    software::HelpWindow& helpWindow() { return made(helpWindow_); }
    hardware::MetersWindow& metersWindow() { return made(metersWindow_); }
    // Hide Personal Data: every window that shows identifiers (the summary
    // sheet, the personal, drive, devices, startup programs and installed
    // applications windows) shows them through a fresh filter of `hiding`, at once and after
    // each of its Refreshes; empty: as gathered.
    void showPersonalData(ValueHiding hiding);
    const ValueHiding& hiding() const { return hiding_; }
    // Writes the language's texts into every window made so far, and into
    // each made from now on.
    void useLanguage(Language language);

    // The personal window when it exists; nullptr before its first use.
    const software::PersonalWindow* personalIfMade() const { return personalWindow_.hwnd() ? &personalWindow_ : nullptr; }

    platform::Platform& platform;
    const CommandLine& commandLine;
    std::unique_ptr<MainWindow> mainWindow;

private:
    template <class W>
    W& made(W& window) {
        if (!window.hwnd()) createHidden(window);
        return window;
    }
    void createHidden(ui::DetailForm& window);
    void applyLanguage(ui::DetailForm& window);
    std::vector<ui::DetailForm*> detailWindows();

    Language language_ = Language::English;
    // Each window's texts as it was built, by component ("" its caption): what English writes back.
    std::map<const ui::Form*, std::map<std::string, std::string>> builtTexts_;

    ValueHiding hiding_;  // before the windows, which keep a reference to it

    software::AboutWindow aboutWindow_;
    report::PrintPreview printPreview_;
    software::PersonalWindow personalWindow_;
    hardware::MemoryWindow memoryWindow_;
    hardware::CpuWindow cpuWindow_;
    hardware::DisplayWindow displayWindow_;
    hardware::DiskWindow diskWindow_;
    hardware::DevicesWindow devicesWindow_;
    software::UninstallWindow uninstallWindow_;
    hardware::SoundWindow soundWindow_;
    software::StartupWindow startupWindow_;
    software::HelpWindow helpWindow_;
    hardware::MetersWindow metersWindow_;
};

}  // namespace halvix::app
