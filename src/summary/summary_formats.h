// The summary's text outputs, each a pure function from the rows to bytes.
#pragma once

#include <string>
#include <vector>

#include "summary/summary_sheet.h"

namespace halvix::summary {

// "label: value" CR LF, 29 lines: the unattended mode's file and Save as "Text File".
std::string SummaryTextFormat(const std::vector<RowText>& rows);

}  // namespace halvix::summary
