// Display over Win32.
#pragma once

#include "platform/display.h"

namespace halvix::platform::win32 {

class Win32Display : public Display {
public:
    int systemMetric(Metric metric) override;
    int screenCaps(DeviceCap cap) override;
    std::optional<DisplayDevice> displayDevice(std::uint32_t index) override;
    std::optional<std::array<std::uint8_t, 256>> keyboardState() override;
};

}  // namespace halvix::platform::win32
