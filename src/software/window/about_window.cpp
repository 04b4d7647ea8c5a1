#include "software/window/about_window.h"

#include <memory>

#include "common/config.h"
#include "software/about_help.h"
#include "ui/button.h"

namespace halvix::software {

namespace {
const RECT kPanel1{9, 8, 9 + 296, 8 + 201};
const ui::FontStyle kDefaultFont{"MS Sans Serif", 11};
const ui::FontStyle kProductFont{"Georgia", 24};
}  // namespace

AboutWindow::AboutWindow(platform::Platform& platform)
    : DetailWindow(AboutWindowCommands(), platform.shell, "TAboutBox", "About",
                   ui::FormDesign{313, 255, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME}) {}

void AboutWindow::CreateComponents() {
    const int x = kPanel1.left, y = kPanel1.top;  // the panel's labels, in its coordinates
    ui::Label::make(*this, hwnd(), "ProductName", kAboutProductName, x + 80, y + 8, kProductFont)->setColours(ui::kBlack, ui::kWhite);
    ui::Label::make(*this, hwnd(), "Version", AboutVersion(), x + 104, y + 40, kDefaultFont)->setColours(ui::kBlack, ui::kWhite);
    ui::LinkLabel::make(*this, hwnd(), "Label1", config::kHomePageUrl, x + 48, y + 96, ui::kLinkLabelFont, commandOf("Label1"))
        ->setColours(ui::kBlue, ui::kWhite);
    ui::Button::make(*this, hwnd(), "OKButton", captionOf("OKButton"), {119, 220, 75, 25}, commandOf("OKButton"),
                     kDefaultFont, true);
}

// Centred on the screen, the OK button focused so that Enter reaches it.
void AboutWindow::FormShow() {
    RECT r{};
    GetWindowRect(hwnd(), &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    SetWindowPos(hwnd(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - w) / 2, (GetSystemMetrics(SM_CYSCREEN) - h) / 2, 0,
                 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (auto* ok = findAs<ui::Control>("OKButton")) SetFocus(ok->hwnd());
}

// Enter and Esc of the modal loop come as the dialog keys' identifiers: both press OK.
void AboutWindow::onCommand(ui::CommandId command) {
    DetailWindow::onCommand(command == IDOK || command == IDCANCEL ? commandOf("OKButton") : command);
}

LRESULT AboutWindow::handleMessage(UINT msg, WPARAM wp, LPARAM /*lp*/, bool& handled) {
    handled = true;
    switch (msg) {
        // The dialog keys of the modal loop: Enter presses OK.
        case DM_GETDEFID: return MAKELRESULT(commandOf("OKButton"), DC_HASDEFID);
        case WM_ERASEBKGND: {
            RECT client{};
            GetClientRect(hwnd(), &client);
            auto dc = reinterpret_cast<HDC>(wp);
            FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            // The panel: inner bevel raised, outer lowered.
            RECT panel = kPanel1;
            DrawEdge(dc, &panel, EDGE_ETCHED, BF_RECT);
            return 1;
        }
        default: handled = false; return 0;
    }
}

}  // namespace halvix::software
