// The overall processor load from two successive readings of the system-wide
// idle time and the system clock. One instance per display; instances share nothing.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/system.h"

namespace halvix::readers {

class CpuLoadSampler {
public:
    explicit CpuLoadSampler(platform::System& system) : system_(system) {}
    // The load in percent over the interval since the last stored sample, or
    // nothing (first sample, failed query, zero interval, no processors).
    std::optional<double> TakeSample();

private:
    platform::System& system_;
    platform::NativeSystemQuery* query_ = nullptr;  // looked up on first use, then kept
    std::int64_t previousIdleTime_ = 0;             // 0: no previous sample
    std::int64_t previousSystemTime_ = 0;
};

// A 64-bit count as its signed high half times 2^32 plus its unsigned low half.
double CountToDouble(std::int64_t count);

}  // namespace halvix::readers
