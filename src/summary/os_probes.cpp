#include "summary/os_probes.h"

#include <exception>
#include <optional>

#include "common/text.h"
#include "cpuid/brand_string.h"
#include "cpuid/cpu_clock.h"
#include "cpuid/cpuid_record.h"
#include "platform/windows_version.h"
#include "readers/registry_reader.h"

namespace halvix::summary {

using platform::RootKey;

namespace {

// The Windows name from the platform id and version; the literals are shown
// exactly, so only Win32s and Windows 2000 carry a blank before the number.
std::string windowsName(const platform::VersionInfo& v) {
    switch (v.platformId) {
        case 0:
            return "Windows 3.1x running Win32s ";
        case 1:
            if (v.major == 4 && v.minor == 0) return "Windows 95";
            if (v.major == 4 && v.minor == 10)
                // Second Edition reports " A " as its service-pack text.
                return v.servicePack.size() > 1 && v.servicePack[1] == 'A' ? "Windows 98SE" : "Windows 98";
            if (v.major == 4 && v.minor == 90) return "Windows ME";
            return "Unknown";
        case 2:
            if (v.major != 5) return "Windows NT";
            switch (v.minor) {
                case 0: return "Windows 2000 ";
                case 1: return "Windows XP";
                case 2: return "Windows Server 2003";
                default: return "Unknown";
            }
        default:
            return {};
    }
}

}  // namespace

std::string GetWindowsVersionText(platform::Platform& p) {
    const platform::VersionInfo v = p.system.version();
    std::string out = windowsName(v);
    // Windows 9x keeps the major and minor version in the build's high word.
    out += text::Format("%u.%u (Build %u) ", v.major, v.minor, v.build & 0xFFFFu);
    if (platform::ClassifyWindows(v).isNT()) out += v.servicePack;
    return out;
}

std::string GetIEVersion(platform::Platform& p) {
    const RegKey key = RegKey::open(p.registry, RootKey::LocalMachine, "Software\\Microsoft\\Internet Explorer");
    // A non-text value raises, and ends the Refresh.
    return key.readStringIfPresent("Version").value_or("Not Installed");
}

std::string GetMemorySize(platform::Platform& p) {
    try {
        const std::uint64_t total = p.system.memoryStatus().totalPhys;
        return text::Format("%llu MB", static_cast<unsigned long long>((total >> 20) + 1));
    } catch (const std::exception&) {
        return {};
    }
}

std::string GetCPUBrandString(platform::Platform& p) {
    try {
        using cpuid::ExecuteCpuid;
        if (!cpuid::HasCPUID(p) || ExecuteCpuid(p.processor, cpuid::kLeafExtendedMax).eax < cpuid::kLeafBrandLast)
            return {};
        const platform::CpuidResult first = ExecuteCpuid(p.processor, cpuid::kLeafBrandFirst);
        const platform::CpuidResult second = ExecuteCpuid(p.processor, cpuid::kLeafBrandFirst + 1);
        const platform::CpuidResult third = ExecuteCpuid(p.processor, cpuid::kLeafBrandLast);
        return cpuid::BrandStringFromLeaves(first, second, third);
    } catch (const std::exception&) {
        return {};
    }
}

std::string GetCPUIdentifier(platform::Platform& p) {
    try {
        const RegKey key =
            RegKey::open(p.registry, RootKey::LocalMachine, "\\Hardware\\Description\\System\\CentralProcessor\\0");
        return key.readString("Identifier");
    } catch (const std::exception&) {
        return {};
    }
}

std::string GetCPUSpeed(platform::Platform& p) {
    try {
        cpuid::ClockMeasurement clock(p);
        return CPUSpeedText(p, clock);
    } catch (const std::exception&) {
        return {};
    }
}

std::string CPUSpeedText(platform::Platform& p, cpuid::ClockMeasurement& clock) {
    try {
        const std::optional<double> mhz = clock.finish();
        if (!mhz) return {};
        return text::FormatDecimal("%4.1f", *mhz, p.locale.decimalSeparator()) + " MHz";
    } catch (const std::exception&) {
        return {};
    }
}

std::string GetDisplayAdapters(platform::Platform& p) {
    try {
        std::string out;
        for (std::uint32_t i = 0;; ++i) {
            const auto device = p.display.displayDevice(i);
            if (!device) break;
            out += device->description + " | ";
        }
        return out;
    } catch (const std::exception&) {
        return {};
    }
}

std::string GetScreenResolution(platform::Platform& p) {
    try {
        return text::Format("%d X %d", p.display.systemMetric(platform::Metric::ScreenWidth),
                            p.display.systemMetric(platform::Metric::ScreenHeight));
    } catch (const std::exception&) {
        return {};
    }
}

std::string GetColourDepth(platform::Platform& p) {
    return std::to_string(p.display.screenCaps(platform::DeviceCap::BitsPixel)) + " bit";
}

std::string GetTimeZoneName(platform::Platform& p) {
    try {
        return p.system.timeZoneStandardName().value_or(std::string());
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace halvix::summary
