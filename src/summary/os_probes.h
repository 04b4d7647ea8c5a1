// Probes of the operating system, processor, memory and display rows.
#pragma once

#include <string>

#include "cpuid/cpu_clock.h"
#include "platform/platform.h"

namespace halvix::summary {

std::string GetWindowsVersionText(platform::Platform& p);
std::string GetIEVersion(platform::Platform& p);  // throws on a non-text "Version"
std::string GetMemorySize(platform::Platform& p);
std::string GetCPUBrandString(platform::Platform& p);
std::string GetCPUIdentifier(platform::Platform& p);
std::string GetCPUSpeed(platform::Platform& p);
// The same from a measurement already started: finishes it.
std::string CPUSpeedText(platform::Platform& p, cpuid::ClockMeasurement& clock);
std::string GetDisplayAdapters(platform::Platform& p);
std::string GetScreenResolution(platform::Platform& p);
std::string GetColourDepth(platform::Platform& p);
std::string GetTimeZoneName(platform::Platform& p);

}  // namespace halvix::summary
