// Not yet gathered: every probe returns its empty text.
#include "summary/port_probes.h"

namespace halvix::summary {

std::string GetCOMPorts(platform::Platform& /*p*/) { return {}; }

std::string GetLPTPorts(platform::Platform& /*p*/) { return {}; }

std::string GetLPTPortsFromRegistry(platform::Platform& /*p*/) { return {}; }

std::string GetHardDiskSizes(platform::Platform& /*p*/) { return {}; }

std::string GetHardDiskFree(platform::Platform& /*p*/) { return {}; }

std::string GetCDDrives(platform::Platform& /*p*/) { return {}; }

std::string InquireCDDrive(platform::Platform& /*p*/, char /*letter*/) { return {}; }

std::string CountUSBHostControllers(platform::Platform& /*p*/) { return {}; }

std::string Count1394HostControllers(platform::Platform& /*p*/) { return {}; }

std::string GetPCMCIAStatus(platform::Platform& /*p*/) { return {}; }

}  // namespace halvix::summary
