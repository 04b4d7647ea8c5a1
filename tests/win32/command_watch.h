// The plumbing of tests that drive windows through real input: which commands
// a form ran, a timer that ends the modal loops a command opens, and bringing
// a form back to the front once the last input has been handled.
#pragma once

#include <windows.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "real_input.h"
#include "ui/form.h"

namespace halvix::testing {

// Every command the watched forms run, in order.
class CommandWatch {
public:
    void watch(ui::Form& form) {
        form.commandObserver = [this](ui::CommandId c) { ran.push_back(c); };
    }
    bool saw(ui::CommandId c) const { return std::find(ran.begin(), ran.end(), c) != ran.end(); }
    // Pumps messages until `c` has run; false when it has not within `ms`.
    bool waitFor(ui::CommandId c, int ms = 3000) {
        return pumpUntil([&] { return saw(c); }, ms);
    }
    void clear() { ran.clear(); }
    std::vector<ui::CommandId> ran;
};

// While it lives, a timer hides whichever of `forms` is shown modally, so that
// the command that opened it returns; it notes their class names. A modal loop
// disables the owner window: a form shown without waiting is left alone.
// Without an owner, a form still shown after `afterMs` is hidden whatever its state.
class ModalCloser {
public:
    ModalCloser(std::vector<ui::Form*> forms, HWND owner, UINT intervalMs = 100)
        : forms_(std::move(forms)), owner_(owner) {
        timer_ = SetTimer(nullptr, 0, intervalMs, &ModalCloser::tick);
        closers()[timer_] = this;
    }
    ~ModalCloser() {
        KillTimer(nullptr, timer_);
        closers().erase(timer_);
    }
    ModalCloser(const ModalCloser&) = delete;
    ModalCloser& operator=(const ModalCloser&) = delete;

    std::vector<std::string> seen;  // class names, one per modal loop ended

private:
    static std::map<UINT_PTR, ModalCloser*>& closers() {
        static std::map<UINT_PTR, ModalCloser*> all;
        return all;
    }
    static void CALLBACK tick(HWND, UINT, UINT_PTR id, DWORD) {
        const auto it = closers().find(id);
        if (it != closers().end()) it->second->closeModals();
    }
    void closeModals() {
        if (owner_ && IsWindowEnabled(owner_)) return;
        for (ui::Form* f : forms_)
            if (f->visible()) {
                seen.push_back(f->className());
                f->hide();
            }
    }

    std::vector<ui::Form*> forms_;
    HWND owner_;
    UINT_PTR timer_ = 0;
};

// After a step: the queued messages handled, `front` shown and in front, ready for the next input.
inline void settleOn(ui::Form& front, int pumpMs = 30) {
    pumpFor(pumpMs);
    if (!front.visible()) front.show();
    bringToFront(front.hwnd());
}

}  // namespace halvix::testing
