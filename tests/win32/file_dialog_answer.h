// Answers this process's next file dialog as a person does, from a thread of
// its own: waits until it is up, then clicks its OK or Cancel button.
#pragma once

#include <windows.h>
#include <dlgs.h>

#include <atomic>

#include "own_dialog.h"
#include "real_input.h"

namespace halvix::wintest {

class FileDialogAnswer {
public:
    explicit FileDialogAnswer(bool confirm) : confirm_(confirm) {
        thread_ = CreateThread(nullptr, 0, run, this, 0, nullptr);
    }
    ~FileDialogAnswer() {
        WaitForSingleObject(thread_, 30000);
        CloseHandle(thread_);
    }
    FileDialogAnswer(const FileDialogAnswer&) = delete;
    FileDialogAnswer& operator=(const FileDialogAnswer&) = delete;
    bool clicked() const { return clicked_; }

private:
    static DWORD WINAPI run(void* self) {
        auto& answer = *static_cast<FileDialogAnswer*>(self);
        HWND dialog = nullptr;
        for (int waited = 0; !dialog && waited < 20000; waited += 20) {
            dialog = wintest::findOwnDialog({edt1, cmb13});
            if (!dialog) Sleep(20);
        }
        if (!dialog) return 0;
        SetForegroundWindow(dialog);
        Sleep(300);  // input sent before the dialog has painted can be lost
        testing::clickAt(testing::centreOf(GetDlgItem(dialog, answer.confirm_ ? IDOK : IDCANCEL)));
        answer.clicked_ = true;
        for (int waited = 0; IsWindow(dialog) && waited < 10000; waited += 20) Sleep(20);
        if (IsWindow(dialog)) PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);  // let the test go on
        return 0;
    }

    bool confirm_;
    HANDLE thread_ = nullptr;
    std::atomic<bool> clicked_{false};
};

}  // namespace halvix::wintest
