// Shell over Win32.
#pragma once

#include "platform/shell.h"

namespace halvix::platform::win32 {

class Win32Shell : public Shell {
public:
    StartFailure open(const ShellOpenRequest& request) override;
    StartFailure run(std::string_view commandLine, int show) override;
    StartFailure whyNotFound(std::string_view file) override;
    void automation(std::string_view method, const std::optional<std::string>& argument) override;
    std::optional<std::string> folderPath(ShellFolder folder) override;
};

}  // namespace halvix::platform::win32
