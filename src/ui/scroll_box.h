// A white area that scrolls its children vertically, a page at a time, and
// the scroll arithmetic that every scrolled window of the program shares.
#pragma once

#include <functional>
#include <string>

#include "ui/controls.h"

namespace halvix::ui {

// Where a scroll request (SB_LINEUP, SB_PAGEDOWN, SB_THUMBTRACK, ...) moves the
// bar `bar` (its range, page, position and track position): never before its
// start nor past the last position that still fills a page. `line` is one line
// step in pixels. kNoScroll: a request that moves nothing (SB_ENDSCROLL).
constexpr int kNoScroll = -1;
int ScrollTarget(const SCROLLINFO& bar, int request, int line);

class ScrollBox : public Control {
public:
    using Control::Control;
    // Its window's kind, registered on first use.
    static ChildWindow kind();
    // Fills the form's client area, in `background`.
    static ScrollBox* make(Form& form, const std::string& name, COLORREF background);

    // SB_PAGEUP, SB_PAGEDOWN, SB_LINEUP, ... as a WM_VSCROLL would.
    void scroll(int request);
    // A page per notch: down for positive notches (for the form's wheel handler).
    void scrollPages(int notches);
    int position() const { return position_; }
    void updateRange();  // after children were added or the box resized
    void setScrollBarStyle(COLORREF colour);
    std::function<void()> onMouseDown;          // on the background, any button
    HMENU contextMenu = nullptr;

private:
    int position_ = 0;
    static LRESULT CALLBACK windowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp);
};

}  // namespace halvix::ui
