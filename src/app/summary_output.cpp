/*
 * Turns gathered rows into the bytes of one output. SummaryReport does the whole job without a
 * window: it refuses old systems, gathers, finds the identifiers to hide if asked, and calls
 * SummaryBytes, which picks the format and passes the rows through ShownRows. JSON takes a path of
 * its own through BuildJsonReport. Row errors are collected along the way and set the exit code,
 * but do not stop the output.
 */
#include "app/summary_output.h"

#include "app/json_report.h"
#include "common/config.h"
#include "platform/windows_version.h"
#include "summary/summary_formats.h"
#include "summary/summary_refresh.h"
#include "summary/summary_rows.h"

namespace halvix::app {

namespace {
constexpr const char* kWindows95Refusal = "Halvix will not run on Windows 95.";
}  // namespace

std::optional<std::string> RefusalOf(platform::System& system) {
    if (platform::ClassifyWindows(system.version()).isWindows95OrWin32s()) return std::string(kWindows95Refusal);
    return std::nullopt;
}

std::string RowErrorText(int row, const std::string& error) { return "Row " + std::to_string(row) + ": " + error; }

PageExtras PageExtrasNow(platform::Platform& platform, const software::PersonalSheet* personal) {
    PageExtras page;
    if (personal) page.computerName = personal->value(1);
    // One reading serves both parts, so date and time cannot fall on different sides of midnight.
    const platform::LocalTime now = platform.system.localTime();
    page.dateTime = platform.locale.shortDate(now) + " " + platform.locale.longTime(now);
    page.codePage = platform.locale.ansiCodePage();
    return page;
}

std::vector<summary::RowText> ShownRows(const std::vector<summary::RowText>& rows, privacy::OutputFilter* filter) {
    std::vector<summary::RowText> out = rows;
    if (!filter) return out;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Row numbers start at 1, so index 0 is row 1; the caller must pass the rows complete and
        // in order, or the wrong ones skip the filter.
        const int row = static_cast<int>(i) + 1;
        if (!summary::ShowsOwnWordsOnly(row)) out[i].value = filter->value(out[i].value);
    }
    return out;
}

std::string SummaryBytes(SummaryFormat format, const std::vector<summary::RowText>& rows,
                         const privacy::PrivacyFilter* identifiers, const PageExtras& page) {
    // A new filter for each call, since it carries the numbering: two outputs in a row both start
    // at 1.
    std::optional<privacy::OutputFilter> filter;
    if (identifiers) filter.emplace(*identifiers);
    privacy::OutputFilter* f = filter ? &*filter : nullptr;
    switch (format) {
        case SummaryFormat::Text: return summary::SummaryTextFormat(ShownRows(rows, f));
        case SummaryFormat::Csv: return summary::SummaryCsvFormat(ShownRows(rows, f));
        case SummaryFormat::Clipboard: return summary::ClipboardText(ShownRows(rows, f));
        case SummaryFormat::Html: {
            // The title comes first on the page, so its name is numbered first.
            const std::string computerName = f ? f->value(page.computerName) : page.computerName;
            // computerName is filtered in a statement of its own because C++ does not fix the
            // order in which arguments are evaluated; filtering it inside this call could number a
            // row first.
            return summary::SummaryHtmlPage(ShownRows(rows, f), computerName, page.dateTime, config::kProductPageUrl,
                                            config::kHomePageUrl, summary::HtmlCharsetOf(page.codePage));
        }
    }
    return {};
}

ReportOutput SummaryReport(platform::Platform& platform, ReportFormat format, bool hidePersonalData) {
    ReportOutput out;
    if (auto refusal = RefusalOf(platform.system)) {
        out.errors.push_back(*refusal);
        out.exitCode = 1;
        return out;
    }
    // Holds a reference to out, so it may run only while this function does.
    const auto onRowError = [&out](int row, const std::string& error) { out.errors.push_back(RowErrorText(row, error)); };
    if (format == ReportFormat::Json) {
        app::ReportOptions options;  // the language at start is English
        options.hidePersonalData = hidePersonalData;
        options.onRowError = onRowError;
        out.bytes = app::JsonReportBytes(app::BuildJsonReport(platform, options));
    } else {
        summary::MemorySheet sheet;
        summary::RefreshOptions options;  // "/nocom" cannot come with "/AUTO"
        options.onRowError = onRowError;
        summary::RefreshSummary(platform, sheet, options);
        PageExtras page;
        std::optional<software::MemoryPersonalSheet> personal;
        if (format == ReportFormat::Html) {
            // The page names the computer as the personal window shows it after its Refresh.
            personal.emplace();
            software::RefreshPersonal(platform, *personal);
            page = PageExtrasNow(platform, &*personal);
        }
        // Found after the gathering, as the window finds them after its Refresh.
        std::optional<privacy::PrivacyFilter> identifiers;
        // Left empty, it makes SummaryBytes skip the filtering.
        if (hidePersonalData) identifiers = privacy::FindIdentifiers(platform);
        // Json was dealt with above, so what remains after Csv and Html is Text.
        const SummaryFormat summaryFormat = format == ReportFormat::Csv    ? SummaryFormat::Csv
                                            : format == ReportFormat::Html ? SummaryFormat::Html
                                                                           : SummaryFormat::Text;
        // page is filled for Html alone; the other two formats do not read it.
        out.bytes = SummaryBytes(summaryFormat, summary::ReadRows(sheet), identifiers ? &*identifiers : nullptr, page);
    }
    // The bytes are returned even so: exit code 1 can come with an output that lacks just the
    // failed rows.
    if (!out.errors.empty()) out.exitCode = 1;
    return out;
}

}  // namespace halvix::app
