#include "common/filtered_table.h"

#include <vector>

namespace halvix {

FilteredTable::FilteredTable(TableModel& gathered, const ValueHiding& hiding, FilterColumn filterColumn)
    : gathered_(gathered), hiding_(hiding), filterColumn_(std::move(filterColumn)) {
    listener_ = gathered_.addListener([this](TableChange change, std::size_t row) { onChange(change, row); });
    show(hiding_.again);
}

FilteredTable::~FilteredTable() { gathered_.removeListener(listener_); }

void FilteredTable::show(const ValueFilterMaker& maker) {
    filter_ = maker ? maker() : ValueFilter();
    // Columns set only when they differ: each setting makes the list load again.
    const auto& columns = gathered_.columns();
    bool same = columns.size() == shown_.columns().size();
    for (std::size_t i = 0; same && i < columns.size(); ++i)
        same = columns[i].caption == shown_.columns()[i].caption && columns[i].width == shown_.columns()[i].width;
    if (!same) shown_.setColumns(columns);
    std::vector<TableRow> rows;
    rows.reserve(gathered_.rowCount());
    for (const TableRow& row : gathered_.rows()) rows.push_back(filtered(row));
    shown_.setRows(std::move(rows));
}

void FilteredTable::onChange(TableChange change, std::size_t row) {
    // A row added at the end goes on with the same numbering; anything else
    // changes the order in which values appear, which numbers them anew.
    if (change == TableChange::RowInserted && row == shown_.rowCount() && row + 1 == gathered_.rowCount() &&
        static_cast<bool>(filter_) == static_cast<bool>(hiding_)) {
        shown_.addRow(filtered(gathered_.row(row)));
        return;
    }
    show(hiding_.again);
}

TableRow FilteredTable::filtered(const TableRow& row) {
    TableRow out = row;
    if (!filter_) return out;
    if (filterColumn_(0)) out.caption = filter_(row.caption);
    for (std::size_t i = 0; i < out.subItems.size(); ++i)
        if (filterColumn_(i + 1)) out.subItems[i] = filter_(row.subItems[i]);
    return out;
}

}  // namespace halvix
