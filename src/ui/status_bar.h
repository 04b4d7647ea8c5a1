// A status bar of panels of given widths, in one background colour.
#pragma once

#include <string>
#include <vector>

#include "ui/controls.h"

namespace halvix::ui {

class StatusBar : public Control {
public:
    using Control::Control;
    // At the bottom of the form's client area.
    static StatusBar* make(Form& form, const std::string& name, const std::vector<int>& panelWidths,
                           COLORREF background);
    void setPanelText(int panel, const std::string& text);
    std::string panelText(int panel) const;
};

}  // namespace halvix::ui
