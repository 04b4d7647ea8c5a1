// The rows of a report-view list as portable data: columns with captions and
// on-screen widths, rows of a caption and sub-items. The list windows fill
// it; the list view, the list printout and any export read it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace halvix {

struct TableColumn {
    std::string caption;
    int width = 0;  // on screen, in pixels
};

struct TableRow {
    std::string caption;
    std::vector<std::string> subItems;
    // The filler's own reference to what the row stands for (which registry
    // key, say); it follows the row through sorting. Never shown.
    std::size_t tag = 0;
    // Column 0 is the caption, column i the sub-item i-1; empty past the last.
    std::string cell(std::size_t column) const;
};

// Negative, zero or positive as a is before, equal to or after b; the
// system's own string comparison in the product (lstrcmpA's rules).
using TextOrder = std::function<int(const std::string& a, const std::string& b)>;

enum class TableChange {
    Reset,        // columns or rows replaced, cleared or reordered
    RowInserted,  // one row inserted at the given index
};

class TableModel {
public:
    using Listener = std::function<void(TableChange change, std::size_t row)>;

    void setColumns(std::vector<TableColumn> columns);
    const std::vector<TableColumn>& columns() const { return columns_; }

    const std::vector<TableRow>& rows() const { return rows_; }
    std::size_t rowCount() const { return rows_.size(); }
    const TableRow& row(std::size_t index) const { return rows_.at(index); }

    void clear();  // the rows; the columns stay
    // At the end, or at its sorted place while the model keeps itself sorted
    // (after equal captions, so equal rows keep the order they came in).
    // Returns the row's index.
    std::size_t addRow(TableRow row);

    // Replaces every row at once (one change for the listeners), in sorted
    // order while the model keeps itself sorted.
    void setRows(std::vector<TableRow> rows);

    // Sorts by caption now and keeps the rows sorted as more are added. Stable.
    void sortByCaption(TextOrder order);
    // Rows stay in the order they are added from now on.
    void stopSorting() { order_ = nullptr; }
    bool sorted() const { return static_cast<bool>(order_); }

    // Called after every change. Returns an id for removeListener.
    int addListener(Listener listener);
    void removeListener(int id);

private:
    void notify(TableChange change, std::size_t row = 0);
    std::vector<TableColumn> columns_;
    std::vector<TableRow> rows_;
    TextOrder order_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListenerId_ = 1;
};

// The first status-bar panel of a list window: "Count: " and the number of rows.
std::string CountText(std::size_t rows);

}  // namespace halvix
