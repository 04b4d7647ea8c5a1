// The processor clock measured with the time-stamp counter over 500 ms of sleep.
#pragma once

#include <optional>

#include "platform/platform.h"

namespace halvix::hardware {

// CPUID leaf 1 reports a time-stamp counter (EDX bit 4); never executes
// CPUID without it.
bool HasTimeStampCounter(platform::Platform& p);

// No x86 processor runs slower or faster than this; a figure outside is a
// reading gone wrong, not a clock.
constexpr double kSlowestPlausibleMHz = 1.0;
constexpr double kFastestPlausibleMHz = 100000.0;

// Counts per microsecond (MHz) of the time-stamp counter across a 500 ms
// sleep, taken at real-time process and time-critical thread priority; the
// previous priorities are put back however the measurement ends. Empty on a
// processor without a time-stamp counter (RDTSC would be an invalid
// instruction there), and when the readings cannot be right: a counter that
// did not advance, or a figure outside the plausible range. Errors of the
// platform propagate.
std::optional<double> MeasureCPUClock(platform::Platform& p);

}  // namespace halvix::hardware
