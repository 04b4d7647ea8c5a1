// Not yet gathered: every probe returns its empty text.
#include "summary/identity_probes.h"

namespace halvix::summary {

bool HasSoundCard(platform::Platform& /*p*/) { return false; }

std::string GetSoundCardName(platform::Platform& /*p*/) { return {}; }

std::string GetNetworkPresent(platform::Platform& /*p*/) { return {}; }

std::string GetNetworkAdapters(platform::Platform& /*p*/) { return {}; }

std::string GetDefaultPrinter(platform::Platform& /*p*/) { return {}; }

std::string GetMouseInfo(platform::Platform& /*p*/) { return {}; }

std::string QueryWMIProperty(platform::Platform& /*p*/, const std::string& /*server*/, const std::string& /*wmiClass*/, const std::string& /*property*/) { return {}; }

std::string GetACPowerStatus(platform::Platform& /*p*/) { return {}; }

bool IsWindowsNT(platform::Platform& /*p*/) { return false; }

std::string GetBIOSInfo(platform::Platform& /*p*/) { return {}; }

std::string GetBatteryStatus(platform::Platform& /*p*/) { return {}; }

std::string GetMotherboard(platform::Platform& /*p*/) { return {}; }

std::string GetModems(platform::Platform& /*p*/) { return {}; }

}  // namespace halvix::summary
