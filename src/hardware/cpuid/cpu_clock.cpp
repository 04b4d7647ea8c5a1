#include "hardware/cpuid/cpu_clock.h"

#include <cstdint>

#include "hardware/cpuid/cpuid_record.h"

namespace halvix::hardware {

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

std::optional<double> MeasureCPUClock(platform::Platform& p) {
    if (!HasTimeStampCounter(p)) return std::nullopt;
    PriorityRestorer restore(p.system);
    // The highest priorities keep other work from delaying the second reading.
    p.system.setProcessPriority(platform::PriorityClass::Realtime);
    p.system.setThreadPriority(platform::kThreadPriorityTimeCritical);
    const std::uint64_t start = p.processor.readTimeStampCounter();
    p.system.sleep(500);
    const std::uint64_t end = p.processor.readTimeStampCounter();
    // The whole 64-bit difference: its low 32 bits alone wrap above 8.59 GHz
    // (2^32 counts in 500 ms), or sooner when the sleep overruns. Taken as
    // signed, it stays right across the counter's own wrap.
    const auto elapsed = static_cast<std::int64_t>(end - start);
    // A counter that stood still or ran backwards (the thread moved to a
    // processor whose counter lags, power management reset it) measured nothing.
    if (elapsed <= 0) return std::nullopt;
    const double mhz = static_cast<double>(elapsed) / 500000.0;
    if (mhz < kSlowestPlausibleMHz || mhz > kFastestPlausibleMHz) return std::nullopt;
    return mhz;
}

}  // namespace halvix::hardware
