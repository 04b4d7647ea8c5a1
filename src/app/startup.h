// What start-up decides before any window exists: the refusal of Windows 95
// and Win32s, and the unattended mode, which gathers the summary as a model,
// writes it and ends, without a window, a dialog or a message box.
#pragma once

#include <string>
#include <vector>

#include "app/command_line.h"
#include "platform/platform.h"

namespace halvix::app {

struct UnattendedResult {
    int exitCode = 0;                 // 0, or 1 when anything went wrong
    std::vector<std::string> errors;  // one line each, for the error output
};

// Refreshes the 29 rows in memory and writes the summary text to `file`. A row
// whose probe fails is left empty and its error reported; the other rows are
// still gathered and the file is still written.
UnattendedResult RunUnattended(platform::Platform& platform, const std::string& file);

struct UnattendedOptions {
    bool json = false;              // "/JSON": the whole report as one JSON document
    bool hidePersonalData = false;  // "/PRIVATE"
};
// The same for either output, with the same errors and exit codes.
UnattendedResult RunUnattended(platform::Platform& platform, const std::string& file, const UnattendedOptions& options);

}  // namespace halvix::app
