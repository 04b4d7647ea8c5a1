/*
 * Derives processor load from the idle time that passed between two calls, so the first successful
 * call only stores a baseline.
 */
#include "readers/cpu_load_sampler.h"

namespace halvix::readers {

double CountToDouble(std::int64_t count) {
    const auto bits = static_cast<std::uint64_t>(count);
    const auto high = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32));
    const auto low = static_cast<std::uint32_t>(bits & 0xFFFFFFFFu);
    // For -1 the halves are -1 and 4294967295, which sum to -1 again.
    return static_cast<double>(high) * 4294967296.0 + static_cast<double>(low);
}

std::optional<double> CpuLoadSampler::TakeSample() {
    if (!query_) query_ = system_.nativeSystemQuery();
    if (!query_) return std::nullopt;

    std::uint8_t processors = 0;
    std::int64_t systemTime = 0;
    std::int64_t idleTime = 0;
    // Nonzero means failure; leaving before the store keeps the last good sample as the baseline.
    if (query_->processorCount(processors) != 0) return std::nullopt;
    if (query_->systemTime(systemTime) != 0) return std::nullopt;
    if (query_->idleTime(idleTime) != 0) return std::nullopt;

    std::optional<double> figure;
    if (previousIdleTime_ != 0) {
        const double elapsed = CountToDouble(systemTime) - CountToDouble(previousSystemTime_);
        if (elapsed == 0.0 || processors == 0) return std::nullopt;  // keep the stored sample
        const double idle = (CountToDouble(idleTime) - CountToDouble(previousIdleTime_)) / elapsed;
        // Idle time adds up over the processors: two of them idle for 150 in 100 elapsed give 100
        // - 75 + 0.5 = 25.5. The half makes later truncation round to nearest.
        figure = 100.0 - idle * 100.0 / processors + 0.5;
    }
    previousIdleTime_ = idleTime;
    previousSystemTime_ = systemTime;
    return figure;
}

}  // namespace halvix::readers
