/*
 * Runs the program unattended: it gathers the JSON report or the summary text as one string of
 * bytes and passes that to a single write at the end. Row errors arrive through a callback that
 * both outputs share, a failed write adds to the same list, and the exit code follows from that
 * list.
 */
#include "app/startup.h"

#include "platform/windows_version.h"
#include "privacy/privacy_filter.h"
#include "app/json_report.h"
#include "summary/summary_formats.h"
#include "summary/summary_refresh.h"
#include "summary/summary_writer.h"

namespace halvix::app {

UnattendedResult RunUnattended(platform::Platform& platform, const std::string& file) {
    return RunUnattended(platform, file, UnattendedOptions{});
}

UnattendedResult RunUnattended(platform::Platform& platform, const std::string& file, const UnattendedOptions& unattended) {
    UnattendedResult result;
    if (platform::classifyWindows(platform.system.version()).isWindows95OrWin32s()) {
        result.errors.emplace_back(kWindows95Refusal);
        result.exitCode = 1;
        return result;
    }
    // Holds result by reference, so the callback must not be kept beyond this call.
    const auto onRowError = [&](int row, const std::string& error) {
        result.errors.push_back("Row " + std::to_string(row) + ": " + error);
    };
    std::string bytes;
    if (unattended.json) {
        report::ReportOptions options;  // the language at start is English
        options.hidePersonalData = unattended.hidePersonalData;
        options.onRowError = onRowError;
        bytes = report::JsonReportBytes(report::BuildJsonReport(platform, options));
    } else {
        summary::MemorySheet sheet;
        summary::RefreshOptions options;  // "/nocom" cannot come with "/AUTO"
        options.onRowError = onRowError;
        summary::RefreshSummary(platform, sheet, options);
        bytes = summary::SummaryTextFormat(summary::readRows(sheet));
        // The text is filtered as a whole once it is built, while the JSON builder is given the
        // option instead.
        if (unattended.hidePersonalData) bytes = privacy::FindIdentifiers(platform).apply(bytes);
    }
    if (auto error = summary::WriteSummaryFile(platform.devices, file, bytes)) result.errors.push_back(*error);
    // One failed row is enough for exit code 1, even when the file was written.
    if (!result.errors.empty()) result.exitCode = 1;
    return result;
}

}  // namespace halvix::app
