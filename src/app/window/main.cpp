// Start-up: the unattended mode runs without any window; otherwise initialise
// the application, create the main window (the others are made on first use), show it
// and run the message loop.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <string>

#include "app/capture_run.h"
#include "app/command_line.h"
#include "app/startup.h"
#include "app/window/app_windows.h"
#include "app/window/main_window.h"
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

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    using namespace halvix;
    // WMI is reached through COM from this, the user-interface thread.
    CoInitialize(nullptr);

    auto words = app::CommandLine::split(GetCommandLineA());
    if (!words.empty()) words.erase(words.begin());
    const app::CommandLine commandLine(words);

    int rc = 0;
    if (commandLine.isUnattended()) {
        // The rows are a model; no window, dialog or box may wait for a user here.
        platform::win32::Win32Platform platform;
        const app::UnattendedResult result = app::RunUnattended(platform.platform, commandLine.unattendedFile(),
                                                               {commandLine.isJson(), commandLine.isPrivate()});
        for (const std::string& line : result.errors) writeErrorLine(line);
        rc = result.exitCode;
    } else if (commandLine.isCapture()) {
        // As the unattended mode: no window; the answers of one full gathering into the file.
        platform::win32::Win32Platform platform;
        platform::Locale& locale = platform.platform.locale;
        const capture::Codec codec(locale.ansiCodePage(),
                                   [&locale](std::string_view text) { return locale.ansiToUtf8(text); });
        const app::UnattendedResult result = app::RunCapture(platform.platform, commandLine.captureFile(), codec,
                                                                    commandLine.isPrivate());
        for (const std::string& line : result.errors) writeErrorLine(line);
        rc = result.exitCode;
    } else {
        // InitCommonControlsEx needs the common controls 4.70 (Internet Explorer 3), which a
        // plain NT4 lacks; there the older call registers the Windows 95 classes.
        INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_COOL_CLASSES | ICC_BAR_CLASSES};
        const auto initEx = platform::win32::ExportOf<BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*)>(
            "comctl32.dll", "InitCommonControlsEx");
        if (!initEx || !initEx(&icc)) InitCommonControls();
        platform::win32::Win32Platform platform;
        app::AppWindows windows(platform.platform, commandLine);
        ui::Application& application = ui::Application::instance();
        try {
            windows.createMainWindow();
        } catch (const std::exception& e) {
            // Without a display nothing could show the error box.
            writeErrorLine(e.what());
            CoUninitialize();
            return 1;
        }
        if (!application.terminated()) windows.mainWindow->show();
        rc = application.run();
    }
    CoUninitialize();
    return rc;
}
