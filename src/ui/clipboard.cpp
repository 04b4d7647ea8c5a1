#include "ui/clipboard.h"

#include <cstring>

namespace halvix::ui {

namespace {
// Another program (under Wine, the clipboard's bridge to X) may hold the
// clipboard open for a moment, and may be waiting for this thread to answer a
// message meanwhile: answer sent messages while trying again, for up to half a second.
bool openClipboard(HWND owner) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (OpenClipboard(owner)) return true;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_SENDMESSAGE);
        MSG msg;
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    return false;
}
}  // namespace

ClipboardResult SetClipboardText(HWND owner, const std::string& text) {
    if (!openClipboard(owner)) return ClipboardResult::Busy;
    if (!EmptyClipboard()) {
        CloseClipboard();
        return ClipboardResult::Failed;
    }
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    bool ok = false;
    if (memory) {
        if (void* p = GlobalLock(memory)) {
            std::memcpy(p, text.c_str(), text.size() + 1);
            GlobalUnlock(memory);
            ok = SetClipboardData(CF_TEXT, memory) != nullptr;
        }
        if (!ok) GlobalFree(memory);  // the clipboard owns it only on success
    }
    CloseClipboard();
    return ok ? ClipboardResult::Copied : ClipboardResult::Failed;
}

std::string ClipboardText(HWND owner) {
    if (!openClipboard(owner)) return {};
    std::string out;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* p = static_cast<const char*>(GlobalLock(data))) {
            out = p;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return out;
}

}  // namespace halvix::ui
