#include "platform/win32/network_win32.h"

#include <windows.h>

namespace halvix::platform::win32 {

std::optional<std::vector<NetworkAdapter>> Win32Network::adapters() { return std::nullopt; }
std::optional<std::string> Win32Network::defaultPrinter() { return std::nullopt; }

}  // namespace halvix::platform::win32
