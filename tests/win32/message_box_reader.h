// The program's own message boxes, read while they are up: a thread timer
// reads each box's text and closes it with OK.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace halvix::wintest {

// The texts of the message boxes this thread shows, each closed once read.
inline std::vector<std::string> boxTexts;
inline BOOL CALLBACK takeStaticText(HWND child, LPARAM out) {
    char kind[16] = {};
    GetClassNameA(child, kind, sizeof kind);
    std::vector<char> buffer(static_cast<std::size_t>(GetWindowTextLengthA(child)) + 1);
    GetWindowTextA(child, buffer.data(), static_cast<int>(buffer.size()));
    if (lstrcmpiA(kind, "Static") == 0 && buffer[0]) *reinterpret_cast<std::string*>(out) = buffer.data();
    return TRUE;
}
inline BOOL CALLBACK readAndCloseIfBox(HWND w, LPARAM) {
    char cls[16] = {};
    GetClassNameA(w, cls, sizeof cls);
    if (std::string(cls) != "#32770" || !IsWindowVisible(w)) return TRUE;
    std::string text;
    EnumChildWindows(w, takeStaticText, reinterpret_cast<LPARAM>(&text));
    boxTexts.push_back(text);
    PostMessageA(w, WM_COMMAND, IDOK, 0);
    return FALSE;
}
inline void CALLBACK readAndCloseBox(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), readAndCloseIfBox, 0);
}

}  // namespace halvix::wintest
