// Ctrl+C while another window holds the clipboard open: the error box says
// so, no success message appears, and the other program's text stays.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "app_fixture.h"
#include "real_input.h"
#include "summary/summary_formats.h"

namespace halvix::app {
namespace {

using namespace halvix::testing;

constexpr const char* kHeldText = "text of another program";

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
        return pumpUntil([&] { return WaitForSingleObject(ready_, 0) == WAIT_OBJECT_0; }, 5000) && held_;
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

class ClipboardBusyTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        start();
        form().show();
        bringToFront(form().hwnd());
    }
};

TEST_F(ClipboardBusyTest, CtrlCWhileAnotherWindowHoldsTheClipboardShowsAnErrorAndLeavesItsText) {
    ClipboardHolder holder;
    ASSERT_TRUE(holder.waitHeld());
    bool ran = false;
    form().commandObserver = [&](ui::CommandId c) { ran = ran || c == cmd::CopyToClipboard; };
    bringToFront(form().hwnd());
    pressChord({VK_CONTROL, 'C'});
    ASSERT_TRUE(pumpUntil([&] { return ran && (!errors.empty() || !messages.empty()); }, 10000));
    EXPECT_EQ(errors, std::vector<std::string>{summary::kClipboardBusyMessage});
    EXPECT_TRUE(messages.empty()) << "no success claimed: " << (messages.empty() ? "" : messages.front());
    holder.release();
    EXPECT_EQ(ui::clipboardText(form().hwnd()), kHeldText);
}

// Once the clipboard is free again the same key copies and says so.
TEST_F(ClipboardBusyTest, CtrlCCopiesOnceTheClipboardIsFree) {
    {
        ClipboardHolder holder;
        ASSERT_TRUE(holder.waitHeld());
    }
    bool ran = false;
    form().commandObserver = [&](ui::CommandId c) { ran = ran || c == cmd::CopyToClipboard; };
    bringToFront(form().hwnd());
    pressChord({VK_CONTROL, 'C'});
    ASSERT_TRUE(pumpUntil([&] { return ran && (!errors.empty() || !messages.empty()); }, 10000));
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(messages, std::vector<std::string>{summary::kCopiedToClipboardMessage});
    EXPECT_NE(ui::clipboardText(form().hwnd()).find("Windows"), std::string::npos);
}

}  // namespace
}  // namespace halvix::app
