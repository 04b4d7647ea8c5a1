#include "ui/icon_box.h"

#include <memory>

#include "ui/form.h"

namespace halvix::ui {

IconBox* IconBox::make(Form& form, HWND parent, const std::string& name, int left, int top) {
    HWND h = CreateChildWindow(name, {"STATIC", SS_ICON}, parent, {left, top, 32, 32}, form.nextId());
    return form.adopt(std::make_unique<IconBox>(form, name, h));
}

// The window may be gone already (its form destroys it first): the icon is ours to free.
IconBox::~IconBox() {
    if (icon_) DestroyIcon(icon_);
}

void IconBox::setIcon(HICON icon) {
    if (IsWindow(hwnd())) SendMessageA(hwnd(), STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    if (icon_ && icon_ != icon) DestroyIcon(icon_);
    icon_ = icon;
}

HICON IconBox::icon() const { return reinterpret_cast<HICON>(SendMessageA(hwnd(), STM_GETICON, 0, 0)); }

}  // namespace halvix::ui
