// A captioned frame around other controls, in the colours it is given.
#pragma once

#include <string>

#include "ui/controls.h"

namespace halvix::ui {

class GroupBox : public Control {
public:
    using Control::Control;
    static GroupBox* make(Form& form, HWND parent, const std::string& name, const std::string& caption,
                          const Place& place, const FontStyle& font, COLORREF text, COLORREF background);
};

}  // namespace halvix::ui
