#include "ui/panel.h"

#include <memory>

#include "ui/application.h"
#include "ui/form.h"

namespace halvix::ui {

namespace {

LRESULT CALLBACK panelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Control* panel = Control::of(hwnd);
    if (!panel) return DefWindowProcA(hwnd, msg, wp, lp);
    return GuardedResult([&]() -> LRESULT {
        bool handled = false;
        const LRESULT result = HandleContainerMessage(*panel, msg, wp, lp, handled);
        return handled ? result : DefWindowProcA(hwnd, msg, wp, lp);
    });
}

}  // namespace

Panel* Panel::make(Form& form, HWND parent, const std::string& name, const Place& place, COLORREF background) {
    RegisterControlClass("HalvixPanel", panelProc);
    HWND h = CreateChildWindow(name, {"HalvixPanel", WS_CLIPCHILDREN}, parent, place, 0);
    auto* panel = form.adopt(std::make_unique<Panel>(form, name, h));
    panel->setColours(kBlack, background);
    return panel;
}

}  // namespace halvix::ui
