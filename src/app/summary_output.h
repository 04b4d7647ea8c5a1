// The one producer of the summary's outputs: the rows (each gathered value
// through the privacy filter, never a label or the markup around it) as the
// text file, the CSV file, the HTML page or the clipboard text. The main
// window, /AUTO, /JSON, the capture run and the replay all come through here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "privacy/privacy_filter.h"
#include "software/personal_info.h"
#include "summary/summary_sheet.h"

namespace halvix::app {

// The refusal of Windows 95 and Win32s, or nothing on every later system.
std::optional<std::string> RefusalOf(platform::System& system);

// "Row N: <error>", as the unattended runs report a row that failed.
std::string RowErrorText(int row, const std::string& error);

enum class SummaryFormat { Text, Csv, Html, Clipboard };

// What the HTML page adds to the rows.
struct PageExtras {
    std::string computerName;       // the personal window's first row: empty before its first Refresh
    std::string dateTime;           // short date, a space, long time
    std::uint32_t codePage = 1252;  // the system's, as the page declares it
};

// The page's extras now: the computer name as the personal sheet holds it
// (nullptr: the window has had no Refresh), the system's date, time and code page.
PageExtras PageExtrasNow(platform::Platform& platform, const software::PersonalSheet* personal);

// The rows as one output shows them: with `filter`, each value that can hold
// what the system gave is filtered, in row order; labels stay as they are.
std::vector<summary::RowText> ShownRows(const std::vector<summary::RowText>& rows, privacy::OutputFilter* filter);

// One output's bytes. With `identifiers`, placeholders are numbered from 1 in
// the order the output shows them (the page's title first).
std::string SummaryBytes(SummaryFormat format, const std::vector<summary::RowText>& rows,
                         const privacy::PrivacyFilter* identifiers, const PageExtras& page = {});

enum class ReportFormat { Text, Csv, Html, Json };

struct ReportOutput {
    std::string bytes;
    std::vector<std::string> errors;  // one line each, for the error output
    int exitCode = 0;                 // 0, or 1 when anything went wrong
};

// Gathers and makes one output without any window, as /AUTO (text), Save to
// CSV, Export to HTML (the personal window refreshed) and /JSON write it on
// the machine the platform answers for; with `hidePersonalData`, as /PRIVATE.
// A row whose probe fails is left empty and reported; the rest is still made.
ReportOutput SummaryReport(platform::Platform& platform, ReportFormat format, bool hidePersonalData = false);

}  // namespace halvix::app
