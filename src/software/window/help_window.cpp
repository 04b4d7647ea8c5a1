#include "software/window/help_window.h"

#include "common/config.h"
#include "software/about_help.h"
#include "ui/controls.h"

namespace halvix::software {

namespace {
ui::FontStyle fontOf(HelpLabel::Font f) {
    switch (f) {
        case HelpLabel::Font::Heading: return {"Georgia", 21};
        case HelpLabel::Font::SubHeading: return {"Georgia", 16};
        case HelpLabel::Font::Link: return {"MS Sans Serif", 16, true, true};
        case HelpLabel::Font::Default: break;
    }
    return {"MS Sans Serif", 11};
}
}  // namespace

// At its designed place on the screen, moved inside the work area of a small screen.
void HelpWindow::CreateComponents() {
    for (const HelpLabel& l : HelpLabels()) {
        const COLORREF colour = l.font == HelpLabel::Font::Link ? ui::kBlue : ui::kBlack;
        // The address only looks like a link: a plain label, no click action.
        // A line sized to its text reaches the right edge instead: a language's text may be longer.
        const bool line = l.width == 0 && l.font != HelpLabel::Font::Link;
        const ui::FontStyle font = fontOf(l.font);
        auto* label = ui::Label::make(*this, hwnd(), l.name, l.text ? l.text : config::kHomePageUrl, l.left, l.top, font, colour,
                               line ? kClientWidth - l.left - 8 : l.width, line ? font.pixelHeight + 6 : l.height);
        label->setColours(colour, ui::kWhite);
    }
    RECT outer{}, work{};
    GetWindowRect(hwnd(), &outer);
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const ScreenPoint at = KeepInside({kHelpLeft, kHelpTop}, outer.right - outer.left, outer.bottom - outer.top,
                                      {work.left, work.top, work.right, work.bottom});
    SetWindowPos(hwnd(), nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT HelpWindow::handleMessage(UINT msg, WPARAM wp, LPARAM /*lp*/, bool& handled) {
    handled = msg == WM_ERASEBKGND;
    if (!handled) return 0;
    RECT client{};
    GetClientRect(hwnd(), &client);
    FillRect(reinterpret_cast<HDC>(wp), &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    return 1;
}

}  // namespace halvix::software
