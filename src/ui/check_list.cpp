#include "ui/check_list.h"

#include <commctrl.h>

#include "common/text.h"
#include "platform/win32/exports.h"
#include "ui/application.h"

namespace halvix::ui {

namespace {

constexpr const char* kPanelClass = "HalvixPanel";
constexpr const char* kPaintBoxClass = "HalvixPaintBox";

void registerClass(const char* name, WNDPROC proc) {
    WNDCLASSA wc{};
    if (GetClassInfoA(GetModuleHandleA(nullptr), name, &wc)) return;
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    RegisterClassA(&wc);
}

LRESULT panelMessage(Control& panel, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    bool handled = false;
    LRESULT result = handleControlColour(msg, wp, lp, handled);
    if (handled) return result;
    result = handleOwnerDraw(msg, wp, lp, handled);
    if (handled) return result;
    switch (msg) {
        case WM_COMMAND:
        case WM_NOTIFY:
            // Children report to their form, wherever they sit.
            return SendMessageA(panel.owner().hwnd(), msg, wp, lp);
        case WM_SETCURSOR:
            return SendMessageA(panel.owner().hwnd(), msg, wp, lp) ? TRUE : DefWindowProcA(hwnd, msg, wp, lp);
        case WM_ERASEBKGND: {
            RECT r;
            GetClientRect(hwnd, &r);
            FillRect(reinterpret_cast<HDC>(wp), &r, panel.backgroundBrush());
            return 1;
        }
        default: return DefWindowProcA(hwnd, msg, wp, lp);
    }
}

LRESULT CALLBACK panelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Control* panel = Control::of(hwnd);
    if (!panel || !panel->hasColours()) return DefWindowProcA(hwnd, msg, wp, lp);
    LRESULT result = 0;
    guarded([&] { result = panelMessage(*panel, hwnd, msg, wp, lp); });
    return result;
}

LRESULT CALLBACK paintBoxProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* box = dynamic_cast<PaintBox*>(Control::of(hwnd));
    switch (msg) {
        case WM_ERASEBKGND: return 1;  // the picture covers the whole box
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

Panel* Panel::add(Form& form, HWND parent, const std::string& name, int left, int top, int width, int height,
                  COLORREF background) {
    registerClass(kPanelClass, panelProc);
    HWND h = CreateWindowExA(0, kPanelClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, left, top, width, height,
                             parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    auto panel = std::make_unique<Panel>(form, name, h);
    panel->setColours(kBlack, background);
    Panel* raw = panel.get();
    form.add(std::move(panel));
    return raw;
}

PaintBox::PaintBox(Form& owner, std::string name, HWND hwnd, int width, int height)
    : Control(owner, std::move(name), hwnd), bitmap_(std::make_unique<BitmapSurface>(width, height)) {
    bitmap_->fillRect({0, 0, width, height}, draw::kBlack);
}

PaintBox* PaintBox::add(Form& form, HWND parent, const std::string& name, int left, int top, int width, int height) {
    registerClass(kPaintBoxClass, paintBoxProc);
    HWND h = CreateWindowExA(0, kPaintBoxClass, "", WS_CHILD | WS_VISIBLE, left, top, width, height, parent, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    auto box = std::make_unique<PaintBox>(form, name, h, width, height);
    PaintBox* raw = box.get();
    form.add(std::move(box));
    return raw;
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

ProgressBar* ProgressBar::add(Form& form, HWND parent, const std::string& name, int left, int top, int width,
                              int height, bool vertical, bool smooth) {
    const DWORD style = WS_CHILD | WS_VISIBLE | (vertical ? PBS_VERTICAL : 0) | (smooth ? PBS_SMOOTH : 0);
    HWND h = CreateWindowExA(0, PROGRESS_CLASSA, "", style, left, top, width, height, parent, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    SendMessageA(h, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
    auto bar = std::make_unique<ProgressBar>(form, name, h);
    ProgressBar* raw = bar.get();
    form.add(std::move(bar));
    return raw;
}

void ProgressBar::setBarColours(COLORREF bar, COLORREF background) {
    // Visual styles draw the bar in their own colour; without a theme the colour
    // holds. A blank names no theme class (Wine refuses an empty name).
    using SetThemeFn = HRESULT(WINAPI*)(HWND, LPCWSTR, LPCWSTR);
    if (const auto setTheme = platform::win32::exportOf<SetThemeFn>("uxtheme.dll", "SetWindowTheme",
                                                                   platform::win32::ModuleLoad::Load))
        setTheme(hwnd(), L" ", L" ");
    SendMessageA(hwnd(), PBM_SETBARCOLOR, 0, static_cast<LPARAM>(bar));
    SendMessageA(hwnd(), PBM_SETBKCOLOR, 0, static_cast<LPARAM>(background));
}

void ProgressBar::setPosition(int position) { SendMessageA(hwnd(), PBM_SETPOS, static_cast<WPARAM>(position), 0); }

int ProgressBar::position() const { return static_cast<int>(SendMessageA(hwnd(), PBM_GETPOS, 0, 0)); }

CheckListBox* CheckListBox::add(Form& form, HWND parent, const std::string& name, int left, int top, int width,
                                int height, int columns, const FontStyle& font) {
    // No scroll bar: the box is sized for its items, which a bar would push into a further column.
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                        LBS_MULTICOLUMN | LBS_NOINTEGRALHEIGHT | LBS_NOSEL;
    HWND h = CreateWindowExA(0, "LISTBOX", "", style, left, top, width, height, parent, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    auto list = std::make_unique<CheckListBox>(form, name, h);
    list->font_ = font;
    list->setFont(font);
    list->setColours(kBlack, kWhite);
    SendMessageA(h, LB_SETCOLUMNWIDTH, static_cast<WPARAM>(width / (columns > 0 ? columns : 1)), 0);
    SendMessageA(h, LB_SETITEMHEIGHT, 0, MAKELPARAM(font.pixelHeight + 5, 0));
    CheckListBox* raw = list.get();
    form.add(std::move(list));
    return raw;
}

void CheckListBox::clear() { SendMessageA(hwnd(), LB_RESETCONTENT, 0, 0); }

void CheckListBox::addItem(const std::string& caption, bool checked) {
    const std::string shown = text::shownText(caption);
    const LRESULT index = SendMessageA(hwnd(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
    if (index >= 0) SendMessageA(hwnd(), LB_SETITEMDATA, static_cast<WPARAM>(index), checked ? 1 : 0);
}

int CheckListBox::count() const { return static_cast<int>(SendMessageA(hwnd(), LB_GETCOUNT, 0, 0)); }

std::string CheckListBox::item(int index) const {
    const LRESULT length = SendMessageA(hwnd(), LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0) return {};
    std::string s(static_cast<std::size_t>(length) + 1, '\0');
    SendMessageA(hwnd(), LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(s.data()));
    s.resize(static_cast<std::size_t>(length));
    return s;
}

bool CheckListBox::checked(int index) const {
    return SendMessageA(hwnd(), LB_GETITEMDATA, static_cast<WPARAM>(index), 0) == 1;
}

bool CheckListBox::drawItem(const DRAWITEMSTRUCT& d) {
    if (d.hwndItem != hwnd()) return false;
    FillRect(d.hDC, &d.rcItem, backgroundBrush());
    if (d.itemID == static_cast<UINT>(-1)) return true;
    const int index = static_cast<int>(d.itemID);
    const int box = 13;
    const int top = d.rcItem.top + (d.rcItem.bottom - d.rcItem.top - box) / 2;
    RECT check{d.rcItem.left + 2, top, d.rcItem.left + 2 + box, top + box};
    DrawFrameControl(d.hDC, &check, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_FLAT | (checked(index) ? DFCS_CHECKED : 0));
    RECT textRect = d.rcItem;
    textRect.left = check.right + 4;
    HGDIOBJ old = SelectObject(d.hDC, fontFor(font_));
    SetBkMode(d.hDC, TRANSPARENT);
    SetTextColor(d.hDC, textColour());
    const std::string caption = item(index);
    DrawTextA(d.hDC, caption.c_str(), static_cast<int>(caption.size()), &textRect,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    SelectObject(d.hDC, old);
    return true;
}

}  // namespace halvix::ui
