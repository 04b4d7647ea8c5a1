// The runs that a command line asks for without any window (/AUTO, /JSON,
// /CAPTURE), over the system, or after "/REPLAY file" over that capture.
#pragma once

#include <optional>

#include "app/command_line.h"
#include "app/startup.h"
#include "platform/platform.h"

namespace halvix::app {

// nullopt when the command line asks for the windows. A capture that cannot
// be opened is one error line and exit code 1.
std::optional<UnattendedResult> RunWithoutWindows(platform::Platform& system, const CommandLine& commandLine);

}  // namespace halvix::app
