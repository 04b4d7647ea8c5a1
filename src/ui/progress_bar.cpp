#include "ui/progress_bar.h"

#include <commctrl.h>

#include <memory>

#include "ui/form.h"

namespace halvix::ui {

ProgressBar* ProgressBar::make(Form& form, HWND parent, const std::string& name, const Place& place, bool vertical,
                               bool smooth) {
    const DWORD style = (vertical ? PBS_VERTICAL : 0) | (smooth ? PBS_SMOOTH : 0);
    HWND h = CreateChildWindow(name, {PROGRESS_CLASSA, style}, parent, place, form.nextId());
    auto* bar = form.adopt(std::make_unique<ProgressBar>(form, name, h));
    // PBM_SETBARCOLOR holds only without a visual style.
    Unthemed(h);
    SendMessageA(h, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
    SendMessageA(h, PBM_SETBARCOLOR, 0, static_cast<LPARAM>(kAqua));
    SendMessageA(h, PBM_SETBKCOLOR, 0, static_cast<LPARAM>(kBlack));
    return bar;
}

void ProgressBar::setPosition(int position) { SendMessageA(hwnd(), PBM_SETPOS, static_cast<WPARAM>(position), 0); }

int ProgressBar::position() const { return static_cast<int>(SendMessageA(hwnd(), PBM_GETPOS, 0, 0)); }

}  // namespace halvix::ui
