// Finds a system dialog of this process while it is up, as a person sees it.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>

namespace halvix::wintest {

struct DialogSearch {
    std::initializer_list<int> controls;
    HWND found = nullptr;
};

inline BOOL CALLBACK takeDialogHolding(HWND w, LPARAM out) {
    auto& s = *reinterpret_cast<DialogSearch*>(out);
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    char cls[32] = {};
    GetClassNameA(w, cls, sizeof cls);
    if (pid != GetCurrentProcessId() || !IsWindowVisible(w) || std::string(cls) != "#32770") return TRUE;
    for (int id : s.controls)
        if (GetDlgItem(w, id)) {
            s.found = w;
            return FALSE;
        }
    return TRUE;
}

// The visible dialog (class "#32770") of this process that holds one of
// `controls` (dialog item identifiers); nullptr while there is none.
inline HWND findOwnDialog(std::initializer_list<int> controls) {
    DialogSearch search{controls};
    EnumWindows(takeDialogHolding, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace halvix::wintest
