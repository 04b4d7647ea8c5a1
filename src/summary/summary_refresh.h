// The summary Refresh: every row filled in order by its probes, errors
// contained by the two protection groups.
#pragma once

#include <functional>
#include <span>

#include "platform/platform.h"
#include "summary/summary_rows.h"
#include "summary/summary_sheet.h"

namespace halvix::summary {

// `setBusy(true)` shows the hourglass, `setBusy(false)` the default cursor.
// An error outside the groups propagates to the caller (the standard error
// box); the cursor is restored either way.
void RefreshSummary(platform::Platform& platform, SummarySheet& sheet, const RefreshOptions& options,
                    const std::function<void(bool)>& setBusy = {});

// The same walk over any table of rows in row order.
void RefreshRows(std::span<const SummaryRow> rows, platform::Platform& platform, SummarySheet& sheet,
                 const RefreshOptions& options, const std::function<void(bool)>& setBusy = {});

}  // namespace halvix::summary
