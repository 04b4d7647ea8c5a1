// Host addresses and NetBIOS: the personal information window's sources.
#include "platform/win32/network_win32.h"

#include <windows.h>

namespace halvix::platform::win32 {

std::optional<std::vector<std::string>> Win32Network::hostAddresses() { return std::nullopt; }
std::uint8_t Win32Network::netbiosEnum(std::vector<std::uint8_t>& lanas) {
    lanas.clear();
    return 0xFF;
}
std::uint8_t Win32Network::netbiosReset(std::uint8_t /*lana*/) { return 0xFF; }
std::uint8_t Win32Network::netbiosAdapterAddress(std::uint8_t /*lana*/, std::array<std::uint8_t, 6>& /*address*/) {
    return 0xFF;
}
}  // namespace halvix::platform::win32
