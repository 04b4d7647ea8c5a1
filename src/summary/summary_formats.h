// The summary's text outputs, each a pure function from the rows to bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/devices.h"
#include "summary/summary_sheet.h"

namespace halvix::summary {

// "label: value" CR LF, 29 lines: the unattended mode's file and Save as "Text File".
std::string SummaryTextFormat(const std::vector<RowText>& rows);

// "label","value" CR LF; a double quote inside a field is doubled (RFC 4180).
std::string SummaryCsvFormat(const std::vector<RowText>& rows);

// PadRight(label + ": ", 20), TAB, value, CR LF.
std::string ClipboardText(const std::vector<RowText>& rows);

// The exported page: a one-row table per summary row. The computer name, the
// date and time, labels and values are HTML-escaped; the addresses are ours.
// `charset` names the code page the texts are in (HtmlCharsetOf).
std::string SummaryHtmlPage(const std::vector<RowText>& rows, const std::string& computerName,
                            const std::string& dateTime, const std::string& productUrl, const std::string& homeUrl,
                            const std::string& charset = "windows-1252");

// The name a browser knows an ANSI code page by: "windows-1251", "shift_jis";
// "windows-1252" for one without a name of its own.
std::string HtmlCharsetOf(std::uint32_t codePage);

// &amp; &lt; &gt; &quot;
std::string HtmlEscape(const std::string& text);

// The save dialog of Save to CSV: filter 1 is "Text File", 2 "Comma Seperated Variable".
constexpr const char* kSaveSummaryFilter =
    "Text File (*.TXT)|*.txt|Comma Seperated Variable (*.CSV)|*.csv";
constexpr const char* kSaveSummaryDefaultExtension = "TXT";
constexpr const char* kExportHtmlFilter = "HTML|*.htm";
constexpr const char* kExportHtmlDefaultExtension = "htm";
constexpr const char* kExportJsonFilter = "JSON files (*.json)|*.json";
constexpr const char* kExportJsonDefaultExtension = "json";

enum class SaveFormat { Text, Csv };
// The format follows the filter chosen, never the typed extension; nullopt for
// an index the dialog does not have.
std::optional<SaveFormat> SaveFormatForFilterIndex(int filterIndex);
std::string FormatSummary(SaveFormat format, const std::vector<RowText>& rows);

// "Cannot create file "<full path>". <system's reason>"
std::string CannotCreateFileMessage(const platform::FileError& error);
// The run-time library's texts for an I/O error of the HTML export.
std::string HtmlExportErrorMessage(std::uint32_t systemErrorCode);

constexpr const char* kCopiedToClipboardMessage = "System Information copied to clipboard.";
constexpr const char* kClipboardBusyMessage =
    "The clipboard is in use by another program. System Information was not copied.";
constexpr const char* kClipboardFailedMessage = "System Information could not be placed on the clipboard.";

}  // namespace halvix::summary
