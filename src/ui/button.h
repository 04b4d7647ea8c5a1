// A push button that sends its command when clicked.
#pragma once

#include <string>

#include "ui/controls.h"

namespace halvix::ui {

class Button : public Control {
public:
    using Control::Control;
    // `isDefault`: the button Enter presses in a modal form.
    static Button* make(Form& form, HWND parent, const std::string& name, const std::string& caption,
                        const Place& place, CommandId command, const FontStyle& font = FontStyle{},
                        bool isDefault = false);
};

}  // namespace halvix::ui
