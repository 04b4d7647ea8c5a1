#include "platform/win32/wmi_win32.h"

#include <windows.h>

namespace halvix::platform::win32 {

std::optional<WmiResult> Win32Wmi::query(std::string_view /*server*/, std::string_view /*nameSpace*/,
                                         std::string_view /*wql*/) {
    return std::nullopt;
}

}  // namespace halvix::platform::win32
