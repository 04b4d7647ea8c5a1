// Answers the system's print dialog as a person would: on a thread of its
// own it waits for the dialog of this process, reads which printer it opened
// on, picks a printer in the list with real clicks and keys, then presses OK
// or Cancel. The test's thread meanwhile sits in the dialog's modal loop.
#pragma once

#include <windows.h>
#include <dlgs.h>

#include <atomic>
#include <string>

#include "own_dialog.h"
#include "real_input.h"

namespace halvix::wintest {

class PrintDialogAnswer {
public:
    // `printer`: the printer to pick (empty: keep the one shown); `confirm`:
    // OK, else Cancel.
    explicit PrintDialogAnswer(std::string printer, bool confirm = true)
        : printer_(std::move(printer)), confirm_(confirm) {
        thread_ = CreateThread(nullptr, 0, run, this, 0, nullptr);
    }
    ~PrintDialogAnswer() {
        stop_ = true;
        join();
    }
    // Waits for the answer to end; read the results after this.
    void join() {
        if (!thread_) return;
        WaitForSingleObject(thread_, 30000);
        CloseHandle(thread_);
        thread_ = nullptr;
    }
    PrintDialogAnswer(const PrintDialogAnswer&) = delete;
    PrintDialogAnswer& operator=(const PrintDialogAnswer&) = delete;

    // After join(): whether the dialog appeared, and the printer it showed at first.
    bool appeared() const { return appeared_; }
    std::string openedOn() const { return openedOn_; }
    // The dialog was answered and has gone.
    bool done() const { return done_; }
    // What went wrong, if anything.
    std::string problem() const { return problem_; }

private:
    static DWORD WINAPI run(void* self) {
        static_cast<PrintDialogAnswer*>(self)->answer();
        return 0;
    }

    bool waitUntil(bool (PrintDialogAnswer::*condition)(), DWORD ms) {
        for (DWORD waited = 0; !(this->*condition)(); waited += 20) {
            if (stop_ || waited >= ms) return false;
            Sleep(20);
        }
        return true;
    }
    bool dialogUp() {
        dialog_ = findOwnDialog({cmb4});
        return dialog_ != nullptr;
    }
    bool dialogGone() { return !IsWindow(dialog_) || !IsWindowVisible(dialog_); }
    bool listDropped() { return SendMessageA(combo_, CB_GETDROPPEDSTATE, 0, 0) != 0; }
    bool listClosedOnTarget() {
        return SendMessageA(combo_, CB_GETDROPPEDSTATE, 0, 0) == 0 &&
               SendMessageA(combo_, CB_GETCURSEL, 0, 0) == target_;
    }
    std::string comboText(LRESULT index) {
        char text[512] = {};
        if (SendMessageA(combo_, CB_GETLBTEXTLEN, index, 0) >= static_cast<LRESULT>(sizeof text)) return {};
        SendMessageA(combo_, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
        return text;
    }

    void answer() {
        if (!waitUntil(&PrintDialogAnswer::dialogUp, 20000)) {
            problem_ = "no print dialog";
            return;
        }
        combo_ = GetDlgItem(dialog_, cmb4);
        openedOn_ = comboText(SendMessageA(combo_, CB_GETCURSEL, 0, 0));
        appeared_ = true;
        SetForegroundWindow(dialog_);
        Sleep(300);  // input sent before the dialog has painted can be lost
        if (!printer_.empty() && printer_ != openedOn_) {
            const LRESULT count = SendMessageA(combo_, CB_GETCOUNT, 0, 0);
            target_ = -1;
            for (LRESULT i = 0; i < count; ++i)
                if (comboText(i) == printer_) target_ = i;
            if (target_ < 0) {
                problem_ = "printer " + printer_ + " not in the list";
            } else {
                testing::clickAt(testing::centreOf(combo_));
                if (!waitUntil(&PrintDialogAnswer::listDropped, 5000)) problem_ = "the list did not drop down";
                const LRESULT from = SendMessageA(combo_, CB_GETCURSEL, 0, 0);
                if (target_ > from) testing::typeKey(VK_DOWN, static_cast<int>(target_ - from));
                if (target_ < from) testing::typeKey(VK_UP, static_cast<int>(from - target_));
                testing::typeKey(VK_RETURN);
                if (!waitUntil(&PrintDialogAnswer::listClosedOnTarget, 5000)) problem_ = "the printer was not picked";
                Sleep(200);
            }
        }
        if (confirm_ && problem_.empty())
            testing::clickAt(testing::centreOf(GetDlgItem(dialog_, IDOK)));
        else
            testing::clickAt(testing::centreOf(GetDlgItem(dialog_, IDCANCEL)));
        done_ = waitUntil(&PrintDialogAnswer::dialogGone, 10000);
        if (!done_) {
            problem_ += " the dialog stayed open";
            PostMessageA(dialog_, WM_COMMAND, IDCANCEL, 0);  // let the test go on
        }
    }

    std::string printer_;
    bool confirm_;
    HANDLE thread_ = nullptr;
    std::atomic<bool> stop_{false};
    std::atomic<bool> appeared_{false};
    std::atomic<bool> done_{false};
    std::string openedOn_;
    std::string problem_;
    HWND dialog_ = nullptr;
    HWND combo_ = nullptr;
    LRESULT target_ = -1;
};

}  // namespace halvix::wintest
