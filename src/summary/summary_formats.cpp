#include "summary/summary_formats.h"

namespace halvix::summary {

namespace {
constexpr const char* kLineEnd = "\r\n";
}

std::string SummaryTextFormat(const std::vector<RowText>& rows) {
    std::string out;
    for (const RowText& row : rows) out += row.label + ": " + row.value + kLineEnd;
    return out;
}

}  // namespace halvix::summary
