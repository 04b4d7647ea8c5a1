#include "summary/summary_refresh.h"

#include <exception>

namespace halvix::summary {


void RefreshSummary(platform::Platform& platform, SummarySheet& sheet, const RefreshOptions& options,
                    const std::function<void(bool)>& setBusy) {
    RefreshRows(kSummaryRows, platform, sheet, options, setBusy);
}

void RefreshRows(std::span<const SummaryRowSpec> rows, platform::Platform& platform, SummarySheet& sheet,
                 const RefreshOptions& options, const std::function<void(bool)>& setBusy) {
    ScopedBusy busy(setBusy);
    ProtectionGroup failedGroup = ProtectionGroup::None;
    for (const SummaryRowSpec& spec : rows) {
        if (spec.group != ProtectionGroup::None && spec.group == failedGroup) continue;  // rest of a failed group
        RowFiller filler(platform, sheet, options, spec.number);
        if (spec.group == ProtectionGroup::None) {
            spec.fill(filler);
            continue;
        }
        try {
            spec.fill(filler);
        } catch (const std::exception&) {
            failedGroup = spec.group;
        }
    }
}

}  // namespace halvix::summary
