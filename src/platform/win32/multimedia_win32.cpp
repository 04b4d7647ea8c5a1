#include "platform/win32/multimedia_win32.h"

#include <windows.h>
#include <mmsystem.h>

#include <string>

#include "common/text.h"

namespace halvix::platform::win32 {

std::uint32_t Win32Multimedia::waveOutDeviceCount() { return waveOutGetNumDevs(); }

std::optional<std::string> Win32Multimedia::waveOutProductName(std::uint32_t device) {
    WAVEOUTCAPSA caps{};
    if (waveOutGetDevCapsA(device, &caps, sizeof caps) != MMSYSERR_NOERROR) return std::nullopt;
    return text::fromFixedField(caps.szPname, sizeof caps.szPname);
}

std::uint32_t Win32Multimedia::mixerDeviceCount() { return mixerGetNumDevs(); }

std::uint32_t Win32Multimedia::mciCommand(std::string_view command) {
    return mciSendStringA(std::string(command).c_str(), nullptr, 0, nullptr);
}

}  // namespace halvix::platform::win32
