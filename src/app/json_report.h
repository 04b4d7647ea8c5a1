// The whole machine as one JSON document: every window's model, the summary
// rows as the text file holds them, numbers beside the texts shown. Objects
// keep their members in the order written ("format" first).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/language.h"
#include "platform/platform.h"
#include "privacy/privacy_filter.h"

namespace halvix::app {

constexpr const char* kJsonReportFormat = "halvix-report";
constexpr int kJsonReportVersion = 1;

struct ReportOptions {
    Language language = Language::English;  // of the 29 row labels
    bool hidePersonalData = false;
    bool noCom = false;  // the COM ports row left empty, as the summary's Refresh leaves it
    // The identifiers to hide when hidePersonalData is set; null: found
    // through the platform (privacy::FindIdentifiers).
    const privacy::PrivacyFilter* filter = nullptr;
    // Errors of rows outside the protection groups, as the unattended mode reports them;
    // without it such an error propagates.
    std::function<void(int row, const std::string& error)> onRowError;
};

// The system's own product name from the registry (NT or 9x key), if a text.
std::optional<std::string> ReadProductName(platform::Platform& platform);

// Gathers every model through the platform. Texts are converted from the
// system's code page to UTF-8 (and filtered first when asked); absent data is null.
nlohmann::ordered_json BuildJsonReport(platform::Platform& platform, const ReportOptions& options);

// The document as written to a file: two-space indents, CR LF line ends as
// every file of the program, the last line included.
std::string JsonReportBytes(const nlohmann::ordered_json& document);

}  // namespace halvix::app
