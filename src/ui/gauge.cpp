#include "ui/gauge.h"

#include <memory>

#include "ui/form.h"
#include "ui/row_sheet_view.h"

namespace halvix::ui {

Gauge* Gauge::make(Form& form, HWND parent, const std::string& name, const Place& place) {
    HWND h = CreateChildWindow(name, {"STATIC", SS_OWNERDRAW}, parent, place, form.nextId());
    auto* gauge = form.adopt(std::make_unique<Gauge>(form, name, h));
    PrintsItself(*gauge);
    return gauge;
}

bool Gauge::printClient(HDC dc) {
    DRAWITEMSTRUCT d{};
    d.CtlType = ODT_STATIC;
    d.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd()));
    d.itemAction = ODA_DRAWENTIRE;
    d.hwndItem = hwnd();
    d.hDC = dc;
    GetClientRect(hwnd(), &d.rcItem);
    return drawItem(d);
}

void Gauge::setProgress(int percent) {
    progress_ = percent < 0 ? 0 : percent > 100 ? 100 : percent;
    InvalidateRect(hwnd(), nullptr, FALSE);
}

bool Gauge::drawItem(const DRAWITEMSTRUCT& item) {
    const RECT r = item.rcItem;
    HDC dc = item.hDC;
    RECT filled = r;
    filled.right = r.left + (r.right - r.left) * progress_ / 100;
    RECT rest = r;
    rest.left = filled.right;
    HBRUSH back = CreateSolidBrush(InfoBackground());
    FillRect(dc, &rest, back);
    DeleteObject(back);
    FillRect(dc, &filled, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // The text in the bar's colours turned round: white over the filled part, black over the rest.
    const std::string caption = text();
    HGDIOBJ oldFont = SelectObject(dc, FontFor(kRowLabelFont));
    SetBkMode(dc, TRANSPARENT);
    RECT whole = r;
    for (int part = 0; part < 2; ++part) {
        const RECT& clip = part == 0 ? filled : rest;
        if (clip.right <= clip.left) continue;
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
        SetTextColor(dc, part == 0 ? kWhite : kBlack);
        DrawTextA(dc, caption.c_str(), -1, &whole, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        RestoreDC(dc, saved);
    }
    SelectObject(dc, oldFont);
    FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    return true;
}

}  // namespace halvix::ui
