#include "ui/status_bar.h"

#include <commctrl.h>

#include <memory>

#include "ui/form.h"

namespace halvix::ui {

StatusBar* StatusBar::make(Form& form, const std::string& name, const std::vector<int>& panelWidths,
                           COLORREF background) {
    HWND h = CreateChildWindow(name, {STATUSCLASSNAMEA, 0}, form.hwnd(), {}, form.nextId());
    std::vector<int> edges;
    int x = 0;
    for (int w : panelWidths) edges.push_back(x += w);
    SendMessageA(h, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
    SendMessageA(h, SB_SETBKCOLOR, 0, static_cast<LPARAM>(background));
    return form.adopt(std::make_unique<StatusBar>(form, name, h));
}

void StatusBar::setPanelText(int panel, const std::string& text) {
    SendMessageA(hwnd(), SB_SETTEXTA, static_cast<WPARAM>(panel), reinterpret_cast<LPARAM>(text.c_str()));
}

std::string StatusBar::panelText(int panel) const {
    const LRESULT info = SendMessageA(hwnd(), SB_GETTEXTLENGTHA, static_cast<WPARAM>(panel), 0);
    std::string s(LOWORD(info) + 1, '\0');
    SendMessageA(hwnd(), SB_GETTEXTA, static_cast<WPARAM>(panel), reinterpret_cast<LPARAM>(s.data()));
    s.resize(LOWORD(info));
    return s;
}

}  // namespace halvix::ui
