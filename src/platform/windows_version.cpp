/*
 * Turns a raw version record into a family with its major and minor numbers, and answers questions
 * about the result. The numbers are compared only together with the family, because Windows 9x and
 * NT both have a 4.0. IsWindowsNT reads the record from a System first and takes a failed read as
 * a no.
 */
#include "platform/windows_version.h"

#include <exception>

namespace halvix::platform {

WindowsVersion ClassifyWindows(const VersionInfo& v) {
    WindowsVersion out;
    switch (static_cast<PlatformId>(v.platformId)) {
        case PlatformId::Win32s: out.family = WindowsFamily::Win32s; break;
        case PlatformId::Windows9x: out.family = WindowsFamily::Windows9x; break;
        case PlatformId::WindowsNT: out.family = WindowsFamily::WindowsNT; break;
        default: out.family = WindowsFamily::Unknown; break;
    }
    out.major = v.major;
    out.minor = v.minor;
    return out;
}

bool WindowsVersion::isWindows95OrWin32s() const {
    return family == WindowsFamily::Win32s || (family == WindowsFamily::Windows9x && major == 4 && minor == 0);
}

bool WindowsVersion::atLeast(WindowsFamily f, std::uint32_t maj, std::uint32_t min) const {
    // The minor number counts only when the majors are equal: against 5.1, 6.0 passes and 5.0 does
    // not.
    return family == f && (major > maj || (major == maj && minor >= min));
}

bool IsWindowsNT(System& system) {
    try {
        const auto v = system.version();
        // Vista and later keep the NT registry layout: the class keys and
        // HARDWARE\DESCRIPTION stand where NT 4 put them.
        return ClassifyWindows(v).isNT() && v.major >= 3;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace halvix::platform
