#include "ui/controls.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

#include "common/error.h"
#include "common/text.h"
#include "platform/win32/exports.h"
#include "ui/form.h"

namespace halvix::ui {

namespace {
constexpr const char* kControlProp = "HalvixControl";
constexpr const char* kSystemProcProp = "HalvixSystemProc";

LRESULT CALLBACK printingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    const auto system = reinterpret_cast<WNDPROC>(GetPropA(hwnd, kSystemProcProp));
    Control* control = Control::of(hwnd);
    const bool clientOnly = msg == WM_PRINT && (lp & PRF_CLIENT) && !(lp & (PRF_NONCLIENT | PRF_CHILDREN));
    if (control && (msg == WM_PRINTCLIENT || clientOnly) && control->printClient(reinterpret_cast<HDC>(wp))) return 0;
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(system));
        RemovePropA(hwnd, kSystemProcProp);
    }
    return system ? CallWindowProcA(system, hwnd, msg, wp, lp) : DefWindowProcA(hwnd, msg, wp, lp);
}
}  // namespace

const FontStyle kLinkLabelFont{"MS Sans Serif", 13, true, true};

COLORREF InfoBackground() { return GetSysColor(COLOR_INFOBK); }
COLORREF ButtonFace() { return GetSysColor(COLOR_BTNFACE); }

HFONT FontFor(const FontStyle& style) {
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

HWND CreateChildWindow(const std::string& name, const ChildWindow& kind, HWND parent, const Place& place, UINT id) {
    HWND h = CreateWindowExA(kind.exStyle, kind.className, kind.text.c_str(), WS_CHILD | WS_VISIBLE | kind.style,
                             place.left, place.top, place.width, place.height, parent,
                             reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    if (!h) throw Error("Cannot create the control " + name + ".");
    return h;
}

void RegisterControlClass(const char* className, WNDPROC proc) {
    WNDCLASSA wc{};
    if (GetClassInfoA(GetModuleHandleA(nullptr), className, &wc)) return;
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = className;
    RegisterClassA(&wc);
}

void Unthemed(HWND control) {
    // Visual styles ignore the program's colours (a progress bar's colour, a
    // group box's inside); a theme name that names no theme turns them off for
    // this control. Wine refuses the empty names with ERROR_INVALID_NAME and
    // keeps the theme, so the names are blanks.
    using SetThemeFn = HRESULT(WINAPI*)(HWND, LPCWSTR, LPCWSTR);
    if (const auto setTheme = platform::win32::ExportOf<SetThemeFn>("uxtheme.dll", "SetWindowTheme",
                                                                   platform::win32::ModuleLoad::Load))
        setTheme(control, L" ", L" ");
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

void Edit::setText(const std::string& text) { Control::setText(text::ShownText(text)); }

void PrintsItself(Control& control) {
    const HWND h = control.hwnd();
    if (GetPropA(h, kSystemProcProp)) return;
    const LONG_PTR system = GetWindowLongPtrA(h, GWLP_WNDPROC);
    SetPropA(h, kSystemProcProp, reinterpret_cast<HANDLE>(system));
    SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&printingProc));
}

bool Edit::printClient(HDC dc) {
    const LONG style = GetWindowLongA(hwnd(), GWL_STYLE);
    if (style & ES_MULTILINE) return false;
    // The colours come from the parent, as for the edit's own painting: a
    // read-only or disabled edit asks as a static does.
    const bool asStatic = (style & ES_READONLY) || !IsWindowEnabled(hwnd());
    const HWND parent = GetParent(hwnd());
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(asStatic ? COLOR_BTNFACE : COLOR_WINDOW));
    auto brush = reinterpret_cast<HBRUSH>(SendMessageA(parent, asStatic ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                                                       reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd())));
    if (!brush) brush = GetSysColorBrush(asStatic ? COLOR_BTNFACE : COLOR_WINDOW);
    RECT client{};
    GetClientRect(hwnd(), &client);
    FillRect(dc, &client, brush);
    RECT format = client;
    SendMessageA(hwnd(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    // A single-line edit answers with the index of its first visible character.
    const std::string all = text();
    const auto first = static_cast<std::size_t>(SendMessageA(hwnd(), EM_GETFIRSTVISIBLELINE, 0, 0));
    const std::string shown = first < all.size() ? all.substr(first) : std::string();
    HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(hwnd(), WM_GETFONT, 0, 0));
    HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    const UINT align = (style & ES_RIGHT) ? DT_RIGHT : (style & ES_CENTER) ? DT_CENTER : DT_LEFT;
    DrawTextA(dc, shown.c_str(), static_cast<int>(shown.size()), &format, align | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    return true;
}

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
    SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(style)), IsWindowVisible(hwnd_));
}

