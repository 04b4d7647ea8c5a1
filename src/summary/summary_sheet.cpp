#include "summary/summary_sheet.h"

#include "summary/summary_rows.h"

namespace halvix::summary {

MemorySheet::MemorySheet() : labels_(kRowCount), values_(kRowCount) {
    for (int n = 1; n <= kRowCount; ++n) labels_[n - 1] = kSummaryRows[n - 1].caption;
}

std::string MemorySheet::label(int row) const { return labels_.at(row - 1); }
void MemorySheet::setLabel(int row, const std::string& text) { labels_.at(row - 1) = text; }
std::string MemorySheet::value(int row) const { return values_.at(row - 1); }
void MemorySheet::setValue(int row, const std::string& text) {
    values_.at(row - 1) = text;
    setOrder.push_back(row);
}

std::vector<RowText> readRows(const SummarySheet& sheet) {
    std::vector<RowText> rows;
    rows.reserve(kRowCount);
    for (int n = 1; n <= kRowCount; ++n) rows.push_back({sheet.label(n), sheet.value(n)});
    return rows;
}

}  // namespace halvix::summary
