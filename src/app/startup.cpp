/*
 * Makes an unattended run: it stops on a refused system, has SummaryReport gather and format the
 * rows, writes the bytes to the file, and returns the errors of both steps in one result.
 */
#include "app/startup.h"

#include "app/summary_output.h"
#include "summary/summary_writer.h"

namespace halvix::app {

UnattendedResult RunUnattended(platform::Platform& platform, const std::string& file) {
    return RunUnattended(platform, file, UnattendedOptions{});
}

UnattendedResult RunUnattended(platform::Platform& platform, const std::string& file, const UnattendedOptions& unattended) {
    if (auto refusal = RefusalOf(platform.system)) return {1, {*refusal}};  // and nothing is written
    const ReportOutput report =
        SummaryReport(platform, unattended.json ? ReportFormat::Json : ReportFormat::Text, unattended.hidePersonalData);
    UnattendedResult result{report.exitCode, report.errors};
    if (auto error = summary::WriteSummaryFile(platform.devices, file, report.bytes)) result.errors.push_back(*error);
    // The report's exit code predates the write, so a failed write counts here.
    if (!result.errors.empty()) result.exitCode = 1;
    return result;
}

}  // namespace halvix::app
