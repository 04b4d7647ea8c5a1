// Probes of the machine identity, power and peripheral rows.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/platform.h"

namespace halvix::summary {

bool HasSoundCard(platform::Platform& p);
std::string GetSoundCardName(platform::Platform& p);
std::string GetNetworkPresent(platform::Platform& p);
std::string GetNetworkAdapters(platform::Platform& p);
std::string GetDefaultPrinter(platform::Platform& p);
std::string GetMouseInfo(platform::Platform& p);
std::string QueryWMIProperty(platform::Platform& p, const std::string& server, const std::string& wmiClass,
                             const std::string& property);
std::string GetACPowerStatus(platform::Platform& p);
std::string GetBIOSInfo(platform::Platform& p);

// Where the 9x branch of GetBIOSInfo reads: the last 8 KB of the first megabyte,
// which hold the four BIOS strings.
constexpr std::uint32_t kBiosStringsStart = 0xFE000;
// The zero-terminated string at the linear address `address` of `memory`, a copy of
// memory from the linear address `memoryStart`. A string that runs to the end of
// the copy stops there; nullopt when the address lies outside it.
std::optional<std::string> BiosStringAt(std::span<const std::uint8_t> memory, std::uint32_t memoryStart,
                                        std::uint32_t address);
std::string GetBatteryStatus(platform::Platform& p);
std::string GetMotherboard(platform::Platform& p);
std::string GetModems(platform::Platform& p);

}  // namespace halvix::summary
