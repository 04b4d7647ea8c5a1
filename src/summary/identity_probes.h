// Probes of the machine identity, power and peripheral rows.
#pragma once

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
bool IsWindowsNT(platform::Platform& p);
std::string GetBIOSInfo(platform::Platform& p);
std::string GetBatteryStatus(platform::Platform& p);
std::string GetMotherboard(platform::Platform& p);
std::string GetModems(platform::Platform& p);

}  // namespace halvix::summary
