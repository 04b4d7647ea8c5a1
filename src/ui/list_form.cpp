#include "ui/list_form.h"

#include <commctrl.h>
#include <windowsx.h>

#include "ui/application.h"
#include "ui/status_bar.h"

namespace halvix::ui {

ListForm::~ListForm() {
    if (listMenu_) DestroyMenu(listMenu_);
}

void ListForm::makeList(const char* listName, TableModel& model, ListView::Style style, const char* statusName,
                        int panelWidth) {
    statusName_ = statusName;
    status_ = StatusBar::make(*this, statusName, {panelWidth}, GetSysColor(COLOR_BTNFACE))->hwnd();
    list_ = ListView::make(*this, hwnd(), listName, RECT{0, 0, 10, 10}, style);
    list_->show(model);
    layout();
}

void ListForm::setCoolBar(std::unique_ptr<CoolToolBar> bar, int height) {
    coolBar_ = std::move(bar);
    coolBarHeight_ = height;
    layout();
}

void ListForm::showCoolBar(bool visible) {
    if (!coolBar_) return;
    ShowWindow(coolBar_->coolBar(), visible ? SW_SHOW : SW_HIDE);
    layout();
}

bool ListForm::coolBarVisible() const { return coolBar_ && IsWindowVisible(coolBar_->coolBar()); }

void ListForm::FormResize() { layout(); }

void ListForm::layout() {
    if (!list_ || !status_) return;
    RECT client{};
    GetClientRect(hwnd(), &client);
    SendMessageA(status_, WM_SIZE, 0, 0);
    RECT sb{};
    GetWindowRect(status_, &sb);
    const int statusHeight = sb.bottom - sb.top;
    int top = 0;
    if (coolBar_ && IsWindowVisible(coolBar_->coolBar())) {
        coolBar_->setWidth(client.right);
        top = coolBarHeight_;
    }
    const int height = client.bottom - top - statusHeight;
    list_->setBounds(0, top, client.right, height > 0 ? height : 0);
}

LRESULT ListForm::handleMessage(UINT msg, WPARAM wp, LPARAM lp, bool& handled) {
    handled = false;
    if (msg != WM_CONTEXTMENU || !list_ || reinterpret_cast<HWND>(wp) != list_->hwnd() || !listMenu_) return 0;
    POINT at{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    if (at.x == -1 && at.y == -1) {
        // From the keyboard: under the selected row, or the list's corner.
        RECT r{};
        GetClientRect(list_->hwnd(), &r);
        if (const auto row = list_->selectedRow()) {
            r.left = LVIR_BOUNDS;
            SendMessageA(list_->hwnd(), LVM_GETITEMRECT, *row, reinterpret_cast<LPARAM>(&r));
        }
        at = {r.left, r.bottom};
        ClientToScreen(list_->hwnd(), &at);
    }
    // The chosen item's command comes back to the form as WM_COMMAND.
    TrackPopupMenu(listMenu_, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, hwnd(), nullptr);
    handled = true;
    return 0;
}

void ListForm::showStatus(const std::string& english) {
    statusEnglish_ = english;
    rewordStatus();
}

void ListForm::rewordStatus() {
    if (statusName_.empty()) return;
    const auto& wording = Application::instance().wording;
    setStatusText(statusName_, 0, wording ? wording(statusEnglish_) : statusEnglish_);
}

}  // namespace halvix::ui
