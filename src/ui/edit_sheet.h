// A row sheet over a form's edits, found by their component names.
#pragma once

#include <functional>
#include <string>

#include "common/row_sheet.h"
#include "ui/form.h"

namespace halvix::ui {

class EditSheet : public RowSheet {
public:
    using NameOf = std::function<std::string(int row)>;
    EditSheet(Form& form, NameOf labelName, NameOf valueName)
        : form_(form), labelName_(std::move(labelName)), valueName_(std::move(valueName)) {}
    std::string label(int row) const override;
    void setLabel(int row, const std::string& text) override;
    std::string value(int row) const override;
    // Repaints the edit at once: a Refresh keeps the thread busy until its last row.
    void setValue(int row, const std::string& text) override;

private:
    Control* edit(const std::string& name) const;
    Form& form_;
    NameOf labelName_;
    NameOf valueName_;
};

}  // namespace halvix::ui
