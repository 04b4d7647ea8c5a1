#include "ui/group_box.h"

#include <memory>

#include "ui/form.h"

namespace halvix::ui {

GroupBox* GroupBox::make(Form& form, HWND parent, const std::string& name, const std::string& caption,
                         const Place& place, const FontStyle& font, COLORREF text, COLORREF background) {
    HWND h = CreateChildWindow(name, {"BUTTON", BS_GROUPBOX, 0, caption}, parent, place, form.nextId());
    auto* box = form.adopt(std::make_unique<GroupBox>(form, name, h));
    box->setFont(font);
    Unthemed(h);  // the themed frame paints its inside grey
    box->setColours(text, background);
    return box;
}

}  // namespace halvix::ui
