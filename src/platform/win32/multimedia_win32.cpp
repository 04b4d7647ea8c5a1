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
    return text::FromFixedField(caps.szPname, sizeof caps.szPname);
}

std::optional<std::uint16_t> Win32Multimedia::waveOutDriverVersion(std::uint32_t device) {
    WAVEOUTCAPSA caps{};
    if (waveOutGetDevCapsA(device, &caps, sizeof caps) != MMSYSERR_NOERROR) return std::nullopt;
    return static_cast<std::uint16_t>(caps.vDriverVersion);
}

std::uint32_t Win32Multimedia::mixerDeviceCount() { return mixerGetNumDevs(); }

void Win32Multimedia::messageBeep(std::uint32_t type) { MessageBeep(type); }

bool Win32Multimedia::playSoundFileAsync(std::string_view path) {
    return PlaySoundA(std::string(path).c_str(), nullptr, SND_ASYNC | SND_FILENAME) != FALSE;
}

bool Win32Multimedia::beep(std::uint32_t frequency, std::uint32_t milliseconds) {
    return Beep(frequency, milliseconds) != FALSE;
}

std::uint32_t Win32Multimedia::mciCommand(std::string_view command) {
    return mciSendStringA(std::string(command).c_str(), nullptr, 0, nullptr);
}

}  // namespace halvix::platform::win32
