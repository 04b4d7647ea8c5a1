// The summary sheet: 29 rows of a label and a value.
#pragma once

#include <string>
#include <vector>

#include "common/row_sheet.h"

namespace halvix::summary {

constexpr int kRowCount = 29;

using SummarySheet = RowSheet;

// The sheet in memory with the start-up captions.
class MemorySheet : public MemoryRowSheet {
public:
    MemorySheet();
};

struct RowText {
    std::string label;
    std::string value;
};

// The 29 rows in row order, as every output reads them.
std::vector<RowText> ReadRows(const SummarySheet& sheet);

}  // namespace halvix::summary
