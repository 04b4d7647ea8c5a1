#include "summary/summary_sheet.h"

#include "summary/summary_rows.h"

namespace halvix::summary {

namespace {
std::vector<std::string> startCaptions() {
    std::vector<std::string> captions;
    for (const auto& row : kSummaryRows) captions.emplace_back(row.caption);
    return captions;
}
}  // namespace

MemorySheet::MemorySheet() : MemoryRowSheet(startCaptions()) {}

std::vector<RowText> ReadRows(const SummarySheet& sheet) {
    std::vector<RowText> rows;
    rows.reserve(kRowCount);
    for (int n = 1; n <= kRowCount; ++n) rows.push_back({sheet.label(n), sheet.value(n)});
    return rows;
}

}  // namespace halvix::summary
