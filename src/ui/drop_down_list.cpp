#include "ui/drop_down_list.h"

#include <commctrl.h>

#include <memory>

#include "common/text.h"
#include "ui/form.h"
#include "ui/row_sheet_view.h"

namespace halvix::ui {

DropDownList* DropDownList::make(Form& form, HWND parent, const std::string& name, int left, int top, int width,
                                 int listHeight, CommandId change, CommandId closeUp) {
    HWND h = CreateChildWindow(name, {WC_COMBOBOXA, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST}, parent,
                               {left, top, width, listHeight}, change);
    auto* list = form.adopt(std::make_unique<DropDownList>(form, name, h, change, closeUp));
    list->setFont(kRowValueFont);
    return list;
}

CommandId DropDownList::commandOf(CommandId /*id*/, UINT code) const {
    if (code == CBN_SELCHANGE) return change_;
    if (code == CBN_CLOSEUP) return closeUp_;
    return kNoCommand;
}

void DropDownList::setEntries(const std::vector<std::string>& entries) {
    SendMessageA(hwnd(), CB_RESETCONTENT, 0, 0);
    for (const std::string& e : entries) {
        const std::string shown = text::ShownText(e);
        SendMessageA(hwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
    }
}

int DropDownList::selection() const { return static_cast<int>(SendMessageA(hwnd(), CB_GETCURSEL, 0, 0)); }

void DropDownList::select(int index) { SendMessageA(hwnd(), CB_SETCURSEL, static_cast<WPARAM>(index), 0); }

int DropDownList::count() const { return static_cast<int>(SendMessageA(hwnd(), CB_GETCOUNT, 0, 0)); }

std::string DropDownList::entry(int index) const {
    const LRESULT n = SendMessageA(hwnd(), CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (n == CB_ERR) return {};
    std::string s(static_cast<std::size_t>(n) + 1, '\0');
    SendMessageA(hwnd(), CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(s.data()));
    s.resize(static_cast<std::size_t>(n));
    return s;
}

void DropDownList::replaceEntry(int index, const std::string& text) {
    const int selected = selection();
    SendMessageA(hwnd(), CB_DELETESTRING, static_cast<WPARAM>(index), 0);
    const std::string shown = text::ShownText(text);
    SendMessageA(hwnd(), CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(shown.c_str()));
    select(selected);
}

}  // namespace halvix::ui
