// Times a normal start: starts a program, waits until its window of the given
// class is visible and the program waits for input (its first paint is done),
// prints the milliseconds that took, and ends the program.
// Usage: window_ready.exe <window class> <program> [arguments]
// HALVIX_READY_TITLE: the window counts only once its title starts with this text.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
bool titleStartsWith(HWND w, const char* prefix) {
    if (!prefix) return true;
    char title[512] = {};
    GetWindowTextA(w, title, sizeof title);
    return std::strncmp(title, prefix, std::strlen(prefix)) == 0;
}
}  // namespace

int main(int argc, char** argv) {
    const char* wantedTitle = std::getenv("HALVIX_READY_TITLE");
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_ready <window class> <program> [arguments]\n");
        return 2;
    }
    std::string commandLine = std::string("\"") + argv[2] + "\"";
    for (int i = 3; i < argc; ++i) commandLine += std::string(" ") + argv[i];
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        std::fprintf(stderr, "window_ready: cannot start %s\n", argv[2]);
        return 1;
    }
    int rc = 1;
    for (int tries = 0; tries < 30000; ++tries) {
        HWND w = FindWindowA(argv[1], nullptr);
        if (w && IsWindowVisible(w) && titleStartsWith(w, wantedTitle)) {
            WaitForInputIdle(pi.hProcess, 10000);
            QueryPerformanceCounter(&now);
            std::printf("%.0f\n", 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) /
                                      static_cast<double>(frequency.QuadPart));
            rc = 0;
            break;
        }
        if (WaitForSingleObject(pi.hProcess, 1) == WAIT_OBJECT_0) break;  // ended without a window
    }
    TerminateProcess(pi.hProcess, 0);
    WaitForSingleObject(pi.hProcess, 5000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return rc;
}
