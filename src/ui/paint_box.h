// A box that draws into a bitmap of its own size and paints from it, so a
// covered box shows its picture again. Black at first.
#pragma once

#include <memory>
#include <string>

#include "ui/controls.h"
#include "ui/gdi_surface.h"

namespace halvix::ui {

class PaintBox : public Control {
public:
    PaintBox(Form& owner, std::string name, HWND hwnd, int width, int height);
    static PaintBox* make(Form& form, HWND parent, const std::string& name, const Place& place);
    // The picture to draw on; the box repaints from it at its next paint.
    BitmapSurface& surface();
    // The picture as drawn so far, without asking for a repaint.
    const BitmapSurface& picture() const { return *bitmap_; }
    void paint(HDC dc) const;

private:
    std::unique_ptr<BitmapSurface> bitmap_;
};

}  // namespace halvix::ui
