// Probes of the ports, buses and drives rows.
#pragma once

#include <string>

#include "platform/platform.h"

namespace halvix::summary {

std::string GetCOMPorts(platform::Platform& p);
std::string GetLPTPorts(platform::Platform& p);
std::string GetLPTPortsFromRegistry(platform::Platform& p);
std::string GetHardDiskSizes(platform::Platform& p);
std::string GetHardDiskFree(platform::Platform& p);
std::string GetCDDrives(platform::Platform& p);
std::string InquireCDDrive(platform::Platform& p, char letter);
std::string CountUSBHostControllers(platform::Platform& p);
std::string Count1394HostControllers(platform::Platform& p);
std::string GetPCMCIAStatus(platform::Platform& p);

}  // namespace halvix::summary
