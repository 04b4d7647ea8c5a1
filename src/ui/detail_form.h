// A detail window: created hidden on first use, centred on the main window when
// shown, hidden (not destroyed) when closed.
#pragma once

#include <vector>

#include "ui/form.h"

namespace halvix::ui {

// Client size and window style as designed.
struct FormDesign {
    int clientWidth;
    int clientHeight;
    DWORD style;
    bool sizeIsClient = true;  // false: the width and height are the whole window's
};

// A fixed border with the system menu and the minimise box.
constexpr DWORD kFixedToolStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

class DetailForm : public Form {
public:
    DetailForm(std::string className, std::string caption, FormDesign design)
        : Form(std::move(className), std::move(caption)), design_(design) {}
    // Creates the window hidden at its designed size, centred on `owner`.
    void createHidden(HWND owner);
    // Centres the window on `owner` before it is first shown.
    void centreOn(HWND owner);
    // The commands that would act on a machine rather than show it: none of
    // them runs while the window shows a capture.
    virtual std::vector<CommandId> machineActions() const { return {}; }

private:
    FormDesign design_;
};

}  // namespace halvix::ui
