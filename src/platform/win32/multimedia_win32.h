// Multimedia over Win32.
#pragma once

#include "platform/multimedia.h"

namespace halvix::platform::win32 {

class Win32Multimedia : public Multimedia {
public:
    std::uint32_t waveOutDeviceCount() override;
    std::optional<std::string> waveOutProductName(std::uint32_t device) override;
    std::uint32_t mixerDeviceCount() override;
    std::uint32_t mciCommand(std::string_view command) override;
};

}  // namespace halvix::platform::win32
