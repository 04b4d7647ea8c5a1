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
#include "common/value_filter.h"
#include "common/language.h"
#include "hardware/cpu_window.h"
#include "hardware/devices_window.h"
#include "hardware/disk_window.h"
#include "hardware/display_window.h"
#include "hardware/memory_window.h"
#include "hardware/meters_window.h"
#include "hardware/sound_window.h"
#include "platform/platform.h"
#include "report/summary_report_window.h"
#include "software/about_window.h"
#include "software/apps_window.h"
#include "software/help_window.h"
#include "software/personal_window.h"
#include "software/startup_window.h"

namespace halvix::app {

class TForm1;

struct AppWindows {
    // `showsCapture`: the platform answers from a capture; the titles say so.
    AppWindows(platform::Platform& platform, const CommandLine& commandLine, bool showsCapture = false);
    ~AppWindows();
    // Creates the main window; its FormCreate runs before any other window exists.
    void createMainWindow();

    // Each window, created hidden on first use, centred on the main window.
    software::TAboutBox& AboutBox() { return made(aboutBox_); }
    report::TQuickReport4& QuickReport4() { return made(quickReport4_); }
    software::TfrmPersonal& frmPersonal() { return made(frmPersonal_); }
    hardware::TfrmMemory& frmMemory() { return made(frmMemory_); }
    hardware::TfrmCPU& frmCPU() { return made(frmCPU_); }
    hardware::TfrmDisplay& frmDisplay() { return made(frmDisplay_); }
    hardware::TfrmDisk& frmDisk() { return made(frmDisk_); }
    hardware::TfrmDevices& frmDevices() { return made(frmDevices_); }
    software::TfrmUnistall& frmUnistall() { return made(frmUnistall_); }
    hardware::TfrmSound& frmSound() { return made(frmSound_); }
    software::TfrmStartup& frmStartup() { return made(frmStartup_); }
    software::TfrmHelp& frmHelp() { return made(frmHelp_); }
    hardware::TfrmMeters& frmMeters() { return made(frmMeters_); }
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
    const software::TfrmPersonal* personalIfMade() const { return frmPersonal_.hwnd() ? &frmPersonal_ : nullptr; }

    platform::Platform& platform;
    const CommandLine& commandLine;
    const bool showsCapture;
    std::unique_ptr<TForm1> Form1;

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

    software::TAboutBox aboutBox_;
    report::TQuickReport4 quickReport4_;
    software::TfrmPersonal frmPersonal_;
    hardware::TfrmMemory frmMemory_;
    hardware::TfrmCPU frmCPU_;
    hardware::TfrmDisplay frmDisplay_;
    hardware::TfrmDisk frmDisk_;
    hardware::TfrmDevices frmDevices_;
    software::TfrmUnistall frmUnistall_;
    hardware::TfrmSound frmSound_;
    software::TfrmStartup frmStartup_;
    software::TfrmHelp frmHelp_;
    hardware::TfrmMeters frmMeters_;
};

}  // namespace halvix::app
