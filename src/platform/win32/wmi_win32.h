// Wmi over Win32.
#pragma once

#include "platform/wmi.h"

namespace halvix::platform::win32 {

class Win32Wmi : public Wmi {
public:
    std::optional<WmiResult> query(std::string_view server, std::string_view nameSpace,
                                   std::string_view wql) override;
};

}  // namespace halvix::platform::win32
