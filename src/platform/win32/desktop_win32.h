// The desktop utilities over Win32.
#pragma once

#include "platform/desktop.h"

namespace halvix::platform::win32 {

class Win32Desktop : public Desktop {
public:
    void monitorPower(WindowRef window, std::intptr_t value) override;
    std::uint32_t mciCommand(std::string_view command, WindowRef notify) override;
    bool setBeep(bool on) override;
    bool showTaskBar(bool show) override;
    std::uint32_t mixerOpen(std::uint32_t device, MixerHandle& mixer) override;
    std::uint32_t mixerLineByComponentType(MixerHandle mixer, std::uint32_t componentType,
                                           std::uint32_t& lineId) override;
    std::uint32_t mixerControlByType(MixerHandle mixer, std::uint32_t lineId, std::uint32_t controlType,
                                     std::uint32_t& controlId) override;
    std::uint32_t mixerSetBoolean(MixerHandle mixer, std::uint32_t controlId, bool value) override;
    void mixerClose(MixerHandle mixer) override;
};

}  // namespace halvix::platform::win32
