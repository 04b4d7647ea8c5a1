// A sheet as the screen shows it: while a filter is set (Hide Personal Data),
// the edits show the gathered values through it, and the real values are
// kept here, so that the outputs (which filter for themselves) read them and
// dropping the filter shows them again without a new Refresh.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "common/row_sheet.h"
#include "common/value_filter.h"

namespace halvix {

class FilteredSheet : public RowSheet {
public:
    // Whether a row's value goes through the filter: false for the program's own words.
    using FilterRow = std::function<bool(int row, const std::string& value)>;

    // `shown` is the sheet on screen, `rows` its number of rows; what it
    // already holds is taken as the real values.
    FilteredSheet(RowSheet& shown, int rows, FilterRow filterRow);

    std::string label(int row) const override { return shown_.label(row); }
    void setLabel(int row, const std::string& text) override { shown_.setLabel(row, text); }
    // The real value, whatever the screen shows.
    std::string value(int row) const override;
    void setValue(int row, const std::string& text) override;

    // Every row shown again, through a fresh filter of the maker, or as it is without one.
    void show(const ValueFilterMaker& maker);
    bool hiding() const { return static_cast<bool>(filter_); }

private:
    std::size_t indexOf(int row) const;  // halvix::Error outside the rows
    void showRow(int row);               // its real value, through the filter while there is one

    RowSheet& shown_;
    FilterRow filterRow_;
    std::vector<std::string> values_;
    ValueFilter filter_;
};

}  // namespace halvix
