#include "platform/win32/shell_win32.h"

#include <windows.h>
#include <shellapi.h>

#include "common/error.h"

namespace halvix::platform::win32 {

namespace {
const char* orNull(const std::string& s) { return s.empty() ? nullptr : s.c_str(); }
}  // namespace

void Win32Shell::open(const ShellOpenRequest& request) {
    // An empty verb is the empty text (the default action), not a null verb.
    ShellExecuteA(nullptr, request.verb.c_str(), request.file.c_str(), orNull(request.parameters),
                  orNull(request.directory), request.show);
}

void Win32Shell::run(std::string_view commandLine, int show) {
    const std::string line(commandLine);
    WinExec(line.c_str(), static_cast<UINT>(show));
}

void Win32Shell::automation(std::string_view method) {
    throw Error("Shell automation is not available: " + std::string(method));
}

}  // namespace halvix::platform::win32
