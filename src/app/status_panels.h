// The main window's status bar: six panels rewritten once a second in three
// independent groups (date and time; CPU load; lock keys).
#pragma once

#include <array>
#include <string>

#include "platform/platform.h"
#include "readers/cpu_load_sampler.h"

namespace halvix::app {

using StatusPanels = std::array<std::string, 6>;

StatusPanels InitialStatusPanels();

class StatusTicker {
public:
    explicit StatusTicker(platform::Platform& platform) : platform_(platform), sampler_(platform.system) {}
    // An error in a group leaves that group's panels as they were.
    void Tick(StatusPanels& panels);

private:
    platform::Platform& platform_;
    readers::CpuLoadSampler sampler_;
};

// "On" only when the key's state byte is exactly 1 (toggled on, not held down).
bool LockIsOn(unsigned char stateByte);

}  // namespace halvix::app
