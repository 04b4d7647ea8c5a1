// A table as a list shows it: while Hide Personal Data is checked, the cells
// of the gathered table reach the screen through a filter, and the gathered
// table keeps the real texts for the window's actions (uninstall, open) and
// the outputs, which filter for themselves. Rows stay in the gathered order,
// so a row's index is the same in both.
#pragma once

#include <cstddef>
#include <functional>

#include "common/table_model.h"
#include "common/value_filter.h"

namespace halvix {

class FilteredTable {
public:
    // Whether a column holds what the system gave: false for the program's own words.
    using FilterColumn = std::function<bool(std::size_t column)>;

    // Follows `gathered` until destroyed; `hiding` is read at each change.
    FilteredTable(TableModel& gathered, const ValueHiding& hiding, FilterColumn filterColumn);
    ~FilteredTable();
    FilteredTable(const FilteredTable&) = delete;
    FilteredTable& operator=(const FilteredTable&) = delete;

    TableModel& shown() { return shown_; }
    const TableModel& shown() const { return shown_; }

    // Every row shown again through a fresh filter of `maker`, or as gathered without one.
    void show(const ValueFilterMaker& maker);

private:
    void onChange(TableChange change, std::size_t row);
    TableRow filtered(const TableRow& row);

    TableModel& gathered_;
    const ValueHiding& hiding_;
    FilterColumn filterColumn_;
    TableModel shown_;
    ValueFilter filter_;
    int listener_ = 0;
};

}  // namespace halvix
