// A static control that shows an icon, which it owns.
#pragma once

#include <string>

#include "ui/controls.h"

namespace halvix::ui {

class IconBox : public Control {
public:
    using Control::Control;
    ~IconBox() override;
    static IconBox* make(Form& form, HWND parent, const std::string& name, int left, int top);
    // Shows `icon` (owned by the box from now on) and destroys the one shown before; nullptr shows none.
    void setIcon(HICON icon);
    HICON icon() const;

private:
    HICON icon_ = nullptr;
};

}  // namespace halvix::ui
