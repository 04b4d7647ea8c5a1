#include "ui/button.h"

#include <memory>

#include "ui/form.h"

namespace halvix::ui {

Button* Button::make(Form& form, HWND parent, const std::string& name, const std::string& caption,
                     const Place& place, CommandId command, const FontStyle& font, bool isDefault) {
    const DWORD style = WS_TABSTOP | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    HWND h = CreateChildWindow(name, {"BUTTON", style, 0, caption}, parent, place, command);
    auto* button = form.adopt(std::make_unique<Button>(form, name, h));
    button->setFont(font);
    return button;
}

}  // namespace halvix::ui
