// A second thread that holds the clipboard open, as another program does,
// with its own text on it, until it is released.
#pragma once

#include <windows.h>

#include <cstring>

#include "real_input.h"

namespace halvix::wintest {

inline constexpr const char* kHeldText = "text of another program";

// A thread with its own window that puts its text on the clipboard and keeps
// the clipboard open until it is released, answering its messages meanwhile.
class ClipboardHolder {
public:
    ClipboardHolder() {
        ready_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        release_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        thread_ = CreateThread(nullptr, 0, run, this, 0, nullptr);
    }
    ~ClipboardHolder() {
        release();
        CloseHandle(ready_);
        CloseHandle(release_);
    }
    ClipboardHolder(const ClipboardHolder&) = delete;
    ClipboardHolder& operator=(const ClipboardHolder&) = delete;

    // True once the clipboard is held with the text on it.
    bool waitHeld() {
        return testing::pumpUntil([&] { return WaitForSingleObject(ready_, 0) == WAIT_OBJECT_0; }, 5000) && held_;
    }
    void release() {
        if (!thread_) return;
        SetEvent(release_);
        WaitForSingleObject(thread_, 10000);
        CloseHandle(thread_);
        thread_ = nullptr;
    }

private:
    static DWORD WINAPI run(void* self) {
        static_cast<ClipboardHolder*>(self)->hold();
        return 0;
    }
    void hold() {
        HWND window = CreateWindowExA(0, "STATIC", "clipboard holder", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
        if (window && OpenClipboard(window)) {
            EmptyClipboard();
            HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, std::strlen(kHeldText) + 1);
            if (void* p = GlobalLock(memory)) {
                std::memcpy(p, kHeldText, std::strlen(kHeldText) + 1);
                GlobalUnlock(memory);
            }
            held_ = SetClipboardData(CF_TEXT, memory) != nullptr;
        }
        SetEvent(ready_);
        while (MsgWaitForMultipleObjects(1, &release_, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        }
        if (held_) CloseClipboard();
        if (window) DestroyWindow(window);
    }

    HANDLE ready_ = nullptr;
    HANDLE release_ = nullptr;
    HANDLE thread_ = nullptr;
    bool held_ = false;
};

}  // namespace halvix::wintest
