#include "summary/identity_probes.h"

#include <algorithm>
#include <exception>

#include "common/text.h"
#include "platform/windows_version.h"
#include "readers/registry_reader.h"
#include "readers/wmi_table.h"

namespace halvix::summary {

namespace {

using platform::Metric;

// Every probe here contains its own failures: whatever goes wrong inside
// gives the probe's fallback, never an error for the Refresh.
template <typename F>
auto orFallback(F&& probe, decltype(probe()) fallback) -> decltype(probe()) {
    try {
        return probe();
    } catch (const std::exception&) {
        return fallback;
    }
}

constexpr std::size_t kWaveOutNameLength = 32;        // WAVEOUTCAPS.szPname
constexpr std::size_t kBiosVersionBufferBytes = 255;  // what the BIOS version read allows

}  // namespace

bool HasSoundCard(platform::Platform& p) {
    return orFallback([&] { return p.multimedia.waveOutDeviceCount() > 0; }, false);
}

std::string GetSoundCardName(platform::Platform& p) {
    return orFallback(
        [&] {
            const auto name = p.multimedia.waveOutProductName(0);
            if (!name) return std::string();
            return text::FromFixedField(name->data(), std::min(name->size(), kWaveOutNameLength));
        },
        std::string());
}

std::string GetNetworkPresent(platform::Platform& p) {
    return orFallback(
        [&] { return std::string(p.display.systemMetric(Metric::Network) != 0 ? "Network Present" : ""); },
        std::string());
}

std::string GetNetworkAdapters(platform::Platform& p) {
    return orFallback(
        [&] {
            std::string out;
            const auto adapters = p.network.adapters();
            if (!adapters) return out;
            for (const auto& adapter : *adapters) out += text::Trim(adapter.description) + " | ";
            return out;
        },
        std::string());
}

std::string GetDefaultPrinter(platform::Platform& p) {
    return orFallback([&] { return p.network.defaultPrinter().value_or(std::string()); }, std::string());
}

std::string GetMouseInfo(platform::Platform& p) {
    return orFallback(
        [&] {
            if (p.display.systemMetric(Metric::MousePresent) == 0) return std::string();
            std::string out = "Mouse Present";
            if (p.display.systemMetric(Metric::MouseWheelPresent) != 0) out = "Wheel " + out;
            const int buttons = p.display.systemMetric(Metric::MouseButtons);
            if (buttons != 0) out = std::to_string(buttons) + " Button " + out;
            return out;
        },
        std::string());
}

std::string QueryWMIProperty(platform::Platform& p, const std::string& server, const std::string& wmiClass,
                             const std::string& property) {
    return orFallback(
        [&] {
            const auto result = p.wmi.query(server, "root\\cimv2", "SELECT * FROM " + wmiClass);
            if (!result) return std::string();
            std::string out;
            for (const auto& instance : result->instances) {
                // Property names of WMI objects match ignoring case.
                const std::optional<std::string>* found = nullptr;
                for (const auto& [name, value] : instance.properties)
                    if (text::EqualsIgnoreCase(name, property)) {
                        found = &value;
                        break;
                    }
                if (!found) return std::string();  // no such property: the read fails
                out = found->value_or(std::string());
            }
            return out;
        },
        std::string());
}

std::string GetACPowerStatus(platform::Platform& p) {
    return orFallback(
        [&] {
            const auto status = p.system.powerStatus();
            if (!status) return std::string("Unknown");
            switch (status->acLineStatus) {
                case 0: return std::string("OffLine");
                case 1: return std::string("OnLine");
                default: return std::string("Unknown");  // 255: the system does not know
            }
        },
        std::string());
}

std::string GetBIOSInfo(platform::Platform& p) {
    return orFallback(
        [&] {
            std::string parts[4];
            if (platform::IsWindowsNT(p.system)) {
                const RegKey key =
                    RegKey::open(p.registry, platform::RootKey::LocalMachine, "HARDWARE\\DESCRIPTION\\System");
                parts[0] = key.readString("Identifier");
                parts[1] = key.readString("SystemBiosDate");
                // A multi-string: its first line only, and only when it fits the buffer.
                if (const auto raw = key.readRawFitting("SystemBiosVersion", kBiosVersionBufferBytes))
                    parts[2] = text::FromFixedField(raw->data(), raw->size());
            } else {
                static constexpr std::uint32_t kAddresses[4] = {0xFE061, 0xFFFF5, 0xFE091, 0xFEC71};
                const auto memory =
                    p.system.readLowMemory(kBiosStringsStart, platform::kLowMemorySize - kBiosStringsStart);
                if (!memory) return std::string();
                for (int i = 0; i < 4; ++i) {
                    const auto s = BiosStringAt(*memory, kBiosStringsStart, kAddresses[i]);
                    if (!s) return std::string();
                    parts[i] = *s;
                }
            }
            std::string out;
            for (const auto& part : parts) out += part + " | ";
            return out;
        },
        std::string());
}

std::optional<std::string> BiosStringAt(std::span<const std::uint8_t> memory, std::uint32_t memoryStart,
                                        std::uint32_t address) {
    if (address < memoryStart || address - memoryStart >= memory.size()) return std::nullopt;
    const std::size_t offset = address - memoryStart;
    return text::FromFixedField(memory.data() + offset, memory.size() - offset);
}

std::string GetBatteryStatus(platform::Platform& p) {
    return orFallback(
        [&] {
            const auto status = p.system.powerStatus();
            if (!status) return std::string("Unknown");
            // By equality: a combination such as high and charging (9) is not one of the texts.
            switch (status->batteryFlag) {
                case 0:
                case 1: return std::string("High");
                case 2: return std::string("Low");
                case 4: return std::string("Critical");
                case 8: return std::string("Charging");
                case 128: return std::string("No Battery");
                default: return std::string("Unknown");
            }
        },
        std::string());
}

std::string GetMotherboard(platform::Platform& p) {
    return orFallback(
        [&] {
            wmi::T2DimStrArray table;
            int instances = 0;
            const int columns = wmi::GetWMITable(p, "", "root\\CIMV2", "", "",
                                                 "SELECT Manufacturer, Product FROM Win32_BaseBoard", table, instances);
            if (instances != 1 || columns <= 1) return std::string();
            return wmi::GetWMIValue(table, "Manufacturer") + " " + wmi::GetWMIValue(table, "Product");
        },
        std::string());
}

std::string GetModems(platform::Platform& p) {
    try {
        const RegKey key = RegKey::open(p.registry, platform::RootKey::LocalMachine,
                                        "\\SOFTWARE\\Microsoft\\Ras\\Tapi Devices\\Unimodem");
        const auto value = key.raw("Friendly Name");
        if (!value || value->data.size() <= 1) return "Not detected";
        // One name after another, each ending in a NUL, the list in a second NUL:
        // drop the last byte and end each name with a carriage return instead.
        std::string out(value->data.begin(), value->data.end() - 1);
        for (char& c : out)
            if (c == '\0') c = '\r';
        return out;
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace halvix::summary
