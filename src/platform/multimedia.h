// Wave-out devices, the mixer count, beeps and sound playback.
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
    // vDriverVersion of a wave-out device (major in the high byte, minor in the
    // low byte); nullopt when the query fails.
    virtual std::optional<std::uint16_t> waveOutDriverVersion(std::uint32_t device) = 0;
    virtual std::uint32_t mixerDeviceCount() = 0;
    // MessageBeep: 0 is the default beep.
    virtual void messageBeep(std::uint32_t type) = 0;
    // PlaySound of a file, returning at once while it plays; false when it cannot be played.
    virtual bool playSoundFileAsync(std::string_view path) = 0;
    // Beep: returns when the tone has ended; false when the system refuses it.
    virtual bool beep(std::uint32_t frequency, std::uint32_t milliseconds) = 0;
};

}  // namespace halvix::platform
