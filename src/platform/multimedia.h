// Wave-out devices, the mixer and MCI command strings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace halvix::platform {

class Multimedia {
public:
    virtual ~Multimedia() = default;
    virtual std::uint32_t waveOutDeviceCount() = 0;
    // The product name of a wave-out device; nullopt when the query fails.
    virtual std::optional<std::string> waveOutProductName(std::uint32_t device) = 0;
    virtual std::uint32_t mixerDeviceCount() = 0;
    // mciSendString without a return buffer; returns the MCI error code.
    virtual std::uint32_t mciCommand(std::string_view command) = 0;
};

}  // namespace halvix::platform
