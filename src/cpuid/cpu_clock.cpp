#include "cpuid/cpu_clock.h"

#include <cstdint>

#include "cpuid/cpuid_record.h"

namespace halvix::cpuid {

namespace {

// Puts the process and thread priorities back however the measurement ends.
class PriorityRestorer {
public:
    explicit PriorityRestorer(platform::System& system)
        : system_(system), processPriority_(system.processPriority()), threadPriority_(system.threadPriority()) {}
    ~PriorityRestorer() {
        system_.setThreadPriority(threadPriority_);
        system_.setProcessPriority(processPriority_);
    }
    PriorityRestorer(const PriorityRestorer&) = delete;
    PriorityRestorer& operator=(const PriorityRestorer&) = delete;

private:
    platform::System& system_;
    platform::PriorityClass processPriority_;
    int threadPriority_;
};

}  // namespace

bool HasTimeStampCounter(platform::Platform& p) {
    if (!HasCPUID(p)) return false;
    if (ExecuteCpuid(p.processor, kLeafVendor).eax < kLeafSignature) return false;
    return (ExecuteCpuid(p.processor, kLeafSignature).edx & 0x10u) != 0;
}

namespace {

// The highest priorities keep other work from coming between a counter
// reading and its clock reading.
void raisePriorities(platform::System& system) {
    system.setProcessPriority(platform::PriorityClass::Realtime);
    system.setThreadPriority(platform::kThreadPriorityTimeCritical);
}

}  // namespace

ClockMeasurement::ClockMeasurement(platform::Platform& p) : p_(p) {
    if (!HasTimeStampCounter(p)) return;
    PriorityRestorer restore(p.system);
    raisePriorities(p.system);
    startCount_ = p.processor.readTimeStampCounter();
    startMicros_ = p.system.clockMicroseconds();
    started_ = true;
}

std::uint32_t ClockMeasurement::remainingMs() const {
    if (!started_) return 0;
    const std::uint64_t elapsed = p_.system.clockMicroseconds() - startMicros_;
    const std::uint64_t interval = std::uint64_t{kClockIntervalMs} * 1000u;
    if (elapsed >= interval) return 0;
    // Rounded up: a sleep of the rounded-down figure would end short of the interval.
    return static_cast<std::uint32_t>((interval - elapsed + 999u) / 1000u);
}

std::optional<double> ClockMeasurement::finish() {
    if (!started_) return std::nullopt;
    PriorityRestorer restore(p_.system);
    raisePriorities(p_.system);
    const std::uint32_t rest = remainingMs();
    started_ = false;
    if (rest) p_.system.sleep(rest);
    const std::uint64_t endCount = p_.processor.readTimeStampCounter();
    const std::uint64_t endMicros = p_.system.clockMicroseconds();
    // The whole 64-bit difference: its low 32 bits alone wrap above 8.59 GHz
    // (2^32 counts in 500 ms), or sooner when the interval overruns. Taken as
    // signed, it stays right across the counter's own wrap.
    const auto counts = static_cast<std::int64_t>(endCount - startCount_);
    const auto micros = static_cast<std::int64_t>(endMicros - startMicros_);
    // A counter that stood still or ran backwards (the thread moved to a
    // processor whose counter lags, power management reset it) measured
    // nothing; nor did a clock that did not move.
    if (counts <= 0 || micros <= 0) return std::nullopt;
    const double mhz = static_cast<double>(counts) / static_cast<double>(micros);
    if (mhz < kSlowestPlausibleMHz || mhz > kFastestPlausibleMHz) return std::nullopt;
    return mhz;
}

std::optional<double> MeasureCPUClock(platform::Platform& p) {
    ClockMeasurement measurement(p);
    return measurement.finish();
}

}  // namespace halvix::cpuid
