// Writes the summary's outputs to files: the text or CSV file of Save to CSV
// and of the unattended mode, and the HTML page. Each returns the error text
// to show, or nothing when the whole file was written.
#pragma once

#include <optional>
#include <string>

#include "platform/devices.h"

namespace halvix::summary {

// In one piece; a failure reads "Cannot create file "<full path>". <reason>".
std::optional<std::string> WriteSummaryFile(platform::Devices& devices, const std::string& path,
                                            const std::string& bytes);

// Line by line, so that what was written before a failure stays in the file;
// a failure reads as the run-time library's text for the error.
std::optional<std::string> WriteHtmlFile(platform::Devices& devices, const std::string& path,
                                         const std::string& page);

}  // namespace halvix::summary
