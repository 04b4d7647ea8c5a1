// A detail window: created hidden at start-up, centred on the main window when
// shown, hidden (not destroyed) when closed.
#pragma once

#include "ui/form.h"

namespace halvix::ui {

class DetailForm : public Form {
public:
    using Form::Form;
    // The window's own Refresh command; windows without one do nothing.
    virtual void Refresh1Click() {}
    // Centres the window on `owner` before it is first shown.
    void centreOn(HWND owner);
};

}  // namespace halvix::ui
