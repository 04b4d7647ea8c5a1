// The processor clock measured with the time-stamp counter over 500 ms of sleep.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/platform.h"

namespace halvix::cpuid {

// CPUID leaf 1 reports a time-stamp counter (EDX bit 4); never executes
// CPUID without it.
bool HasTimeStampCounter(platform::Platform& p);

// No x86 processor runs slower or faster than this; a figure outside is a
// reading gone wrong, not a clock.
constexpr double kSlowestPlausibleMHz = 1.0;
constexpr double kFastestPlausibleMHz = 100000.0;

// The measuring interval: the readings are at least this far apart.
constexpr std::uint32_t kClockIntervalMs = 500;

// One measurement in two halves, so that other work can run between them:
// the constructor takes the first readings of the time-stamp counter and of
// the system's precise clock, finish() sleeps what is left of the 500 ms and
// takes the second readings. The figure is the counter's difference over the
// elapsed time the clock measured, so it does not matter how the interval
// was spent. Both readings are taken at real-time process and time-critical
// thread priority (so that nothing comes between the counter and the clock),
// and the remaining sleep too; the previous priorities are put back after
// each, however it ends. The work in between runs at the caller's priority.
class ClockMeasurement {
public:
    // Nothing is read on a processor without a time-stamp counter (RDTSC
    // would be an invalid instruction there). Errors of the platform propagate.
    explicit ClockMeasurement(platform::Platform& p);
    // Whether the first readings were taken.
    bool started() const { return started_; }
    // Milliseconds of the interval still to go; 0 once it has passed or when not started.
    std::uint32_t remainingMs() const;
    // MHz, or empty: not started, or readings that cannot be right (a counter
    // or clock that did not advance, a figure outside the plausible range).
    // Once only. Errors of the platform propagate.
    std::optional<double> finish();

private:
    platform::Platform& p_;
    bool started_ = false;
    std::uint64_t startCount_ = 0;
    std::uint64_t startMicros_ = 0;
};

// A whole measurement with nothing in between: the CPU window's tick and
// CPU Speed command.
std::optional<double> MeasureCPUClock(platform::Platform& p);

}  // namespace halvix::cpuid
