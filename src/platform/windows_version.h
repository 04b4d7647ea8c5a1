// One classification of the running Windows, from the version record: which
// family it belongs to and where it stands in it. Every "is it NT?" and
// "is it Windows 95?" question of the program is answered here.
#pragma once

#include "platform/system.h"

namespace halvix::platform {

enum class WindowsFamily { Win32s, Windows9x, WindowsNT, Unknown };

struct WindowsVersion {
    WindowsFamily family = WindowsFamily::Unknown;
    std::uint32_t major = 0;
    std::uint32_t minor = 0;

    bool isNT() const { return family == WindowsFamily::WindowsNT; }
    bool is9x() const { return family == WindowsFamily::Windows9x; }
    // Win32s, or the 9x platform at 4.0: the systems the program refuses.
    bool isWindows95OrWin32s() const;
    // This family at major.minor or later (NT 5.0 is Windows 2000).
    bool atLeast(WindowsFamily f, std::uint32_t major, std::uint32_t minor) const;
};

WindowsVersion ClassifyWindows(const VersionInfo& v);

// The NT family at versions 3 to 5, the systems whose registry and device
// paths the NT branches of the probes were written for; false when the
// version cannot be read.
bool IsWindowsNT(System& system);

}  // namespace halvix::platform
