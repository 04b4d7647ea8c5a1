#include "ui/paint_box.h"

#include "ui/form.h"

namespace halvix::ui {

namespace {

LRESULT CALLBACK paintBoxProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* box = dynamic_cast<PaintBox*>(Control::of(hwnd));
    switch (msg) {
        case WM_ERASEBKGND: return 1;  // the picture covers the whole box
        case WM_PRINTCLIENT:
            if (box) box->paint(reinterpret_cast<HDC>(wp));
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            if (box) box->paint(dc);
            EndPaint(hwnd, &ps);
            return 0;
        }
        default: return DefWindowProcA(hwnd, msg, wp, lp);
    }
}

}  // namespace

PaintBox::PaintBox(Form& owner, std::string name, HWND hwnd, int width, int height)
    : Control(owner, std::move(name), hwnd), bitmap_(std::make_unique<BitmapSurface>(width, height)) {
    bitmap_->fillRect({0, 0, width, height}, draw::kBlack);
}

PaintBox* PaintBox::make(Form& form, HWND parent, const std::string& name, const Place& place) {
    RegisterControlClass("HalvixPaintBox", paintBoxProc);
    HWND h = CreateChildWindow(name, {"HalvixPaintBox", 0}, parent, place, 0);
    return form.adopt(std::make_unique<PaintBox>(form, name, h, place.width, place.height));
}

BitmapSurface& PaintBox::surface() {
    // Marked now, painted when messages are next handled: after the drawing.
    InvalidateRect(hwnd(), nullptr, FALSE);
    return *bitmap_;
}

void PaintBox::paint(HDC dc) const {
    const draw::Size size = bitmap_->pageSize();
    BitBlt(dc, 0, 0, size.cx, size.cy, bitmap_->dc(), 0, 0, SRCCOPY);
}

}  // namespace halvix::ui
