// Not yet gathered: every probe returns its empty text.
#include "summary/os_probes.h"

namespace halvix::summary {

std::string GetWindowsVersionText(platform::Platform& /*p*/) { return {}; }

std::string GetIEVersion(platform::Platform& /*p*/) { return {}; }

std::string GetMemorySize(platform::Platform& /*p*/) { return {}; }

bool HasCPUID(platform::Platform& /*p*/) { return false; }

std::string GetCPUBrandString(platform::Platform& /*p*/) { return {}; }

std::string GetCPUIdentifier(platform::Platform& /*p*/) { return {}; }

std::string GetCPUSpeed(platform::Platform& /*p*/) { return {}; }

std::string GetDisplayAdapters(platform::Platform& /*p*/) { return {}; }

std::string GetScreenResolution(platform::Platform& /*p*/) { return {}; }

std::string GetColourDepth(platform::Platform& /*p*/) { return {}; }

std::string GetTimeZoneName(platform::Platform& /*p*/) { return {}; }

}  // namespace halvix::summary
