#include "app/startup.h"

#include "platform/windows_version.h"
#include "summary/summary_formats.h"
#include "summary/summary_refresh.h"
#include "summary/summary_writer.h"

namespace halvix::app {

UnattendedResult RunUnattended(platform::Platform& platform, const std::string& file) {
    UnattendedResult result;
    if (platform::classifyWindows(platform.system.version()).isWindows95OrWin32s()) {
        result.errors.emplace_back(kWindows95Refusal);
        result.exitCode = 1;
        return result;
    }
    summary::MemorySheet sheet;
    summary::RefreshOptions options;  // "/nocom" cannot come with "/AUTO"
    options.onRowError = [&](int row, const std::string& error) {
        result.errors.push_back("Row " + std::to_string(row) + ": " + error);
    };
    summary::RefreshSummary(platform, sheet, options);

    const std::string bytes = summary::SummaryTextFormat(summary::readRows(sheet));
    if (auto error = summary::WriteSummaryFile(platform.devices, file, bytes)) result.errors.push_back(*error);
    if (!result.errors.empty()) result.exitCode = 1;
    return result;
}

}  // namespace halvix::app
