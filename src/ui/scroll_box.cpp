#include "ui/scroll_box.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <memory>

#include "platform/win32/exports.h"
#include "ui/application.h"
#include "ui/form.h"

namespace halvix::ui {

namespace {
constexpr const char* kScrollBoxClass = "HalvixScrollBox";
}

int ScrollTarget(const SCROLLINFO& bar, int request, int line) {
    const int page = std::max<int>(1, static_cast<int>(bar.nPage));
    int pos = bar.nPos;
    switch (request) {
        case SB_PAGEUP: pos -= page; break;
        case SB_PAGEDOWN: pos += page; break;
        case SB_LINEUP: pos -= line; break;
        case SB_LINEDOWN: pos += line; break;
        case SB_TOP: pos = bar.nMin; break;
        case SB_BOTTOM: pos = bar.nMax; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: pos = bar.nTrackPos; break;
        default: return kNoScroll;
    }
    const int last = std::max<int>(0, bar.nMax - page + 1);
    return pos < 0 ? 0 : pos > last ? last : pos;
}

ChildWindow ScrollBox::kind() {
    RegisterControlClass(kScrollBoxClass, windowProc);
    return {kScrollBoxClass, WS_VSCROLL | WS_CLIPCHILDREN};
}

ScrollBox* ScrollBox::make(Form& form, const std::string& name, COLORREF background) {
    RECT client{};
    GetClientRect(form.hwnd(), &client);
    HWND h = CreateChildWindow(name, kind(), form.hwnd(), {0, 0, client.right, client.bottom}, 0);
    auto* box = form.adopt(std::make_unique<ScrollBox>(form, name, h));
    box->setColours(kBlack, background);
    return box;
}

void ScrollBox::updateRange() {
    int bottom = 0;
    for (HWND child = GetWindow(hwnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(HWND_DESKTOP, hwnd(), reinterpret_cast<POINT*>(&r), 2);
        bottom = std::max<int>(bottom, r.bottom + position_);
    }
    RECT client{};
    GetClientRect(hwnd(), &client);
    SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, bottom + 8, static_cast<UINT>(client.bottom),
                  position_, 0};
    SetScrollInfo(hwnd(), SB_VERT, &si, TRUE);
    // The range may have shrunk below the position: follow the scroll bar.
    SCROLLINFO now{};
    now.cbSize = sizeof now;
    now.fMask = SIF_POS;
    GetScrollInfo(hwnd(), SB_VERT, &now);
    if (now.nPos != position_) {
        ScrollWindowEx(hwnd(), 0, position_ - now.nPos, nullptr, nullptr, nullptr, nullptr,
                       SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
        position_ = now.nPos;
    }
}

void ScrollBox::scroll(int request) {
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    GetScrollInfo(hwnd(), SB_VERT, &si);
    si.nPos = position_;
    const int pos = ScrollTarget(si, request, 8);
    if (pos == kNoScroll || pos == position_) return;
    ScrollWindowEx(hwnd(), 0, position_ - pos, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    position_ = pos;
    si.fMask = SIF_POS;
    si.nPos = pos;
    SetScrollInfo(hwnd(), SB_VERT, &si, TRUE);
}

void ScrollBox::scrollPages(int notches) {
    for (int i = 0, n = notches > 0 ? notches : -notches; i < n; ++i) scroll(notches > 0 ? SB_PAGEDOWN : SB_PAGEUP);
}

void ScrollBox::setScrollBarStyle(COLORREF colour) {
    // Flat scroll bars in the box's colour. Older comctl32 versions lack them,
    // and with visual styles (or on Wine) the system keeps its own look.
    using InitFn = BOOL(WINAPI*)(HWND);
    using PropFn = BOOL(WINAPI*)(HWND, UINT, INT_PTR, BOOL);
    const auto init = platform::win32::ExportOf<InitFn>("comctl32.dll", "InitializeFlatSB");
    const auto prop = platform::win32::ExportOf<PropFn>("comctl32.dll", "FlatSB_SetScrollProp");
    if (!init || !prop || !init(hwnd())) return;
    prop(hwnd(), WSB_PROP_VSTYLE, FSB_FLAT_MODE, TRUE);
    prop(hwnd(), WSB_PROP_HSTYLE, FSB_FLAT_MODE, TRUE);
    prop(hwnd(), WSB_PROP_VBKGCOLOR, static_cast<INT_PTR>(colour), TRUE);
    prop(hwnd(), WSB_PROP_HBKGCOLOR, static_cast<INT_PTR>(colour), TRUE);
}

LRESULT CALLBACK ScrollBox::windowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* box = dynamic_cast<ScrollBox*>(Control::of(hwnd));
    if (!box) return DefWindowProcA(hwnd, msg, wp, lp);
    return GuardedResult([&] { return box->handle(msg, wp, lp); });
}

LRESULT ScrollBox::handle(UINT msg, WPARAM wp, LPARAM lp) {
    bool handled = false;
    const LRESULT result = HandleContainerMessage(*this, msg, wp, lp, handled);
    if (handled) return result;
    switch (msg) {
        case WM_VSCROLL:
            scroll(LOWORD(wp));
            return 0;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            if (!onMouseDown) break;
            onMouseDown();
            return 0;
        case WM_CONTEXTMENU: {
            if (!contextMenu) break;
            POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
            if (pt.x == -1 && pt.y == -1) GetCursorPos(&pt);
            TrackPopupMenu(contextMenu, TPM_RIGHTBUTTON, pt.x, pt.y, 0, owner().hwnd(), nullptr);
            return 0;
        }
        case WM_SIZE:
            updateRange();
            break;
        default: break;
    }
    return DefWindowProcA(hwnd(), msg, wp, lp);
}

}  // namespace halvix::ui
