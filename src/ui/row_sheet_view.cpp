#include "ui/row_sheet_view.h"

#include "common/error.h"

namespace halvix::ui {

const FontStyle kRowLabelFont{"MS Sans Serif", 13, true};
const FontStyle kRowValueFont{"MS Sans Serif", 13, false};
const FontStyle kRowHeadingFont{"Arial Narrow", 21, true};

namespace {
// Builds the headings and rows inside `parent`; returns the top of the row after the last.
int AddRowSheet(Form& form, HWND parent, std::span<const RowSheetRow> rows, const RowSheetLayout& layout) {
    if (layout.headingTop >= 0) {
        FontStyle heading = kRowHeadingFont;
        heading.italic = layout.italicHeadings;
        // As wide as their columns: a language's heading may be longer than "Item".
        constexpr int kHeadingHeight = 26;
        Label::make(form, parent, "Label1", "Item", layout.labelLeft, layout.headingTop, heading, kBlack,
                      layout.valueLeft - layout.labelLeft - 8, kHeadingHeight);
        Label::make(form, parent, "Label2", "Details", layout.valueLeft, layout.headingTop, heading, kBlack,
                      layout.valueWidth, kHeadingHeight);
    }
    int top = layout.rowTop;
    for (const RowSheetRow& r : rows) {
        Edit::make(form, parent, r.labelName, {layout.labelLeft, top, layout.labelWidth, layout.rowHeight}, kRowLabelFont, kSkyBlue)
            ->setText(r.caption);
        if (!r.valueName.empty())
            Edit::make(form, parent, r.valueName, {layout.valueLeft, top, layout.valueWidth, layout.rowHeight}, kRowValueFont, InfoBackground());
        top += layout.rowPitch;
    }
    return top;
}
}  // namespace

RowSheetView::RowSheetView(Form& form, HWND parent, std::span<const RowSheetRow> rows, const RowSheetLayout& layout)
    : form_(form), rows_(rows.begin(), rows.end()), values_(rows_.size()) {
    bottom_ = AddRowSheet(form, parent, rows_, layout);
}

const RowSheetRow& RowSheetView::row(int n) const {
    if (n < 1 || n > static_cast<int>(rows_.size())) throw Error("Row " + std::to_string(n) + " out of range");
    return rows_[static_cast<std::size_t>(n - 1)];
}

Control* RowSheetView::edit(const std::string& name) const {
    auto* c = form_.findAs<Control>(name);
    if (!c) throw Error("Component " + name + " not found");
    return c;
}

std::string RowSheetView::label(int n) const { return edit(row(n).labelName)->text(); }

void RowSheetView::setLabel(int n, const std::string& text) { edit(row(n).labelName)->setText(text); }

std::string RowSheetView::value(int n) const {
    row(n);
    return values_[static_cast<std::size_t>(n - 1)];
}

void RowSheetView::setValue(int n, const std::string& text) {
    Control* e = edit(row(n).valueName);
    e->setText(text);
    values_[static_cast<std::size_t>(n - 1)] = text;
    RedrawWindow(e->hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

}  // namespace halvix::ui
