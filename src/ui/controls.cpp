#include "ui/controls.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "common/text.h"

namespace halvix::ui {

namespace {
constexpr const char* kControlProp = "HalvixControl";
}

COLORREF infoBackground() { return GetSysColor(COLOR_INFOBK); }
COLORREF buttonFace() { return GetSysColor(COLOR_BTNFACE); }

HFONT fontFor(const FontStyle& style) {
    struct Key {
        std::string face;
        int height;
        bool bold, underline, italic;
        bool operator<(const Key& o) const {
            return std::tie(face, height, bold, underline, italic) <
                   std::tie(o.face, o.height, o.bold, o.underline, o.italic);
        }
    };
    static std::map<Key, HFONT> cache;
    const Key key{style.face, style.pixelHeight, style.bold, style.underline, style.italic};
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    HFONT font = CreateFontA(-style.pixelHeight, 0, 0, 0, style.bold ? FW_BOLD : FW_NORMAL, style.italic, style.underline,
                             FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, style.face);
    cache[key] = font;
    return font;
}

Control::Control(Form& owner, std::string name, HWND hwnd) : Component(owner, std::move(name)), hwnd_(hwnd) {
    SetPropA(hwnd_, kControlProp, this);
}

Control::~Control() {
    if (IsWindow(hwnd_)) RemovePropA(hwnd_, kControlProp);
    if (brush_) DeleteObject(brush_);
}

Control* Control::of(HWND hwnd) { return hwnd ? static_cast<Control*>(GetPropA(hwnd, kControlProp)) : nullptr; }

std::string Control::text() const {
    const int n = GetWindowTextLengthA(hwnd_);
    std::string s(static_cast<std::size_t>(n) + 1, '\0');
    const int got = GetWindowTextA(hwnd_, s.data(), n + 1);
    s.resize(static_cast<std::size_t>(std::max(got, 0)));
    return s;
}

void Control::setText(const std::string& text) { SetWindowTextA(hwnd_, text.c_str()); }

void Edit::setText(const std::string& text) { Control::setText(text::shownText(text)); }

void Control::setBounds(int left, int top, int width, int height) {
    SetWindowPos(hwnd_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT Control::bounds() const {
    RECT r{};
    GetWindowRect(hwnd_, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(hwnd_), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

void Control::setFont(const FontStyle& style) {
    // A hidden control repaints when it is shown; asking for it now costs time.
    SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor(style)), IsWindowVisible(hwnd_));
}

void Control::setColours(COLORREF text, COLORREF background) {
    if (brush_) DeleteObject(brush_);
    textColour_ = text;
    background_ = background;
    brush_ = CreateSolidBrush(background);
    if (IsWindowVisible(hwnd_)) InvalidateRect(hwnd_, nullptr, TRUE);
}

void Control::show(bool visible) { ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE); }

LRESULT handleControlColour(UINT msg, WPARAM wp, LPARAM lp, bool& handled) {
    handled = false;
    if (msg != WM_CTLCOLORSTATIC && msg != WM_CTLCOLOREDIT) return 0;
    Control* control = Control::of(reinterpret_cast<HWND>(lp));
    if (!control || !control->hasColours()) return 0;
    HDC dc = reinterpret_cast<HDC>(wp);
    SetTextColor(dc, control->textColour());
    SetBkColor(dc, control->backgroundColour());
    handled = true;
    return reinterpret_cast<LRESULT>(control->backgroundBrush());
}

LRESULT handleOwnerDraw(UINT msg, WPARAM /*wp*/, LPARAM lp, bool& handled) {
    handled = false;
    if (msg != WM_DRAWITEM) return 0;
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
    Control* control = item ? Control::of(item->hwndItem) : nullptr;
    handled = control && control->drawItem(*item);
    return handled ? TRUE : 0;
}

}  // namespace halvix::ui
