// The fourteen windows of the program, created once each, in this order, at
// start-up, and destroyed when the program ends.
#pragma once

#include <memory>

#include "app/command_line.h"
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
    AppWindows(platform::Platform& platform, const CommandLine& commandLine);
    ~AppWindows();
    // Creates every window in order; the main window's FormCreate runs first.
    void createAll();

    platform::Platform& platform;
    const CommandLine& commandLine;
    std::unique_ptr<TForm1> Form1;
    software::TAboutBox AboutBox;
    report::TQuickReport4 QuickReport4;
    software::TfrmPersonal frmPersonal;
    hardware::TfrmMemory frmMemory;
    hardware::TfrmCPU frmCPU;
    hardware::TfrmDisplay frmDisplay;
    hardware::TfrmDisk frmDisk;
    hardware::TfrmDevices frmDevices;
    software::TfrmUnistall frmUnistall;
    hardware::TfrmSound frmSound;
    software::TfrmStartup frmStartup;
    software::TfrmHelp frmHelp;
    hardware::TfrmMeters frmMeters;
};

}  // namespace halvix::app
