#include "ui/list_view.h"

#include <commctrl.h>

#include <string>

#include "common/error.h"
#include "common/text.h"
#include "ui/form.h"

namespace halvix::ui {

ListView::ListView(HWND parent, UINT id, const RECT& bounds, Style style) {
    // The list shows the model's order; it never sorts or edits on its own.
    const ChildWindow kind{WC_LISTVIEWA, WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL, WS_EX_CLIENTEDGE};
    hwnd_ = CreateChildWindow("list view", kind, parent,
                              {bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top}, id);
    DWORD extended = LVS_EX_FULLROWSELECT;
    if (style.gridLines) extended |= LVS_EX_GRIDLINES;
    if (style.flatScrollBars) extended |= LVS_EX_FLATSB;
    SendMessageA(hwnd_, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
}

namespace {
// The list as its form's component: its headings are its parts, by caption.
class ListControl : public Control {
public:
    ListControl(Form& form, const std::string& name, ListView& list) : Control(form, name, list.hwnd()), list_(list) {}
    Component* part(const std::string& caption) override { return list_.headings().part(*this, caption); }

private:
    ListView& list_;
};
}  // namespace

std::unique_ptr<ListView> ListView::make(Form& form, HWND parent, const std::string& name, const RECT& bounds,
                                         Style style) {
    auto list = std::make_unique<ListView>(parent, form.nextId(), bounds, style);
    form.add(std::make_unique<ListControl>(form, name, *list));
    return list;
}

ListView::~ListView() {
    detach();
    if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

void ListView::setBounds(int left, int top, int width, int height) {
    SetWindowPos(hwnd_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void ListView::detach() {
    if (model_) model_->removeListener(listener_);
    model_ = nullptr;
}

void ListView::show(TableModel& model) {
    detach();
    model_ = &model;
    listener_ = model.addListener([this](TableChange change, std::size_t row) { onChange(change, row); });
    reload();
}

void ListView::holdRows() { held_ = true; }

void ListView::releaseRows() {
    flushRows();
    held_ = false;
}

void ListView::flushRows() {
    if (!model_) return;
    if (needsReload_) {
        needsReload_ = false;
        reload();
        return;
    }
    if (shownRows_ >= model_->rowCount()) return;
    SendMessageA(hwnd_, WM_SETREDRAW, FALSE, 0);
    for (std::size_t i = shownRows_; i < model_->rowCount(); ++i) insertRow(i);
    shownRows_ = model_->rowCount();
    SendMessageA(hwnd_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void ListView::onChange(TableChange change, std::size_t row) {
    if (held_) {
        // Rows added at the end are appended at the flush; anything else reloads.
        if (change != TableChange::RowInserted || row < shownRows_) needsReload_ = true;
        return;
    }
    if (change == TableChange::RowInserted && static_cast<int>(model_->columns().size()) == columnCount_) {
        insertRow(row);
        shownRows_ = model_->rowCount();
    } else {
        reload();
    }
}

void ListView::loadColumns() {
    while (columnCount_ > 0) SendMessageA(hwnd_, LVM_DELETECOLUMN, --columnCount_, 0);
    for (const TableColumn& column : model_->columns()) {
        LVCOLUMNA c{};
        c.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        c.pszText = const_cast<char*>(headings_.shown(column.caption).c_str());
        c.cx = column.width;
        c.iSubItem = columnCount_;
        SendMessageA(hwnd_, LVM_INSERTCOLUMNA, columnCount_, reinterpret_cast<LPARAM>(&c));
        ++columnCount_;
    }
}

std::vector<std::string> ListView::shownHeadings() const {
    std::vector<std::string> out;
    if (model_)
        for (const TableColumn& c : model_->columns()) out.push_back(headings_.shown(c.caption));
    return out;
}

// The headings again, keeping the widths the user dragged them to.
void ListView::showHeadings() {
    if (!model_) return;
    const auto& columns = model_->columns();
    for (int i = 0; i < columnCount_ && i < static_cast<int>(columns.size()); ++i) {
        LVCOLUMNA c{};
        c.mask = LVCF_TEXT;
        c.pszText = const_cast<char*>(headings_.shown(columns[static_cast<std::size_t>(i)].caption).c_str());
        SendMessageA(hwnd_, LVM_SETCOLUMNA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&c));
    }
}

void ListView::insertRow(std::size_t index) {
    const TableRow& row = model_->row(index);
    const std::string caption = text::ShownText(row.caption);
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(index);
    item.pszText = const_cast<char*>(caption.c_str());
    const int at = static_cast<int>(SendMessageA(hwnd_, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    if (at < 0) return;
    for (int column = 1; column < columnCount_; ++column) {
        const std::string text = text::ShownText(row.cell(static_cast<std::size_t>(column)));
        LVITEMA sub{};
        sub.iSubItem = column;
        sub.pszText = const_cast<char*>(text.c_str());
        SendMessageA(hwnd_, LVM_SETITEMTEXTA, at, reinterpret_cast<LPARAM>(&sub));
    }
}

void ListView::reload() {
    if (!model_) return;
    // One repaint for the whole load, not one per row.
    SendMessageA(hwnd_, WM_SETREDRAW, FALSE, 0);
    SendMessageA(hwnd_, LVM_DELETEALLITEMS, 0, 0);
    shownRows_ = 0;
    needsReload_ = false;
    loadColumns();
    SendMessageA(hwnd_, LVM_SETITEMCOUNT, model_->rowCount(), 0);
    for (std::size_t i = 0; i < model_->rowCount(); ++i) insertRow(i);
    shownRows_ = model_->rowCount();
    SendMessageA(hwnd_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

std::vector<int> ListView::columnWidths() const {
    std::vector<int> widths;
    for (int i = 0; i < columnCount_; ++i)
        widths.push_back(static_cast<int>(SendMessageA(hwnd_, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(i), 0)));
    return widths;
}

std::optional<std::size_t> ListView::selectedRow() const {
    const int index = static_cast<int>(SendMessageA(hwnd_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    if (index < 0) return std::nullopt;
    return static_cast<std::size_t>(index);
}

void ListView::select(std::size_t row) {
    LVITEMA item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(hwnd_, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
    SendMessageA(hwnd_, LVM_ENSUREVISIBLE, row, FALSE);
}

}  // namespace halvix::ui
