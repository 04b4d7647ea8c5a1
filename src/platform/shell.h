// Starting programs and opening documents through the shell.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace halvix::platform {

constexpr int kShowNormal = 1;  // SW_SHOWNORMAL
constexpr int kShow = 5;        // SW_SHOW

struct ShellOpenRequest {
    std::string verb;  // "" means the file's default action
    std::string file;
    std::string parameters;
    std::string directory;
    int show = kShowNormal;
    std::uintptr_t owner = 0;  // owner window (an HWND's value); 0: none
};

// The shell's own folders (CSIDL_COMMON_STARTUP, CSIDL_STARTUP).
enum class ShellFolder { CommonStartup, Startup };

class Shell {
public:
    virtual ~Shell() = default;
    // ShellExecute; the result is not looked at by the program.
    virtual void open(const ShellOpenRequest& request) = 0;
    // WinExec.
    virtual void run(std::string_view commandLine, int show) = 0;
    // Late-bound call of a "Shell.Application" method, without arguments or
    // with one text argument; throws halvix::Error with the automation error's
    // text on failure.
    virtual void automation(std::string_view method, const std::optional<std::string>& argument) = 0;
    // The folder's path as the system names it, without a trailing
    // backslash; nullopt where the system has no such folder (the common
    // Startup folder on the 9x family, say).
    virtual std::optional<std::string> folderPath(ShellFolder folder) = 0;
};

// A web address in the default browser, as the link labels open it; nothing
// reports a failure.
inline void openInBrowser(Shell& shell, const char* url) { shell.open({"open", url, "", "", kShowNormal}); }

}  // namespace halvix::platform
