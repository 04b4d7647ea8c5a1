#include "platform/win32/display_win32.h"

#include <windows.h>

#include <cstddef>

#include "common/text.h"
#include "platform/win32/exports.h"

namespace halvix::platform::win32 {

int Win32Display::systemMetric(Metric metric) { return GetSystemMetrics(static_cast<int>(metric)); }

int Win32Display::screenCaps(DeviceCap cap) {
    const HWND desktop = GetDesktopWindow();
    const HDC dc = GetDC(desktop);
    if (!dc) return 0;
    const int value = GetDeviceCaps(dc, static_cast<int>(cap));
    ReleaseDC(desktop, dc);
    return value;
}

std::optional<DisplayDevice> Win32Display::displayDevice(std::uint32_t index) {
    // Windows 98 and 2000 on, not NT4: there no device is listed.
    static const auto enumDevices =
        ExportOf<BOOL(WINAPI*)(LPCSTR, DWORD, PDISPLAY_DEVICEA, DWORD)>("user32.dll", "EnumDisplayDevicesA");
    if (!enumDevices) return std::nullopt;
    DISPLAY_DEVICEA device{};
    // The record as the older headers define it, without DeviceID and DeviceKey (168 bytes).
    device.cb = offsetof(DISPLAY_DEVICEA, DeviceID);
    if (!enumDevices(nullptr, index, &device, 0)) return std::nullopt;
    return DisplayDevice{text::FromFixedField(device.DeviceName, sizeof device.DeviceName),
                         text::FromFixedField(device.DeviceString, sizeof device.DeviceString), device.StateFlags};
}

std::optional<std::array<std::uint8_t, 256>> Win32Display::keyboardState() {
    std::array<std::uint8_t, 256> state{};
    if (!GetKeyboardState(state.data())) return std::nullopt;
    return state;
}

}  // namespace halvix::platform::win32
