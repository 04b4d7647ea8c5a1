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

// Why the system could not start a program, in its own words; nullopt when it
// started (or, for a file looked for, when it is there).
using StartFailure = std::optional<std::string>;

class Shell {
public:
    virtual ~Shell() = default;
    // ShellExecute.
    virtual StartFailure open(const ShellOpenRequest& request) = 0;
    // WinExec.
    virtual StartFailure run(std::string_view commandLine, int show) = 0;
    // SearchPath: the folders the loader looks in (the program's, the current,
    // the system and Windows folders, PATH). A control panel applet is loaded
    // by rundll32, which says nothing when the file is not there.
    virtual StartFailure whyNotFound(std::string_view file) = 0;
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
inline void OpenInBrowser(Shell& shell, const char* url) { shell.open({"open", url, "", "", kShowNormal}); }

}  // namespace halvix::platform
