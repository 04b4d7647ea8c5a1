#include "common/filtered_sheet.h"

#include "common/error.h"

namespace halvix {

FilteredSheet::FilteredSheet(RowSheet& shown, int rows, FilterRow filterRow)
    : shown_(shown), filterRow_(std::move(filterRow)) {
    for (int row = 1; row <= rows; ++row) values_.push_back(shown.value(row));
}

std::size_t FilteredSheet::indexOf(int row) const {
    if (row < 1 || row > static_cast<int>(values_.size())) throw Error("No row " + std::to_string(row));
    return static_cast<std::size_t>(row - 1);
}

std::string FilteredSheet::value(int row) const { return values_[indexOf(row)]; }

void FilteredSheet::setValue(int row, const std::string& text) {
    values_[indexOf(row)] = text;
    showRow(row);
}

void FilteredSheet::show(const ValueFilterMaker& maker) {
    filter_ = maker ? maker() : ValueFilter();
    for (int row = 1; row <= static_cast<int>(values_.size()); ++row) showRow(row);
}

void FilteredSheet::showRow(int row) {
    const std::string& value = values_[indexOf(row)];
    shown_.setValue(row, filter_ && filterRow_(row, value) ? filter_(value) : value);
}

}  // namespace halvix
