#include "ui/edit_sheet.h"

#include "common/error.h"

namespace halvix::ui {

Control* EditSheet::edit(const std::string& name) const {
    auto* c = form_.findAs<Control>(name);
    if (!c) throw Error("Component " + name + " not found");
    return c;
}

std::string EditSheet::label(int row) const { return edit(labelName_(row))->text(); }

void EditSheet::setLabel(int row, const std::string& text) { edit(labelName_(row))->setText(text); }

std::string EditSheet::value(int row) const { return edit(valueName_(row))->text(); }

void EditSheet::setValue(int row, const std::string& text) {
    Control* e = edit(valueName_(row));
    e->setText(text);
    RedrawWindow(e->hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

}  // namespace halvix::ui
