// A plain area in one colour that holds other controls.
#pragma once

#include <string>

#include "ui/controls.h"

namespace halvix::ui {

class Panel : public Control {
public:
    using Control::Control;
    static Panel* make(Form& form, HWND parent, const std::string& name, const Place& place, COLORREF background);
};

}  // namespace halvix::ui
