#include "ui/drop_down_list.h"

#include <commctrl.h>

#include <memory>

#include "common/error.h"
#include "common/text.h"
#include "platform/win32/exports.h"

namespace halvix::ui {

const FontStyle kRowLabelFont{"MS Sans Serif", 13, true};
const FontStyle kRowValueFont{"MS Sans Serif", 13, false};
const FontStyle kRowHeadingFont{"Arial Narrow", 21, true};
const FontStyle kLinkLabelFont{"MS Sans Serif", 13, true, true};

namespace {

HMENU childId(UINT id) { return reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)); }

Control* adopt(Form& form, const std::string& name, HWND h) {
    if (!h) throw Error("Cannot create the control " + name + ".");
    auto control = std::make_unique<Control>(form, name, h);
    Control* raw = control.get();
    form.add(std::move(control));
    return raw;
}

}  // namespace

void addRowPair(Form& form, HWND parent, const std::string& labelName, const std::string& caption,
                const std::string& valueName, int top, int labelLeft, int labelWidth, int valueLeft, int valueWidth,
                int height) {
    form.addEdit(parent, labelName, labelLeft, top, labelWidth, height, kRowLabelFont, kSkyBlue)->setText(caption);
    if (!valueName.empty())
        form.addEdit(parent, valueName, valueLeft, top, valueWidth, height, kRowValueFont, infoBackground());
}

Control* addDropDownList(Form& form, HWND parent, const std::string& name, int left, int top, int width,
                         int listHeight, CommandId command) {
    HWND h = CreateWindowExA(0, WC_COMBOBOXA, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
                             left, top, width, listHeight, parent, childId(command), GetModuleHandleA(nullptr),
                             nullptr);
    Control* list = adopt(form, name, h);
    list->setFont(kRowValueFont);
    return list;
}

