// A progress bar from 0 to 100 in the colours of the live displays: aqua on black.
#pragma once

#include <string>

#include "ui/controls.h"

namespace halvix::ui {

class ProgressBar : public Control {
public:
    using Control::Control;
    // `smooth`: one solid bar instead of blocks.
    static ProgressBar* make(Form& form, HWND parent, const std::string& name, const Place& place, bool vertical,
                             bool smooth);
    // Held within the range, as the control holds it.
    void setPosition(int position);
    int position() const;
};

}  // namespace halvix::ui
