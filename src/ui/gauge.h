// A horizontal bar gauge from 0 to 100 with the percentage written in its
// middle, black over the tooltip colour; it draws itself (owner drawn).
#pragma once

#include <string>

#include "ui/controls.h"

namespace halvix::ui {

class Gauge : public Control {
public:
    using Control::Control;
    static Gauge* make(Form& form, HWND parent, const std::string& name, const Place& place);
    int progress() const { return progress_; }
    void setProgress(int percent);  // held within 0 to 100
    std::string text() const override { return std::to_string(progress_) + "%"; }
    bool drawItem(const DRAWITEMSTRUCT& item) override;
    bool printClient(HDC dc) override;

private:
    int progress_ = 0;
};

}  // namespace halvix::ui
