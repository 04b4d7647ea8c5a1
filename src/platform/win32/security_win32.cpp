#include "platform/win32/security_win32.h"

#include <windows.h>

namespace halvix::platform::win32 {

std::optional<std::vector<std::string>> Win32Security::tokenGroupSids() { return std::nullopt; }

}  // namespace halvix::platform::win32