void setListEntries(Control& list, const std::vector<std::string>& entries) {
    SendMessageA(list.hwnd(), CB_RESETCONTENT, 0, 0);
    for (const std::string& e : entries) {
        const std::string shown = text::shownText(e);
        SendMessageA(list.hwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
    }
}

int listSelection(const Control& list) { return static_cast<int>(SendMessageA(list.hwnd(), CB_GETCURSEL, 0, 0)); }

void selectListEntry(Control& list, int index) { SendMessageA(list.hwnd(), CB_SETCURSEL, static_cast<WPARAM>(index), 0); }

int listCount(const Control& list) { return static_cast<int>(SendMessageA(list.hwnd(), CB_GETCOUNT, 0, 0)); }

std::string listEntry(const Control& list, int index) {
    const LRESULT n = SendMessageA(list.hwnd(), CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (n == CB_ERR) return {};
    std::string s(static_cast<std::size_t>(n) + 1, '\0');
    SendMessageA(list.hwnd(), CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(s.data()));
    s.resize(static_cast<std::size_t>(n));
    return s;
}

void replaceListEntry(Control& list, int index, const std::string& text) {
    const int selected = listSelection(list);
    SendMessageA(list.hwnd(), CB_DELETESTRING, static_cast<WPARAM>(index), 0);
    const std::string shown = text::shownText(text);
    SendMessageA(list.hwnd(), CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(shown.c_str()));
    selectListEntry(list, selected);
}

Control* addProgressBar(Form& form, HWND parent, const std::string& name, int left, int top, int width, int height,
                        bool vertical) {
    HWND h = CreateWindowExA(0, PROGRESS_CLASSA, "", WS_CHILD | WS_VISIBLE | PBS_SMOOTH | (vertical ? PBS_VERTICAL : 0), left, top,
                             width, height, parent, childId(form.nextId()), GetModuleHandleA(nullptr), nullptr);
    Control* bar = adopt(form, name, h);
    unthemed(h);
    SendMessageA(h, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
    SendMessageA(h, PBM_SETBARCOLOR, 0, static_cast<LPARAM>(kAqua));
    SendMessageA(h, PBM_SETBKCOLOR, 0, static_cast<LPARAM>(kBlack));
    return bar;
}

void unthemed(HWND control) {
    // Visual styles ignore the bar colour; a theme name that names no theme turns
    // them off for this bar (Wine refuses the empty names with ERROR_INVALID_NAME
    // and keeps the theme).
    using SetThemeFn = HRESULT(WINAPI*)(HWND, LPCWSTR, LPCWSTR);
    if (const auto setTheme = platform::win32::exportOf<SetThemeFn>("uxtheme.dll", "SetWindowTheme", platform::win32::ModuleLoad::Load))
        setTheme(control, L" ", L" ");
}

void setProgress(Control& bar, int position) { SendMessageA(bar.hwnd(), PBM_SETPOS, static_cast<WPARAM>(position), 0); }

int progressOf(const Control& bar) { return static_cast<int>(SendMessageA(bar.hwnd(), PBM_GETPOS, 0, 0)); }

void Gauge::setProgress(int percent) {
    progress_ = percent < 0 ? 0 : percent > 100 ? 100 : percent;
    InvalidateRect(hwnd(), nullptr, FALSE);
}

void Gauge::draw(const DRAWITEMSTRUCT& item) const {
    const RECT r = item.rcItem;
    HDC dc = item.hDC;
    RECT filled = r;
    filled.right = r.left + (r.right - r.left) * progress_ / 100;
    RECT rest = r;
    rest.left = filled.right;
    HBRUSH back = CreateSolidBrush(infoBackground());
    FillRect(dc, &rest, back);
    DeleteObject(back);
    FillRect(dc, &filled, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // The text in the bar's colours turned round: white over the filled part, black over the rest.
    const std::string caption = text();
    HGDIOBJ oldFont = SelectObject(dc, fontFor(kRowLabelFont));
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
}

Gauge* addGauge(Form& form, HWND parent, const std::string& name, int left, int top, int width, int height) {
    HWND h = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, left, top, width, height, parent,
                             childId(form.nextId()), GetModuleHandleA(nullptr), nullptr);
    if (!h) throw Error("Cannot create the control " + name + ".");
    auto gauge = std::make_unique<Gauge>(form, name, h);
    Gauge* raw = gauge.get();
    form.add(std::move(gauge));
    return raw;
}

Control* addCheckList(Form& form, HWND parent, const std::string& name, int left, int top, int width, int height,
                      int columns) {
    HWND h = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "",
                             WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_LIST | LVS_NOCOLUMNHEADER | LVS_SINGLESEL, left,
                             top, width, height, parent, childId(form.nextId()), GetModuleHandleA(nullptr), nullptr);
    Control* list = adopt(form, name, h);
    SendMessageA(h, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, LVS_EX_CHECKBOXES);
    SendMessageA(h, LVM_SETCOLUMNWIDTH, 0, MAKELPARAM((width - 8) / columns, 0));
    list->setFont(kRowValueFont);
    return list;
}

void setCheckItems(Control& list, const std::vector<CheckItem>& items) {
    HWND h = list.hwnd();
    SendMessageA(h, LVM_DELETEALLITEMS, 0, 0);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string shown = text::shownText(items[i].text);
        LVITEMA item{};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(i);
        item.pszText = const_cast<char*>(shown.c_str());
        const auto at = SendMessageA(h, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        LVITEMA state{};
        state.stateMask = LVIS_STATEIMAGEMASK;
        state.state = INDEXTOSTATEIMAGEMASK(items[i].checked ? 2 : 1);
        SendMessageA(h, LVM_SETITEMSTATE, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&state));
    }
}

std::vector<CheckItem> checkItemsOf(const Control& list) {
    HWND h = list.hwnd();
    std::vector<CheckItem> out;
    const int n = static_cast<int>(SendMessageA(h, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        char buffer[256] = {};
        LVITEMA item{};
        item.iSubItem = 0;
        item.pszText = buffer;
        item.cchTextMax = sizeof buffer;
        SendMessageA(h, LVM_GETITEMTEXTA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        const auto state = SendMessageA(h, LVM_GETITEMSTATE, static_cast<WPARAM>(i), LVIS_STATEIMAGEMASK);
        out.push_back({buffer, ((state & LVIS_STATEIMAGEMASK) >> 12) == 2});
    }
    return out;
}

Control* addIconBox(Form& form, HWND parent, const std::string& name, int left, int top) {
    HWND h = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_ICON, left, top, 32, 32, parent,
                             childId(form.nextId()), GetModuleHandleA(nullptr), nullptr);
    return adopt(form, name, h);
}

void setIcon(Control& box, HICON icon) {
    const auto previous = reinterpret_cast<HICON>(
        SendMessageA(box.hwnd(), STM_SETICON, reinterpret_cast<WPARAM>(icon), 0));
    if (previous && previous != icon) DestroyIcon(previous);
}

HICON iconOf(const Control& box) { return reinterpret_cast<HICON>(SendMessageA(box.hwnd(), STM_GETICON, 0, 0)); }

Control* addButton(Form& form, HWND parent, const std::string& name, const std::string& caption, int left, int top,
                   int width, int height, CommandId command, const FontStyle& font) {
    HWND h = CreateWindowExA(0, "BUTTON", caption.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, left,
                             top, width, height, parent, childId(command), GetModuleHandleA(nullptr), nullptr);
    Control* button = adopt(form, name, h);
    button->setFont(font);
    return button;
}

bool routeListNotification(Form& form, WPARAM wp, LPARAM lp, const Control& list, CommandId closeUpCommand) {
    if (reinterpret_cast<HWND>(lp) != list.hwnd()) return false;
    const UINT code = HIWORD(wp);
    if (code == CBN_SELCHANGE) {
        form.runCommand(LOWORD(wp));
        return true;
    }
    if (code == CBN_CLOSEUP && closeUpCommand != kNoCommand) {
        form.runCommand(closeUpCommand);
        return true;
    }
    return false;
}

}  // namespace halvix::ui
