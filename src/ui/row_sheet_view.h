// The row sheet of the main and detail windows: the "Item" and "Details"
// headings, then one row per entry of a label edit (sky blue, bold) and a
// value edit (tooltip yellow), read and written by row number.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "common/row_sheet.h"
#include "ui/form.h"

namespace halvix::ui {

extern const FontStyle kRowLabelFont;    // the label edits: bold
extern const FontStyle kRowValueFont;
extern const FontStyle kRowHeadingFont;  // "Item", "Details"

struct RowSheetRow {
    std::string labelName;  // component names of the two edits
    std::string valueName;  // empty: no value edit (the window puts a control of its own there)
    std::string caption;    // the label's text at start
};

struct RowSheetLayout {
    int rowTop = 48;      // of row 1
    int rowPitch = 32;
    int labelWidth = 170;
    int valueWidth = 440;
    int rowHeight = 22;
    int labelLeft = 8;
    int valueLeft = 192;  // also the "Details" heading's
    int headingTop = 16;  // negative: no headings (a sheet that goes on from another)
    bool italicHeadings = false;
};

// The rows of a portable row table (its labelName, valueName and caption).
template <class Table>
std::vector<RowSheetRow> rowSheetRows(const Table& table) {
    std::vector<RowSheetRow> rows;
    for (const auto& r : table) rows.push_back({r.labelName, r.valueName ? r.valueName : "", r.caption});
    return rows;
}

class RowSheetView : public RowSheet {
public:
    // Builds the headings and rows inside `parent` (a scroll box of `form`).
    RowSheetView(Form& form, HWND parent, std::span<const RowSheetRow> rows, const RowSheetLayout& layout);
    std::string label(int row) const override;
    void setLabel(int row, const std::string& text) override;
    // The value as it was set: the edit shows it as text::shownText makes it,
    // and the outputs take it as it is.
    std::string value(int row) const override;
    // Repaints the edit at once: a Refresh keeps the thread busy until its last row.
    void setValue(int row, const std::string& text) override;
    // Below the last row: where a window puts what follows the sheet.
    int bottom() const { return bottom_; }

private:
    Control* edit(const std::string& name) const;
    const RowSheetRow& row(int n) const;
    Form& form_;
    std::vector<RowSheetRow> rows_;
    std::vector<std::string> values_;
    int bottom_ = 0;
};

}  // namespace halvix::ui
