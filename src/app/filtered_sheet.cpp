#include "app/filtered_sheet.h"

#include "common/error.h"

namespace halvix::app {

FilteredSheet::FilteredSheet(RowSheet& shown, int rows) : shown_(shown) {
    for (int row = 1; row <= rows; ++row) values_.push_back(shown.value(row));
}

std::string FilteredSheet::value(int row) const {
    if (row < 1 || row > static_cast<int>(values_.size())) throw Error("No summary row " + std::to_string(row));
    return values_[static_cast<std::size_t>(row - 1)];
}

void FilteredSheet::setValue(int row, const std::string& text) {
    if (row < 1 || row > static_cast<int>(values_.size())) throw Error("No summary row " + std::to_string(row));
    values_[static_cast<std::size_t>(row - 1)] = text;
    shown_.setValue(row, filter_ ? filter_->apply(text) : text);
}

void FilteredSheet::show(std::optional<privacy::PrivacyFilter> filter) {
    filter_ = std::move(filter);
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        shown_.setValue(row, filter_ ? filter_->apply(values_[i]) : values_[i]);
    }
}

}  // namespace halvix::app