void Control::setColours(COLORREF text, COLORREF background) {
    if (brush_) DeleteObject(brush_);
    textColour_ = text;
    background_ = background;
    brush_ = CreateSolidBrush(background);
    if (IsWindowVisible(hwnd_)) InvalidateRect(hwnd_, nullptr, TRUE);
}

void Control::show(bool visible) { ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE); }

LRESULT HandleChildMessage(UINT msg, WPARAM wp, LPARAM lp, bool& handled) {
    handled = false;
    switch (msg) {
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT: {
            Control* control = Control::of(reinterpret_cast<HWND>(lp));
            if (!control || !control->hasColours()) return 0;
            HDC dc = reinterpret_cast<HDC>(wp);
            SetTextColor(dc, control->textColour());
            SetBkColor(dc, control->backgroundColour());
            handled = true;
            return reinterpret_cast<LRESULT>(control->backgroundBrush());
        }
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
            Control* control = item ? Control::of(item->hwndItem) : nullptr;
            handled = control && control->drawItem(*item);
            return handled ? TRUE : 0;
        }
        default: return 0;
    }
}

LRESULT HandleContainerMessage(Control& container, UINT msg, WPARAM wp, LPARAM lp, bool& handled) {
    const LRESULT result = HandleChildMessage(msg, wp, lp, handled);
    if (handled) return result;
    handled = true;
    const HWND form = container.owner().hwnd();
    switch (msg) {
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_DRAWITEM:
            // Children report to their form, wherever they sit.
            return SendMessageA(form, msg, wp, lp);
        case WM_SETCURSOR:
            if (SendMessageA(form, msg, wp, lp)) return TRUE;
            handled = false;
            return 0;
        case WM_ERASEBKGND: {
            if (!container.hasColours()) break;
            RECT r;
            GetClientRect(container.hwnd(), &r);
            FillRect(reinterpret_cast<HDC>(wp), &r, container.backgroundBrush());
            return 1;
        }
        default: break;
    }
    handled = false;
    return 0;
}

Edit* Edit::make(Form& form, HWND parent, const std::string& name, const Place& place, const FontStyle& font,
                 COLORREF background, bool readOnly) {
    const DWORD style = ES_AUTOHSCROLL | (readOnly ? ES_READONLY : 0);
    HWND h = CreateChildWindow(name, {"EDIT", style}, parent, place, form.nextId());
    SendMessageA(h, EM_LIMITTEXT, text::kEditTextLimit, 0);
    auto* edit = form.adopt(std::make_unique<Edit>(form, name, h));
    PrintsItself(*edit);
    edit->setFont(font);
    edit->setColours(kBlack, background);
    return edit;
}

namespace {
template <class T>
T* makeStatic(Form& form, HWND parent, const std::string& name, const std::string& caption, int left, int top,
              const FontStyle& font, COLORREF textColour, int width, int height, UINT id) {
    const bool autoSize = width == 0;
    HWND h = CreateChildWindow(name, {"STATIC", SS_NOTIFY | SS_NOPREFIX, 0, caption}, parent,
                               {left, top, autoSize ? 10 : width, autoSize ? 10 : height}, id);
    T* control = form.adopt(std::make_unique<T>(form, name, h));
    control->setFont(font);
    if (autoSize) {
        // Sized to its text, as a label that sizes itself.
        HDC dc = GetDC(h);
        HGDIOBJ old = SelectObject(dc, FontFor(font));
        SIZE size{};
        GetTextExtentPoint32A(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
        SelectObject(dc, old);
        ReleaseDC(h, dc);
        control->setBounds(left, top, size.cx + 2, size.cy + 2);
    }
    // Labels are transparent over their parent's colour.
    COLORREF back = ButtonFace();
    if (Control* parentControl = Control::of(parent); parentControl && parentControl->hasColours())
        back = parentControl->backgroundColour();
    control->setColours(textColour, back);
    return control;
}
}  // namespace

Label* Label::make(Form& form, HWND parent, const std::string& name, const std::string& caption, int left, int top,
                   const FontStyle& font, COLORREF textColour, int width, int height) {
    return makeStatic<Label>(form, parent, name, caption, left, top, font, textColour, width, height, form.nextId());
}

LinkLabel* LinkLabel::make(Form& form, HWND parent, const std::string& name, const std::string& url, int left,
                           int top, const FontStyle& font, CommandId command) {
    LinkLabel* link = makeStatic<LinkLabel>(form, parent, name, url, left, top, font, kBlue, 0, 0, command);
    link->url = url;
    return link;
}

}  // namespace halvix::ui
