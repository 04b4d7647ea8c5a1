// Screen, display devices and keyboard state.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace halvix::platform {

// GetSystemMetrics indices the program asks for.
enum class Metric : int {
    ScreenWidth = 0,         // SM_CXSCREEN
    ScreenHeight = 1,        // SM_CYSCREEN
    MousePresent = 19,       // SM_MOUSEPRESENT
    MouseButtons = 43,       // SM_CMOUSEBUTTONS
    Network = 63,            // SM_NETWORK
    MouseWheelPresent = 75,  // SM_MOUSEWHEELPRESENT
};

// GetDeviceCaps indices of the screen's device context.
enum class DeviceCap : int {
    Technology = 2,
    HorzRes = 8,
    VertRes = 10,
    BitsPixel = 12,
    AspectX = 40,
    AspectY = 42,
    AspectXY = 44,
    LogPixelsY = 90,
};

struct DisplayDevice {
    std::string name;
    std::string description;
    std::uint32_t stateFlags = 0;
};

class Display {
public:
    virtual ~Display() = default;
    virtual int systemMetric(Metric metric) = 0;
    // Of the desktop window's device context; 0 when it cannot be had.
    virtual int screenCaps(DeviceCap cap) = 0;
    // EnumDisplayDevices with no device name; nullopt when the index fails.
    virtual std::optional<DisplayDevice> displayDevice(std::uint32_t index) = 0;
    // GetKeyboardState: one state byte per virtual key; nullopt on failure.
    virtual std::optional<std::array<std::uint8_t, 256>> keyboardState() = 0;
};

}  // namespace halvix::platform
