#include "platform/win32/multimedia_win32.h"

#include <windows.h>

namespace halvix::platform::win32 {

std::uint32_t Win32Multimedia::waveOutDeviceCount() { return 0; }
std::optional<std::string> Win32Multimedia::waveOutProductName(std::uint32_t /*device*/) { return std::nullopt; }
std::uint32_t Win32Multimedia::mixerDeviceCount() { return 0; }
std::uint32_t Win32Multimedia::mciCommand(std::string_view /*command*/) { return 0; }

}  // namespace halvix::platform::win32
