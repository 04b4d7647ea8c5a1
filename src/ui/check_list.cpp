#include "ui/check_list.h"

#include <memory>

#include "common/text.h"
#include "ui/form.h"

namespace halvix::ui {

CheckList* CheckList::make(Form& form, HWND parent, const std::string& name, const Place& place, int columns,
                           const FontStyle& font) {
    // No scroll bar: the box is sized for its items, which a bar would push into a further column.
    const DWORD style = WS_BORDER | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_MULTICOLUMN | LBS_NOINTEGRALHEIGHT |
                        LBS_NOSEL;
    HWND h = CreateChildWindow(name, {"LISTBOX", style}, parent, place, form.nextId());
    auto* list = form.adopt(std::make_unique<CheckList>(form, name, h));
    PrintsItself(*list);
    list->font_ = font;
    list->setFont(font);
    list->setColours(kBlack, kWhite);
    SendMessageA(h, LB_SETCOLUMNWIDTH, static_cast<WPARAM>(place.width / (columns > 0 ? columns : 1)), 0);
    SendMessageA(h, LB_SETITEMHEIGHT, 0, MAKELPARAM(font.pixelHeight + 5, 0));
    return list;
}

void CheckList::setItems(const std::vector<CheckItem>& items) {
    SendMessageA(hwnd(), LB_RESETCONTENT, 0, 0);
    for (const CheckItem& i : items) {
        const std::string shown = text::ShownText(i.text);
        const LRESULT index = SendMessageA(hwnd(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
        if (index >= 0) SendMessageA(hwnd(), LB_SETITEMDATA, static_cast<WPARAM>(index), i.checked ? 1 : 0);
    }
}

std::vector<CheckItem> CheckList::items() const {
    std::vector<CheckItem> out;
    for (int i = 0, n = count(); i < n; ++i) out.push_back({item(i), checked(i)});
    return out;
}

int CheckList::count() const { return static_cast<int>(SendMessageA(hwnd(), LB_GETCOUNT, 0, 0)); }

std::string CheckList::item(int index) const {
    const LRESULT length = SendMessageA(hwnd(), LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0) return {};
    std::string s(static_cast<std::size_t>(length) + 1, '\0');
    SendMessageA(hwnd(), LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(s.data()));
    s.resize(static_cast<std::size_t>(length));
    return s;
}

bool CheckList::checked(int index) const {
    return SendMessageA(hwnd(), LB_GETITEMDATA, static_cast<WPARAM>(index), 0) == 1;
}

bool CheckList::printClient(HDC dc) {
    RECT client{};
    GetClientRect(hwnd(), &client);
    FillRect(dc, &client, backgroundBrush());
    for (int i = static_cast<int>(SendMessageA(hwnd(), LB_GETTOPINDEX, 0, 0)), n = count(); i >= 0 && i < n; ++i) {
        DRAWITEMSTRUCT d{};
        if (SendMessageA(hwnd(), LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&d.rcItem)) ==
            LB_ERR)
            continue;
        RECT shown{};
        if (!IntersectRect(&shown, &d.rcItem, &client)) continue;
        d.CtlType = ODT_LISTBOX;
        d.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd()));
        d.itemID = static_cast<UINT>(i);
        d.itemAction = ODA_DRAWENTIRE;
        d.hwndItem = hwnd();
        d.hDC = dc;
        drawItem(d);
    }
    return true;
}

bool CheckList::drawItem(const DRAWITEMSTRUCT& d) {
    FillRect(d.hDC, &d.rcItem, backgroundBrush());
    if (d.itemID == static_cast<UINT>(-1)) return true;
    const int index = static_cast<int>(d.itemID);
    const int box = 13;
    const int top = d.rcItem.top + (d.rcItem.bottom - d.rcItem.top - box) / 2;
    RECT check{d.rcItem.left + 2, top, d.rcItem.left + 2 + box, top + box};
    DrawFrameControl(d.hDC, &check, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_FLAT | (checked(index) ? DFCS_CHECKED : 0));
    RECT textRect = d.rcItem;
    textRect.left = check.right + 4;
    HGDIOBJ old = SelectObject(d.hDC, FontFor(font_));
    SetBkMode(d.hDC, TRANSPARENT);
    SetTextColor(d.hDC, textColour());
    const std::string caption = item(index);
    DrawTextA(d.hDC, caption.c_str(), static_cast<int>(caption.size()), &textRect,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    SelectObject(d.hDC, old);
    return true;
}

}  // namespace halvix::ui
