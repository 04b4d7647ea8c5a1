#include "app/filtered_sheet.h"

#include "common/error.h"

namespace halvix::app {

FilteredSheet::FilteredSheet(RowSheet& shown, int rows) : shown_(shown) {
    for (int row = 1; row <= rows; ++row) values_.push_back(shown.value(row));
}

std::size_t FilteredSheet::indexOf(int row) const {
    if (row < 1 || row > static_cast<int>(values_.size())) throw Error("No summary row " + std::to_string(row));
    return static_cast<std::size_t>(row - 1);
}

std::string FilteredSheet::value(int row) const { return values_[indexOf(row)]; }

void FilteredSheet::setValue(int row, const std::string& text) {
    values_[indexOf(row)] = text;
    showRow(row);
}

void FilteredSheet::show(std::optional<privacy::PrivacyFilter> filter) {
    filter_ = std::move(filter);
    for (int row = 1; row <= static_cast<int>(values_.size()); ++row) showRow(row);
}

void FilteredSheet::showRow(int row) {
    const std::string& value = values_[indexOf(row)];
    shown_.setValue(row, filter_ ? filter_->apply(value) : value);
}

}  // namespace halvix::app
