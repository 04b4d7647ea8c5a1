// Multimedia over Win32.
#pragma once

#include "platform/multimedia.h"

namespace halvix::platform::win32 {

class Win32Multimedia : public Multimedia {
public:
    std::uint32_t waveOutDeviceCount() override;
    std::optional<std::string> waveOutProductName(std::uint32_t device) override;
    std::optional<std::uint16_t> waveOutDriverVersion(std::uint32_t device) override;
    std::uint32_t mixerDeviceCount() override;
    void messageBeep(std::uint32_t type) override;
    bool playSoundFileAsync(std::string_view path) override;
    bool beep(std::uint32_t frequency, std::uint32_t milliseconds) override;
};

}  // namespace halvix::platform::win32
