// Security over Win32.
#pragma once

#include "platform/security.h"

namespace halvix::platform::win32 {

class Win32Security : public Security {
public:
    std::optional<std::vector<std::string>> tokenGroupSids() override;
};

}  // namespace halvix::platform::win32
