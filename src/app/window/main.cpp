// Start-up: the unattended mode runs without any window; otherwise initialise
// the application, create the main window (the others are made on first use), show it
// and run the message loop.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <string>

#include "app/command_line.h"
#include "app/startup.h"
#include "app/unattended_run.h"
#include "app/window/app_windows.h"
#include "app/window/main_window.h"
#include "capture/capture_file.h"
#include "common/error.h"
#include "platform/win32/exports.h"
#include "platform/win32/win32_platform.h"
#include "ui/application.h"

namespace {

// To the error output the program was started with, when it has one.
void writeErrorLine(const std::string& line) {
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    if (err == nullptr || err == INVALID_HANDLE_VALUE) return;
    const std::string text = "halvix: " + line + "\r\n";
    DWORD written = 0;
    WriteFile(err, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

// The windows over the system, or over the capture that the command line
// names (/REPLAY, or a capture file as the only argument).
int runWindows(halvix::platform::win32::Win32Platform& system, const halvix::app::CommandLine& commandLine) {
    using namespace halvix;
    // InitCommonControlsEx needs the common controls 4.70 (Internet Explorer 3), which a
    // plain NT4 lacks; there the older call registers the Windows 95 classes.
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_COOL_CLASSES | ICC_BAR_CLASSES};
    const auto initEx = platform::win32::ExportOf<BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*)>(
        "comctl32.dll", "InitCommonControlsEx");
    if (!initEx || !initEx(&icc)) InitCommonControls();
    ui::Application& application = ui::Application::instance();

    std::string capturePath = commandLine.replayFile();
    const std::string sole = commandLine.soleFile();
    if (capturePath.empty() && !sole.empty() && capture::LooksLikeCapture(system.devices, sole)) capturePath = sole;
    std::unique_ptr<capture::ReplayingPlatform> replay;
    if (!capturePath.empty()) {
        try {
            replay = capture::OpenCapture(system.devices, capturePath);
        } catch (const Error& e) {
            application.showError(e.what());
            return 1;
        }
    }

    app::AppWindows windows(replay ? replay->platform() : system.platform, commandLine, replay != nullptr);
    try {
        windows.createMainWindow();
    } catch (const std::exception& e) {
        // Without a display nothing could show the error box.
        writeErrorLine(e.what());
        return 1;
    }
    if (!application.terminated()) windows.mainWindow->show();
    return application.run();
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    using namespace halvix;
    // WMI is reached through COM from this, the user-interface thread.
    CoInitialize(nullptr);

    auto words = app::CommandLine::split(GetCommandLineA());
    if (!words.empty()) words.erase(words.begin());
    const app::CommandLine commandLine(words);

    int rc = 0;
    {
        // Released before COM is.
        platform::win32::Win32Platform system;
        if (const auto result = app::RunWithoutWindows(system.platform, commandLine)) {
            // No window, dialog or box may wait for a user here.
            for (const std::string& line : result->errors) writeErrorLine(line);
            rc = result->exitCode;
        } else {
            rc = runWindows(system, commandLine);
        }
    }
    CoUninitialize();
    return rc;
}
